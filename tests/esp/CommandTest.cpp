// The esp commands run in-process on the generated libraries, as a script
// runs them: what they print, in which units and formats, and how they refuse
// input and report files they cannot read.
#include "CommandError.h"
#include "EspRun.h"

#include "core/EnergyLookup.h"
#include "core/MaterialQuery.h"
#include "core/NumberText.h"
#include "core/ProgramName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace esp;
using namespace esp::cli;
using namespace esp::tools;
using namespace esp::cli::testing;
namespace fs = std::filesystem;

namespace {

std::string Cell(const std::optional<double>& value) { return value ? SixDigits(*value) : std::string(); }

// Loaded with core's loaders, as a window loads them: the restricted
// calculator forms the ratio to air for compounds and mixtures only.
struct WindowTables {
    UnrestrictedTable unrestricted;
    RestrictedTable restricted;
};

WindowTables LoadAsWindows(const fs::path& library, const std::string& stem, bool compound)
{
    const LibraryFolder& folder = compound ? CompoundFolder : ElementFolder;
    const LibraryFolder& restrictedFolder = compound ? RestrictedCompoundFolder : RestrictedElementFolder;
    const Result<UnrestrictedTable> unrestricted = LoadUnrestrictedTable({library, folder, folder.fileName(stem)});
    const Result<AirReference> air = LoadAirReference(Library(library));
    const Result<RestrictedTable> restricted =
        LoadRestrictedTable({library, restrictedFolder, restrictedFolder.fileName(stem)}, air.value(), compound);
    EXPECT_TRUE(unrestricted.ok() && restricted.ok());
    return {unrestricted.value(), restricted.value()};
}

const std::vector<std::string> Energies = {"0.001", "0.005", "0.00999", "0.01", "0.0105", "0.3", "1", "7.77", "1000"};

}  // namespace

TEST(Query, RowsAreTheWindowsLookupsWithSixDigitsAndTheirDataSet)
{
    for (const auto& [name, compound] : {std::pair{"Water", true}, {"Bone cortical (ICRP)", true}, {"Iron", false}}) {
        std::vector<std::string> args = {"query", "--material", name};
        args.insert(args.end(), Energies.begin(), Energies.end());
        const Outcome run = Esp(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const auto rows = Cells(run.out);
        ASSERT_EQ(rows.size(), Energies.size() + 1);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"energy_MeV", "collision_MeV_cm2_per_g", "radiative_MeV_cm2_per_g",
                                                     "total_MeV_cm2_per_g", "csda_range_g_per_cm2", "radiation_yield",
                                                     "restricted_collision_MeV_cm2_per_g", "cutoff_keV",
                                                     "ratio_med_air", "data_set"}));
        const WindowTables t = LoadAsWindows(ESP_LIBRARY_DIR, name, compound);
        for (std::size_t k = 0; k < Energies.size(); ++k) {
            const double e = std::stod(Energies[k]);
            const esp::EnergyLookupResult u = esp::LookupEnergy(t.unrestricted, e);
            const esp::RestrictedLookupResult r = esp::LookupRestrictedEnergy(t.restricted, e);
            const bool restricted = e >= 0.01;
            // An element has no ratio to air, as in the restricted calculator.
            EXPECT_EQ(compound && restricted, r.MedAirRatio.has_value()) << name << " at " << e;
            EXPECT_EQ(rows[k + 1],
                      (std::vector<std::string>{SixDigits(e), Cell(u.CollisionStp), Cell(u.RadiativeStp),
                                                Cell(u.TotalStp), Cell(u.CsdaRange), Cell(u.RadiationYield),
                                                restricted ? Cell(r.RestrictedStp) : "", "1.00000E+01",
                                                restricted ? Cell(r.MedAirRatio) : "", "ICRU 37"}))
                << name << " at " << e;
        }
        // Below 10 keV the table has no range, yield or restricted value.
        EXPECT_EQ(rows[2][4], "");
        EXPECT_EQ(rows[3][6], "");
        EXPECT_NE(rows[4][4], "");  // 10 keV is the first row with a range
    }
}

TEST(Query, AMaterialWithoutRestrictedFileHasNoRestrictedColumns)
{
    // The hand-made library: Commas.stc has no restricted file.
    const Outcome run = Esp({"query", "--library", ESP_FIXTURES, "--material", "Commas", "0.5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Cells(run.out);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 7u);
    EXPECT_EQ(rows[0][5], "radiation_yield");
    EXPECT_EQ(rows[0][6], "data_set");
}

TEST(Query, UnitsAreNamedInTheColumnsAndScaleWithTheDensity)
{
    // Iron, 7.874 g/cm3.
    const auto mass = Cells(Esp({"query", "--material", "Iron", "2"}).out);
    const auto linear = Cells(Esp({"query", "--material", "Iron", "--units", "linear", "--range-unit", "cm", "2"}).out);
    const auto micron =
        Cells(Esp({"query", "--material", "Iron", "--units", "kev-per-um", "--range-unit", "mm", "2"}).out);
    ASSERT_EQ(mass.size(), 2u);
    ASSERT_EQ(linear.size(), 2u);
    ASSERT_EQ(micron.size(), 2u);
    EXPECT_EQ(linear[0][1], "collision_MeV_per_cm");
    EXPECT_EQ(linear[0][4], "csda_range_cm");
    EXPECT_EQ(linear[0][6], "restricted_collision_MeV_per_cm");
    EXPECT_EQ(micron[0][3], "total_keV_per_um");
    EXPECT_EQ(micron[0][4], "csda_range_mm");
    const auto near = [](const std::string& a, double b) { return std::abs(std::stod(a) - b) <= 6e-6 * std::abs(b); };
    for (std::size_t column : {1u, 2u, 3u, 6u}) {
        const double value = std::stod(mass[1][column]);
        EXPECT_TRUE(near(linear[1][column], value * 7.874)) << column;
        EXPECT_TRUE(near(micron[1][column], value * 0.7874)) << column;
    }
    EXPECT_TRUE(near(linear[1][4], std::stod(mass[1][4]) / 7.874));
    EXPECT_TRUE(near(micron[1][4], std::stod(mass[1][4]) / 0.7874));
    // Yield, cut-off and ratio have no unit to change.
    for (std::size_t column : {5u, 7u, 8u}) {
        EXPECT_EQ(linear[1][column], mass[1][column]);
        EXPECT_EQ(micron[1][column], mass[1][column]);
    }
}

TEST(Query, JsonHoldsTheCsvValuesUnderTheSameNamesWithNullForNoData)
{
    const auto csv = Cells(Esp({"query", "--material", "Water", "0.005", "1"}).out);
    const Outcome json = Esp({"query", "--material", "Water", "--format", "json", "0.005", "1"});
    ASSERT_EQ(json.status, 0);
    // Where the figures come from stands beside the rows, for each part.
    std::string expected = "{\"material\": \"Water\", \"data_set\": \"ICRU 37\", \"density_g_per_cm3\": 1.00000E+00, "
                           "\"restricted_data_set\": \"ICRU 37\", \"cutoff_keV\": 1.00000E+01, \"rows\": [";
    ASSERT_EQ(csv[0].back(), "data_set");
    for (std::size_t r = 1; r < csv.size(); ++r) {
        expected += r == 1 ? "\n{" : ",\n{";
        for (std::size_t c = 0; c + 1 < csv[0].size(); ++c)
            expected += (c ? ", \"" : "\"") + csv[0][c] + "\": " + (csv[r][c].empty() ? "null" : csv[r][c]);
        expected += "}";
    }
    EXPECT_EQ(json.out, expected + "\n]}\n");
    EXPECT_EQ(Esp({"range", "--material", "Water", "--format", "json", "--range-unit", "cm", "1"}).out,
              "{\"material\": \"Water\", \"data_set\": \"ICRU 37\", \"density_g_per_cm3\": 1.00000E+00, \"rows\": [\n"
              "{\"csda_range_cm\": 1.00000E+00, \"energy_MeV\": "
                  + SixDigits(EnergyOfRange(LoadMaterial(Library(ESP_LIBRARY_DIR), "Water").value(), 1.0).value())
                  + "}\n]}\n");
}

TEST(Query, EnergiesFromStandardInputOneALine)
{
    const Outcome fromInput = Esp({"query", "--material", "Water", "--format", "tsv", "-"}, "1\r\n\n  2.5 \n0.01");
    const Outcome fromArguments = Esp({"query", "--material", "Water", "--format", "tsv", "1", "2.5", "0.01"});
    ASSERT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromArguments.out);
    const auto rows = Cells(fromInput.out, '\t');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2][0], "2.50000E+00");
}

TEST(Range, InvertsQueryAcrossTheTable)
{
    const LoadedMaterial water = LoadMaterial(Library(ESP_LIBRARY_DIR), "Water").value();
    const UnrestrictedTable& table = water.unrestricted;
    const double first = table.CsdaRange[esp::ShortRows + 1], last = table.CsdaRange[esp::TableRows];
    std::vector<std::string> args = {"range", "--material", "Water"};
    std::vector<double> ranges;
    for (int k = 0; k < 100; ++k) {
        const double range = std::stod(SixDigits(first * std::pow(last / first, k / 99.0)));
        ranges.push_back(range);
        args.push_back(SixDigits(range));
        // Unrounded, the energy gives the range back to far better than 1e-6.
        const Result<QueryRow> back = QueryEnergy(water, EnergyOfRange(water, range).value());
        ASSERT_TRUE(back.ok() && back.value().csdaRange) << range;
        EXPECT_NEAR(*back.value().csdaRange, range, 1e-12 * range);
    }
    const Outcome run = Esp(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Cells(run.out);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"csda_range_g_per_cm2", "energy_MeV", "data_set"}));
    std::vector<std::string> query = {"query", "--material", "Water"};
    for (std::size_t k = 0; k < ranges.size(); ++k)
        query.push_back(rows[k + 1][1]);
    const auto back = Cells(Esp(query).out);
    ASSERT_EQ(back.size(), 101u);
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        // The printed energy has six digits, off by up to 5e-6 of itself; the
        // range moves at most twice as much (it grows at most as E^2 here).
        EXPECT_NEAR(std::stod(back[k + 1][4]), ranges[k], 1.6e-5 * ranges[k]) << rows[k + 1][1];
    }
    // Ranges in cm and mm are converted with the density (Iron, 7.874 g/cm3).
    const auto cm = Cells(Esp({"range", "--material", "Iron", "--range-unit", "cm", "0.1"}).out);
    const auto g = Cells(Esp({"range", "--material", "Iron", SixDigits(0.7874)}).out);
    const auto mm = Cells(Esp({"range", "--material", "Iron", "--range-unit", "mm", "1"}).out);
    EXPECT_EQ(cm[0][0], "csda_range_cm");
    EXPECT_EQ(cm[1][1], g[1][1]);
    EXPECT_EQ(mm[1][1], g[1][1]);
}

TEST(BadInput, OneLineOnTheErrorStreamExitStatusTwoAndNothingPrinted)
{
    ScratchFolder folder;
    const std::string partial = (folder.path() / "partial").string();
    fs::create_directories(folder.path() / "partial" / "STP");
    fs::create_directories(folder.path() / "partial" / "RST");
    const std::string empty = folder.write("empty.csv", "").string();
    const std::string descending = folder.write("descending.csv", "E,F\n0.1,1\n0.3,1\n0.2,1\n").string();
    const std::string negative = folder.write("negative.csv", "0.1,1\n0.3,-2\n").string();
    const std::string low = folder.write("low.csv", "0.001,1\n0.008,1\n").string();
    const std::string good = folder.write("good.csv", "0.001,1\n1,1\n").string();
    const std::vector<std::string> ratio = {"ratio", "--medium", "Water", "--reference", "Air", "--spectrum"};
    const auto with = [](std::vector<std::string> a, std::initializer_list<std::string> more) {
        a.insert(a.end(), more);
        return a;
    };
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } cases[] = {
        {{"query", "--material", "Watr", "1"}, "", "esp: unknown material 'Watr'; close names: Water"},
        {{"query", "--material", "bone cortical", "1"},
         "",
         "close names: Bone cortical (ICRP), Bone cortical (ICRU 1986)"},
        {{"query", "--material", "Unobtainium", "1"}, "", "esp: unknown material 'Unobtainium'; no name comes close"},
        {{"query", "--library", partial, "--material", "Water", "1"},
         "",
         "holds no material library: it has no STC and RSC folders"},
        {{"query", "--library", partial + "/none", "--material", "Water", "1"}, "", "does not exist"},
        {{"query", "--material", "Water", "1", "abc"},
         "",
         "esp: energy 'abc' (value 2 on the command line) is not a number"},
        {{"query", "--material", "Water", "-1"}, "", "esp: energy '-1' (value 1 on the command line) is not positive"},
        {{"query", "--material", "Water", "0"}, "", "is not positive"},
        {{"query", "--material", "Water", "1001"},
         "",
         "esp: energy '1001' (value 1 on the command line) lies outside the table's energies, 1.00000E-03 to "
         "1.00000E+03 MeV"},
        {{"query", "--material", "Water", "0.0009"}, "", "lies outside the table's energies"},
        {{"query", "--material", "Water", "-"},
         "1e-4\n1\n",
         "esp: energy '1e-4' (line 1 of standard input) lies outside"},
        {{"query", "--material", "Water", "-"},
         "\n\xEF\xBB\xBF"
         "1\n",
         "esp: energy '\\uFEFF1' (line 2 of standard input) is not a number"},
        {{"query", "--material", "Water", "1e400"},
         "",
         "esp: energy '1e400' (value 1 on the command line) is outside the range of numbers"},
        {{"query", "--material", "Water", "1e-400"}, "", "is outside the range of numbers"},
        {{"query", "--material", "Water", "1", "-"}, "", "stands alone"},
        {{"query", "--material", "Water"}, "", "esp: no energies given"},
        {{"query", "--material", "Water", "-"}, "\n \n", "esp: no energies given: standard input holds none"},
        {{"query", "--library", ESP_LIBRARY_DIR, "--data-set", "icru90", "--material", "Water", "1"},
         "",
         "esp: give either --library or --data-set, not both"},
        {{"query", "--material", std::string(128 * 1024, 'w') + "ater", "1"},
         "",
         "esp: unknown material 'wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...wwwwwwwwwwwwwwwwater'; no name comes "
         "close"},
        {{"query", "1"}, "", "esp: option --material is required"},
        {{"query", "--material", "Water", "--units", "SI", "1"},
         "",
         "esp: unknown units 'SI': use mass, linear or kev-per-um"},
        {{"query", "--material", "Water", "--range-unit", "m", "1"}, "", "esp: unknown range unit 'm'"},
        {{"query", "--material", "Water", "--format", "xml", "1"}, "", "esp: unknown format 'xml'"},
        {{"query", "--material", "Water", "--energy", "1"}, "", "esp: unknown option '--energy'"},
        {{"range", "--material", "Water", "200"},
         "",
         "esp: range '200' (value 1 on the command line) lies above the table's last csda range, "},
        {{"range", "--material", "Water", "1e-4"},
         "",
         "lies below the table's first csda range, 2.51476E-04 g/cm2 at 1.00000E-02 MeV"},
        {{"range", "--material", "Water", "--range-unit", "cm", "0"}, "", "is not positive"},
        {with(ratio, {empty}), "", "holds no spectrum"},
        {with(ratio, {descending}), "", "descending.csv line 4: the energies do not ascend"},
        {with(ratio, {negative}), "", "negative.csv line 2: the fluence -2 is negative"},
        {with(ratio, {low}), "", "esp: the spectrum ends below the cut-off"},
        {with(ratio, {"-"}), "E,F\n", "esp: standard input holds no spectrum"},
        {with(ratio, {good, "--cutoff", "0.5"}), "", "esp: cut-off 0.5 keV is outside 1 to 1000 keV"},
        {with(ratio, {good, "--cutoff", "1001"}), "", "esp: cut-off 1001 keV is outside 1 to 1000 keV"},
        {with(ratio, {good, "--cutoff", "ten"}), "", "esp: cut-off 'ten' is not a number"},
        {with(ratio, {good, "--data-set", "icru49"}), "", "esp: unknown data set 'icru49'"},
        {{"ratio", "--medium", "Watter", "--reference", "Air", "--spectrum", good},
         "",
         "esp: unknown material 'Watter'; close names: Water"},
        {{"ratio", "--medium", "Water", "--spectrum", good}, "", "esp: option --reference is required"},
        {{"frobnicate"}, "", "esp: unknown command 'frobnicate'"},
    };
    for (const auto& c : cases) {
        const Outcome run = Esp(c.args, c.input);
        EXPECT_EQ(run.status, ExitBadInput) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("esp: ", 0), 0u) << run.err;
    }
}

TEST(BadInput, FilesThatCannotBeReadAreExitStatusOne)
{
    ScratchFolder folder;
    for (const char* part : {"STP", "STC", "RST", "RSC"})
        fs::create_directories(folder.path() / part);
    folder.write("STC/Broken.stc", "Electrons in  Broken\nData set: ICRU 37;\n\n1 75\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"query", "--library", folder.path().string(), "--material", "Broken", "1"},
         "esp: The file STC/Broken.stc cannot be used"},
        {{"ratio", "--medium", "Water", "--reference", "Air", "--spectrum", (folder.path() / "none.csv").string()},
         "the spectrum file"},
    };
    for (const auto& c : cases) {
        const Outcome run = Esp(c.args, "1,1\n");
        EXPECT_EQ(run.status, ExitFailure) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(Library, TheCurrentFolderFirstThenTheInstalledOneThenNone)
{
    ScratchFolder folder;
    const fs::path prefix = folder.path() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "electron-stopping-powers");
    fs::create_directory_symlink(ESP_FIXTURES, prefix / "share" / "electron-stopping-powers" / "library");
    const fs::path outside = folder.path() / "elsewhere";
    fs::create_directories(outside);
    const std::vector<std::string> testium = {"query", "--material", "Testium", "1"};

    EXPECT_EQ(Esp(testium, "", outside, prefix / "bin").status, 0);                     // the installed library
    EXPECT_EQ(Esp(testium, "", ESP_LIBRARY_DIR, prefix / "bin").status, ExitBadInput);  // the current folder's
    EXPECT_EQ(Esp({"query", "--material", "Water", "1"}, "", ESP_LIBRARY_DIR, prefix / "bin").status, 0);
    const Outcome none = Esp(testium, "", outside, folder.path() / "bin");
    EXPECT_EQ(none.status, ExitBadInput);
    EXPECT_NE(none.err.find("esp: no material library: the current folder has no STP, STC, RST and RSC folders"),
              std::string::npos)
        << none.err;
    EXPECT_EQ(Esp({"query", "--library", ESP_FIXTURES, "--material", "Testium", "1"}, "", outside).status, 0);
}

TEST(Generator, LibraryAndMaterialRunUnderEsp)
{
    const Outcome help = Esp({"library", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: esp library", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("\n       esp material"), std::string::npos);

    // A custom water made as the library's, queried in a library of its own
    // (with no air reference: its ratio is missing, and a warning says why).
    ScratchFolder folder;
    for (const char* part : {"STP", "RST"})
        fs::create_directories(folder.path() / part);
    const Outcome made =
        Esp({"material", "--name", "My water", "--density", "1", "--fractions", "H:0.111894,O:0.888106",
             "--mean-excitation-energy", "75", "--state", "Liquid", folder.path().string()});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out.rfind("esp: wrote STC/My water.stc and RSC/My water.rsc", 0), 0u) << made.out;
    const Outcome mine = Esp({"query", "--library", folder.path().string(), "--material", "My water", "1", "5"});
    ASSERT_EQ(mine.status, 0) << mine.err;
    EXPECT_EQ(std::count(mine.err.begin(), mine.err.end(), '\n'), 1);
    EXPECT_EQ(mine.err.rfind("esp: warning: ", 0), 0u) << mine.err;
    const auto ours = Cells(mine.out), library = Cells(Esp({"query", "--material", "Water", "1", "5"}).out);
    ASSERT_EQ(ours[0][8], "ratio_med_air");
    for (std::size_t r = 1; r < 3; ++r) {
        EXPECT_EQ(std::vector<std::string>(ours[r].begin(), ours[r].begin() + 8),
                  std::vector<std::string>(library[r].begin(), library[r].begin() + 8));
        EXPECT_EQ(ours[r][8], "");
        EXPECT_EQ(ours[r][9], library[r][9]);  // both ICRU 37
    }

    const Outcome refused = Esp({"material", "--name", "X", folder.path().string()});
    EXPECT_EQ(refused.status, ExitBadInput);
    EXPECT_EQ(refused.err.rfind("esp: ", 0), 0u) << refused.err;
}

TEST(Help, UsageVersionAndCommandHelp)
{
    const Outcome help = Esp({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"esp query", "esp range", "esp ratio", "esp library", "esp material", "esp --version"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    const Outcome query = Esp({"query", "--material", "Water", "--help"});
    EXPECT_EQ(query.status, 0);
    EXPECT_EQ(query.out.rfind("usage: esp query", 0), 0u);
    EXPECT_EQ(Esp({"--version"}).out, "esp " + std::string(esp::ProgramVersion) + "\n");
    const Outcome none = Esp({});
    EXPECT_EQ(none.status, ExitBadInput);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err.rfind("usage: esp query", 0), 0u);
}
