// The rules the fuzz targets and the hostile tests enforce must catch what they
// are meant to catch: each is shown a sound record and then a broken one.

#include "EarlierLoad.h"
#include "ScratchFolder.h"
#include "TableInvariants.h"

#include "core/MaterialFiles.h"
#include "core/RestrictedFiles.h"
#include "support/HostileFiles.h"
#include "support/LibraryFiles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace esp;

namespace {

TEST(InvariantChecks, PatternShapeAndRounding)
{
    const struct {
        const char* text;
        double value;
        NumberPattern pattern;
        bool written;
    } cases[] = {
        {"1.000E-03", 0.001, NumberPattern::Sci3, true},
        {"2.540E+00", 2.5404, NumberPattern::Sci3, true},
        {"1.798E+308", DBL_MAX, NumberPattern::Sci3, true},  // the formatter's shape, at any width
        {"0.000E+00", 0.0, NumberPattern::Sci3, true},
        {"1.001E-03", 0.001, NumberPattern::Sci3, false},       // not the nearest rounding
        {"1.000E-3", 0.001, NumberPattern::Sci3, false},        // one exponent digit
        {"10.00E-04", 0.001, NumberPattern::Sci3, false},       // two leading digits
        {"-0.000E+00", -0.0, NumberPattern::Sci3, false},       // a signed zero
        {"1.0000E-01", 0.1, NumberPattern::Sci4Blank1, false},  // the blank is missing
        {" 1.0000E-01", 0.1, NumberPattern::Sci4Blank1, true},
        {"   1.000E+00", 1.0, NumberPattern::Sci3Blank3, true},
        {"0.125", 0.125, NumberPattern::Fixed3To6, true},
        {"0.1250", 0.125, NumberPattern::Fixed3To6, false},  // optional decimals end in 0
        {"0.123457", 0.1234567, NumberPattern::Fixed3To6, true},
        {"12.5", 12.46, NumberPattern::Fixed1, true},
        {"012.5", 12.46, NumberPattern::Fixed1, false},  // a leading zero
        {"-0.0000", -1e-9, NumberPattern::Fixed4, false},
        {"1.0000", 1.0, NumberPattern::Fixed4, true},
        {"no data", 1.0, NumberPattern::Sci3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenInPattern(c.text, c.value, c.pattern), c.written) << c.text;
    EXPECT_FALSE(WrittenInPattern("1.000E+00", std::nan(""), NumberPattern::Sci3));

    // What a window shows keeps the pattern's width as well.
    const struct {
        const char* text;
        double value;
        NumberPattern pattern;
        bool kept;
    } widths[] = {
        {"9.999E+99", 9.999e99, NumberPattern::Sci3, true},  {"1.000E+100", 1e100, NumberPattern::Sci3, false},
        {"1.0000E-100", 1e-100, NumberPattern::Sci4, false}, {"99.999", 99.999, NumberPattern::Fixed3, true},
        {"100.000", 100, NumberPattern::Fixed3, false},      {"999.9", 999.9, NumberPattern::Fixed1, true},
        {"1000.0", 1000, NumberPattern::Fixed1, false},      {"10.0000", 10, NumberPattern::Fixed4, false},
    };
    for (const auto& c : widths) {
        EXPECT_TRUE(WrittenInPattern(c.text, c.value, c.pattern)) << c.text;
        EXPECT_EQ(WrittenInPattern(c.text, c.value, c.pattern, PatternWidth::Kept), c.kept) << c.text;
    }
}

TEST(InvariantChecks, MessagesMustNameTheFileOnOneLine)
{
    EXPECT_EQ(CheckMessage("The file STP\\Iron.stp cannot be used: line 3: it ends early.", "STP\\Iron.stp"), "");
    EXPECT_NE(CheckMessage("", "STP\\Iron.stp"), "");
    EXPECT_NE(CheckMessage("The file cannot be used.", "STP\\Iron.stp"), "");
    EXPECT_NE(CheckMessage("The file STP\\Iron.stp\ncannot be used.", "STP\\Iron.stp"), "");
    EXPECT_NE(CheckMessage("STP\\Iron.stp " + std::string(500, 'x'), "STP\\Iron.stp"), "");
}

TEST(InvariantChecks, EveryFieldCountsAsAChange)
{
    const std::function<void(MaterialTable&)> changes[] = {
        [](MaterialTable& t) { t.FilePath += "x"; },
        [](MaterialTable& t) { t.Density = 0; },
        [](MaterialTable& t) { t.Energy[97] = 0; },
        [](MaterialTable& t) { t.RadiationYield[50] = 0; },
        [](MaterialTable& t) { t.ListLines[1] = ""; },
        [](MaterialTable& t) { t.MedAirRatio[81] = 0; },
        [](MaterialTable& t) { t.CompoundSelected = true; },
        [](MaterialTable& t) { t.Owner = TableOwner::Restricted; },
        [](MaterialTable& t) { ++t.LoadCount; },
    };
    const MaterialTable earlier = EarlierMaterial();
    EXPECT_EQ(DifferenceBetween(earlier, EarlierMaterial()), "");
    for (const auto& change : changes) {
        MaterialTable changed = earlier;
        change(changed);
        EXPECT_NE(DifferenceBetween(earlier, changed), "");
    }
}

class LoadedTableChecks : public ::testing::Test {
protected:
    MaterialTable loadedTestium()
    {
        scratch_.write("STP/Testium.stp", FixtureText("STP/Testium.stp"));
        MaterialTable table;
        EXPECT_TRUE(ReadMaterialHeader(table, FileIn("STP", "Testium.stp")).ok());
        EXPECT_TRUE(LoadUnrestrictedTable(table, nullptr).ok());
        return table;
    }

    ScratchFolder scratch_;
};

TEST_F(LoadedTableChecks, UnrestrictedRulesCatchBrokenTables)
{
    const MaterialTable sound = loadedTestium();
    ASSERT_EQ(CheckUnrestrictedTable(sound), "");
    const std::function<void(MaterialTable&)> breakages[] = {
        [](MaterialTable& t) { t.TotalStp[40] = INFINITY; }, [](MaterialTable& t) { t.Energy[41] = t.Energy[40]; },
        [](MaterialTable& t) { t.CsdaRange[3] = 1; }, [](MaterialTable& t) { t.ListLines[9] = " 1.000E-03"; },
        [](MaterialTable& t) { t.ListLines[9][2] = '7'; },  // a digit that is not the row's
        [](MaterialTable& t) { t.Energy[97] = 500; },       // lookups above 500 MeV must be refused
        // Values no window could show as a figure.
        [](MaterialTable& t) { t.RadiationYield[50] = 1; }, [](MaterialTable& t) { t.CsdaRange[60] = -0.5; },
        [](MaterialTable& t) { t.Density = 0; }, [](MaterialTable& t) { t.MeanExcitationEnergy = 1700; },
        [](MaterialTable& t) { t.Density = 1e-7; },  // "0.000" in the chart caption
    };
    for (const auto& breakage : breakages) {
        MaterialTable broken = sound;
        breakage(broken);
        EXPECT_NE(CheckUnrestrictedTable(broken), "");
    }
}

TEST_F(LoadedTableChecks, RestrictedRulesCatchABrokenRatio)
{
    scratch_.write("RSC/Water.rsc", FixtureText("RSC/Water.rsc"));
    MaterialTable table;
    SetPickedFile(table, FileAt("RSC\\Water.rsc"));
    table.CompoundSelected = true;
    ASSERT_TRUE(LoadRestrictedTable(table, EarlierAir()).ok());
    ASSERT_EQ(CheckRestrictedTable(table), "");
    MaterialTable broken = table;
    broken.MedAirRatio[20] = INFINITY;
    EXPECT_NE(CheckRestrictedTable(broken), "");
    broken = table;
    broken.MedAirRatio[20] = 12;  // "12.0000" does not keep the width of "0.0000"
    EXPECT_NE(CheckRestrictedTable(broken), "");
    broken = table;
    broken.MedAirRatioAvailable = false;  // an unavailable ratio must not keep stale values
    EXPECT_NE(CheckRestrictedTable(broken), "");

    AirReference air = EarlierAir();
    EXPECT_EQ(CheckAirReference(air), "");
    air.Value[60] = 0;
    EXPECT_NE(CheckAirReference(air), "");
}

}  // namespace
