#include "Form1.h"

#include "ComparisonControls.h"

#include "charts/ChartMarkers.h"
#include "charts/Form2.h"
#include "charts/UnrestrictedCharts.h"
#include "core/EnergyLookup.h"
#include "core/EqualIntervalSource.h"
#include "core/NumberFormat.h"
#include "core/TableLines.h"
#include "tables/EqualIntervalOpening.h"
#include "toolkit/DecorationIcon.h"
#include "toolkit/DesignControls.h"
#include "toolkit/FileList.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/MessageBox.h"
#include "toolkit/OriginLine.h"
#include "toolkit/PendingEvents.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace esp {

namespace {

QString densityText(double density)
{
    // From 0.1 up, densities are written in fixed notation with three places (2.699 stays 2.699);
    // smaller ones such as 0.0012 are written in scientific notation.
    return QString::fromStdString(FormatNumber(density, density >= 0.1 ? NumberPattern::Fixed3 : NumberPattern::Sci3));
}

QString meanExcitationText(double meanExcitationEnergy)
{
    return QStringLiteral("I = ") + QString::fromStdString(FormatNumber(meanExcitationEnergy, NumberPattern::Fixed1))
           + QStringLiteral(" eV");
}

}  // namespace

// The element and compound folders that the two file lists read, and the message for OK pressed
// with nothing picked.
Form1::Form1() : CalculatorWindow({ElementFolder, CompoundFolder, QStringLiteral(" Select an element or material ")})
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mass Stopping Power, csda range, Radiation yield"));
    // The shared controls must exist before layOut places them. The comparison controls come after
    // layOut, because they take their room from List1's placed height.
    createSharedControls();
    Text5 = AddTextBox(*this, "Text5");
    Text6 = AddTextBox(*this, "Text6");
    Text9 = AddTextBox(*this, "Text9");
    for (QLineEdit* box : {Text5, Text6, Text9})
        box->setReadOnly(true);
    Command4 = AddButton(*this, "Command4", QStringLiteral("Glossary of terms"), font(), {});
    Command4->setToolTip(QStringLiteral("   Glossary of terms   "));
    connect(Command4, &QPushButton::clicked, this, &Form1::glossaryRequested);
    connect(Command5, &QPushButton::clicked, this, [this] {
        if (table_)
            OpenForm5(UnrestrictedColumns(*table_));
    });
    layOut();
    createComparisonControls();

    // Load.
    startEmpty({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8});
    // The value boxes and the equal-interval button stay disabled until loadPickedTable lists a
    // table. Text6 and Text9, already read-only, stay enabled.
    for (QWidget* control : std::initializer_list<QWidget*>{Text3, Text4, Text5, Text7, Text8, Command5})
        control->setEnabled(false);
}

void Form1::layOut()
{
    setDesignSize(10800, 8640);
    const QFont& heading = headingFont;
    const QFont& caption = captionFont;
    const QFont& values = valueFont;
    const QFont lists = DesignFont(MsPGothic, 9.75);

    PlaceControls({
        {File1, {240, 480, 1575, 4800}, lists},
        {File2, {1920, 480, 3255, 4800}, lists},
        {Text1, {240, 5760, 4935, 360}, DesignFont(Meiryo, 12)},
        {Text2, {240, 6600, 2295, 360}, values},
        {Text6, {2760, 6600, 2415, 360}, values},
        {Command2, {240, 7320, 1575, 855}, DesignFont(TimesNewRoman, 20.25)},
        {Command1, {1980, 7560, 975, 615}, heading},
        {Command4, {3120, 7560, 2055, 615}, heading},
        {List1, {5400, 960, 5160, 4320}, lists},
        {Command3, {6540, 5430, 495, 375}, font()},
        {Command5, {6000, 7800, 4560, 615}, heading},
    });
    // The two sample lines set the list's width so that its widest lines show whole. The list may
    // grow no wider than 60 twips short of the design width of 10800.
    WidenListToShowWholeLines(*List1,
                              {QStringLiteral(" 8.888E+88  8.888E+88  8.888E+88  8.888E+88"),
                               QStringLiteral(" 8.888E-88  8.888E-88  8.888E-88  8.888E-88")},
                              TwipsToPixels(10800 - 60));
    Text2->setToolTip(QStringLiteral("密度"));
    Text6->setToolTip(QStringLiteral("平均励起エネルギー"));
    Command3->setToolTip(QStringLiteral(" 任意エネルギー入力  　"));

    using enum LabelStyle;
    AddDesignLabels(*this, {
                               {QStringLiteral("Elements"), {300, 120, 1500, 315}, heading, Heading},
                               {QStringLiteral("Compounds and Mixtures"), {1980, 120, 3000, 315}, heading, Heading},
                               {QStringLiteral("Material name"), {1800, 5400, 1800, 315}, heading, Heading},
                               {QStringLiteral("density (g/cm"),
                                {240, 6240, 2400, 315},
                                caption,
                                Heading,
                                QStringLiteral("3"),
                                QStringLiteral(")")},
                               {QStringLiteral("mean excitation energy"), {2760, 6240, 2415, 315}, caption, Heading},
                               // Headings over the table list.
                               {QStringLiteral("Kinetic"), {5460, 0, 900, 315}, heading, Heading},
                               {QStringLiteral("energy"), {5490, 240, 900, 315}, heading, Heading},
                               {QStringLiteral("MeV"), {5640, 600, 700, 315}, heading, Heading},
                               {QStringLiteral("Mass Stopping Powers"), {7200, 0, 2800, 315}, heading, Heading},
                               {QStringLiteral("Collision"), {6600, 300, 1200, 315}, heading, Heading},
                               {QStringLiteral("Radiative"), {7960, 300, 1200, 315}, heading, Heading},
                               {QStringLiteral("Total"), {9480, 300, 800, 315}, heading, Heading},
                               {QStringLiteral("MeV cm"),
                                {7900, 600, 1600, 330},
                                heading,
                                Heading,
                                QStringLiteral("2"),
                                QStringLiteral("/g")},
                           });

    // One row per value: caption, box, unit. The energy caption leaves room
    // for the "⇒" button before its box.
    struct ValueRow {
        const char* caption;
        int captionWidth;
        QLineEdit* box;
        const char* unit;
    };
    // Energy's caption is 1095 twips wide, so it spans 5400 to 6495. That leaves room for "⇒" at
    // 6540–7035 before the box at 7080, while the other captions are 1575 wide.
    const ValueRow rows[] = {
        {"Energy", 1095, Text3, "MeV"},          {"Collision", 1575, Text7, "MeV cm2/g"},
        {"Radiative", 1575, Text8, "MeV cm2/g"}, {"Total", 1575, Text4, "MeV cm2/g"},
        {"csda range", 1575, Text5, "g/cm2"},    {"Radiation yield", 1575, Text9, "-----"},
    };
    // Rows are 360 twips apart from 5460, so the sixth row (Radiation yield) tops at 7260 and ends
    // at 7575, above the equal-interval button at 7800.
    int top = 5460;
    for (const ValueRow& row : rows) {
        AddDesignLabel(*this, {QString::fromUtf8(row.caption), {5400, top, row.captionWidth, 315}, caption, Field});
        PlaceControl(*row.box, {7080, top, 1575, 320}, values);
        SetBoxColour(*row.box, PaleCyan);
        AddDesignLabel(*this, {QString::fromUtf8(row.unit), {8760, top, 1335, 315}, caption, Field});
        top += 360;
    }
    // Labels added after the button would stack above it; raising it keeps "⇒" on top.
    Command3->raise();
    // Down the left column, then the right one: "⇒" stands before the energy box.
    SetReadingOrder({File1, File2, Command2, Command1, Command4, List1, Command3, Text3, Command5});
    KeepOutOfTabOrder({Text5, Text6, Text9});

    // Below the material's density and I, above OK: the file the listed table
    // was read from and its data set.
    Origin = new OriginLine(*this, "Origin", {240, 6990, 4935, 300}, caption);

    auto* icon = new QLabel(this);
    icon->setPixmap(DecorationIcon());
    icon->setGeometry(TwipsRect(5400, 7800, 480, 480));
}

Form2& Form1::charts()
{
    Form2& form = Window<Form2>();
    // connectedCharts_ is a QPointer, so it turns null once a chart window is destroyed, and the
    // new instance that Window<Form2>() returns gets connected in turn.
    if (connectedCharts_ != &form) {
        connect(&form, &Form2::listPositionChosen, this, &Form1::chooseListPosition);
        connectedCharts_ = &form;
    }
    return form;
}

void Form1::resetForMenu(const Library& library)
{
    resetSharedControls(library, {Text3, Text7, Text8, Text4, Text5, Text9, Text1, Text2, Text6});
}

void Form1::pickFile(const LibraryFolder& folder, const std::string& fileName, bool compound)
{
    // Only the header is read here; the full table waits for OK.
    const Result<MaterialHeader> picked = ReadMaterialHeader(library().file(folder, fileName));
    if (!picked.ok()) {
        // The previous pick stays in force; the broken file must not look picked.
        FileList* list = compound ? File2 : File1;
        list->setCurrentRow(-1);
        list->clearSelection();
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(picked.error()));
        return;
    }
    const MaterialHeader& header = picked.value();
    setPickedFile(header.File);
    Text1->setText(QString::fromStdString(header.MaterialName));
    Text2->setText(densityText(header.Density));
    Text6->setText(meanExcitationText(header.MeanExcitationEnergy));
    (compound ? File1 : File2)->refresh();
    // Focus moves to OK, the next step after a pick.
    Command2->setFocus();
}

void Form1::loadPickedTable()
{
    // The file is read before the window changes, so a broken file leaves the
    // window and its table as they were.
    const Result<UnrestrictedTable> loaded = LoadUnrestrictedTable(*pickedFile());
    if (!loaded.ok()) {
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(loaded.error()));
        return;
    }
    // table_ is set before the pending events run, so a reset among them can clear it, which the
    // check below catches.
    table_ = loaded.value();
    ProcessPendingEvents();
    // The events may have reset the window for the menu.
    if (!table_)
        return;
    const UnrestrictedTable& table = *table_;
    Command3->setEnabled(true);
    Command5->setEnabled(true);
    for (QLineEdit* box : {Text3, Text4, Text5, Text7, Text8, Text9})
        box->clear();
    for (QLineEdit* box : {Text3, Text4, Text5, Text7, Text8})
        box->setEnabled(true);
    List1->clear();
    // Table rows are counted from 1 to TableRows here, one list line each.
    for (int r = 1; r <= TableRows; ++r)
        List1->addItem(QString::fromStdString(UnrestrictedListLine(table, r)));
    Origin->showSource(QString::fromStdString(table.File.displayPath()), table.Origin);
    HandOverToForm5(UnrestrictedColumns(table));
    // The compared table is loaded before drawCharts, so the first drawing already carries its
    // dashed curves.
    compareListedTable();
    drawCharts();
}

void Form1::drawCharts()
{
    // Called for its side effect: the chart window exists and is connected before drawing.
    charts();
    DrawUnrestrictedCharts(*table_, compared_);
}

Result<void> Form1::loadComparedTable(const Library& other)
{
    // A failure from either step is passed on unchanged, and compared_ keeps whatever it held.
    const Result<LibraryFile> file = SameFileIn(other, table_->File);
    if (!file.ok())
        return PassFailure<void>(file);
    const Result<UnrestrictedTable> loaded = LoadUnrestrictedTable(file.value());
    if (!loaded.ok())
        return PassFailure<void>(loaded);
    compared_ = loaded.value();
    return Result<void>::success();
}

// Both need a listed and a compared table; the header allows them only with a compared table.
ComparisonTable Form1::comparisonTable() const { return CompareUnrestrictedTables(*table_, *compared_); }

ComparisonNames Form1::comparisonNames() const { return NamesOfOrigins(table_->Origin, compared_->Origin); }

std::vector<ReadoutQuantity> Form1::comparisonQuantities() const
{
    // Each quantity uses the default Sci3 pattern. The labels must follow the order of the values
    // the unrestricted comparison functions put in a row, since readoutText pairs them by index.
    return {{QStringLiteral("Collision")},
            {QStringLiteral("Radiative")},
            {QStringLiteral("Total")},
            {QStringLiteral("csda range")},
            {QStringLiteral("Rad. yield")}};
}

void Form1::selectRow(int row)
{
    const UnrestrictedTable& table = *table_;
    MarkUnrestrictedRow(charts(), table, row);
    Text3->setText(ValueBoxText(table.Energy[row]));
    Text7->setText(ValueBoxText(table.CollisionStp[row]));
    Text8->setText(ValueBoxText(table.RadiativeStp[row]));
    Text4->setText(ValueBoxText(table.TotalStp[row]));
    // The csda range and radiation yield come from RowRangeValues, not from columns read directly
    // here.
    const RangeValues range = RowRangeValues(table, row);
    showRangeValues(range.CsdaRange, range.RadiationYield);
    if (compared_)
        showComparison(CompareUnrestrictedRow(table, *compared_, row));
}

void Form1::enterEnergy(double energy)
{
    const EnergyLookupResult result = LookupEnergy(*table_, energy);
    // Out of range, the boxes, the readout and the chart marker keep their previous values.
    if (!result.InRange) {
        reportOutOfRange();
        return;
    }
    // The typed energy is shown again through ValueBoxText, in the same format as the table's
    // energies.
    Text3->setText(ValueBoxText(energy));
    Text7->setText(ValueBoxText(result.CollisionStp));
    Text8->setText(ValueBoxText(result.RadiativeStp));
    Text4->setText(ValueBoxText(result.TotalStp));
    showRangeValues(result.CsdaRange, result.RadiationYield);
    if (compared_)
        showComparison(CompareUnrestrictedAt(*table_, *compared_, energy));
    MarkUnrestrictedEnergy(charts(), energy, result);
}

void Form1::showRangeValues(const std::optional<double>& range, const std::optional<double>& yield)
{
    Text5->setText(ValueBoxText(range));
    Text9->setText(ValueBoxText(yield));
}

void Form1::clearResults()
{
    for (QLineEdit* box : {Text3, Text7, Text8, Text4, Text5, Text9})
        box->clear();
    clearComparison();
}

QStringList Form1::listColumns() const
{
    // Four columns, matching List1's lines: energy, then collision, radiative and total stopping
    // power.
    return {QStringLiteral("Kinetic energy (MeV)"), QStringLiteral("Collision (MeV cm\u00b2/g)"),
            QStringLiteral("Radiative (MeV cm\u00b2/g)"), QStringLiteral("Total (MeV cm\u00b2/g)")};
}

void Form1::leave()
{
    // The menu comes back first; the application hides its glossary with it.
    emit leftForMenu();
    // ExistingWindow is used so that leaving does not create a chart window just to hide it.
    if (Form2* charts = ExistingWindow<Form2>())
        charts->hide();
    hide();
}

}  // namespace esp

// The meta-object code of Form1, compiled with this file.
#include "moc_Form1.cpp"
