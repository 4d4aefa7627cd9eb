// esp compare: one material in two libraries side by side. Each side's
// values are digit for digit those of esp query on its library, and the
// difference is 100 (B - A) / A of the values as read; values of different
// cut-offs are printed but not compared.
#include "EspRun.h"
#include "ToolError.h"

#include "core/MaterialQuery.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using namespace esp::cli::testing;
namespace fs = std::filesystem;

namespace {

// A table of CSV output as its columns by name, each its cells from the top.
std::map<std::string, std::vector<std::string>> Columns(const std::string& csv)
{
    // Row 0 is the header and each later row files its cells under the header name at the same
    // position, so every row needs at least as many cells as the header. Output of fewer than two
    // lines gives an empty map, and a header name that repeats merges its cells into one column.
    const auto rows = Cells(csv);
    std::map<std::string, std::vector<std::string>> columns;
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[0].size(); ++c)
            columns[rows[0][c]].push_back(rows[r][c]);
    return columns;
}

// Reads the file in binary, so the copies written into the scratch library keep its bytes as they
// are; a file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Passed after the options as the energies to evaluate; the second half of the first test also
// indexes output rows by this list, so row k is Energies[k].
const std::vector<std::string> Energies = {"0.005", "0.01", "0.7", "1", "33.3", "1000"};

// Takes args by value and appends, so nested calls build command, options, then energies in that
// order.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace

TEST(Compare, EachSideIsEspQueryDigitForDigitAndTheDifferenceIsFormedFromTheValues)
{
    // Each of three materials in both unit systems is compared between the library chosen by
    // --data-set icru37 and the ICRU 90 folder given by path.
    for (const char* material : {"Water", "Graphite", "Iron"}) {
        for (const char* units : {"mass", "linear"}) {
            const std::vector<std::string> options = {"--material", material, "--units", units};
            const Outcome compared = Esp(With(
                With({"compare", "--data-set", "icru37", "--library", ESP_LIBRARY_ICRU90_DIR}, options), Energies));
            ASSERT_EQ(compared.status, 0) << compared.err;
            EXPECT_EQ(compared.err, "");
            const auto both = Columns(compared.out);
            // Side A is queried on ESP_LIBRARY_DIR, so the test holds only while icru37 resolves
            // to that folder. The query statuses are not checked: a failed query leaves its
            // columns absent and at() throws.
            const auto a = Columns(Esp(With(With({"query", "--library", ESP_LIBRARY_DIR}, options), Energies)).out);
            const auto b =
                Columns(Esp(With(With({"query", "--library", ESP_LIBRARY_ICRU90_DIR}, options), Energies)).out);
            EXPECT_EQ(both.at("energy_MeV"), a.at("energy_MeV"));
            EXPECT_EQ(both.at("data_set_a"), a.at("data_set"));
            EXPECT_EQ(both.at("data_set_b"), b.at("data_set"));
            // Each column of the query other than energy and data set must appear twice in
            // compare, suffixed _a and _b. Counting them makes a column dropped from both commands
            // fail here too.
            std::size_t sides = 0;
            for (const auto& [name, cells] : a) {
                if (name == "energy_MeV" || name == "data_set")
                    continue;
                EXPECT_EQ(both.at(name + "_a"), cells) << material << " " << name;
                EXPECT_EQ(both.at(name + "_b"), b.at(name)) << material << " " << name;
                ++sides;
            }
            EXPECT_EQ(sides, 8u);  // five unrestricted quantities, the restricted one, its cut-off, the ratio
        }
    }

    // The difference from the unrounded values of the query layer.
    const esp::LoadedMaterial a = esp::LoadMaterial(esp::Library(ESP_LIBRARY_DIR), "Water").value();
    const esp::LoadedMaterial b = esp::LoadMaterial(esp::Library(ESP_LIBRARY_ICRU90_DIR), "Water").value();
    // Both sides are chosen by --data-set; Esp starts in ESP_LIBRARY_DIR by default.
    const auto both = Columns(
        Esp(With({"compare", "--material", "Water", "--data-set", "icru37", "--data-set", "icru90"}, Energies)).out);
    for (std::size_t k = 0; k < Energies.size(); ++k) {
        // stod of the same strings given as arguments, so these rows are at exactly the energies
        // compare read.
        const esp::QueryRow rowA = esp::QueryEnergy(a, std::stod(Energies[k])).value();
        const esp::QueryRow rowB = esp::QueryEnergy(b, std::stod(Energies[k])).value();
        // The difference is formed from unrounded values and only then rounded by SixDigits; for A
        // = 2 and B = 1.99 it is 100 (1.99 - 2) / 2 = -0.5.
        EXPECT_EQ(both.at("total_difference_percent")[k],
                  esp::SixDigits(100 * (*rowB.total - *rowA.total) / *rowA.total));
        // If either side has no ratio to air, the cell is empty while the column stays.
        if (rowA.ratioToAir && rowB.ratioToAir)
            EXPECT_EQ(both.at("ratio_med_air_difference_percent")[k],
                      esp::SixDigits(100 * (*rowB.ratioToAir - *rowA.ratioToAir) / *rowA.ratioToAir));
        else
            EXPECT_EQ(both.at("ratio_med_air_difference_percent")[k], "");
    }
}

TEST(Compare, JsonNamesEachLibraryAndWhereItsFiguresComeFrom)
{
    const Outcome json = Esp(
        {"compare", "--material", "Water", "--data-set", "icru37", "--data-set", "icru90", "--format", "json", "1"});
    ASSERT_EQ(json.status, 0) << json.err;
    // Both paths go through fs::path so they match the form in which compare names the libraries.
    const std::string a = fs::path(ESP_LIBRARY_DIR).string(), b = fs::path(ESP_LIBRARY_ICRU90_DIR).string();
    // rfind at 0 is a prefix test: it pins the header fields up to the first value of the first
    // row and leaves the numbers after it free.
    EXPECT_EQ(
        json.out.rfind("{\"material\": \"Water\", \"library_a\": \"" + a
                           + "\", \"data_set_a\": \"ICRU 37\", \"density_g_per_cm3_a\": 1.00000E+00, "
                             "\"restricted_data_set_a\": \"ICRU 37\", \"cutoff_keV_a\": 1.00000E+01, "
                             "\"library_b\": \""
                           + b
                           + "\", \"data_set_b\": \"ICRU 90\", \"density_g_per_cm3_b\": 9.98000E-01, "
                             "\"restricted_data_set_b\": \"ICRU 90\", \"cutoff_keV_b\": 1.00000E+01, \"rows\": [\n"
                             "{\"energy_MeV\": 1.00000E+00, \"collision_MeV_cm2_per_g_a\": ",
                       0),
        0u)
        << json.out;
}

// Values for different cut-offs are shown but not compared, with a warning
// that says why; a material one library lacks is one message.
TEST(Compare, OnlyValuesOfTheSameCutoffAreComparedAndAMissingMaterialIsOneMessage)
{
    // Library B is built by hand; write creates the RSC folder itself.
    ScratchFolder library;
    for (const char* part : {"STP", "STC", "RST"})
        fs::create_directories(library.path() / part);
    // Water's unrestricted file is copied unchanged, so its collision difference must come out
    // exactly zero.
    library.write("STC/Water.stc", ReadFile(fs::path(ESP_LIBRARY_DIR) / "STC/Water.stc"));
    for (const char* file : {"RSC/Water.rsc", "RSC/Air.rsc"}) {
        std::string text = ReadFile(fs::path(ESP_LIBRARY_DIR) / file);
        // Replaces the 14 characters of "cut-off 10 keV"; if the text is absent, find gives npos
        // and replace throws. Air is changed as well, so the ratio to air also falls under a
        // different cut-off.
        text.replace(text.find("cut-off 10 keV"), 14, "cut-off 5 keV");
        library.write(file, text);
    }
    const Outcome run =
        Esp({"compare", "--material", "Water", "--data-set", "icru37", "--library", library.path().string(), "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Both warnings go to stderr while the status stays 0.
    EXPECT_EQ(run.err, "esp: warning: the restricted stopping powers are not compared: library A's are for a cut-off "
                       "of 10 keV, library B's for 5 keV\n"
                       "esp: warning: the ratios to air are not compared: the air reference of library A is for a "
                       "cut-off of 10 keV, that of library B for 5 keV\n");
    const auto columns = Columns(run.out);
    // A comparison that is refused drops its difference column entirely rather than leaving it
    // blank.
    EXPECT_EQ(columns.count("restricted_collision_difference_percent"), 0u);
    EXPECT_EQ(columns.count("ratio_med_air_difference_percent"), 0u);
    EXPECT_EQ(columns.at("cutoff_keV_b"), std::vector<std::string>{"5.00000E+00"});
    EXPECT_EQ(columns.at("collision_difference_percent"), std::vector<std::string>{"0.00000E+00"});

    // ESP_FIXTURES has no Water, so library B fails before anything is printed.
    const Outcome missing =
        Esp({"compare", "--material", "Water", "--data-set", "icru37", "--library", ESP_FIXTURES, "1"});
    EXPECT_EQ(missing.status, esp::tools::ExitBadInput);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err.rfind("esp: library B (" + std::string(ESP_FIXTURES) + "): unknown material 'Water'", 0), 0u)
        << missing.err;
    // Exactly one line end: a single message, not one per library file or per row.
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);

    // A single data set and no --library gives one side only; the message reports the count as
    // given.
    const Outcome one = Esp({"compare", "--material", "Water", "--data-set", "icru37", "1"});
    EXPECT_EQ(one.status, esp::tools::ExitBadInput);
    EXPECT_EQ(one.err, "esp: esp compare compares two libraries: give --library or --data-set twice, not 1 times\n");
}
