// esp ratio: the Spencer-Attix stopping-power ratio of two materials of the
// library in use, over the slowing-down spectrum the core computes in the
// medium (a Co-60 beam, monoenergetic electrons, a table of source energies)
// or over a spectrum read from a file; and, on its own, the published
// beam-quality fit of Burns, Ding and Rogers, which is never mixed with the
// computed figures.

#include "CommandError.h"
#include "Commands.h"
#include "SharedOptions.h"
#include "TableWriter.h"

#include "core/BeamQualityFit.h"
#include "core/BeamRatios.h"
#include "core/FluenceFile.h"
#include "core/LibraryMedium.h"
#include "core/Limits.h"
#include "core/NumberFormat.h"
#include "core/NumberText.h"

#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <utility>

namespace esp::cli {

namespace {

// What the ratio is formed over.
enum class SourceKind { Cobalt60, Electrons, SpectrumFile, EnergyTable };

struct Source {
    SourceKind kind = SourceKind::Cobalt60;
    double energy = 0;  // Electrons: E0 in MeV
    std::string file;   // SpectrumFile: a path, or "-" for standard input
};

// "0.01 to 50", the energies of a monoenergetic source in MeV.
std::string electronEnergyLimits()
{
    return FormatGeneral(MonoenergeticEnergyMin) + " to " + FormatGeneral(MonoenergeticEnergyMax);
}

// The problem with a source energy, or nothing.
std::string electronEnergyProblem(double energy)
{
    if (energy >= MonoenergeticEnergyMin && energy <= MonoenergeticEnergyMax)
        return {};
    return "is outside " + electronEnergyLimits() + " MeV";
}

// --source co60 or --source electrons:E0.
Source namedSource(const std::string& text)
{
    if (text == "co60")
        return {SourceKind::Cobalt60, 0, {}};
    const std::string electrons = "electrons:";
    if (text.starts_with(electrons)) {
        const std::string given = text.substr(electrons.size());
        const double energy = tools::RequireNumber(given, "electron energy");
        const std::string problem = electronEnergyProblem(energy);
        if (!problem.empty())
            throw BadInput("electron energy '" + Quoted(given) + "' MeV " + problem);
        return {SourceKind::Electrons, energy, {}};
    }
    throw BadInput("unknown source '" + Quoted(text)
                   + "': use co60, or electrons:E0 with E0 in MeV, such as electrons:10");
}

// The one choice among --source, --spectrum and --table.
Source sourceOf(const tools::Arguments& arguments)
{
    const std::optional<std::string> named = arguments.option("source");
    const std::optional<std::string> file = arguments.option("spectrum");
    const bool table = arguments.given("table");
    const int chosen = static_cast<int>(named.has_value()) + static_cast<int>(file.has_value()) + (table ? 1 : 0);
    if (chosen == 0)
        throw BadInput("no spectrum chosen: give --source co60, --source electrons:E0, --spectrum FILE or --table");
    if (chosen > 1)
        throw BadInput("give one of --source, --spectrum and --table: each chooses the spectrum");
    if (!table && !arguments.positionals.empty())
        throw BadInput("unexpected value '" + Quoted(arguments.positionals.front())
                       + "': values follow --table (source energies) or --burns (R50 and depth)");
    if (table && arguments.given("print-spectrum"))
        throw BadInput("--print-spectrum prints one spectrum: give --source or --spectrum, not --table");
    if (file)
        return {SourceKind::SpectrumFile, 0, *file};
    if (table)
        return {SourceKind::EnergyTable, 0, {}};
    return namedSource(*named);
}

// What every answer starts with: the two materials, the data set, Delta.
struct Provenance {
    std::string medium;
    std::string reference;
    std::string dataSet;  // as the library's files name it; empty when they name none
    double cutoff = 0;    // MeV

    std::vector<tools::TableField> fields() const
    {
        return {{"medium", medium, std::nullopt},
                {"reference", reference, std::nullopt},
                {"data_set", dataSet.empty() ? std::nullopt : std::optional<std::string>(dataSet), std::nullopt},
                {"cutoff_keV", std::nullopt, cutoff * 1000}};
    }
};

void warn(const Environment& environment, const std::string& message)
{
    environment.err << "esp: warning: " << OneLine(message) << '\n';
}

// A balance that does not hold does not refuse the ratio, but the user hears of it.
void reportBalance(const Environment& environment, const EnergyBalance& balance, const std::string& what)
{
    if (!balance.holds())
        warn(environment, "the spectrum of " + what + " misses its energy balance by "
                              + FormatGeneral(100 * balance.relativeDifference())
                              + " %: the ratio over it may be inaccurate");
}

// A side of the ratio, or none when it lies beyond the range of doubles (a
// spectrum of fluences near the largest double): never a non-finite figure.
std::optional<double> finiteOrNone(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::vector<tools::TableField> sideFields(const Environment& environment, const SpencerAttixResult& result)
{
    const std::vector<tools::TableField> fields = {
        {"ratio", std::nullopt, result.ratio},
        {"medium_integral", std::nullopt, finiteOrNone(result.medium.integral)},
        {"medium_track_ends", std::nullopt, finiteOrNone(result.medium.trackEnds)},
        {"reference_integral", std::nullopt, finiteOrNone(result.reference.integral)},
        {"reference_track_ends", std::nullopt, finiteOrNone(result.reference.trackEnds)}};
    for (const tools::TableField& field : fields)
        if (!field.number) {
            warn(environment, "the integrals lie beyond the range of numbers in the spectrum's unit of fluence and "
                              "are left empty; the ratio does not depend on that unit");
            break;
        }
    return fields;
}

std::vector<tools::TableField> joined(std::vector<tools::TableField> first, const std::vector<tools::TableField>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// A spectrum, one row a point: the total fluence and, for a computed one, its
// primaries and knock-ons (empty cells for a file's). CSV and TSV repeat the
// medium, data set, cut-off and source on every row, so that a saved
// spectrum still says what it is.
void writeSpectrum(const Environment& environment, tools::OutputFormat format, std::vector<tools::TableField> fields,
                   const SourceRatio& answer)
{
    for (tools::TableField& field : fields)
        field.inEveryRow = field.name != "reference";
    tools::TableWriter writer(
        environment.out,
        tools::TableLayout(format, {"energy_MeV", "fluence_per_MeV", "primaries_per_MeV", "knock_ons_per_MeV"},
                           fields));
    for (std::size_t i = 0; i < answer.fluence.size(); ++i) {
        const std::optional<double> primaries =
            answer.spectrum ? std::optional<double>(answer.spectrum->primaries[i]) : std::nullopt;
        const std::optional<double> knockOns =
            answer.spectrum ? std::optional<double>(answer.spectrum->knockOns[i]) : std::nullopt;
        const std::optional<double> row[] = {answer.fluence[i].energy, answer.fluence[i].fluence, primaries, knockOns};
        writer.writeRow(row);
    }
    writer.finish();
}

// Rows of figures under `fields` that describe them all. JSON holds the
// fields once and the figures in its rows; CSV and TSV repeat the fields on
// every row, so that each row names its materials, data set and cut-off: the
// writer's record of each row, its header line written once.
void writeDescribedRows(const Environment& environment, tools::OutputFormat format,
                        const std::vector<tools::TableField>& fields, const std::vector<std::string>& columns,
                        const std::vector<std::vector<double>>& rows)
{
    if (format == tools::OutputFormat::Json) {
        tools::TableWriter writer(environment.out, tools::TableLayout(format, columns, fields));
        for (const std::vector<double>& row : rows) {
            const std::vector<std::optional<double>> values(row.begin(), row.end());
            writer.writeRow(values);
        }
        writer.finish();
        return;
    }
    std::string text;
    for (const std::vector<double>& row : rows) {
        std::vector<tools::TableField> record = fields;
        for (std::size_t i = 0; i < columns.size(); ++i)
            record.push_back({columns[i], std::nullopt, row[i]});
        std::ostringstream written;
        tools::WriteRecord(written, format, record);
        const std::string lines = written.str();
        text += text.empty() ? lines : lines.substr(lines.find('\n') + 1);
    }
    environment.out << text << std::flush;
    if (!environment.out)
        throw FileFailure("the output cannot be written");
}

// The source as the core takes it; a spectrum file is read now.
RatioSource ratioSourceOf(const Source& source, const Environment& environment)
{
    switch (source.kind) {
    case SourceKind::Cobalt60: return RatioSource::Cobalt60();
    case SourceKind::Electrons: return RatioSource::Electrons(source.energy);
    case SourceKind::SpectrumFile:
    case SourceKind::EnergyTable: break;
    }
    return RatioSource::Given(Required(source.file == "-" ? ReadSpectrumStream(environment.in, "standard input")
                                                          : ReadSpectrumFile(source.file)));
}

// One ratio, or with --print-spectrum the spectrum it is formed over. A
// computed spectrum's record names its source and energy balance; a file's
// keeps the layout it always had.
int runOneSource(const Environment& environment, tools::OutputFormat format, bool printSpectrum, const Source& source,
                 const RatioMedia& media, const Provenance& provenance)
{
    const RatioSource ratioSource = ratioSourceOf(source, environment);
    const SourceRatio answer =
        Required(RatioOverSource(ratioSource, media.medium, media.reference, SpectrumOptions{provenance.cutoff}));
    std::vector<tools::TableField> fields = provenance.fields();
    if (answer.balance) {
        fields.push_back({"source", ratioSource.description(), std::nullopt});
        reportBalance(environment, *answer.balance, ratioSource.description());
    }
    if (printSpectrum) {
        writeSpectrum(environment, format, fields, answer);
        return ExitSuccess;
    }
    fields = joined(fields, sideFields(environment, answer.ratio));
    if (answer.balance)
        fields.push_back({"energy_balance_difference", std::nullopt, answer.balance->relativeDifference()});
    tools::WriteRecord(environment.out, format, fields);
    return ExitSuccess;
}

// The source energies of --table, given after the options or one a line of
// standard input for a lone "-" (a table holds a few; blank lines are
// skipped): each a number within the monoenergetic source's range, the first
// one refused named with its place.
std::vector<double> tableEnergies(const tools::Arguments& arguments, const Environment& environment)
{
    std::vector<std::pair<std::string, std::string>> given;  // text, where it stands
    const std::vector<std::string>& positionals = arguments.positionals;
    if (positionals.size() == 1 && positionals.front() == "-") {
        long line = 0;
        for (std::string text; std::getline(environment.in, text);)
            if (++line; !Trimmed(text).empty())
                given.emplace_back(std::string(Trimmed(text)), "line " + std::to_string(line) + " of standard input");
        if (environment.in.bad())
            throw FileFailure("standard input cannot be read");
    } else {
        for (std::size_t i = 0; i < positionals.size(); ++i)
            given.emplace_back(positionals[i], "value " + std::to_string(i + 1) + " on the command line");
    }
    std::vector<double> energies;
    for (const auto& [text, place] : given) {
        const std::string named = "source energy '" + Quoted(text) + "' (" + place + ") ";
        const std::optional<double> energy = ReadNumber(text);
        if (!energy)
            throw BadInput(named + NumberRefusal(text));
        if (const std::string problem = electronEnergyProblem(*energy); !problem.empty())
            throw BadInput(named + problem);
        energies.push_back(*energy);
    }
    return energies;
}

int runEnergyTable(const tools::Arguments& arguments, const Environment& environment, tools::OutputFormat format,
                   const RatioMedia& media, const Provenance& provenance)
{
    std::vector<double> energies = tableEnergies(arguments, environment);
    if (energies.empty())
        energies.assign(std::begin(ClassicSourceEnergies), std::end(ClassicSourceEnergies));
    const std::vector<RatioAtEnergy> table =
        Required(RatiosAgainstEnergy(energies, media.medium, media.reference, SpectrumOptions{provenance.cutoff}));
    std::vector<std::vector<double>> rows;
    for (const RatioAtEnergy& row : table) {
        reportBalance(environment, row.balance, "electrons of " + FormatGeneral(row.energy) + " MeV");
        rows.push_back({row.energy, row.ratio.ratio, row.balance.relativeDifference()});
    }
    writeDescribedRows(environment, format,
                       joined(provenance.fields(), {{"source", "monoenergetic electrons", std::nullopt}}),
                       {"e0_MeV", "ratio", "energy_balance_difference"}, rows);
    return ExitSuccess;
}

// --burns R50_CM DEPTH_CM: the published fit alone, labelled as that fit.
int runBurns(const tools::Arguments& arguments, const Environment& environment)
{
    for (const char* other :
         {"medium", "reference", "source", "spectrum", "table", "print-spectrum", "cutoff", "data-set", "library"})
        if (arguments.given(other))
            throw BadInput(std::string("--burns gives the published fit on its own, for water to air with ICRU 37 "
                                       "data and a cut-off of 10 keV: --")
                           + other + " has no place beside it");
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    if (arguments.positionals.size() != 2)
        throw BadInput("--burns takes two values after the options: R50 and the depth, both in cm");
    const double r50 = tools::RequireNumber(arguments.positionals[0], "R50");
    const double depth = tools::RequireNumber(arguments.positionals[1], "depth");
    const double ratio = Required(BurnsWaterAirRatio(r50, depth));
    tools::WriteRecord(environment.out, format,
                       {{"fit", "Burns, Ding and Rogers, Med. Phys. 23, 383 (1996)", std::nullopt},
                        {"medium", "Water", std::nullopt},
                        {"reference", "Air", std::nullopt},
                        {"data_set", DataSetName(DataSet::Icru37), std::nullopt},
                        {"cutoff_keV", std::nullopt, DefaultCutoffKeV},
                        {"r50_cm", std::nullopt, r50},
                        {"depth_cm", std::nullopt, depth},
                        {"ratio", std::nullopt, ratio}});
    return ExitSuccess;
}

}  // namespace

int RunRatio(const tools::Arguments& arguments, const Environment& environment)
{
    if (arguments.given("burns"))
        return runBurns(arguments, environment);
    // Every option is checked before a file is read.
    const std::string mediumName = arguments.required("medium");
    const std::string referenceName = arguments.required("reference");
    const Source source = sourceOf(arguments);
    const bool cutoffGiven = arguments.given("cutoff");
    const double askedCutoff = tools::CutoffMeVOf(arguments);
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    const bool printSpectrum = arguments.given("print-spectrum");
    if (arguments.given("data-set"))
        tools::DataSetOf(arguments);

    const Library library = LibraryFor(arguments, environment);
    const RatioMedia media = Required(LoadRatioMedia(library, mediumName, referenceName));
    const Provenance provenance{mediumName, referenceName, media.dataSet,
                                cutoffGiven ? askedCutoff : LibraryCutoffKeV(library) / 1000};
    if (source.kind == SourceKind::EnergyTable)
        return runEnergyTable(arguments, environment, format, media, provenance);
    return runOneSource(environment, format, printSpectrum, source, media, provenance);
}

}  // namespace esp::cli
