#include "Esp.h"

#include "CommandError.h"
#include "CommandLine.h"
#include "Commands.h"
#include "SharedOptions.h"
#include "Usage.h"

#include "core/DataSet.h"
#include "core/ElectronSource.h"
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
    return "The Spencer-Attix stopping-power ratio medium/reference for the cut-off KEV\n"
           "("
           + FormatGeneral(MinimumCutoffKeV) + " to " + FormatGeneral(MaximumCutoffKeV)
           + " keV, default the library's, as its RSC/Air.rsc names it):\n"
             "  s = [integral from D of Phi L_D,med dE + Phi(D) S_col,med(D) D]\n"
             "      / [the same for the reference],\n"
             "over the electron fluence spectrum Phi in the medium. --source co60 computes\n"
             "it for the Compton electrons of Co-60 gamma rays, --source electrons:E0 for\n"
             "electrons of E0 MeV set in motion uniformly ("
           + FormatGeneral(MonoenergeticEnergyMin) + " to " + FormatGeneral(MonoenergeticEnergyMax)
           + " MeV): slowing down\n"
             "continuously at the total stopping power, with knock-on electrons of every\n"
             "generation. --table gives s for each E0 after the options (MeV; '-' reads\n"
             "them from standard input), for 1, 2, 3, 5, 7, 10, 15, 20, 30 and 50 MeV\n"
             "without any. --spectrum FILE reads Phi instead (CSV: energy in MeV, fluence\n"
             "per MeV, one pair a line, ascending energies, a header line allowed; '-'\n"
             "reads it from standard input). --print-spectrum writes the spectrum (energy,\n"
             "fluence, primaries, knock-ons per MeV) instead of the ratio. Materials come\n"
             "from the library in use (--library DIR, or --data-set for the library of a\n"
             "data set that comes with the program), those added with esp material too.\n"
             "--burns R50_CM DEPTH_CM gives, on its own, the published fit of Burns, Ding\n"
             "and Rogers (Med. Phys. 23, 383, 1996) for water/air, ICRU 37, 10 keV: not\n"
             "computed here.\n";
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
          {{"medium", "NAME", "the medium: a material of the library, such as Water", Presence::Required},
           {"reference", "NAME", "the reference material, such as Air", Presence::Required},
           {"source", "co60|electrons:E0", "the spectrum of a Co-60 beam, or of electrons of E0 MeV", Presence::OneOf},
           {"spectrum", "FILE", "the fluence spectrum: a CSV file, or - for standard input", Presence::OneOf},
           {"table", "", "s for each source energy E0 given after the options", Presence::OneOf},
           {"burns", "", "the published fit at R50_CM and DEPTH_CM given after the options, alone"},
           {"print-spectrum", "", "write the spectrum instead of the ratio"},
           {"cutoff", "KEV",
            "the cut-off Delta, " + FormatGeneral(MinimumCutoffKeV) + " to " + FormatGeneral(MaximumCutoffKeV)
                + " keV (default: the library's)"},
           {"data-set", DataSetOptionNames,
            "the library of this data set that comes with the program (default: the library in use)"},
           libraryOption(),
           tools::FormatOption()},
          "[E0... | R50_CM DEPTH_CM]",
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
        return libgen::RunCommandLine(args, CatalogueFor(environment), environment.out, environment.err, Program);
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
