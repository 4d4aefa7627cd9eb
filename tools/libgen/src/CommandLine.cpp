#include "CommandLine.h"

#include "Catalogue.h"
#include "CommandSyntax.h"
#include "Composition.h"
#include "CsvTable.h"
#include "LibraryGenerator.h"
#include "LibraryWriter.h"
#include "MaterialTables.h"
#include "MeanExcitationEnergy.h"
#include "SharedOptions.h"
#include "ToolError.h"
#include "Usage.h"

#include "core/FileChecks.h"
#include "core/LibraryLayout.h"
#include "core/NumberFormat.h"
#include "core/NumberText.h"
#include "core/QuotedText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>

#ifndef LIBGEN_INSTALLED_CATALOGUE
#error "LIBGEN_INSTALLED_CATALOGUE must give the installed catalogue's folder relative to the program's"
#endif

namespace esp::libgen {

namespace fs = std::filesystem;

namespace {

using tools::Arguments;
using tools::BadInput;
using tools::CommandSyntax;
using tools::Presence;

// Without a stated phase, a density below that of any condensed matter means a gas.
constexpr double GasDensityBelow = 0.01;  // g/cm3

const char* LibraryDescription = "Writes the whole library of a data set into LIBRARY_FOLDER: every element\n"
                                 "(STP, RST) and every compound and mixture of the catalogue (STC, RSC), the\n"
                                 "air reference included, with restricted tables for the cut-off KEV. The\n"
                                 "library is written beside the folder and moved into place when complete: a\n"
                                 "failed run leaves the folder as it was. A folder that holds a library\n"
                                 "already is replaced only with --force; files in it that the generator does\n"
                                 "not make (custom materials among them) are kept.\n";

const char* MaterialDescription = "Adds one compound or mixture to the library in LIBRARY_FOLDER, as the pair\n"
                                  "STC/NAME.stc and RSC/NAME.rsc computed by the data set's rules; a name whose\n"
                                  "files exist already is refused. The composition is a chemical formula such\n"
                                  "as H2O or Ca5(PO4)3OH, or mass fractions by element symbol or atomic number\n"
                                  "such as H:0.111894,O:0.888106, which must sum to 1.\n";

std::string stateHelp()
{
    return "the phase (default Gas below " + FormatGeneral(GasDensityBelow) + " g/cm3, else Solid)";
}

// The generator's commands, library first, each with the folder it writes
// into after its options.
const std::vector<CommandSyntax>& commands()
{
    static const std::vector<CommandSyntax> all = {
        {"library",
         {tools::CatalogueOption(),
          tools::DataSetOption(),
          tools::CutoffOption(),
          {"force", "", "replace the library that LIBRARY_FOLDER holds"}},
         "LIBRARY_FOLDER",
         LibraryDescription,
         tools::OptionWording::NamingCommand},
        {"material",
         {tools::CatalogueOption(),
          tools::DataSetOption(),
          {"name", "NAME", "the material's name, which its files take", Presence::Required},
          {"density", "G_PER_CM3", "the density in g/cm3", Presence::Required},
          {"formula", "FORMULA", "the composition as a chemical formula", Presence::OneOf},
          {"fractions", "EL:W,EL:W,...", "the composition as mass fractions", Presence::OneOf},
          {"mean-excitation-energy", "EV", "the mean excitation energy I in eV (default: by the Bragg rule)"},
          tools::CutoffOption(),
          {"state", "Solid|Liquid|Gas", stateHelp()},
          {"conductor", "yes|no",
           "whether conduction electrons enter the density effect (default: yes for a single element that "
           "conducts, or with --conduction-electrons)"},
          {"conduction-electrons", "N", "conduction electrons per atom; makes the material a conductor"}},
         "LIBRARY_FOLDER",
         MaterialDescription,
         tools::OptionWording::NamingCommand},
    };
    return all;
}

// The usage lines, for the program name the tool was started under.
std::string Usage(const std::string& program)
{
    std::string usage;
    for (const CommandSyntax& command : commands())
        usage += tools::Synopsis(usage.empty() ? "usage: " : "       ", program, command);
    return usage;
}

std::string GeneralHelp(const std::string& program)
{
    return program + ": computes the material library of electron stopping powers\n" + Usage(program)
           + tools::HelpAndVersionUsage("       ", program) + '\n' + tools::ExitStatusHelp();
}

// The one library folder the command writes into.
std::string LibraryFolderOf(const Arguments& arguments)
{
    if (arguments.positionals.empty())
        throw BadInput("no library folder given");
    if (arguments.positionals.size() > 1)
        throw BadInput("more than one library folder given");
    return arguments.positionals.front();
}

std::string StateOf(const Arguments& p, double density)
{
    const auto state = p.option("state");
    if (!state)
        return density < GasDensityBelow ? "Gas" : "Solid";
    for (const char* s : {"Solid", "Liquid", "Gas"}) {
        std::string lower = s, given = *state;
        for (auto& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : given)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == given)
            return s;
    }
    throw BadInput("state '" + Quoted(*state) + "' is not Solid, Liquid or Gas");
}

// Refuses a value of the header that the program's readers would refuse in
// the files (core/FileChecks.h), as the files write it: "the density 1E-07
// g/cm3 is too small to be shown: the program reads densities from 1E-06 to
// below 99.9995 g/cm3".
void RequireReadable(const esp::ValueRule& rule, double value, const std::string& unit, const std::string& many)
{
    const std::string written = FormatHeaderNumber(value);
    const std::string why = esp::ValueRefusal(rule, ReadNumber(written).value_or(value));
    if (!why.empty())
        throw BadInput(std::string(rule.name) + " " + written + " " + unit + " " + why + ": the program reads " + many
                       + " from " + FormatHeaderNumber(rule.smallest) + " to below " + FormatHeaderNumber(rule.limit)
                       + " " + unit);
}

// Everything the material command needs, checked before anything is computed.
struct CustomMaterial {
    Material material;
    double cutoffMeV = LibraryCutoffMeV;
};

std::vector<Constituent> ReadComposition(const Arguments& p, const Catalogue& catalogue)
{
    const auto formula = p.option("formula");
    const auto fractions = p.option("fractions");
    if (formula && fractions)
        throw BadInput("give either --formula or --fractions, not both");
    if (!formula && !fractions)
        throw BadInput("give the composition with --formula or --fractions");
    return formula ? CompositionFromFormula(*formula, catalogue) : CompositionFromFractions(*fractions, catalogue);
}

double ReadMeanExcitationEnergy(const Arguments& p, const Catalogue& catalogue, const Material& m)
{
    const auto given = p.option("mean-excitation-energy");
    if (!given)
        return BraggMeanExcitationEnergyEv(catalogue, m.composition, m.state == "Gas");
    const double ev = tools::RequireNumber(*given, "mean excitation energy");
    if (!(ev > 0.0))
        throw BadInput("mean excitation energy must be positive, not " + Quoted(*given));
    return ev;
}

bool ReadConductor(const Arguments& p, const Catalogue& catalogue, const Material& m)
{
    const auto given = p.option("conductor");
    if (!given)
        return ConductsByDefault(catalogue, m.composition) || p.option("conduction-electrons").has_value();
    if (*given != "yes" && *given != "no")
        throw BadInput("--conductor takes yes or no, not '" + Quoted(*given) + "'");
    if (*given == "no" && p.option("conduction-electrons"))
        throw BadInput("--conduction-electrons makes the material a conductor; it contradicts --conductor no");
    return *given == "yes";
}

// Conduction electrons per atom: each atom gives up that many of its least
// bound electrons, so no more than the lightest constituent has.
std::optional<double> ReadConductionElectrons(const Arguments& p, const Material& m)
{
    const auto given = p.option("conduction-electrons");
    if (!given)
        return std::nullopt;
    const double n = tools::RequireNumber(*given, "number of conduction electrons");
    int lightest = MaxAtomicNumber;
    for (const Constituent& c : m.composition)
        lightest = std::min(lightest, c.atomicNumber);
    if (!(n >= 0.0 && n <= lightest))
        throw BadInput("conduction electrons per atom must lie between 0 and " + std::to_string(lightest)
                       + " (the electrons of the lightest atom), not " + Quoted(*given));
    return n;
}

CustomMaterial ReadCustomMaterial(const Arguments& p, const Catalogue& catalogue)
{
    CustomMaterial c;
    Material& m = c.material;
    m.kind = MaterialKind::Compound;
    m.name = p.required("name");
    if (const std::string problem = FileNameProblem(m.name); !problem.empty())
        throw BadInput("material name '" + Quoted(m.name) + "': " + problem);
    m.density = tools::RequireNumber(p.required("density"), "density");
    if (!(m.density > 0.0))
        throw BadInput("density must be positive, not " + Quoted(p.required("density")));
    RequireReadable(esp::DensityRule, m.density, "g/cm3", "densities");
    m.state = StateOf(p, m.density);
    m.composition = ReadComposition(p, catalogue);
    m.meanExcitationEnergyEv = ReadMeanExcitationEnergy(p, catalogue, m);
    RequireReadable(esp::MeanExcitationEnergyRule, m.meanExcitationEnergyEv, "eV", "mean excitation energies");
    m.conductor = ReadConductor(p, catalogue, m);
    m.conductionElectronsPerAtom = ReadConductionElectrons(p, m);
    m.dataSet = m.evaluatedBy = tools::DataSetOf(p);
    c.cutoffMeV = tools::CutoffMeVOf(p);
    return c;
}

int RunLibrary(const Arguments& p, const std::string& folder, const Catalogue& catalogue, std::ostream& out,
               const std::string& program)
{
    const DataSet dataSet = tools::DataSetOf(p);
    const double cutoffMeV = tools::CutoffMeVOf(p);
    const int count = GenerateLibrary(catalogue, folder, dataSet, cutoffMeV, p.given("force"));
    out << program << ": wrote " << count << " materials of the " << DataSetName(dataSet) << " data set into " << folder
        << " (cut-off " << FormatHeaderNumber(cutoffMeV * 1000.0) << " keV)\n";
    return tools::ExitSuccess;
}

// A custom material never replaces a file silently: a name such as Air
// would otherwise change the program's air reference. Anything under the
// name counts, a link too, even one that points nowhere.
void RefuseExistingFiles(const fs::path& folder, const std::string& name)
{
    for (const esp::LibraryFolder& kind : {esp::CompoundFolder, esp::RestrictedCompoundFolder})
        if (const fs::path file = folder / kind.name / kind.fileName(name); EntryExists(file))
            throw BadInput(file.lexically_relative(folder).generic_string()
                           + " already exists in the library; remove it first or choose another name");
}

int RunMaterial(const Arguments& p, const std::string& folder, const Catalogue& catalogue, std::ostream& out,
                const std::string& program)
{
    const CustomMaterial c = ReadCustomMaterial(p, catalogue);
    RefuseExistingFiles(folder, c.material.name);
    MaterialTables tables;
    try {
        tables = ComputeMaterialTables(catalogue, c.material, c.cutoffMeV);
    } catch (const std::invalid_argument& e) {
        throw BadInput(e.what());
    }
    WriteMaterialFiles(folder, catalogue, c.material, tables);
    SyncLibraryFolders(folder);
    out << program << ": wrote " << esp::CompoundFolder.name << "/" << esp::CompoundFolder.fileName(c.material.name)
        << " and " << esp::RestrictedCompoundFolder.name << "/"
        << esp::RestrictedCompoundFolder.fileName(c.material.name)
        << " (I = " << FormatHeaderNumber(c.material.meanExcitationEnergyEv) << " eV)\n";
    return tools::ExitSuccess;
}

}  // namespace

fs::path InstalledCatalogueBeside(const fs::path& programFolder)
{
    return (programFolder / LIBGEN_INSTALLED_CATALOGUE).lexically_normal();
}

fs::path DefaultCatalogue(const fs::path& programFolder, const fs::path& built)
{
    const fs::path installed = InstalledCatalogueBeside(programFolder);
    std::error_code error;
    return fs::is_regular_file(installed / "elements.csv", error) ? installed : built;
}

int RunCommandLine(const std::vector<std::string>& args, const fs::path& defaultCatalogue, std::ostream& out,
                   std::ostream& err, const std::string& program)
{
    const std::string name = args.empty() ? std::string() : args[0];
    if (tools::AsksForHelp(name) || name == "help") {
        out << GeneralHelp(program);
        return tools::ExitSuccess;
    }
    if (name == "--version") {
        out << tools::VersionLine(program);
        return tools::ExitSuccess;
    }
    return tools::RunReportingFailures(err, program, tools::UsageHint(program), [&] {
        if (name.empty())
            throw BadInput("no command given");
        const auto command =
            std::find_if(commands().begin(), commands().end(), [&](const CommandSyntax& c) { return c.name == name; });
        if (command == commands().end())
            throw tools::UnknownCommand(name);
        const Arguments arguments =
            tools::ParseArguments(*command, std::vector<std::string>(args.begin() + 1, args.end()));
        if (arguments.help) {
            out << tools::CommandHelp(Usage(program), *command);
            return tools::ExitSuccess;
        }
        const std::string folder = LibraryFolderOf(arguments);
        const Catalogue catalogue = Catalogue::Load(arguments.option("catalogue").value_or(defaultCatalogue.string()));
        return name == "library" ? RunLibrary(arguments, folder, catalogue, out, program)
                                 : RunMaterial(arguments, folder, catalogue, out, program);
    });
}

}  // namespace esp::libgen
