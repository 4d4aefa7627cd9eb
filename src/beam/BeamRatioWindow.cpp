/*
 * Computes the Spencer-Attix stopping-power ratio of a medium to a reference at a cut-off Δ, for a
 * Co-60 source, electrons of one energy, or a spectrum read from a file. open fills the controls
 * and calls recompute once; every later change of medium, library, Δ or source also ends in
 * recompute. recompute gets the media through a cache keyed on folder, medium and reference. It
 * rebuilds the ratio curve only when that key or Δ changes, then shows the ratio, its caption and
 * both charts, or clears them. The table of s against E0 is made on request and dropped when the
 * media or Δ change. The Burns fit reads only its own two boxes.
 */
#include "BeamRatioWindow.h"

#include "FluenceFileQuestion.h"

#include "charts/ChartExport.h"
#include "charts/ChartSurface.h"
#include "core/AtomicFile.h"
#include "core/BeamQualityFit.h"
#include "core/LibraryLocation.h"
#include "core/Limits.h"
#include "core/NumberFormat.h"
#include "core/NumberText.h"
#include "core/FluenceFile.h"
#include "core/TableOrigin.h"
#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/ListCopy.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SaveDialog.h"
#include "toolkit/TableList.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowPlacement.h"
#include "toolkit/WindowRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>
#include <iterator>

namespace esp {

namespace {

// The window's design size, in twips.
constexpr int DesignWidth = 12600;
constexpr int DesignHeight = 10440;

// The Burns fit's inputs when the window opens: a 5 cm beam at its
// reference depth.
constexpr double DefaultR50 = 5;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::string typed(const QLineEdit& box) { return box.text().toStdString(); }

// Every ratio shown (the computed s and the fit's s) uses the Fixed4 pattern.
QString figure(double value) { return fromUtf8(FormatNumber(value, NumberPattern::Fixed4)); }

}  // namespace

BeamRatioWindow::BeamRatioWindow()
{
    setObjectName(QStringLiteral("Form13"));
    MakeFixedWindow(*this, QStringLiteral("Stopping-Power Ratios of Real Beams (Spencer-Attix)"), DesignWidth,
                    DesignHeight);
    // Where the chart windows stand, beside the calculator.
    PlaceWindow(*this, {TwipsToPixels(9720), TwipsToPixels(510)});
    // Signals are connected last, so filling and placing the controls runs none of the handlers.
    createControls();
    layOut();
    connectControls();
}

void BeamRatioWindow::createControls()
{
    // Controls are made without boxes; layOut gives each one its place and font.
    Combo1 = AddControl<QComboBox>(*this, "Combo1");
    Combo2 = AddControl<QComboBox>(*this, "Combo2");
    Combo3 = AddControl<QComboBox>(*this, "Combo3");
    Text1 = AddTextBox(*this, "Text1");
    Option1 = AddControl<QRadioButton>(*this, "Option1");
    Option2 = AddControl<QRadioButton>(*this, "Option2");
    Option3 = AddControl<QRadioButton>(*this, "Option3");
    Option1->setText(QStringLiteral("Co-60 gamma rays (1.17 and 1.33 MeV)"));
    Option2->setText(QStringLiteral("Electrons of E0 ="));
    Option3->setText(QStringLiteral("Spectrum file (MeV, fluence per MeV)"));
    Text2 = AddTextBox(*this, "Text2");
    Text3 = AddTextBox(*this, "Text3");
    Command4 = AddButton(*this, "Command4", QStringLiteral("..."), font(), {});
    Command4->setToolTip(QStringLiteral("Choose a spectrum file"));
    Text4 = AddTextBox(*this, "Text4");
    Text4->setReadOnly(true);
    Label1 = AddLabel(*this, {}, font(), Black, {});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // The two chart surfaces get their places here, in twips, and are not in layOut's list.
    Picture1 =
        new ChartSurface(this, TwipsRect(4920, 120, 7560, 4800), SpectrumChartWindow, DesignFont(TimesNewRoman, 9.75));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 =
        new ChartSurface(this, TwipsRect(4920, 5040, 7560, 4500), RatioChartWindow, DesignFont(TimesNewRoman, 9.75));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The picture's title is read when an export is asked for, so it names the figures shown at
    // that moment.
    for (ChartSurface* surface : {Picture1, Picture2})
        AddChartExportActions(
            *surface, [this] { return ChartPictureParts{windowTitle() + QStringLiteral(" - ") + Label1->text()}; });
    Command3 = AddButton(*this, "Command3", QStringLiteral("s against E0"), font(), {});
    Command2 = AddButton(*this, "Command2", QStringLiteral("Save CSV"), font(), {});
    Label2 = AddLabel(*this, {}, font(), DarkBlue, {});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    List1 = AddControl<TableList>(*this, "List1");
    // Copied lines get column heads only once a table exists; before that the list is empty
    // anyway.
    AllowCopyingLines(*List1, [this] {
        QStringList columns;
        if (table_)
            for (const std::string& column : RatioTableColumns(*table_))
                columns.append(fromUtf8(column));
        return columns;
    });
    Label3 = AddLabel(*this, {}, font(), DarkBlue, {});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Text5 = AddTextBox(*this, "Text5");
    Text6 = AddTextBox(*this, "Text6");
    Text7 = AddTextBox(*this, "Text7");
    Text7->setReadOnly(true);
    Command1 = AddButton(*this, "Command1", QStringLiteral("Close"), font(), {});
}

void BeamRatioWindow::layOut()
{
    const QFont heading = DesignFont(TimesNewRoman, 12);
    const QFont caption = DesignFont(TimesNewRoman, 11.25);
    const QFont values = DesignFont(MsGothic, 11.25);
    PlaceControls({
        {Combo1, {1380, 100, 3300, 375}, caption},
        {Combo2, {1380, 520, 3300, 375}, caption},
        {Combo3, {1380, 940, 3300, 375}, caption},
        {Text1, {1380, 1380, 900, 345}, values},
        {Option1, {240, 2220, 4440, 330}, caption},
        {Option2, {240, 2580, 2100, 330}, caption},
        {Text2, {2400, 2575, 900, 345}, values},
        {Option3, {240, 2940, 4440, 330}, caption},
        {Text3, {240, 3300, 3900, 345}, values},
        {Command4, {4200, 3285, 480, 375}, caption},
        {Text4, {1380, 3840, 1500, 465}, DesignFont(MsGothic, 15.75)},
        {Label1, {120, 4380, 4560, 900}, caption},
        {Command3, {120, 5400, 2400, 420}, heading},
        {Command2, {2640, 5400, 2040, 420}, heading},
        {Label2, {120, 5940, 4560, 540}, caption},
        {List1, {120, 6540, 4560, 2580}, DesignFont(MsGothic, 11.25)},
        {Label3, {120, 9150, 4560, 840}, caption},
        {Text5, {720, 10020, 720, 345}, values},
        {Text6, {2160, 10020, 720, 345}, values},
        {Text7, {3600, 10020, 1080, 345}, values},
        {Command1, {11160, 9840, 1320, 480}, heading},
    });
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        SetBoxColour(*box, PaleCyan);
    // Down the left column; the figures s and the fit's s are only read.
    SetReadingOrder({Combo1, Combo2, Combo3, Text1, Option1, Option2, Text2, Option3, Text3, Command4, Command3,
                     Command2, List1, Text5, Text6, Command1});
    // Text4 and Text7 are read-only results, so Tab skips them.
    KeepOutOfTabOrder({Text4, Text7});
    using enum LabelStyle;
    AddDesignLabels(*this, {
                               {QStringLiteral("Medium"), {120, 140, 1200, 315}, heading, Heading},
                               {QStringLiteral("Reference"), {120, 560, 1200, 315}, heading, Heading},
                               {QStringLiteral("Library"), {120, 980, 1200, 315}, heading, Heading},
                               {QStringLiteral("Cut-off \u0394"), {120, 1400, 1200, 315}, heading, Heading},
                               {QStringLiteral("keV"), {2340, 1400, 600, 315}, caption, Field},
                               {QStringLiteral("Source"), {120, 1860, 1500, 315}, heading, Heading},
                               {QStringLiteral("MeV"), {3360, 2600, 600, 315}, caption, Field},
                               {QStringLiteral("s  med,ref"), {120, 3900, 1200, 315}, heading, Heading},
                               {QStringLiteral("R50"), {120, 10040, 540, 315}, caption, Field},
                               {QStringLiteral("cm  z"), {1500, 10040, 600, 315}, caption, Field},
                               {QStringLiteral("cm  s"), {2940, 10040, 600, 315}, caption, Field},
                           });
}

void BeamRatioWindow::connectControls()
{
    // activated is emitted only for a choice made by the user, so listMaterials selecting entries
    // in code does not recompute.
    connect(Combo1, &QComboBox::activated, this, [this] { recompute(); });
    connect(Combo2, &QComboBox::activated, this, [this] { recompute(); });
    connect(Combo3, &QComboBox::activated, this, &BeamRatioWindow::chooseLibrary);
    // A typed value takes effect only on Enter; leaving a box unconfirmed changes nothing.
    connect(Text1, &QLineEdit::returnPressed, this, &BeamRatioWindow::confirmCutoff);
    connect(Text2, &QLineEdit::returnPressed, this, &BeamRatioWindow::confirmEnergy);
    connect(Text3, &QLineEdit::returnPressed, this, &BeamRatioWindow::confirmSpectrumFile);
    // toggled is emitted both for the option turned off and for the one turned on; recomputing
    // only on `on` gives one computation per switch.
    for (QRadioButton* option : {Option1, Option2, Option3})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                recompute();
        });
    connect(Command4, &QPushButton::clicked, this, &BeamRatioWindow::pickSpectrumFile);
    connect(Command3, &QPushButton::clicked, this, &BeamRatioWindow::makeTable);
    connect(Command2, &QPushButton::clicked, this, &BeamRatioWindow::saveTable);
    // Enter in either fit box reruns only the fit; the ratio and charts stay.
    connect(Text5, &QLineEdit::returnPressed, this, &BeamRatioWindow::showFit);
    connect(Text6, &QLineEdit::returnPressed, this, &BeamRatioWindow::showFit);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    LeaveOnEscape(*this, [this] { close(); });
}

// Libraries are offered first because listMaterials reads the chosen one from Combo3, whose first
// item becomes current. The media cache is emptied so the files are read again on each opening,
// and recompute runs once at the end.
void BeamRatioWindow::open(const Library& library, const std::string& material)
{
    offerLibraries(library);
    cutoffKeV_ = LibraryCutoffKeV(library);
    Text1->setText(fromUtf8(CutoffText(cutoffKeV_)));
    Text2->setText(fromUtf8(FormatGeneral(electronEnergy_)));
    // With no material from the caller, the medium is Water; the reference starts as Air either
    // way.
    listMaterials(material.empty() ? "Water" : material, "Air");
    media_.reset();
    mediaKey_.clear();
    {
        // One computation for the whole opening, not one a control.
        const QSignalBlocker blocker(Option1);
        Option1->setChecked(true);
    }
    Text5->setText(fromUtf8(FormatGeneral(DefaultR50)));
    Text6->setText(fromUtf8(FormatGeneral(BurnsReferenceDepth(DefaultR50))));
    showFit();
    recompute();
    ShowWindow(*this);
}

void BeamRatioWindow::offerLibraries(const Library& calculators)
{
    libraries_.clear();
    Combo3->clear();
    // A folder equivalent to one already offered is skipped. equivalent gives false when it cannot
    // compare, for instance for a missing folder, so such a folder is offered again.
    const auto offer = [this](const std::filesystem::path& folder, const QString& how) {
        std::error_code error;
        for (const OfferedLibrary& offered : libraries_)
            if (std::filesystem::equivalent(offered.folder, folder, error))
                return;
        const Library opened = Library::Open(folder);
        const QString dataSet =
            opened.airOrigin() ? fromUtf8(opened.airOrigin()->dataSetInWords()) : QStringLiteral("no air reference");
        libraries_.push_back({folder, dataSet + QStringLiteral(", ") + how});
        Combo3->addItem(libraries_.back().label);
    };
    // An empty calculator folder stands for the current folder.
    const std::filesystem::path folder =
        calculators.folder().empty() ? std::filesystem::path(".") : calculators.folder();
    offer(folder, QStringLiteral("the calculator's library"));
    const std::filesystem::path programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    // libraries_ and Combo3's items are filled in the same order, so the combo's index selects the
    // folder.
    for (const DataSet set : {DataSet::Icru37, DataSet::Icru90}) {
        const Result<std::filesystem::path> bundled = BundledLibrary(set, programFolder);
        if (bundled.ok())
            offer(bundled.value(), QStringLiteral("installed with the program"));
    }
}

Library BeamRatioWindow::chosenLibrary() const
{
    // An index of −1 (no item current) is read as 0; before any library is offered, the result is
    // a library with an empty folder.
    const int chosen = std::max(0, Combo3->currentIndex());
    return Library(libraries_.empty() ? std::filesystem::path() : libraries_[static_cast<std::size_t>(chosen)].folder);
}

void BeamRatioWindow::listMaterials(const std::string& medium, const std::string& reference)
{
    // When the names cannot be read, both combos are left empty and one warning is shown.
    const Result<std::vector<std::string>> names = chosenLibrary().materialNames();
    for (QComboBox* combo : {Combo1, Combo2}) {
        combo->clear();
        if (names.ok())
            for (const std::string& name : names.value())
                combo->addItem(QFile::decodeName(name.c_str()));
    }
    if (!names.ok())
        warn(names.error());
    // Each combo keeps the asked-for name if the library has it, else the fallback, else the first
    // entry.
    const auto choose = [](QComboBox& combo, const std::string& name, const char* fallback) {
        int index = combo.findText(QFile::decodeName(name.c_str()));
        if (index < 0)
            index = combo.findText(QLatin1String(fallback));
        combo.setCurrentIndex(std::max(index, 0));
    };
    choose(*Combo1, medium, "Water");
    choose(*Combo2, reference, "Air");
}

void BeamRatioWindow::chooseLibrary()
{
    // The same materials stay chosen when the other library has them.
    listMaterials(QFile::encodeName(Combo1->currentText()).toStdString(),
                  QFile::encodeName(Combo2->currentText()).toStdString());
    recompute();
}

// Accepts values from range.low to range.high inclusive. Otherwise it warns with the range and
// unit, puts `current` back in the box and returns nothing, so the caller keeps its old value.
std::optional<double> BeamRatioWindow::typedInRange(QLineEdit& box, const TypedRange& range, double current)
{
    const std::optional<double> value = ReadNumber(typed(box));
    if (value && *value >= range.low && *value <= range.high)
        return value;
    warn(range.what + " must be a number from " + FormatGeneral(range.low) + " to " + FormatGeneral(range.high) + " "
         + range.unit + ".");
    box.setText(fromUtf8(FormatGeneral(current)));
    return std::nullopt;
}

void BeamRatioWindow::confirmCutoff()
{
    const std::optional<double> keV =
        typedInRange(*Text1, {"The cut-off \u0394", MinimumCutoffKeV, MaximumCutoffKeV, "keV"}, cutoffKeV_);
    if (!keV)
        return;
    cutoffKeV_ = *keV;
    recompute();
}

void BeamRatioWindow::confirmEnergy()
{
    const std::optional<double> energy = typedInRange(
        *Text2, {"The electrons' energy E0", MonoenergeticEnergyMin, MonoenergeticEnergyMax, "MeV"}, electronEnergy_);
    if (!energy)
        return;
    electronEnergy_ = *energy;
    // Checking an option that is already checked emits no toggled, so that case recomputes here;
    // otherwise checking Option2 recomputes through its toggled handler.
    if (Option2->isChecked())
        recompute();
    else
        Option2->setChecked(true);
}

void BeamRatioWindow::confirmSpectrumFile()
{
    if (Option3->isChecked())
        recompute();
    else
        Option3->setChecked(true);
}

void BeamRatioWindow::pickSpectrumFile()
{
    const QString file = AskSpectrumFile(this);
    // An empty name means the dialog was cancelled; the box keeps its file.
    if (file.isEmpty())
        return;
    Text3->setText(file);
    confirmSpectrumFile();
}

std::optional<RatioSource> BeamRatioWindow::chosenSource()
{
    if (Option1->isChecked())
        return RatioSource::Cobalt60();
    if (Option2->isChecked())
        return RatioSource::Electrons(electronEnergy_);
    if (Text3->text().isEmpty()) {
        warn("Choose a spectrum file: a CSV file of energies (MeV) and fluences per MeV.");
        return std::nullopt;
    }
    // The file is read anew at each computation, so edits made to it on disk show at the next
    // recompute.
    const Result<std::vector<FluencePoint>> spectrum = ReadSpectrumFile(QFile::encodeName(Text3->text()).toStdString());
    if (!spectrum.ok()) {
        warn(spectrum.error());
        return std::nullopt;
    }
    return RatioSource::Given(spectrum.value());
}

// Returns a pointer into media_, valid until the next call that reloads. On a failed load the
// cache and key are emptied and nothing is returned, so the next call tries again.
const RatioMedia* BeamRatioWindow::media()
{
    const Library library = chosenLibrary();
    const std::string medium = QFile::encodeName(Combo1->currentText()).toStdString();
    const std::string reference = QFile::encodeName(Combo2->currentText()).toStdString();
    // The newlines keep folder, medium and reference apart, so different triples never join into
    // the same key.
    const std::string key = library.folder().string() + '\n' + medium + '\n' + reference;
    if (media_ && key == mediaKey_)
        return &*media_;
    media_.reset();
    mediaKey_.clear();
    const Result<RatioMedia> loaded = LoadRatioMedia(library, medium, reference);
    if (!loaded.ok()) {
        warn(loaded.error());
        return nullptr;
    }
    media_ = loaded.value();
    mediaKey_ = key;
    return &*media_;
}

QString BeamRatioWindow::originText() const
{
    // With no media loaded, the data set is empty and only Δ is described.
    return fromUtf8(DescribeOrigin({media_ ? media_->dataSet : std::string(), cutoffKeV_}));
}

void BeamRatioWindow::recompute()
{
    const RatioMedia* chosen = media();
    // Uses the key media just set, or cleared on failure, so a new library, new media or a new Δ
    // drops a table made under the old ones.
    const std::string tableKey = mediaKey_ + '\n' + CutoffText(cutoffKeV_);
    if (tableKey != tableKey_)
        clearTable();
    if (!chosen) {
        clearFigures();
        return;
    }
    // The calculations take Δ in MeV: 10 keV gives 0.01.
    const double cutoff = cutoffKeV_ / 1000;
    // Switching only the source reuses the curve, which depends on the media and Δ alone.
    if (ratioCurveKey_ != tableKey || !ratioCurve_) {
        ratioCurve_ = StoppingPowerRatioCurve(chosen->medium, chosen->reference, cutoff);
        ratioCurveKey_ = tableKey;
    }
    const std::optional<RatioSource> source = chosenSource();
    if (!source) {
        clearFigures();
        return;
    }
    const Result<SourceRatio> answer = RatioOverSource(*source, chosen->medium, chosen->reference, {cutoff});
    if (!answer.ok()) {
        warn(answer.error());
        clearFigures();
        return;
    }
    // Reached only after the curve was built above, so showAnswer can read ratioCurve_.
    showAnswer(answer.value(), *source);
}

void BeamRatioWindow::showAnswer(const SourceRatio& answer, const RatioSource& source)
{
    const QString medium = Combo1->currentText(), reference = Combo2->currentText();
    const QString origin = originText();
    Text4->setText(figure(answer.ratio.ratio));
    QString what = medium + QStringLiteral(" / ") + reference + QStringLiteral(", ") + fromUtf8(source.description())
                   + QStringLiteral("\n") + origin;
    // The balance is shown in percent to two significant figures: a relative difference of −0.0034
    // reads "0.34 %".
    if (answer.balance)
        what += QStringLiteral("; energy balance within ")
                + QString::number(std::abs(answer.balance->relativeDifference()) * 100, 'g', 2) + QStringLiteral(" %");
    Label1->setText(what);
    DrawSpectrumChart(*Picture1, &answer,
                      QStringLiteral("\u03a6(E)/\u03a6max in ") + medium + QStringLiteral(", ")
                          + fromUtf8(source.description()) + QStringLiteral(" \u00b7 ") + origin);
    DrawRatioChart(*Picture2, &*ratioCurve_,
                   QStringLiteral("L\u0394 ") + medium + QStringLiteral(" / ") + reference + QStringLiteral(" \u00b7 ")
                       + origin);
}

// Only the figures and charts are cleared; the table is not.
void BeamRatioWindow::clearFigures()
{
    Text4->setText(QStringLiteral("---"));
    Label1->clear();
    DrawSpectrumChart(*Picture1, nullptr, QString());
    DrawRatioChart(*Picture2, nullptr, QString());
}

void BeamRatioWindow::clearTable()
{
    // With no table, Save CSV is disabled, and saveTable returns at once if called anyway.
    table_.reset();
    tableKey_.clear();
    List1->clear();
    Label2->clear();
    Command2->setEnabled(false);
}

void BeamRatioWindow::makeTable()
{
    const RatioMedia* chosen = media();
    if (!chosen)
        return;
    // The table uses the fixed set ClassicSourceEnergies, with every electron set in motion at
    // that energy.
    const std::vector<double> energies(std::begin(ClassicSourceEnergies), std::end(ClassicSourceEnergies));
    const Result<std::vector<RatioAtEnergy>> rows =
        RatiosAgainstEnergy(energies, chosen->medium, chosen->reference, {cutoffKeV_ / 1000});
    if (!rows.ok()) {
        warn(rows.error());
        return;
    }
    table_ =
        RatioTable{QFile::encodeName(Combo1->currentText()).toStdString(),
                   QFile::encodeName(Combo2->currentText()).toStdString(), chosen->dataSet, cutoffKeV_, rows.value()};
    // Same form as recompute's key, so a recompute with unchanged media and Δ keeps the table.
    tableKey_ = mediaKey_ + '\n' + CutoffText(cutoffKeV_);
    List1->clear();
    for (const RatioAtEnergy& row : table_->rows)
        List1->addItem(fromUtf8(RatioTableLine(row)));
    // The heading of the table's second column (the ratio) names the curve in Label2.
    Label2->setText(fromUtf8(RatioTableColumns(*table_)[1])
                    + QStringLiteral(" against E0 (MeV), electrons set in "
                                     "motion uniformly"));
    Command2->setEnabled(true);
}

void BeamRatioWindow::saveTable()
{
    if (!table_)
        return;
    const QString path = AskSaveFileName(
        this, {QStringLiteral("Save the table of s against E0"),
               Combo1->currentText() + QStringLiteral(" ") + Combo2->currentText() + QStringLiteral(" ratios.csv"),
               {QStringLiteral("CSV file (*.csv)")}});
    if (path.isEmpty())
        return;
    const Result<void> saved = ReplaceFileContents(QFile::encodeName(path).toStdString(), RatioTableCsv(*table_));
    if (!saved.ok())
        warn(saved.error());
}

// Independent of the library, media and source: it reads only R50 and z. Any number reaches
// BurnsWaterAirRatio, whose error is shown with "---".
void BeamRatioWindow::showFit()
{
    Label3->setText(QStringLiteral("Published fit of Burns, Ding and Rogers (Med. Phys. 23, 383, 1996), water/air, "
                                   "ICRU 37, \u0394 = 10 keV, not computed here:"));
    const std::optional<double> r50 = ReadNumber(typed(*Text5));
    const std::optional<double> depth = ReadNumber(typed(*Text6));
    if (!r50 || !depth) {
        Text7->setText(QStringLiteral("---"));
        warn("R50 and the depth z are numbers in cm.");
        return;
    }
    const Result<double> fit = BurnsWaterAirRatio(*r50, *depth);
    if (!fit.ok()) {
        Text7->setText(QStringLiteral("---"));
        warn(fit.error());
        return;
    }
    Text7->setText(figure(fit.value()));
}

// Every problem is reported in a warning box owned by this window; no handler stops the window
// after a warning.
void BeamRatioWindow::warn(const std::string& message) { ShowMessage(this, MessageIcon::Warning, fromUtf8(message)); }

}  // namespace esp

// The meta-object code of BeamRatioWindow, compiled with this file.
#include "moc_BeamRatioWindow.cpp"
