// The esp-libgen command line, run in-process: custom materials, and the
// refusal of unusable input with exit status 2, one line and no files.
#include "CommandLine.h"

#include "Composition.h"
#include "LibraryWriter.h"
#include "MaterialTables.h"
#include "MeanExcitationEnergy.h"
#include "TestCatalogue.h"
#include "ToolError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using esp::libgen::RunCommandLine;

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("esp-libgen-test-" + std::string(info->name()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    int Run(std::vector<std::string> args)
    {
        args.push_back(folder_.string());
        out_.str({});
        err_.str({});
        return RunCommandLine(args, LIBGEN_CATALOGUE, out_, err_);
    }

    static std::vector<std::string> Lines(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Exit status 2 with one line on the error stream that mentions the
    // cause, and nothing written.
    void ExpectRefused(const std::vector<std::string>& args, const std::string& mentions)
    {
        EXPECT_EQ(Run(args), esp::tools::ExitBadInput);
        const std::string message = err_.str();
        EXPECT_NE(message.find(mentions), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_FALSE(fs::exists(folder_ / "STC" / "Test.stc"));
    }

    // The entries of the folder's own folder whose names start with its name:
    // the folder itself, and anything left beside it.
    std::vector<std::string> Siblings() const
    {
        std::vector<std::string> siblings;
        for (const auto& e : fs::directory_iterator(folder_.parent_path()))
            if (e.path().filename().string().find(folder_.filename().string()) != std::string::npos)
                siblings.push_back(e.path().filename().string());
        return siblings;
    }

    // Every directory entry below the folder, hidden ones included.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        if (fs::is_directory(fs::symlink_status(folder_)))
            for (const auto& e : fs::recursive_directory_iterator(folder_))
                entries.push_back(e.path().lexically_relative(folder_).generic_string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    fs::path folder_;
    std::ostringstream out_, err_;
};

std::vector<std::string> TestMaterial(const std::string& name)
{
    return {"material", "--name", name, "--density", "1", "--formula", "H2O"};
}

TEST_F(CommandLine, RefusesUnusableInputWithOneLineAndWritesNothing)
{
    const std::vector<std::string> base = {"material", "--name", "Test", "--density", "1"};
    struct Case {
        std::vector<std::string> extra;
        const char* mentions;
    };
    for (const Case& c : std::vector<Case>{
             {{"--formula", "XqO"}, "unknown element"},
             {{"--fractions", "H:0.2,O:0.7"}, "sum"},
             {{"--fractions", "Kk:0.5,O:0.5"}, "unknown element"},
             {{"--formula", "H2O", "--cutoff", "0.5"}, "cut-off"},
             {{"--formula", "H2O", "--cutoff", "1500"}, "cut-off"},
             {{"--formula", "H2O", "--mean-excitation-energy", "-5"}, "mean excitation energy"},
             {{"--formula", "H2O", "--mean-excitation-energy", "1e9"}, "mean excitation energy"},
             {{"--formula", "H2O", "--fractions", "H:1"}, "either"},
             {{}, "composition"},
             {{"--formula", "H2O", "--state", "plasma"}, "state"},
             {{"--formula", "H2O", "--colour", "red"}, "unknown option"},
             {{"--formula", "H2O", "--data-set", "icru91"}, "unknown data set 'icru91'"},
             {{"--formula", "H2O", "--data-set", ""}, "unknown data set"},
             {{"--formula", "H2O", "--conduction-electrons", "-1"}, "between 0 and 1"},
             {{"--formula", "H2O", "--conduction-electrons", "1.5"}, "between 0 and 1"},
             {{"--formula", "CO2", "--conduction-electrons", "7"}, "between 0 and 6"},
             {{"--formula", "H2O", "--conduction-electrons", "many"}, "conduction electrons"},
             {{"--formula", "H2O", "--conduction-electrons", "nan"}, "conduction electrons"},
             {{"--formula", "H2O", "--conduction-electrons", "1", "--conductor", "no"}, "contradicts"},
         }) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(c.mentions);
        EXPECT_EQ(Run(args), esp::tools::ExitBadInput);
        const std::string message = err_.str();
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_FALSE(fs::exists(folder_));
    }
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"material", "--name", "Test", "--density", "-1", "--formula", "H2O"},
                                               {"material", "--name", "Test", "--density", "abc", "--formula", "H2O"},
                                               {"material", "--name", "a/b", "--density", "1", "--formula", "H2O"},
                                               {"material", "--density", "1", "--formula", "H2O"},
                                               {"tables"}}) {
        EXPECT_EQ(Run(args), esp::tools::ExitBadInput) << args[0];
        EXPECT_FALSE(fs::exists(folder_));
    }
    EXPECT_NE(err_.str().find("unknown command"), std::string::npos);
}

// What the program's readers would refuse in the files is refused before
// anything is written, by the same limits, and named for what it is: a
// density the files cannot show is a density, not a mean excitation energy.
TEST_F(CommandLine, RefusesValuesTheReadersWouldRefuseBeforeWritingAnything)
{
    struct Case {
        const char* density;
        const char* meanExcitationEnergy;  // empty: by the Bragg rule
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {"1e-7", "",
              "the density 1E-07 g/cm3 is too small to be shown: the program reads densities from 1E-06 "
              "to below 99.9995 g/cm3"},
             {"100", "", "the density 100 g/cm3 is too large to be shown"},
             {"99.99996", "75", "the density 100 g/cm3 is too large to be shown"},  // as the file writes it
             {"1", "1000",
              "the mean excitation energy 1000 eV is too large to be shown: the program reads mean "
              "excitation energies from 0.1 to below 999.95 eV"},
             {"1", "0.05", "the mean excitation energy 0.05 eV is too small to be shown"},
         }) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"material", "--name", "Test", "--density", c.density, "--formula", "H2O"};
        if (*c.meanExcitationEnergy)
            args.insert(args.end(), {"--mean-excitation-energy", c.meanExcitationEnergy});
        EXPECT_EQ(Run(args), esp::tools::ExitBadInput);
        const std::string message = err_.str();
        EXPECT_EQ(message.rfind("esp-libgen: " + std::string(c.says), 0), 0u) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(out_.str(), "");
        EXPECT_FALSE(fs::exists(folder_));
    }
    // The limits themselves are written and read.
    ASSERT_EQ(Run({"material", "--name", "Thin", "--density", "1e-6", "--formula", "H2O", "--mean-excitation-energy",
                   "999.9"}),
              esp::tools::ExitSuccess)
        << err_.str();
}

TEST_F(CommandLine, CustomWaterMatchesTheLibrarysWater)
{
    // Water given by formula with the library's density and I: the mass
    // fractions from atomic weights differ from the catalogue's by 4e-6.
    ASSERT_EQ(Run({"material", "--name", "My water", "--density", "1", "--formula", "H2O", "--mean-excitation-energy",
                   "75", "--state", "liquid"}),
              esp::tools::ExitSuccess)
        << err_.str();
    const auto stc = Lines(folder_ / "STC" / "My water.stc");
    const auto rsc = Lines(folder_ / "RSC" / "My water.rsc");
    ASSERT_EQ(stc.size(), 107u);
    ASSERT_EQ(rsc.size(), 86u);
    EXPECT_EQ(stc[0], "Electrons in  My water\r");
    EXPECT_EQ(rsc[2].rfind("Liquid  My water  density 1 g/cm3  I = 75 eV  cut-off 10 keV", 0), 0u);

    // The same name again replaces nothing.
    EXPECT_EQ(Run({"material", "--name", "My water", "--density", "2", "--formula", "H2O"}), esp::tools::ExitBadInput);
    EXPECT_NE(err_.str().find("STC/My water.stc already exists"), std::string::npos) << err_.str();
    EXPECT_EQ(Lines(folder_ / "STC" / "My water.stc"), stc);

    const auto library = esp::libgen::ComputeMaterialTables(TestCatalogue(), LibraryMaterial("Water"));
    for (std::size_t r : {0u, 16u, 60u, 96u}) {
        std::istringstream row(stc[10 + r]);
        double energy = 0, collision = 0;
        row >> energy >> collision;
        EXPECT_NEAR(collision, library.unrestricted[r].collision, 2e-5 * collision) << "row " << r + 1;
    }
}

TEST_F(CommandLine, DefaultsAndCutoff)
{
    // Without I the Bragg rule applies; a cut-off of 1 keV lowers L/rho.
    ASSERT_EQ(Run({"material", "--name", "Lif", "--density", "2.635", "--fractions", "Li:0.267585,F:0.732415",
                   "--cutoff", "1"}),
              esp::tools::ExitSuccess)
        << err_.str();
    const double bragg = esp::libgen::BraggMeanExcitationEnergyEv(
        TestCatalogue(), esp::libgen::CompositionFromFractions("Li:0.267585,F:0.732415", TestCatalogue()), false);
    EXPECT_NE(out_.str().find("I = " + esp::libgen::FormatHeaderNumber(bragg) + " eV"), std::string::npos)
        << out_.str();
    const auto rsc = Lines(folder_ / "RSC" / "Lif.rsc");
    ASSERT_EQ(rsc.size(), 86u);
    EXPECT_NE(rsc[2].find("Solid  Lif"), std::string::npos);
    EXPECT_NE(rsc[2].find("cut-off 1 keV"), std::string::npos);
    std::istringstream row(rsc[4]);  // 10 keV, already above twice the cut-off
    double energy = 0, collision = 0, restricted = 0;
    row >> energy >> collision >> restricted;
    EXPECT_LT(restricted, collision);
}

// Lines without their CR LF ends.
std::vector<std::string> Unterminated(std::vector<std::string> lines)
{
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
    return lines;
}

TEST_F(CommandLine, LibraryOfEitherDataSetAtAnyCutoff)
{
    struct Case {
        std::vector<std::string> options;
        const char* dataSet;
        double cutoffMeV;
        const char* cutoffText;
    };
    for (const Case& c :
         std::vector<Case>{{{"--cutoff", "2.5"}, "ICRU 37", 0.0025, "cut-off 2.5 keV"},
                           {{"--data-set", "icru90", "--cutoff", "5"}, "ICRU 90", 0.005, "cut-off 5 keV"},
                           {{"--data-set", "icru37"}, "ICRU 37", 0.010, "cut-off 10 keV"}}) {
        SCOPED_TRACE(c.cutoffText);
        fs::remove_all(folder_);
        std::vector<std::string> args = {"library"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(args), esp::tools::ExitSuccess) << err_.str();
        const auto air = Unterminated(Lines(folder_ / "RSC" / "Air.rsc"));
        const auto iron = Unterminated(Lines(folder_ / "RST" / "Iron.rst"));
        const auto water = Unterminated(Lines(folder_ / "STC" / "Water.stc"));
        ASSERT_EQ(air.size(), 86u);
        ASSERT_EQ(iron.size(), 91u);
        EXPECT_EQ(air[1].rfind("Data set: " + std::string(c.dataSet) + "; ", 0), 0u) << air[1];
        EXPECT_EQ(water[1].rfind("Data set: " + std::string(c.dataSet) + "; ", 0), 0u) << water[1];
        EXPECT_NE(air[2].find(c.cutoffText), std::string::npos) << air[2];
        EXPECT_NE(iron[4].find(c.cutoffText), std::string::npos) << iron[4];
        // The air reference's restricted column is computed at that cut-off.
        const auto set = std::string(c.dataSet) == "ICRU 90" ? esp::DataSet::Icru90 : esp::DataSet::Icru37;
        const auto tables =
            esp::libgen::ComputeMaterialTables(TestCatalogue(), LibraryMaterial("Air", set), c.cutoffMeV);
        for (std::size_t r : {0u, 10u, 40u, 80u})
            EXPECT_EQ(air[4 + r], esp::libgen::FormatTableNumber(tables.restricted[r].energy) + "  "
                                      + esp::libgen::FormatTableNumber(tables.restricted[r].collision) + "  "
                                      + esp::libgen::FormatTableNumber(tables.restricted[r].restricted))
                << "row " << r + 1;
    }
}

TEST_F(CommandLine, RefusesBadLibraryOptionsAndChangesNothing)
{
    ASSERT_EQ(Run(TestMaterial("Test")), esp::tools::ExitSuccess) << err_.str();
    const std::vector<std::string> entries = Entries();
    const auto stc = Lines(folder_ / "STC" / "Test.stc");
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    for (const Case& c : std::vector<Case>{
             {{"library", "--cutoff", "0.5"}, "outside 1 to 1000 keV"},
             {{"library", "--cutoff", "1000.5"}, "outside 1 to 1000 keV"},
             {{"library", "--cutoff", "ten"}, "not a number"},
             {{"library", "--cutoff", "inf"}, "not a number"},
             {{"library", "--data-set", "icru49"}, "unknown data set 'icru49': use icru37 or icru90"},
             {{"library", "--data-set", "icru90", "--data-set", "icru37"}, "given twice"},
             {{"library", "--name", "Water"}, "unknown option"},
         }) {
        SCOPED_TRACE(c.mentions);
        EXPECT_EQ(Run(c.args), esp::tools::ExitBadInput);
        const std::string message = err_.str();
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(Lines(folder_ / "STC" / "Test.stc"), stc);
    }
}

// A custom material with graphite's ICRU 90 figures, typed on the command
// line, gives the ICRU 90 library's graphite to the last digit: only the
// density differs, and mass stopping powers do not depend on it.
TEST_F(CommandLine, CustomIcru90GraphiteMatchesTheLibrarys)
{
    ASSERT_EQ(Run({"material", "--data-set", "icru90", "--name", "My graphite", "--formula", "C", "--density", "2.265",
                   "--mean-excitation-energy", "81", "--conduction-electrons", "1"}),
              esp::tools::ExitSuccess)
        << err_.str();
    const auto stc = Unterminated(Lines(folder_ / "STC" / "My graphite.stc"));
    const auto rsc = Unterminated(Lines(folder_ / "RSC" / "My graphite.rsc"));
    ASSERT_EQ(stc.size(), 107u);
    EXPECT_EQ(stc[1].rfind("Data set: ICRU 90; ", 0), 0u) << stc[1];
    EXPECT_NE(stc[1].find("1 conduction electron per atom"), std::string::npos) << stc[1];
    EXPECT_EQ(rsc[1].rfind("Data set: ICRU 90; ", 0), 0u) << rsc[1];

    const esp::libgen::Material graphite = LibraryMaterial("Graphite", esp::DataSet::Icru90);
    std::vector<std::string> library;
    std::istringstream text(
        esp::libgen::UnrestrictedFileText(graphite, esp::libgen::ComputeMaterialTables(TestCatalogue(), graphite)));
    for (std::string line; std::getline(text, line);)
        library.push_back(line);
    library = Unterminated(library);
    ASSERT_EQ(library.size(), stc.size());
    for (std::size_t r = 10; r < stc.size(); ++r)
        EXPECT_EQ(stc[r], library[r]) << "row " << r - 9;
}

TEST_F(CommandLine, RefusesFormulasBeyondItsBoundsWithOneLine)
{
    // Deep nesting once exhausted the stack of the recursive reader.
    const std::string deep = std::string(25000, '(') + "H" + std::string(25000, ')');
    // Counts whose product overflows a double once gave NaN mass fractions.
    const std::string nines(300, '9');
    const std::string huge = "((H" + nines + ")" + nines + ")" + nines;
    struct Case {
        std::string formula, mentions;
    };
    for (const Case& c : std::vector<Case>{
             {deep, "longer than"},
             {std::string(1001, 'H'), "longer than"},
             {std::string(51, '(') + "H" + std::string(51, ')'), "nested deeper than 50"},
             {huge, "too large"},
             // Counts so far apart that the smaller one's mass fraction
             // underflowed to 0 once gave a composition with a zero part.
             {"H0." + std::string(200, '0') + "1Xe1" + std::string(200, '0'), "count of H is too small"},
         }) {
        SCOPED_TRACE(c.mentions);
        ExpectRefused({"material", "--name", "Test", "--density", "1", "--formula", c.formula}, c.mentions);
        EXPECT_LT(err_.str().size(), 300u) << "the message quotes the formula in full";
    }
    // The bound leaves real formulas alone: 50 levels still read.
    ASSERT_EQ(Run({"material", "--name", "Test", "--density", "1", "--formula",
                   std::string(50, '(') + "H2O" + std::string(50, ')')}),
              esp::tools::ExitSuccess)
        << err_.str();
}

TEST_F(CommandLine, RefusesNamesAndElementsThatCannotBeWithExitStatus2)
{
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    for (const Case& c : std::vector<Case>{
             {{"material", "--name", "Test", "--density", "1", "--fractions", "99999999999999999999:1"},
              "unknown element '99999999999999999999'"},
             {{"material", "--name", "Test", "--density", "1", "--fractions", "0:1"}, "unknown element '0'"},
             {TestMaterial(std::string(252, 'a')), "longer than file systems allow"},
             {TestMaterial(".Test"), "starts with a point"},
             {TestMaterial("Te\x01st"), "control character"},
             {TestMaterial("Te\nst"), "control character"},
             {TestMaterial("Te\x7Fst"), "control character"},
             {TestMaterial("Te\xC2\x85st"), "control character"},  // U+0085, next line
             {TestMaterial("Te\xFFst"), "not valid UTF-8"},
             {TestMaterial("Te\xC0\xAFst"), "not valid UTF-8"},      // overlong '/'
             {TestMaterial("Te\xED\xA0\x80st"), "not valid UTF-8"},  // a surrogate
             {TestMaterial("Te\xE2\x82"), "not valid UTF-8"},        // cut short
             // Line breaks and bytes that are not text, anywhere, stay escaped on one line.
             {{"material", "--name", "Test", "--density", "1\n", "--formula", "H2O"}, "density '1\\x0A'"},
             {{"material", "--name", "Test", "--density", "1", "--formula", "H2\nO"}, "unexpected '\\x0A'"},
             {{"material", "--name", "Test", "--density", "1", "--formula", "H2\xFFO"}, "unexpected '\\xFF'"},
             {{"material", "--name", "Test", "--density", "1", "--fractions", "H\r:1"}, "unknown element 'H\\x0D'"},
             {{"material", "--name", "Test", "--density", "1", "--formula", "H2O", "--state", "li\nquid"},
              "state 'li\\x0Aquid'"},
             {{"material", "--na\nme", "Test"}, "unknown option --na\\x0Ame"},
         }) {
        SCOPED_TRACE(c.mentions);
        ExpectRefused(c.args, c.mentions);
        EXPECT_FALSE(fs::exists(folder_));
    }
    // Within the bounds: a 251-byte name and a name in other scripts.
    for (const std::string& name : {std::string(251, 'a'), std::string("Wasser \xC3\xA4 \xE6\xB0\xB4")}) {
        EXPECT_EQ(Run(TestMaterial(name)), esp::tools::ExitSuccess) << err_.str();
        EXPECT_TRUE(fs::is_regular_file(folder_ / "RSC" / (name + ".rsc")));
    }
}

TEST_F(CommandLine, NeverWritesThroughALink)
{
    const fs::path outside = folder_ / "outside";
    fs::create_directories(folder_ / "STC");
    fs::create_directories(outside);
    // A link that points nowhere is an existing entry all the same.
    fs::create_symlink(outside / "planted.stc", folder_ / "STC" / "Test.stc");
    fs::create_symlink(outside / "planted.rsc", folder_ / "STC" / "Other.stc");
    for (const char* name : {"Test", "Other"}) {
        EXPECT_EQ(Run(TestMaterial(name)), esp::tools::ExitBadInput) << name;
        EXPECT_NE(err_.str().find("already exists"), std::string::npos) << err_.str();
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::exists(folder_ / "RSC"));

    // Regenerating the library replaces a link by a file of its own and
    // leaves the file the link pointed to alone.
    {
        std::ofstream(outside / "victim") << "untouched";
    }
    fs::create_directories(folder_ / "RSC");
    fs::create_symlink(outside / "victim", folder_ / "RSC" / "Water.rsc");
    ASSERT_EQ(Run({"library", "--force"}), esp::tools::ExitSuccess) << err_.str();
    EXPECT_EQ(Lines(outside / "victim"), std::vector<std::string>{"untouched"});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / "RSC" / "Water.rsc")));
    EXPECT_EQ(Lines(folder_ / "RSC" / "Water.rsc").size(), 86u);
}

// Regenerating a library over a read-only file refuses the whole library and
// keeps every file as it was: nothing is written through a file its owner
// protected, and no temporary file or folder is left behind.
TEST_F(CommandLine, AReadOnlyFileKeepsTheLibraryAsItWas)
{
    ASSERT_EQ(Run({"library"}), esp::tools::ExitSuccess) << err_.str();
    const fs::path stc = folder_ / "STC" / "Water.stc", rsc = folder_ / "RSC" / "Water.rsc";
    std::ofstream(stc, std::ios::binary) << "marker";
    const std::vector<std::string> restricted = Lines(rsc);
    fs::permissions(rsc, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const std::vector<std::string> entries = Entries();
    EXPECT_EQ(Run({"library", "--cutoff", "5", "--force"}), esp::tools::ExitFailure);
    const std::string message = err_.str();
    EXPECT_NE(message.find("RSC/Water.rsc cannot be written: it is read-only"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(Lines(stc), std::vector<std::string>{"marker"});
    EXPECT_EQ(Lines(rsc), restricted);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Siblings(), std::vector<std::string>{folder_.filename().string()});
}

// A library is replaced only when asked, all at once: the files the
// generator makes are written anew and keep their permission bits, whatever
// else the folder holds (a custom material, a note) is kept.
TEST_F(CommandLine, ALibraryIsReplacedOnlyWithForceAndKeepsWhatTheGeneratorDoesNotMake)
{
    ASSERT_EQ(Run({"library"}), esp::tools::ExitSuccess) << err_.str();
    ASSERT_EQ(Run(TestMaterial("My water")), esp::tools::ExitSuccess) << err_.str();
    fs::create_directories(folder_ / "notes");
    std::ofstream(folder_ / "notes" / "why.txt") << "kept";
    const fs::path water = folder_ / "STC" / "Water.stc";
    std::ofstream(water, std::ios::binary) << "marker";
    fs::permissions(water, fs::perms::owner_read | fs::perms::owner_write);
    const std::vector<std::string> custom = Lines(folder_ / "RSC" / "My water.rsc");
    const std::vector<std::string> entries = Entries();

    EXPECT_EQ(Run({"library", "--cutoff", "5"}), esp::tools::ExitBadInput);
    EXPECT_EQ(err_.str(), "esp-libgen: the folder " + folder_.string()
                              + " holds a library already; give --force to replace it (files the generator does not "
                                "make are kept) (esp-libgen --help shows the usage)\n");
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Lines(water), std::vector<std::string>{"marker"});

    ASSERT_EQ(Run({"library", "--cutoff", "5", "--force"}), esp::tools::ExitSuccess) << err_.str();
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Lines(water).size(), 107u);
    EXPECT_EQ(fs::status(water).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(Lines(folder_ / "RSC" / "Air.rsc")[2].find("cut-off 5 keV"), std::string::npos);
    EXPECT_EQ(Lines(folder_ / "RSC" / "My water.rsc"), custom);
    EXPECT_EQ(Lines(folder_ / "notes" / "why.txt"), std::vector<std::string>{"kept"});
    EXPECT_EQ(Siblings(), std::vector<std::string>{folder_.filename().string()});
}

// What stands in the way of a library is named in one line, and nothing is
// changed: a file, a link that leads nowhere, a folder of other files, a file
// where the library has a folder.
TEST_F(CommandLine, WhatStandsInTheWayOfALibraryIsNamedInOneLine)
{
    const fs::path outside = folder_.string() + "-outside";
    struct Case {
        std::function<void()> make;
        int status;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{
             {[&] { std::ofstream(folder_) << "a file"; }, esp::tools::ExitFailure, " is a file, not a folder"},
             {[&] { fs::create_symlink(outside, folder_); }, esp::tools::ExitFailure,
              " is a link that leads to no folder"},
             {[&] {
                  fs::create_directories(folder_);
                  std::ofstream(folder_ / "letter.txt") << "mine";
              },
              esp::tools::ExitBadInput, " holds other files and no library; choose a new or an empty folder"},
             {[&] {
                  fs::create_directories(folder_ / "STP");
                  std::ofstream(folder_ / "RSC") << "in the way";
              },
              esp::tools::ExitFailure, "RSC is not a folder of its own but a file or a link"},
         }) {
        SCOPED_TRACE(c.says);
        fs::remove_all(folder_);
        c.make();
        const std::vector<std::string> entries = Entries();
        EXPECT_EQ(Run({"library", "--force"}), c.status);
        const std::string message = err_.str();
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find("filesystem error"), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(Siblings(), std::vector<std::string>{folder_.filename().string()});
        fs::remove_all(folder_);
    }
    // A custom material meets the same obstacles with the same kind of line.
    fs::create_directories(folder_);
    fs::create_symlink(outside, folder_ / "STC");
    EXPECT_EQ(Run(TestMaterial("Test")), esp::tools::ExitFailure);
    EXPECT_NE(err_.str().find("STC is a link that leads to no folder"), std::string::npos) << err_.str();
    EXPECT_EQ(err_.str().find("filesystem error"), std::string::npos) << err_.str();
}

// The failures a second file meets after the first was written fine: its
// folder is a plain file, a read-only file system, or a full one. The file
// systems are small tmpfs mounts in a mount namespace of this process's own,
// invisible to other processes; where mounting is not permitted those cases
// are skipped.
class HalfWrittenPair : public CommandLine {
protected:
    static bool PrivateMounts()
    {
        static const bool available = [] {
            // Only the test process, not yet running threads, enters the namespace;
            // the second call keeps the mounts from propagating back.
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        return available;
    }

    void TearDown() override
    {
        if (mounted_)
            ::umount2((folder_ / "RSC").c_str(), MNT_DETACH);
        CommandLine::TearDown();
    }

    // Mounts a tmpfs on RSC/ with these options, read-only if asked.
    bool MountRsc(const char* options, bool readOnly)
    {
        const std::string rsc = (folder_ / "RSC").string();
        fs::create_directories(rsc);
        if (!PrivateMounts() || ::mount("tmpfs", rsc.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0)
            return false;
        mounted_ = true;
        return !readOnly || ::mount(nullptr, rsc.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Writes until the file system has no room left.
    static void FillUp(const fs::path& file)
    {
        std::ofstream out(file, std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 1000 && out; ++i)
            out.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
    }

    bool mounted_ = false;
};

TEST_F(HalfWrittenPair, LeavesNothingAndAllowsTheRerun)
{
    enum class Obstacle { PlainFile, ReadOnly, Full };
    for (const Obstacle obstacle : {Obstacle::PlainFile, Obstacle::ReadOnly, Obstacle::Full}) {
        SCOPED_TRACE(static_cast<int>(obstacle));
        TearDown();
        mounted_ = false;
        switch (obstacle) {
        case Obstacle::PlainFile:
            fs::create_directories(folder_);
            std::ofstream(folder_ / "RSC") << "in the way";
            break;
        case Obstacle::ReadOnly:
        case Obstacle::Full:
            if (!MountRsc("size=64k", obstacle == Obstacle::ReadOnly)) {
                std::printf("skipped: no private tmpfs mounts here (%s)\n", std::strerror(errno));
                continue;
            }
            if (obstacle == Obstacle::Full)
                FillUp(folder_ / "RSC" / "filler");
            break;
        }
        const std::vector<std::string> before = Entries();
        EXPECT_EQ(Run(TestMaterial("Test")), esp::tools::ExitFailure);
        const std::string message = err_.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(Entries(), before) << "a file or folder was left behind";

        // Once the obstacle is gone, the same command succeeds.
        if (mounted_) {
            ASSERT_EQ(::umount2((folder_ / "RSC").c_str(), MNT_DETACH), 0);
        }
        mounted_ = false;
        fs::remove(folder_ / "RSC");
        ASSERT_EQ(Run(TestMaterial("Test")), esp::tools::ExitSuccess) << err_.str();
        EXPECT_EQ(Entries(), (std::vector<std::string>{"RSC", "RSC/Test.rsc", "STC", "STC/Test.stc"}));
    }
}

}  // namespace
