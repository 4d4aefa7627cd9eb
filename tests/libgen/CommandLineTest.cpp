// The esp-libgen command line, run in-process: custom materials, and the
// refusal of unusable input with exit status 2, one line and no files.
#include "CommandLine.h"
#include "Composition.h"
#include "LibraryWriter.h"
#include "MaterialTables.h"
#include "MeanExcitationEnergy.h"
#include "TestCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using libgen::RunCommandLine;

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

    fs::path folder_;
    std::ostringstream out_, err_;
};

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
         }) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(c.mentions);
        EXPECT_EQ(Run(args), libgen::ExitBadInput);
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
        EXPECT_EQ(Run(args), libgen::ExitBadInput) << args[0];
        EXPECT_FALSE(fs::exists(folder_));
    }
    EXPECT_NE(err_.str().find("unknown command"), std::string::npos);
}

TEST_F(CommandLine, CustomWaterMatchesTheLibrarysWater)
{
    // Water given by formula with the library's density and I: the mass
    // fractions from atomic weights differ from the catalogue's by 4e-6.
    ASSERT_EQ(Run({"material", "--name", "My water", "--density", "1", "--formula", "H2O", "--mean-excitation-energy",
                   "75", "--state", "liquid"}),
              libgen::ExitSuccess)
        << err_.str();
    const auto stc = Lines(folder_ / "STC" / "My water.stc");
    const auto rsc = Lines(folder_ / "RSC" / "My water.rsc");
    ASSERT_EQ(stc.size(), 107u);
    ASSERT_EQ(rsc.size(), 86u);
    EXPECT_EQ(stc[0], "Electrons in  My water\r");
    EXPECT_EQ(rsc[2].rfind("Liquid  My water  density 1 g/cm3  I = 75 eV  cut-off 10 keV", 0), 0u);

    // The same name again replaces nothing.
    EXPECT_EQ(Run({"material", "--name", "My water", "--density", "2", "--formula", "H2O"}), libgen::ExitBadInput);
    EXPECT_NE(err_.str().find("STC/My water.stc already exists"), std::string::npos) << err_.str();
    EXPECT_EQ(Lines(folder_ / "STC" / "My water.stc"), stc);

    const auto library = libgen::ComputeMaterialTables(TestCatalogue(), LibraryMaterial("Water"));
    for (int r : {0, 16, 60, 96}) {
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
              libgen::ExitSuccess)
        << err_.str();
    const double bragg = libgen::BraggMeanExcitationEnergyEv(
        TestCatalogue(), libgen::CompositionFromFractions("Li:0.267585,F:0.732415", TestCatalogue()), false);
    EXPECT_NE(out_.str().find("I = " + libgen::FormatHeaderNumber(bragg) + " eV"), std::string::npos) << out_.str();
    const auto rsc = Lines(folder_ / "RSC" / "Lif.rsc");
    ASSERT_EQ(rsc.size(), 86u);
    EXPECT_NE(rsc[2].find("Solid  Lif"), std::string::npos);
    EXPECT_NE(rsc[2].find("cut-off 1 keV"), std::string::npos);
    std::istringstream row(rsc[4]);  // 10 keV, already above twice the cut-off
    double energy = 0, collision = 0, restricted = 0;
    row >> energy >> collision >> restricted;
    EXPECT_LT(restricted, collision);
}

}  // namespace
