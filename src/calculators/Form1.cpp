#include "Form1.h"

#include "FileListBox.h"
#include "charts/Form2.h"
#include "charts/UnrestrictedCharts.h"
#include "charts/UnrestrictedMarkers.h"
#include "data/EnergyLookup.h"
#include "data/MaterialFiles.h"
#include "data/NumberFormat.h"
#include "shell/Controls.h"
#include "shell/DecorationIcon.h"
#include "shell/Fonts.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/MessageBox.h"
#include "shell/PendingEvents.h"
#include "shell/Twips.h"
#include "shell/WindowRegistry.h"
#include "tables/EqualIntervalWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString densityText(double density)
{
    return QString::fromStdString(
        FormatNumber(density, density >= 0.1 ? NumberPattern::Fixed3 : NumberPattern::Sci3));
}

QString meanExcitationText(double meanExcitationEnergy)
{
    return QStringLiteral("I = ") + QString::fromStdString(FormatNumber(meanExcitationEnergy, NumberPattern::Fixed1))
           + QStringLiteral(" eV");
}

}  // namespace

Form1::Form1()
    : CalculatorWindow({QStringLiteral("STP"), QStringLiteral("STC"), QStringLiteral("*.stp"), QStringLiteral("*.stc"),
                        QStringLiteral(" Select an element or material ")})
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mass Stopping Power, csda range, Radiation yield"));
    createSharedControls();
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text6 = new QLineEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text9 = new QLineEdit(this);
    Text9->setObjectName(QStringLiteral("Text9"));
    for (QLineEdit* box : {Text5, Text6, Text9})
        box->setReadOnly(true);
    Command4 = new QPushButton(QStringLiteral("Glossary of terms"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("   Glossary of terms   "));
    connect(Command4, &QPushButton::clicked, this, [] { ShowWindow(Window<Form4>()); });
    connect(Command5, &QPushButton::clicked, this, [] { OpenForm5(); });
    layOut();

    // Load.
    SharedMaterialTable().FilePath.clear();
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8})
        box->clear();
    for (QWidget* control : std::initializer_list<QWidget*>{Text3, Text4, Text5, Text7, Text8, Command5})
        control->setEnabled(false);
    refreshFileLists();
    List1->clear();
}

void Form1::layOut()
{
    setFixedSize(TwipsSize(10800, 8640));
    const QFont heading = DesignFont(TimesNewRoman, 14.25);
    const QFont caption = DesignFont(TimesNewRoman, 12);
    const QFont values = DesignFont(MsGothic, 11.25);

    Place(MakeLabel(this, QStringLiteral("Elements"), heading, DarkBlue), 300, 120, 1500, 315);
    Place(MakeLabel(this, QStringLiteral("Compounds and Mixtures"), heading, DarkBlue), 1980, 120, 3000, 315);
    Place(File1, 240, 480, 1575, 4800);
    Place(File2, 1920, 480, 3255, 4800);
    for (FileListBox* list : {File1, File2})
        list->setFont(DesignFont(MsPGothic, 9.75));

    Place(MakeLabel(this, QStringLiteral("Material name"), heading, DarkBlue), 1800, 5400, 1800, 315);
    Place(Text1, 240, 5760, 4935, 360);
    Text1->setFont(DesignFont(Meiryo, 12));
    Place(MakeRaisedLabel(this, QStringLiteral("density (g/cm"), QStringLiteral("3"), QStringLiteral(")"), caption,
                          DarkBlue),
          240, 6240, 2400, 315);
    Place(Text2, 240, 6600, 2295, 360);
    Text2->setToolTip(QStringLiteral("密度"));
    Place(MakeLabel(this, QStringLiteral("mean excitation energy"), caption, DarkBlue), 2760, 6240, 2415, 315);
    Place(Text6, 2760, 6600, 2415, 360);
    Text6->setToolTip(QStringLiteral("平均励起エネルギー"));
    for (QLineEdit* box : {Text2, Text6})
        box->setFont(values);

    Command2->setFont(DesignFont(TimesNewRoman, 20.25));
    Place(Command2, 240, 7320, 1575, 855);
    Command1->setFont(heading);
    Place(Command1, 1980, 7560, 975, 615);
    Command4->setFont(heading);
    Place(Command4, 3120, 7560, 2055, 615);
    for (QPushButton* button : {Command1, Command2, Command4})
        button->setStyleSheet(QStringLiteral("background-color: %1;").arg(PaleYellow.name()));

    // Headings over the table list.
    Place(MakeLabel(this, QStringLiteral("Kinetic"), heading, DarkBlue), 5520, 0, 900, 315);
    Place(MakeLabel(this, QStringLiteral("energy"), heading, DarkBlue), 5520, 240, 900, 315);
    Place(MakeLabel(this, QStringLiteral("MeV"), heading, DarkBlue), 5640, 600, 700, 315);
    Place(MakeLabel(this, QStringLiteral("Mass Stopping Powers"), heading, DarkBlue), 7080, 0, 3000, 315);
    Place(MakeLabel(this, QStringLiteral("Collision   Radiative     Total"), heading, DarkBlue), 6600, 300, 4000,
          315);
    Place(MakeRaisedLabel(this, QStringLiteral("MeV  cm"), QStringLiteral("2"), QStringLiteral("/g"), heading, DarkBlue),
          7800, 600, 2000, 330);
    Place(List1, 5400, 960, 5160, 4320);
    List1->setFont(DesignFont(MsPGothic, 9.75));

    // One row per value: caption, box, unit.
    struct ValueRow {
        const char* caption;
        QLineEdit* box;
        const char* unit;
    };
    const ValueRow rows[] = {{"Energy", Text3, "MeV"},         {"Collision", Text7, "MeV cm2/g"},
                             {"Radiative", Text8, "MeV cm2/g"}, {"Total", Text4, "MeV cm2/g"},
                             {"csda range", Text5, "g/cm2"},   {"Radiation yield", Text9, "-----"}};
    int top = 5400;
    for (const ValueRow& row : rows) {
        Place(MakeLabel(this, QString::fromUtf8(row.caption), caption, Qt::black, PaleYellow), 5400, top, 1575, 315);
        Place(row.box, 7080, top, 1575, 320);
        row.box->setFont(values);
        SetBackground(row.box, PaleCyan);
        Place(MakeLabel(this, QString::fromUtf8(row.unit), caption, Qt::black, PaleYellow), 8700, top, 1335, 315);
        top += 360;
    }
    Command3->setToolTip(QStringLiteral(" 任意エネルギー入力  　"));
    Command3->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);"));
    Place(Command3, 6540, 5400, 495, 375);

    Command5->setFont(heading);
    Command5->setStyleSheet(QStringLiteral("background-color: %1;").arg(PaleYellow.name()));
    Place(Command5, 6000, 7800, 4560, 615);

    auto* icon = new QLabel(this);
    icon->setPixmap(DecorationIcon());
    Place(icon, 5400, 7800, 480, 480);
}

Form2& Form1::charts()
{
    Form2& form = Window<Form2>();
    connect(&form, &Form2::listPositionChosen, this, &Form1::chooseListPosition, Qt::UniqueConnection);
    return form;
}

void Form1::resetForMenu()
{
    List1->clear();
    for (QLineEdit* box : {Text3, Text7, Text8, Text4, Text5, Text9, Text1, Text2, Text6})
        box->clear();
    refreshFileLists();
    Command3->setEnabled(false);
    Command5->setEnabled(false);
    SharedMaterialTable().FilePath.clear();
    forgetLoad();
}

void Form1::pickFile(const QString& folder, const QString& fileName, bool compound)
{
    MaterialTable& table = SharedMaterialTable();
    const LoadOutcome outcome = ReadMaterialHeader(table, folder.toStdString(), fileName.toStdString());
    if (!outcome.ok) {
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(outcome.message));
        return;
    }
    Text1->setText(QString::fromStdString(table.MaterialName));
    Text2->setText(densityText(table.Density));
    Text6->setText(meanExcitationText(table.MeanExcitationEnergy));
    (compound ? File1 : File2)->refresh();
    Command2->setFocus();
}

void Form1::loadPickedTable()
{
    MaterialTable& table = SharedMaterialTable();
    // The file is read before the window changes, so a broken file leaves the
    // window and the table as they were.
    const LoadOutcome outcome = LoadUnrestrictedTable(table, ProcessPendingEvents);
    if (!outcome.ok) {
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(outcome.message));
        return;
    }
    Command3->setEnabled(true);
    Command5->setEnabled(true);
    for (QLineEdit* box : {Text3, Text4, Text5, Text7, Text8, Text9})
        box->clear();
    for (QLineEdit* box : {Text3, Text4, Text5, Text7, Text8})
        box->setEnabled(true);
    List1->clear();
    for (int r = 1; r <= TableRows; ++r)
        List1->addItem(QString::fromStdString(table.ListLines[r]));
    rememberLoad();
    charts();
    DrawUnrestrictedCharts();
}

void Form1::selectRow(int row)
{
    const MaterialTable& table = SharedMaterialTable();
    MarkUnrestrictedRow(charts(), table, row);
    Text3->setText(ValueText(table.Energy[row]));
    Text7->setText(ValueText(table.CollisionStp[row]));
    Text8->setText(ValueText(table.RadiativeStp[row]));
    Text4->setText(ValueText(table.TotalStp[row]));
    if (row > ShortRows)
        showRangeValues(table.CsdaRange[row], table.RadiationYield[row]);
    else
        showRangeValues(std::nullopt, std::nullopt);
}

void Form1::enterEnergy(double energy)
{
    const EnergyLookupResult result = LookupEnergy(SharedMaterialTable(), energy);
    if (!result.InRange) {
        reportOutOfRange();
        return;
    }
    Text3->setText(ValueText(energy));
    Text7->setText(ValueText(result.CollisionStp));
    Text8->setText(ValueText(result.RadiativeStp));
    Text4->setText(ValueText(result.TotalStp));
    showRangeValues(result.CsdaRange, result.RadiationYield);
    MarkUnrestrictedEnergy(charts(), energy, result);
}

void Form1::showRangeValues(const std::optional<double>& range, const std::optional<double>& yield)
{
    Text5->setText(ValueText(range));
    Text9->setText(ValueText(yield));
}

void Form1::clearResults()
{
    for (QLineEdit* box : {Text3, Text7, Text8, Text4, Text5, Text9})
        box->clear();
}

void Form1::leave()
{
    ShowWindow(Window<Form6>());
    for (QWidget* window : std::initializer_list<QWidget*>{ExistingWindow<Form2>(), ExistingWindow<Form4>()})
        if (window)
            window->hide();
    hide();
}
