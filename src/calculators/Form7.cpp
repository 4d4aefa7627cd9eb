#include "Form7.h"

#include "toolkit/FileList.h"
#include "charts/ChartMarkers.h"
#include "charts/Form12.h"
#include "charts/RestrictedCharts.h"
#include "core/EnergyLookup.h"
#include "core/NumberFormat.h"
#include "core/RestrictedFiles.h"
#include "toolkit/DecorationIcon.h"
#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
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

QString ratioText(const std::optional<double>& ratio)
{
    return ratio ? QString::fromStdString(FormatNumber(*ratio, NumberPattern::Fixed4)) : QStringLiteral("---");
}

QString restrictedListLine(const MaterialTable& table, int i)
{
    return QString::fromStdString(FormatNumber(table.Energy[i], NumberPattern::Sci3Blank1)
                                  + FormatNumber(table.CollisionStp[i], NumberPattern::Sci3Blank3)
                                  + FormatNumber(table.RestrictedStp[i], NumberPattern::Sci3Blank3));
}

// The captions the window shows as pictures of text, drawn at run time.
void AddCaptionPicture(QWidget& parent, const QString& text, const QFont& font, const QRect& box)
{
    QLabel* picture = AddFilledLabel(parent, text, font, PaleYellow, box);
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(box);
}

}  // namespace

Form7::Form7()
    : CalculatorWindow({QStringLiteral("RST"), QStringLiteral("RSC"), QStringLiteral("*.rst"), QStringLiteral("*.rsc"),
                        QStringLiteral("元素または物質を選択して下さい")})
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Mass Restricted Collision Stopping Powers"));
    createSharedControls();
    connect(Command5, &QPushButton::clicked, this, [] { OpenForm11(); });
    layOut();

    // Creation.
    SharedMaterialTable().FilePath.clear();
    for (QLineEdit* box : {Text1, Text3, Text7, Text8})
        box->clear();
    refreshFileLists();
    List1->clear();
}

void Form7::layOut()
{
    setFixedSize(TwipsSize(9525, 11160));
    // At the left of the screen, so that its chart window fits beside it.
    move(TwipsToPixels(150), TwipsToPixels(435));
    const QFont heading = DesignFont(TimesNewRoman, 14.25);
    const QFont values = DesignFont(MsGothic, 11.25);

    AddLabel(*this, QStringLiteral("Elements"), heading, DarkBlue, TwipsBox(435, 120, 1035, 315));
    AddLabel(*this, QStringLiteral("Compounds and Mixtures"), heading, DarkBlue, TwipsBox(2205, 120, 2955, 315));
    File1->setGeometry(TwipsBox(240, 480, 1575, 8190));
    File2->setGeometry(TwipsBox(2040, 480, 3255, 8190));

    AddLabel(*this, QStringLiteral("Kinetic"), heading, DarkBlue, TwipsBox(5520, 0, 900, 315));
    AddLabel(*this, QStringLiteral("energy"), heading, DarkBlue, TwipsBox(5550, 240, 900, 315));
    AddLabel(*this, QStringLiteral("MeV"), heading, DarkBlue, TwipsBox(5700, 600, 700, 315));
    AddLabel(*this, QStringLiteral("CollisionStopping Power"), heading, DarkBlue, TwipsBox(6495, 0, 2835, 315));
    AddCaptionPicture(*this, QStringLiteral("S/ρ  L/ρ"), DesignFont(TimesNewRoman, 12), TwipsBox(7080, 340, 1725, 240));
    AddLabel(*this, QStringLiteral("MeV"), heading, DarkBlue, TwipsBox(7170, 600, 600, 315));
    AddLabel(*this, QStringLiteral("cm"), heading, DarkBlue, TwipsBox(7770, 600, 400, 315));
    AddLabel(*this, QStringLiteral("2"), DesignFont(TimesNewRoman, 9.75), DarkBlue, TwipsBox(8150, 600, 160, 240));
    AddLabel(*this, QStringLiteral("/g"), heading, DarkBlue, TwipsBox(8310, 600, 400, 315));
    List1->setGeometry(TwipsBox(5520, 960, 3735, 7470));
    List1->setFont(DesignFont(MsPGothic, 9.75));
    WidenListToShowWholeLines(
        *List1,
        {QStringLiteral(" 8.888E+88   8.888E+88   8.888E+88"), QStringLiteral(" 8.888E-88   8.888E-88   8.888E-88")},
        TwipsToPixels(9525 - 60));

    AddLabel(*this, QStringLiteral("Material name"), heading, DarkBlue, TwipsBox(1800, 8880, 1545, 315));
    Text1->setGeometry(TwipsBox(240, 9240, 4455, 360));
    Text1->setFont(DesignFont(Meiryo, 12));
    Text2->setGeometry(TwipsBox(240, 9600, 4455, 360));
    AddCaptionPicture(*this, QStringLiteral("Cut-off energy Δ = 10 (keV)"), DesignFont(TimesNewRoman, 14.25),
                      TwipsBox(200, 9600, 4560, 375));

    const QFont caption = DesignFont(TimesNewRoman, 12);
    AddFilledLabel(*this, QStringLiteral("Energy"), caption, PaleYellow, TwipsBox(4920, 8880, 1095, 315));
    Command3->setToolTip(QStringLiteral(" 任意エネルギー入力 "));
    Command3->setGeometry(TwipsBox(6000, 8880, 495, 375));
    Text3->setGeometry(TwipsBox(6480, 8880, 1455, 320));
    AddFilledLabel(*this, QStringLiteral("MeV"), caption, PaleYellow, TwipsBox(7920, 8880, 1335, 315));
    AddFilledLabel(*this, QStringLiteral("Unrestricted"), caption, PaleYellow, TwipsBox(4920, 9240, 1575, 315));
    Text7->setGeometry(TwipsBox(6480, 9240, 1455, 320));
    AddFilledLabel(*this, QStringLiteral("MeV cm2/g"), caption, PaleYellow, TwipsBox(7920, 9240, 1335, 315));
    AddFilledLabel(*this, QStringLiteral("Restricted"), caption, PaleYellow, TwipsBox(4920, 9600, 1575, 315));
    Text8->setGeometry(TwipsBox(6480, 9600, 1455, 320));
    AddFilledLabel(*this, QStringLiteral("MeV cm2/g"), caption, PaleYellow, TwipsBox(7920, 9600, 1335, 315));
    AddFilledLabel(*this, QStringLiteral(" (L/ρ) ratio : med/air"), caption, PaleYellow,
                   TwipsBox(4920, 10080, 2880, 270));
    AddCaptionPicture(*this, QStringLiteral("(L/ρ) ratio : med/air"), caption, TwipsBox(4920, 10080, 2880, 270));
    Text4->setGeometry(TwipsBox(7920, 10080, 1335, 320));
    for (QLineEdit* box : {Text3, Text7, Text8, Text4}) {
        box->setFont(values);
        SetBoxColour(*box, PaleCyan);
    }

    Command1->setFont(heading);
    Command1->setGeometry(TwipsBox(240, 10320, 855, 615));
    Command2->setFont(DesignFont(TimesNewRoman, 20.25));
    Command2->setGeometry(TwipsBox(1800, 10080, 1575, 855));
    Command5->setFont(heading);
    Command5->setGeometry(TwipsBox(5400, 10440, 3135, 615));

    auto* icon = new QLabel(this);
    icon->setPixmap(DecorationIcon());
    icon->setToolTip(QStringLiteral("　無制限です　"));
    icon->setGeometry(TwipsBox(4200, 10440, 480, 480));
}

Form12& Form7::charts()
{
    Form12& form = Window<Form12>();
    connect(&form, &Form12::listPositionChosen, this, &Form7::chooseListPosition, Qt::UniqueConnection);
    return form;
}

void Form7::resetForMenu() { resetSharedControls({Text1, Text2, Text3, Text7, Text8, Text4}); }

void Form7::pickFile(const QString& folder, const QString& fileName, bool compound)
{
    MaterialTable& table = SharedMaterialTable();
    table.FilePath = (folder + QLatin1Char('\\') + fileName).toStdString();
    Text1->setText(fileName.left(fileName.size() - 4));
    Text2->setText(QString::fromStdString(ReadDescriptionLine(table.FilePath, compound ? 3 : 5).value_or("")));
    table.CompoundSelected = compound;
    (compound ? File1 : File2)->refresh();
    Command2->setFocus();
}

void Form7::loadPickedTable()
{
    MaterialTable& table = SharedMaterialTable();
    // The file is read before the window changes, so a broken file leaves the
    // window and the table as they were.
    const RestrictedLoadOutcome outcome = LoadRestrictedTable(table, SharedAirReference());
    if (!outcome.ok) {
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(outcome.message));
        return;
    }
    Command3->setEnabled(true);
    Command5->setEnabled(true);
    for (QLineEdit* box : {Text3, Text7, Text8, Text4})
        box->clear();
    List1->clear();
    if (outcome.elementLayout)
        Text4->setText(QStringLiteral("---"));
    for (int i = 1; i <= RestrictedRows; ++i)
        List1->addItem(restrictedListLine(table, i));
    rememberLoad();
    charts();
    DrawRestrictedCharts();
    if (!outcome.message.empty())
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(outcome.message));
}

void Form7::selectRow(int row)
{
    const MaterialTable& table = SharedMaterialTable();
    MarkRestrictedRow(charts(), table, row);
    Text3->setText(ValueText(table.Energy[row]));
    Text7->setText(ValueText(table.CollisionStp[row]));
    Text8->setText(ValueText(table.RestrictedStp[row]));
    if (table.CompoundSelected)
        Text4->setText(
            ratioText(table.MedAirRatioAvailable ? std::optional<double>(table.MedAirRatio[row]) : std::nullopt));
}

void Form7::enterEnergy(double energy)
{
    const RestrictedLookupResult result = LookupRestrictedEnergy(SharedMaterialTable(), energy);
    if (!result.InRange) {
        reportOutOfRange();
        return;
    }
    Text3->setText(ValueText(energy));
    Text7->setText(ValueText(result.CollisionStp));
    Text8->setText(ValueText(result.RestrictedStp));
    if (result.HasRatio)
        Text4->setText(ratioText(result.MedAirRatio));
    MarkRestrictedEnergy(charts(), energy, result);
}

void Form7::clearResults()
{
    for (QLineEdit* box : {Text3, Text7, Text8, Text4})
        box->clear();
}

void Form7::leave()
{
    for (QWidget* window : std::initializer_list<QWidget*>{ExistingWindow<Form12>(), ExistingWindow<Form11>()})
        if (window)
            window->hide();
    hide();
    emit leftForMenu();
}

}  // namespace esp
