#include "core/MaterialFiles.h"

#include "support/FixtureLibrary.h"

#include <string>

using namespace esp;

using MaterialFiles = FixtureLibrary;

namespace {

void loadOrFail(MaterialTable& table, const std::string& folder, const std::string& file)
{
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn(folder, file)).ok());
    ASSERT_TRUE(LoadUnrestrictedTable(table, nullptr).ok());
}

}  // namespace

TEST(MaterialName, FollowsTheTitleRule)
{
    EXPECT_EQ(MaterialNameFromTitle("Electrons in  IRON"), " IRON");
    EXPECT_EQ(MaterialNameFromTitle("  Table: Electrons in  WATER, LIQUID"), " WATER, LIQUID");
    EXPECT_EQ(MaterialNameFromTitle("Twenty characters ok"), "cters ok");  // p = 0: the last 8 of 20 characters
    EXPECT_EQ(MaterialNameFromTitle("Electrons in  "), " ");
    EXPECT_EQ(MaterialNameFromTitle("short"), "");
    EXPECT_EQ(MaterialNameFromTitle(""), "");
}

TEST_F(MaterialFiles, HeaderReadSetsPathNameDensityAndI)
{
    table.Energy[5] = 42;
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn("STC", "Gas.stc")).ok());
    EXPECT_EQ(table.FilePath, "STC\\Gas.stc");
    EXPECT_EQ(table.MaterialName, " THIN GAS");
    EXPECT_DOUBLE_EQ(table.Density, 1.20479e-3);
    EXPECT_DOUBLE_EQ(table.MeanExcitationEnergy, 85.7);
    EXPECT_EQ(table.Energy[5], 42);  // rows untouched until the full load
}

TEST_F(MaterialFiles, FullLoadFillsEveryColumnAndTheListLines)
{
    loadOrFail(table, "STP", "Testium.stp");
    EXPECT_EQ(table.Owner, TableOwner::Unrestricted);
    EXPECT_DOUBLE_EQ(table.Energy[1], 0.001);
    EXPECT_DOUBLE_EQ(table.Energy[17], 0.01);
    EXPECT_DOUBLE_EQ(table.Energy[97], 1000);
    EXPECT_DOUBLE_EQ(table.CollisionStp[17], 100);
    EXPECT_DOUBLE_EQ(table.CsdaRange[17], 5e-4);
    EXPECT_DOUBLE_EQ(table.RadiationYield[97], 0.5);
    for (int r = 1; r <= ShortRows; ++r) {
        EXPECT_EQ(table.CsdaRange[r], 0) << r;
        EXPECT_EQ(table.RadiationYield[r], 0) << r;
    }
    EXPECT_EQ(table.ListLines[1], " 1.000E-03  3.162E+02  1.001E-02  3.162E+02");
    EXPECT_EQ(table.ListLines[97], " 1.000E+03  3.162E-01  1.001E+01  1.033E+01");
    EXPECT_EQ(table.ListLines[0], "");
    EXPECT_EQ(table.MaterialName, " TESTIUM");
}

TEST_F(MaterialFiles, CommasCrLfAndOneNumberPerLineLoadAlike)
{
    MaterialTable blanks;
    loadOrFail(blanks, "STP", "Testium.stp");
    for (const char* file : {"Commas.stc", "PerLine.stc"}) {
        MaterialTable other;
        loadOrFail(other, "STC", file);
        EXPECT_EQ(other.Energy, blanks.Energy) << file;
        EXPECT_EQ(other.CollisionStp, blanks.CollisionStp) << file;
        EXPECT_EQ(other.TotalStp, blanks.TotalStp) << file;
        EXPECT_EQ(other.CsdaRange, blanks.CsdaRange) << file;
        EXPECT_EQ(other.RadiationYield, blanks.RadiationYield) << file;
        EXPECT_EQ(other.ListLines, blanks.ListLines) << file;
    }
}

TEST_F(MaterialFiles, PendingEventsRunOnceBetweenColumnsAndListLines)
{
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn("STP", "Testium.stp")).ok());
    int calls = 0;
    ASSERT_TRUE(LoadUnrestrictedTable(table, [&] {
                    ++calls;
                    EXPECT_DOUBLE_EQ(table.Energy[97], 1000);  // columns already stored
                    EXPECT_EQ(table.ListLines[1], "");         // lines not yet built
                }).ok());
    EXPECT_EQ(calls, 1);
}

TEST_F(MaterialFiles, SecondPickChangesHeaderButNotRows)
{
    loadOrFail(table, "STP", "Testium.stp");
    const TableColumn rows = table.CollisionStp;
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn("STC", "Gas.stc")).ok());
    EXPECT_EQ(table.MaterialName, " THIN GAS");
    EXPECT_DOUBLE_EQ(table.Density, 1.20479e-3);
    EXPECT_EQ(table.CollisionStp, rows);
    EXPECT_EQ(table.FilePath, "STC\\Gas.stc");
    EXPECT_EQ(table.LoadedFrom.FilePath, "STP\\Testium.stp");  // the file the rows still come from
    EXPECT_EQ(table.ListLines[1], " 1.000E-03  3.162E+02  1.001E-02  3.162E+02");
}

TEST_F(MaterialFiles, BrokenFilesChangeNothingAndNameFileAndLine)
{
    loadOrFail(table, "STP", "Testium.stp");
    const struct {
        const char* file;
        const char* mentions;
    } cases[] = {
        {"Short.stp", "line 61"},         // ends inside row 50, on line 60
        {"TextInNumber.stp", "line 30"},  // row 20 holds "abc"
        {"Missing.stp", "cannot be opened"},
    };
    for (const auto& c : cases) {
        MaterialTable before = table;
        SetPickedFile(before, FileAt(std::string("STP\\") + c.file));
        MaterialTable attempt = before;
        const Result<LoadNumber> outcome =
            LoadUnrestrictedTable(attempt, [] { ADD_FAILURE() << "events ran for a bad file"; });
        EXPECT_FALSE(outcome.ok()) << c.file;
        EXPECT_NE(outcome.error().find(std::string("STP\\") + c.file), std::string::npos) << outcome.error();
        EXPECT_NE(outcome.error().find(c.mentions), std::string::npos) << outcome.error();
        EXPECT_EQ(attempt.CollisionStp, before.CollisionStp);
        EXPECT_EQ(attempt.ListLines, before.ListLines);
        EXPECT_EQ(attempt.LoadCount, before.LoadCount);
    }
}

TEST_F(MaterialFiles, FailedHeaderReadKeepsThePreviousPick)
{
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn("STP", "Testium.stp")).ok());
    const Result<void> outcome = ReadMaterialHeader(table, FileIn("STP", "Missing.stp"));
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(table.FilePath, "STP\\Testium.stp");
    EXPECT_EQ(table.MaterialName, " TESTIUM");
}

TEST_F(MaterialFiles, TitleRuleEdgeCasesFromFiles)
{
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn("STP", "NoMarker.stp")).ok());
    EXPECT_EQ(table.MaterialName, "cters ok");
    ASSERT_TRUE(ReadMaterialHeader(table, FileIn("STP", "Tiny.stp")).ok());
    EXPECT_EQ(table.MaterialName, "");
}
