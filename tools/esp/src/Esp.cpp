#include "Esp.h"

#include "CommandError.h"
#include "CommandLine.h"
#include "Commands.h"
#include "SharedOptions.h"
#include "Usage.h"

#include "core/DataSet.h"
#include "core/Limits.h"
#include "core/NumberFormat.h"

#include <ostream>

namespace esp::cli {

namespace {

constexpr const char* Program = "esp";

using tools::CommandSyntax;
using tools::Option;
using tools::Presence;

Option libraryOption()
{
    return {"library", "DIR",
            "the library folder (default: the current folder when it holds a library, "
            "else the installed one)"};
}

Option dataSetLibraryOption()
{
    return {"data-set", DataSetOptionNames,
            "the library of that data set that comes with the program, in place of --library"};
}

Option materialOption()
{
    return {"material", "NAME",
            "the material: its file name without extension, such as Water (in any case of its letters when "
            "only one name matches so)",
            Presence::Required};
}

Option unitsOption() { return {"units", "mass|linear|kev-per-um", "the unit of the stopping powers (default mass)"}; }

Option rangeUnitOption(const std::string& help) { return {"range-unit", "g/cm2|cm|mm", help}; }

// What the help of the commands that read values says of reading them.
const char* ValuesHelp = "'-' reads one value a line from standard input, streamed: rows come out as\n"
                         "they are worked out. A value refused there ends the run after the rows of\n"
                         "the lines before it, with exit status 2 and one line on the error stream.\n";

std::string queryDescription()
{
    return "Stopping powers, csda range and radiation yield of a library material at\n"
           "each energy (MeV), one row each, by the calculator windows' log-log\n"
           "interpolation; with the material's restricted file also the restricted\n"
           "collision stopping power, its cut-off and, for a compound or mixture, the\n"
           "ratio to air (as the restricted calculator forms it). Units: mass =\n"
           "MeV cm2/g, linear = MeV/cm, kev-per-um = keV/um; ranges in g/cm2, cm or mm.\n"
           "A value the table does not have is empty (null in JSON). Every row names\n"
           "its data set (data_set; restricted_data_set too when the restricted file's\n"
           "differs); JSON names both, and the cut-off, beside the rows.\n"
           + std::string(ValuesHelp)
           + "The library is --library DIR or --data-set SET, else the current folder\n"
             "when it holds STP, STC, RST and RSC, else the installed one.\n";
}

std::string rangeDescription()
{
    return "The energy (MeV) whose csda range is each RANGE, by inverting the log-log\n"
           "interpolation of esp query; every row names its data set.\n"
           + std::string(ValuesHelp) + "The library is chosen as for esp query.\n";
}

std::string compareDescription()
{
    return "One material in two libraries, A and B, each given as --library DIR or\n"
           "--data-set SET (A first): at each energy (MeV) the values of esp query from\n"
           "both, as esp query prints them (columns ending in _a and _b), and the\n"
           "difference 100 (B - A) / A in percent of each (_difference_percent). The\n"
           "restricted stopping powers are compared only at one cut-off, the ratios to\n"
           "air only when both air references are for one cut-off; a warning says\n"
           "when they are not. Every row names both data sets.\n"
           + std::string(ValuesHelp);
}

std::string ratioDescription()
{
    return "The Spencer-Attix stopping-power ratio medium/reference over the electron\n"
           "fluence spectrum in FILE (CSV: energy in MeV, fluence per MeV, one pair a\n"
           "line, ascending energies, header line allowed; '-' reads it from standard\n"
           "input), for the cut-off KEV ("
           + FormatGeneral(MinimumCutoffKeV) + " to " + FormatGeneral(MaximumCutoffKeV) + " keV, default "
           + FormatGeneral(DefaultCutoffKeV)
           + "):\n"
             "  s = [integral from D of Phi L_D,med dE + Phi(D) S_col,med(D) D]\n"
             "      / [the same for the reference].\n"
             "Materials are those of the library generator's catalogue; with --data-set\n"
             "icru90 Water, Graphite and Air are ICRU 90's. Prints the ratio, each side's\n"
             "integral and track-end term.\n";
}

// One of esp's own commands: its table and what runs it. The generator's
// commands, library and material, are esp-libgen's, with their tables.
struct Command {
    CommandSyntax syntax;
    int (*run)(const tools::Arguments&, const Environment&);
};

const std::vector<Command>& commands()
{
    static const std::vector<Command> all = {
        {{"query",
          {libraryOption(), dataSetLibraryOption(), materialOption(), unitsOption(),
           rangeUnitOption("the unit of the csda ranges (default g/cm2)"), tools::FormatOption()},
          "ENERGY... | -",
          queryDescription()},
         RunQuery},
        {{"range",
          {libraryOption(), dataSetLibraryOption(), materialOption(),
           rangeUnitOption("the unit of the ranges given and written (default g/cm2)"), tools::FormatOption()},
          "RANGE... | -",
          rangeDescription()},
         RunRange},
        {{"compare",
          {materialOption(),
           {"library", "DIR", "a library folder: A, then B", Presence::OneOf, 2},
           {"data-set", DataSetOptionNames, "the library of that data set that comes with the program", Presence::OneOf,
            2},
           unitsOption(),
           rangeUnitOption("the unit of the csda ranges (default g/cm2)"),
           tools::FormatOption()},
          "ENERGY... | -",
          compareDescription()},
         RunCompare},
        {{"ratio",
          {{"medium", "NAME", "the medium: a material of the catalogue, such as Water", Presence::Required},
           {"reference", "NAME", "the reference material, such as Air", Presence::Required},
           {"spectrum", "FILE", "the fluence spectrum: a CSV file, or - for standard input", Presence::Required},
           tools::CutoffOption(),
           tools::DataSetOption(),
           tools::CatalogueOption(),
           tools::FormatOption()},
          "",
          ratioDescription()},
         RunRatio},
    };
    return all;
}

// A usage line that names a command of the generator and says what it does:
// "esp library ...    writes a whole library (esp library --help)", the text
// in a column of its own.
std::string briefUsage(const std::string& command, const std::string& what)
{
    constexpr std::size_t TextColumn = 26;  // after "       esp material ...   "
    const std::string name = std::string(Program) + " " + command;
    std::string first = "       " + name + " ...";
    first.resize(TextColumn, ' ');
    std::vector<std::string> items = tools::Words(what);
    items.push_back("(" + name + " --help)");
    return tools::WrapItems(items, first, std::string(TextColumn, ' '));
}

// The usage of every command: esp's own in full, the generator's in brief.
std::string generalUsage()
{
    std::string usage;
    for (const Command& command : commands())
        usage += tools::Synopsis(usage.empty() ? "usage: " : "       ", Program, command.syntax);
    usage += briefUsage("library", "writes a whole library");
    usage += briefUsage("material", "adds a compound or mixture to a library");
    return usage + tools::HelpAndVersionUsage("       ", Program);
}

std::string generalHelp()
{
    return "esp: electron stopping powers, csda ranges and Spencer-Attix ratios for scripts\n" + generalUsage() + '\n'
           + tools::ExitStatusHelp(" but the rows of the lines of standard input before a refused one");
}

}  // namespace

int RunEsp(const std::vector<std::string>& args, const Environment& environment)
{
    const std::string name = args.empty() ? std::string() : args.front();
    if (tools::AsksForHelp(name) || name == "help") {
        environment.out << generalHelp();
        return ExitSuccess;
    }
    if (name == "--version") {
        environment.out << tools::VersionLine(Program);
        return ExitSuccess;
    }
    // The generator's commands, under this program's name.
    if (name == "library" || name == "material")
        return libgen::RunCommandLine(args, CatalogueFor(std::nullopt, environment), environment.out, environment.err,
                                      Program);
    for (const Command& command : commands()) {
        if (name != command.syntax.name)
            continue;
        // esp's own refusals stand alone, with no pointer to the usage.
        return tools::RunReportingFailures(environment.err, Program, "", [&] {
            const tools::Arguments arguments =
                tools::ParseArguments(command.syntax, std::vector<std::string>(args.begin() + 1, args.end()));
            if (arguments.help) {
                environment.out << tools::CommandHelp(tools::Synopsis("usage: ", Program, command.syntax),
                                                      command.syntax);
                return ExitSuccess;
            }
            return command.run(arguments, environment);
        });
    }
    if (name.empty()) {
        environment.err << generalUsage();
        return ExitBadInput;
    }
    return tools::RunReportingFailures(environment.err, Program, tools::UsageHint(Program),
                                       [&]() -> int { throw tools::UnknownCommand(name); });
}

}  // namespace esp::cli
