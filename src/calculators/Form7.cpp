/*
 * Runs the restricted stopping-power calculator window. A file picked in either material list is
 * loaded as a restricted table and listed row by row in List1, then read back into the value boxes
 * by row or by a typed energy. A pick only names a file: table_, the air reference and
 * compoundPicked_ are the state every handler reads, and the table changes only when
 * loadPickedTable succeeds. A load also refreshes the cut-off caption, origin line, table window,
 * comparison and charts, whose list-position signal is connected back here once per chart window.
 */
#include "Form7.h"

#include "ComparisonControls.h"

#include "charts/ChartMarkers.h"
#include "charts/Form12.h"
#include "charts/RestrictedCharts.h"
#include "core/EnergyLookup.h"
#include "core/EqualIntervalSource.h"
#include "core/Limits.h"
#include "core/NumberFormat.h"
#include "core/TableLines.h"
#include "tables/EqualIntervalOpening.h"
#include "tables/Form11.h"
#include "toolkit/DecorationIcon.h"
#include "toolkit/DesignControls.h"
#include "toolkit/FileList.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/MessageBox.h"
#include "toolkit/OriginLine.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include "beam/BeamRatioWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace esp {

namespace {

// Gives the ratio with four decimals, or three dashes when the table has no ratio for this row or
// energy.
QString ratioText(const std::optional<double>& ratio)
{
    return ratio ? QString::fromStdString(FormatNumber(*ratio, NumberPattern::Fixed4)) : QStringLiteral("---");
}

// The captions the window shows as pictures of text, drawn at run time:
// centred in exactly their design box.
QLabel* AddCaptionPicture(QWidget& parent, const QString& text, const QFont& font, const QRect& twips)
{
    QLabel* picture = AddFilledLabel(parent, text, font, PaleYellow, twips);
    picture->setAlignment(Qt::AlignCenter);
    // The geometry is set again from the raw twips box, so the picture occupies exactly the design
    // box passed in.
    picture->setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    return picture;
}

// Shared by the layout and showCutoff, so the caption reads the same at creation and after each
// load.
QString cutoffCaption(double keV)
{
    return QStringLiteral("Cut-off energy Δ = ") + QString::fromStdString(CutoffText(keV)) + QStringLiteral(" (keV)");
}

}  // namespace

// The base class receives both restricted folders and the prompt shown before anything is picked.
Form7::Form7()
    : CalculatorWindow(
        {RestrictedElementFolder, RestrictedCompoundFolder, QStringLiteral("元素または物質を選択して下さい")})
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Mass Restricted Collision Stopping Powers"));
    // Runs before the connections below, which use Command5.
    createSharedControls();
    connect(Command5, &QPushButton::clicked, this, [this] {
        // Command5 does nothing until a table is listed; then it hands that table's restricted
        // columns to the table window.
        if (table_)
            OpenForm11(RestrictedColumns(*table_));
    });
    // Created here, before layOut, because layOut places it and includes it in the reading order.
    Command6 = AddButton(*this, "Command6", QStringLiteral("Beam ratios"), font(), {});
    Command6->setToolTip(QStringLiteral("Spencer-Attix stopping-power ratios of Co-60 and electron beams"));
    connect(Command6, &QPushButton::clicked, this, [this] {
        // The listed material, its file's name without the extension; none before OK.
        const std::string name = table_ ? std::filesystem::path(table_->File.name).stem().string() : std::string();
        Window<BeamRatioWindow>().open(library(), name);
    });
    layOut();
    createComparisonControls();

    // Creation.
    startEmpty({Text1, Text3, Text7, Text8});
    // Must follow layOut, which creates the caption label that showAirCutoff writes to.
    showAirCutoff();
}

void Form7::layOut()
{
    // Every box below is given in twips within this 9525 by 11160 design.
    setDesignSize(9525, 11160);
    const QFont& heading = headingFont;
    const QFont& caption = captionFont;
    const QFont& values = valueFont;

    PlaceControls({
        {File1, {240, 480, 1575, 8190}, font()},
        {File2, {2040, 480, 3255, 8190}, font()},
        {List1, {5520, 960, 3735, 7470}, DesignFont(MsPGothic, 9.75)},
        {Text1, {240, 9240, 4455, 360}, DesignFont(Meiryo, 12)},
        {Text2, {240, 9600, 4455, 360}, font()},
        {Command3, {6000, 8880, 495, 375}, font()},
        {Text3, {6480, 8880, 1455, 320}, values},
        {Text7, {6480, 9240, 1455, 320}, values},
        {Text8, {6480, 9600, 1455, 320}, values},
        {Text4, {7920, 10080, 1335, 320}, values},
        {Command1, {240, 10320, 855, 615}, heading},
        {Command2, {1800, 10080, 1575, 855}, DesignFont(TimesNewRoman, 20.25)},
        {Command5, {5400, 10440, 3135, 615}, heading},
        {Command6, {3450, 10440, 690, 615}, caption},
    });
    // Widens List1 until sample row lines, one with positive and one with negative exponents, fit
    // whole, but never past the design width less 60 twips.
    WidenListToShowWholeLines(
        *List1,
        {QStringLiteral(" 8.888E+88   8.888E+88   8.888E+88"), QStringLiteral(" 8.888E-88   8.888E-88   8.888E-88")},
        TwipsToPixels(9525 - 60));
    // Only the four result boxes get the pale cyan; Text1 and Text2 keep their default colour.
    for (QLineEdit* box : {Text3, Text7, Text8, Text4})
        SetBoxColour(*box, PaleCyan);
    Command3->setToolTip(QStringLiteral(" 任意エネルギー入力 "));
    // Down the left column, then the right one: "⇒" stands before the energy box.
    SetReadingOrder({File1, File2, Command2, Command1, Command6, List1, Command3, Text3, Command5});

    using enum LabelStyle;
    AddDesignLabels(*this, {
                               {QStringLiteral("Elements"), {435, 120, 1035, 315}, heading, Heading},
                               {QStringLiteral("Compounds and Mixtures"), {2205, 120, 2955, 315}, heading, Heading},
                               {QStringLiteral("Kinetic"), {5520, 0, 900, 315}, heading, Heading},
                               {QStringLiteral("energy"), {5550, 240, 900, 315}, heading, Heading},
                               {QStringLiteral("MeV"), {5700, 600, 700, 315}, heading, Heading},
                               {QStringLiteral("CollisionStopping Power"), {6495, 0, 2835, 315}, heading, Heading},
                               {QStringLiteral("MeV"), {7170, 600, 600, 315}, heading, Heading},
                               {QStringLiteral("cm"), {7770, 600, 400, 315}, heading, Heading},
                               {QStringLiteral("2"), {8150, 600, 160, 240}, DesignFont(TimesNewRoman, 9.75), Heading},
                               {QStringLiteral("/g"), {8310, 600, 400, 315}, heading, Heading},
                               {QStringLiteral("Material name"), {1800, 8880, 1545, 315}, heading, Heading},
                               {QStringLiteral("Energy"), {4920, 8880, 1095, 315}, caption, Field},
                               {QStringLiteral("MeV"), {7920, 8880, 1335, 315}, caption, Field},
                               {QStringLiteral("Unrestricted"), {4920, 9240, 1575, 315}, caption, Field},
                               {QStringLiteral("MeV cm2/g"), {7920, 9240, 1335, 315}, caption, Field},
                               {QStringLiteral("Restricted"), {4920, 9600, 1575, 315}, caption, Field},
                               {QStringLiteral("MeV cm2/g"), {7920, 9600, 1335, 315}, caption, Field},
                               // Under the picture of the same words.
                               {QStringLiteral(" (L/ρ) ratio : med/air"), {4920, 10080, 2880, 270}, caption, Field},
                           });
    AddCaptionPicture(*this, QStringLiteral("S/ρ  L/ρ"), caption, {7080, 340, 1725, 240});
    // Over Text2, which holds the file's description line; it names the
    // cut-off of the listed table.
    cutoffCaption_ = AddCaptionPicture(*this, cutoffCaption(DefaultCutoffKeV), heading, {200, 9600, 4560, 375});
    AddCaptionPicture(*this, QStringLiteral("(L/ρ) ratio : med/air"), caption, {4920, 10080, 2880, 270});

    // Below the table list, like a note under a table: the file the listed
    // table was read from, its data set and its cut-off.
    Origin = new OriginLine(*this, "Origin", {4920, 8460, 4545, 390}, DesignFont(TimesNewRoman, 9.75));

    // A fixed picture with its own tooltip, placed between Command6 and Command5 in the bottom
    // row.
    auto* icon = new QLabel(this);
    icon->setPixmap(DecorationIcon());
    icon->setToolTip(QStringLiteral("　無制限です　"));
    icon->setGeometry(TwipsRect(4200, 10440, 480, 480));
}

Form12& Form7::charts()
{
    Form12& form = Window<Form12>();
    // connectedCharts_ is a QPointer, so a chart window that was destroyed and recreated compares
    // unequal and is connected again. Repeated calls on the same window add no second connection
    // that would run chooseListPosition twice per signal.
    if (connectedCharts_ != &form) {
        connect(&form, &Form12::listPositionChosen, this, &Form7::chooseListPosition);
        connectedCharts_ = &form;
    }
    return form;
}

void Form7::resetForMenu(const Library& library, std::optional<AirReference> air)
{
    // compoundPicked_ is cleared with the new library; the next pick sets it again.
    air_ = std::move(air);
    compoundPicked_ = false;
    // The name, description and four value boxes go to the shared reset. Text1's tooltip, which
    // pickFile sets from the description, is cleared here, and the caption returns to the air
    // reference's cut-off.
    resetSharedControls(library, {Text1, Text2, Text3, Text7, Text8, Text4});
    Text1->setToolTip(QString());
    showAirCutoff();
}

void Form7::showCutoff(double keV) { cutoffCaption_->setText(cutoffCaption(keV)); }

// Without an air reference the caption falls back to DefaultCutoffKeV.
void Form7::showAirCutoff() { showCutoff(air_ ? air_->Origin.cutoffKeV : DefaultCutoffKeV); }

QString Form7::ratioNote() const
{
    const QString airPath = QString::fromStdString(library().airReferenceFile().displayPath());
    // An empty note means no ratio line: nothing is listed yet, or the table asked for no ratio.
    if (!table_ || !table_->RatioAsked)
        return {};
    if (!air_)
        return QStringLiteral("No ratio to air: ") + airPath + QStringLiteral(" could not be read.");
    // The note names the air file either way. "Ratio to" or "No ratio to" follows from whether the
    // table got a ratio column, and the air reference's origin comes after.
    return (table_->MedAirRatio ? QStringLiteral("Ratio to ") : QStringLiteral("No ratio to ")) + airPath
           + QStringLiteral(": ") + QString::fromStdString(DescribeOrigin(air_->Origin));
}

void Form7::pickFile(const LibraryFolder& folder, const std::string& fileName, bool compound)
{
    const LibraryFile file = library().file(folder, fileName);
    setPickedFile(file);
    // compoundPicked_ comes from comparing the folder, not from the compound argument, which only
    // chooses the list refreshed below.
    compoundPicked_ = folder == RestrictedCompoundFolder;
    const QString name = QFile::decodeName(fileName.c_str());
    // Drops the last four characters, the extension and its dot: "WATER.RSC" (9 characters) shows
    // as "WATER".
    Text1->setText(name.left(name.size() - 4));
    // A description that cannot be read leaves the box empty; OK reports the file.
    const Result<std::string> description = ReadDescriptionLine(file);
    Text2->setText(description.ok() ? QString::fromStdString(description.value()) : QString());
    // The cut-off caption covers Text2: the name box shows the line (density
    // and mean excitation energy among it) as its tool tip.
    Text1->setToolTip(Text2->text().isEmpty() ? QString() : PlainToolTip(Text2->text()));
    (compound ? File1 : File2)->refresh();
    Command2->setFocus();
}

void Form7::loadPickedTable()
{
    // The file is read before the window changes, so a broken file leaves the
    // window and its table as they were.
    const Result<RestrictedTable> loaded = LoadRestrictedTable(*pickedFile(), air_, compoundPicked_);
    // On failure only the warning appears; table_, the list and the boxes keep what they held.
    if (!loaded.ok()) {
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(loaded.error()));
        return;
    }
    table_ = loaded.value();
    const RestrictedTable& table = *table_;
    // Command3 and Command5 need a listed table, so they are enabled here on the first successful
    // load.
    Command3->setEnabled(true);
    Command5->setEnabled(true);
    // The readouts are emptied so that no box keeps a figure from the previous table.
    for (QLineEdit* box : {Text3, Text7, Text8, Text4})
        box->clear();
    List1->clear();
    // No ratio is shown for an element, nor for a compound whose table does
    // not compare with air's.
    if (table.ElementLayout || (table.RatioAsked && !table.MedAirRatio))
        Text4->setText(QStringLiteral("---"));
    // The list holds rows 1 to RestrictedRows, one line per row.
    for (int i = 1; i <= RestrictedRows; ++i)
        List1->addItem(QString::fromStdString(RestrictedListLine(table, i)));
    // The caption and the origin follow the listed table, not the pick: until
    // OK the list and the boxes still hold the previous table's figures.
    showCutoff(table.Origin.cutoffKeV);
    Origin->showSource(QString::fromStdString(table.File.displayPath()), table.Origin, ratioNote());
    // The table window, comparison and charts are refreshed only after the list and captions show
    // the new table.
    HandOverToForm11(RestrictedColumns(table));
    compareListedTable();
    drawCharts();
    // A load warning is shown last, over a window that already shows the loaded table.
    if (!loaded.warning().empty())
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(loaded.warning()));
}

void Form7::drawCharts()
{
    // Called for its side effect: the chart window exists and is connected before
    // DrawRestrictedCharts draws into it.
    charts();
    DrawRestrictedCharts(*table_, compared_);
}

Result<void> Form7::loadComparedTable(const Library& other)
{
    // Needs a listed table; its file is looked up again in the other library.
    const Result<LibraryFile> file = SameFileIn(other, table_->File);
    if (!file.ok())
        return PassFailure<void>(file);
    // Its ratio to air is formed with its own library's air reference; a
    // missing one leaves it without.
    const Result<AirReference> otherAir = LoadAirReference(other);
    const std::optional<AirReference> air = otherAir.ok() ? std::optional(otherAir.value()) : std::nullopt;
    // A ratio is asked for exactly when the listed table asked for one.
    const Result<RestrictedTable> loaded = LoadRestrictedTable(file.value(), air, table_->RatioAsked);
    if (!loaded.ok())
        return PassFailure<void>(loaded);
    // Ratios compare only when both air references share a cut-off; a missing air reference on
    // either side is passed as nullopt.
    const bool ratiosComparable = AirReferencesShareCutoff(air_ ? std::optional(air_->Origin) : std::nullopt,
                                                           air ? std::optional(air->Origin) : std::nullopt);
    // compared_ is replaced only after both reads succeed, so any failure above leaves the earlier
    // comparison in place.
    compared_ = RestrictedComparison{loaded.value(), ratiosComparable};
    return Result<void>::success();
}

ComparisonTable Form7::comparisonTable() const
{
    // Needs both table_ and compared_ to be set.
    return CompareRestrictedTables(*table_, compared_->table, compared_->ratiosComparable);
}

ComparisonNames Form7::comparisonNames() const { return NamesOfOrigins(table_->Origin, compared_->table.Origin); }

std::vector<ReadoutQuantity> Form7::comparisonQuantities() const
{
    std::vector<ReadoutQuantity> quantities{{QStringLiteral("S/\u03c1")}, {QStringLiteral("L/\u03c1")}};
    // Every table gets the two stopping powers; the ratio, printed with four decimals, is added
    // only when the table asked for it.
    if (table_->RatioAsked)
        quantities.push_back({QStringLiteral("ratio"), NumberPattern::Fixed4});
    return quantities;
}

void Form7::selectRow(int row)
{
    const RestrictedTable& table = *table_;
    // The ratio box and marker follow the pick: an element picked after a
    // compound was listed leaves them as they are until OK.
    MarkRestrictedRow(charts(), table, row, compoundPicked_);
    Text3->setText(ValueBoxText(table.Energy[row]));
    Text7->setText(ValueBoxText(table.CollisionStp[row]));
    Text8->setText(ValueBoxText(table.RestrictedStp[row]));
    // The ratio box is written only for a compound pick; otherwise it keeps "---" or stays empty.
    if (compoundPicked_)
        Text4->setText(ratioText(table.MedAirRatio ? std::optional<double>((*table.MedAirRatio)[row]) : std::nullopt));
    // The compared table is read at the same row index.
    if (compared_)
        showComparison(CompareRestrictedRow(table, compared_->table, row, compared_->ratiosComparable));
}

void Form7::enterEnergy(double energy)
{
    const RestrictedLookupResult result = LookupRestrictedEnergy(*table_, energy);
    // An energy outside the table leaves every box and the chart marker as they were.
    if (!result.InRange) {
        reportOutOfRange();
        return;
    }
    Text3->setText(ValueBoxText(energy));
    Text7->setText(ValueBoxText(result.CollisionStp));
    Text8->setText(ValueBoxText(result.RestrictedStp));
    if (compoundPicked_)
        Text4->setText(ratioText(result.MedAirRatio));
    if (compared_)
        showComparison(CompareRestrictedAt(*table_, compared_->table, energy, compared_->ratiosComparable));
    // The marker is placed last, from the same lookup result as the boxes.
    MarkRestrictedEnergy(charts(), energy, result, compoundPicked_);
}

void Form7::clearResults()
{
    for (QLineEdit* box : {Text3, Text7, Text8, Text4})
        box->clear();
    clearComparison();
}

QStringList Form7::listColumns() const
{
    // With no table the cut-off counts as 0, which gives the heading without Δ. A 10 keV table
    // gives "Restricted L/ρ, Δ = 10 keV (MeV cm²/g)".
    const double cutoffKeV = table_ ? table_->Origin.cutoffKeV : 0;
    const QString restricted =
        cutoffKeV > 0 ? QStringLiteral("Restricted L/\u03c1, \u0394 = %1 keV (MeV cm\u00b2/g)").arg(cutoffKeV)
                      : QStringLiteral("Restricted L/\u03c1 (MeV cm\u00b2/g)");
    return {QStringLiteral("Kinetic energy (MeV)"), QStringLiteral("Unrestricted S/\u03c1 (MeV cm\u00b2/g)"),
            restricted};
}

void Form7::leave()
{
    // Windows not yet created come back null and are skipped, so leaving never creates a window.
    for (QWidget* window : std::initializer_list<QWidget*>{ExistingWindow<Form12>(), ExistingWindow<Form11>()})
        if (window)
            window->hide();
    hide();
    // leftForMenu is emitted only after every calculator window is hidden.
    emit leftForMenu();
}

}  // namespace esp

// The meta-object code of Form7, compiled with this file.
#include "moc_Form7.cpp"
