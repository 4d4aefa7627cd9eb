// Every file of the generated library loads with the program's own readers,
// on the energy grids the program relies on.
#include "support/LibraryFiles.h"
#include "core/MaterialFiles.h"
#include "core/MaterialTable.h"
#include "core/RestrictedFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace esp;

namespace {

namespace fs = std::filesystem;

// 1 keV to 1000 MeV: 1, 1.25, 1.5, 1.75, 2, 2.5 ... 5.5, 6, 7, 8, 9 per decade.
std::vector<double> ExpectedGrid(double firstDecade)
{
    const double perDecade[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 7, 8, 9};
    std::vector<double> grid;
    for (double decade = firstDecade; decade < 999.0; decade *= 10.0)
        for (double m : perDecade)
            grid.push_back(m * decade);
    grid.push_back(1000.0);
    return grid;
}

std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().filename().string());
    return names;
}

class GeneratedLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        ASSERT_TRUE(fs::is_directory(ESP_LIBRARY_DIR)) << "the build did not generate the library";
        fs::current_path(ESP_LIBRARY_DIR);  // the program runs from the library's folder
    }
    void TearDown() override { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST_F(GeneratedLibrary, HoldsEveryMaterialAndTheAirReference)
{
    EXPECT_TRUE(fs::is_regular_file("RSC/Air.rsc"));
    EXPECT_TRUE(fs::is_regular_file("STC/Water.stc"));
    EXPECT_TRUE(fs::is_regular_file("RSC/Water.rsc"));
    EXPECT_TRUE(fs::is_regular_file("STP/Iron.stp"));
    EXPECT_EQ(FilesIn("STP", ".stp").size(), 98u);
    EXPECT_EQ(FilesIn("RST", ".rst").size(), 98u);
    EXPECT_GE(FilesIn("STC", ".stc").size(), 345u);
    for (const std::string& name : FilesIn("STC", ".stc")) {
        const std::string stem = name.substr(0, name.size() - 4);
        EXPECT_TRUE(fs::is_regular_file("RSC/" + stem + ".rsc")) << stem;
        EXPECT_EQ(stem.find_first_of(",\\/:"), std::string::npos) << stem;
    }
}

TEST_F(GeneratedLibrary, EveryUnrestrictedFileLoadsOnTheGrid)
{
    const std::vector<double> grid = ExpectedGrid(0.001);
    ASSERT_EQ(grid.size(), 97u);
    for (const char* folder : {"STP", "STC"}) {
        for (const std::string& name : FilesIn(folder, folder[2] == 'P' ? ".stp" : ".stc")) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            MaterialTable table;
            const Result<void> header = ReadMaterialHeader(table, FileIn(folder, name));
            ASSERT_TRUE(header.ok()) << header.error();
            EXPECT_EQ(table.MaterialName, " " + name.substr(0, name.size() - 4));
            EXPECT_GT(table.Density, 0.0);
            EXPECT_GT(table.MeanExcitationEnergy, 0.0);
            const Result<LoadNumber> load = LoadUnrestrictedTable(table, nullptr);
            ASSERT_TRUE(load.ok()) << load.error();
            for (int r = 1; r <= TableRows; ++r) {
                ASSERT_NEAR(table.Energy[r], grid[r - 1], 1e-9 * grid[r - 1]) << "row " << r;
                ASSERT_NEAR(table.TotalStp[r], table.CollisionStp[r] + table.RadiativeStp[r], 2e-5 * table.TotalStp[r]);
                if (r > ShortRows) {
                    ASSERT_GT(table.CsdaRange[r], table.CsdaRange[r - 1]) << "row " << r;
                }
            }
        }
    }
}

TEST_F(GeneratedLibrary, EveryRestrictedFileLoadsOnTheAirGrid)
{
    const std::vector<double> grid = ExpectedGrid(0.01);
    ASSERT_EQ(grid.size(), 81u);
    AirReference air;
    const Result<void> airLoad = LoadAirReference(air, {});
    ASSERT_TRUE(airLoad.ok()) << airLoad.error();
    for (const char* folder : {"RST", "RSC"}) {
        const bool elements = folder[2] == 'T';
        for (const std::string& name : FilesIn(folder, elements ? ".rst" : ".rsc")) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            const std::string stem = name.substr(0, name.size() - 4);
            const std::string path = std::string(folder) + "\\" + name;
            const Result<std::string> description = ReadDescriptionLine(FileAt(path));
            ASSERT_TRUE(description.ok()) << description.error();
            EXPECT_NE(description.value().find("  " + stem + "  density "), std::string::npos) << description.value();
            EXPECT_NE(description.value().find("cut-off 10 keV"), std::string::npos) << description.value();
            MaterialTable table;
            SetPickedFile(table, FileAt(path));
            const Result<RestrictedLoad> load = LoadRestrictedTable(table, air);
            ASSERT_TRUE(load.ok()) << load.error();
            EXPECT_EQ(load.warning(), "");  // no warning: same grid as air
            EXPECT_EQ(load.value().elementLayout, elements);
            if (elements) {
                EXPECT_EQ(table.MaterialName, stem);
            }
            for (int r = 1; r <= RestrictedRows; ++r) {
                ASSERT_NEAR(table.Energy[r], grid[r - 1], 1e-9 * grid[r - 1]) << "row " << r;
                ASSERT_LE(table.RestrictedStp[r], table.CollisionStp[r]) << "row " << r;
            }
        }
    }
}

TEST_F(GeneratedLibrary, AirIsItsOwnReference)
{
    AirReference air;
    ASSERT_TRUE(LoadAirReference(air, {}).ok());
    MaterialTable table;
    SetPickedFile(table, FileAt("RSC\\Air.rsc"));
    ASSERT_TRUE(LoadRestrictedTable(table, air).ok());
    for (int r = 1; r <= RestrictedRows; ++r)
        EXPECT_EQ(table.MedAirRatio[r], 1.0) << r;
}

}  // namespace
