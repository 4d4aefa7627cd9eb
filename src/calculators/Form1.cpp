#include "Form1.h"

#include "toolkit/FileList.h"
#include "charts/ChartMarkers.h"
#include "charts/Form2.h"
#include "charts/UnrestrictedCharts.h"
#include "core/EnergyLookup.h"
#include "core/MaterialFiles.h"
#include "core/NumberFormat.h"
#include "toolkit/DecorationIcon.h"
#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PendingEvents.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"
#include "tables/EqualIntervalOpening.h"
#include "tables/Form11.h"
#include "tables/Form5.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace esp {

namespace {

QString densityText(double density)
{
    return QString::fromStdString(FormatNumber(density, density >= 0.1 ? NumberPattern::Fixed3 : NumberPattern::Sci3));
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
    Command4 = makeButton(QStringLiteral("Glossary of terms"), PaleYellow);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("   Glossary of terms   "));
    connect(Command4, &QPushButton::clicked, this, &Form1::glossaryRequested);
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
    // At the left of the screen, so that its chart window fits beside it.
    move(TwipsToPixels(150), TwipsToPixels(435));
    const QFont heading = DesignFont(TimesNewRoman, 14.25);
    const QFont caption = DesignFont(TimesNewRoman, 12);
    const QFont values = DesignFont(MsGothic, 11.25);

    AddLabel(*this, QStringLiteral("Elements"), heading, DarkBlue, TwipsBox(300, 120, 1500, 315));
    AddLabel(*this, QStringLiteral("Compounds and Mixtures"), heading, DarkBlue, TwipsBox(1980, 120, 3000, 315));
    File1->setGeometry(TwipsBox(240, 480, 1575, 4800));
    File2->setGeometry(TwipsBox(1920, 480, 3255, 4800));
    for (FileList* list : {File1, File2})
        list->setFont(DesignFont(MsPGothic, 9.75));

    AddLabel(*this, QStringLiteral("Material name"), heading, DarkBlue, TwipsBox(1800, 5400, 1800, 315));
    Text1->setGeometry(TwipsBox(240, 5760, 4935, 360));
    Text1->setFont(DesignFont(Meiryo, 12));
    AddRaisedLabel(*this, QStringLiteral("density (g/cm"), QStringLiteral("3"), QStringLiteral(")"), caption, DarkBlue,
                   TwipsBox(240, 6240, 2400, 315));
    Text2->setGeometry(TwipsBox(240, 6600, 2295, 360));
    Text2->setToolTip(QStringLiteral("密度"));
    AddLabel(*this, QStringLiteral("mean excitation energy"), caption, DarkBlue, TwipsBox(2760, 6240, 2415, 315));
    Text6->setGeometry(TwipsBox(2760, 6600, 2415, 360));
    Text6->setToolTip(QStringLiteral("平均励起エネルギー"));
    for (QLineEdit* box : {Text2, Text6})
        box->setFont(values);

    Command2->setFont(DesignFont(TimesNewRoman, 20.25));
    Command2->setGeometry(TwipsBox(240, 7320, 1575, 855));
    Command1->setFont(heading);
    Command1->setGeometry(TwipsBox(1980, 7560, 975, 615));
    Command4->setFont(heading);
    Command4->setGeometry(TwipsBox(3120, 7560, 2055, 615));

    // Headings over the table list.
    AddLabel(*this, QStringLiteral("Kinetic"), heading, DarkBlue, TwipsBox(5460, 0, 900, 315));
    AddLabel(*this, QStringLiteral("energy"), heading, DarkBlue, TwipsBox(5490, 240, 900, 315));
    AddLabel(*this, QStringLiteral("MeV"), heading, DarkBlue, TwipsBox(5640, 600, 700, 315));
    AddLabel(*this, QStringLiteral("Mass Stopping Powers"), heading, DarkBlue, TwipsBox(7200, 0, 2800, 315));
    AddLabel(*this, QStringLiteral("Collision"), heading, DarkBlue, TwipsBox(6600, 300, 1200, 315));
    AddLabel(*this, QStringLiteral("Radiative"), heading, DarkBlue, TwipsBox(7960, 300, 1200, 315));
    AddLabel(*this, QStringLiteral("Total"), heading, DarkBlue, TwipsBox(9480, 300, 800, 315));
    AddRaisedLabel(*this, QStringLiteral("MeV cm"), QStringLiteral("2"), QStringLiteral("/g"), heading, DarkBlue,
                   TwipsBox(7900, 600, 1600, 330));
    List1->setGeometry(TwipsBox(5400, 960, 5160, 4320));
    List1->setFont(DesignFont(MsPGothic, 9.75));
    WidenListToShowWholeLines(*List1,
                              {QStringLiteral(" 8.888E+88  8.888E+88  8.888E+88  8.888E+88"),
                               QStringLiteral(" 8.888E-88  8.888E-88  8.888E-88  8.888E-88")},
                              TwipsToPixels(10800 - 60));

    // One row per value: caption, box, unit.
    struct ValueRow {
        const char* caption;
        QLineEdit* box;
        const char* unit;
    };
    const ValueRow rows[] = {{"Energy", Text3, "MeV"},          {"Collision", Text7, "MeV cm2/g"},
                             {"Radiative", Text8, "MeV cm2/g"}, {"Total", Text4, "MeV cm2/g"},
                             {"csda range", Text5, "g/cm2"},    {"Radiation yield", Text9, "-----"}};
    int top = 5460;
    for (const ValueRow& row : rows) {
        // The energy caption leaves room for the "⇒" button before its box.
        const int captionWidth = row.box == Text3 ? 1095 : 1575;
        AddFilledLabel(*this, QString::fromUtf8(row.caption), caption, PaleYellow,
                       TwipsBox(5400, top, captionWidth, 315));
        row.box->setGeometry(TwipsBox(7080, top, 1575, 320));
        row.box->setFont(values);
        SetBoxColour(*row.box, PaleCyan);
        AddFilledLabel(*this, QString::fromUtf8(row.unit), caption, PaleYellow, TwipsBox(8760, top, 1335, 315));
        top += 360;
    }
    Command3->setToolTip(QStringLiteral(" 任意エネルギー入力  　"));
    Command3->setGeometry(TwipsBox(6540, 5430, 495, 375));
    Command3->raise();

    Command5->setFont(heading);
    Command5->setGeometry(TwipsBox(6000, 7800, 4560, 615));

    auto* icon = new QLabel(this);
    icon->setPixmap(DecorationIcon());
    icon->setGeometry(TwipsBox(5400, 7800, 480, 480));
}

Form2& Form1::charts()
{
    Form2& form = Window<Form2>();
    connect(&form, &Form2::listPositionChosen, this, &Form1::chooseListPosition, Qt::UniqueConnection);
    return form;
}

void Form1::resetForMenu() { resetSharedControls({Text3, Text7, Text8, Text4, Text5, Text9, Text1, Text2, Text6}); }

void Form1::pickFile(const QString& folder, const QString& fileName, bool compound)
{
    MaterialTable& table = SharedMaterialTable();
    const LoadOutcome outcome = ReadMaterialHeader(table, folder.toStdString(), fileName.toStdString());
    if (!outcome.ok) {
        // The previous pick stays in force; the broken file must not look picked.
        FileList* list = compound ? File2 : File1;
        list->setCurrentRow(-1);
        list->clearSelection();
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
    // The menu comes back first; the application hides its glossary with it.
    emit leftForMenu();
    if (Form2* charts = ExistingWindow<Form2>())
        charts->hide();
    hide();
}

}  // namespace esp
