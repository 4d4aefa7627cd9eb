#include "core/EnergyLookup.h"

#include "core/BracketGuide.h"
#include "core/Interpolation.h"
#include "core/Library.h"
#include "core/RestrictedTable.h"
#include "core/UnrestrictedTable.h"
#include "support/FixtureLibrary.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

using namespace esp;

class EnergyLookupTest : public FixtureLibrary {
protected:
    void SetUp() override
    {
        FixtureLibrary::SetUp();
        const Result<UnrestrictedTable> loaded = LoadUnrestrictedTable(FileIn("STP", "Testium.stp"));
        ASSERT_TRUE(loaded.ok());
        table = loaded.value();
    }

    UnrestrictedTable table;
};

TEST_F(EnergyLookupTest, LimitsAreInclusiveAndCheckedOnTheFullValue)
{
    const struct {
        double energy;
        bool inRange;
    } cases[] = {{0.001, true}, {1000, true}, {0.000999, false},        {1000.001, false},
                 {0, false},    {-5, false},  {1000.0000000001, false}, {std::nan(""), false}};
    for (const auto& c : cases)
        EXPECT_EQ(LookupEnergy(table, c.energy).InRange, c.inRange) << c.energy;
}

TEST_F(EnergyLookupTest, TabulatedEnergiesGiveTheRowsOwnValues)
{
    for (int k = 1; k <= TableRows; ++k) {
        const EnergyLookupResult result = LookupEnergy(table, table.Energy[k]);
        ASSERT_TRUE(result.InRange) << k;
        EXPECT_EQ(result.Row, k == 1 ? 2 : k);
        EXPECT_NEAR(*result.CollisionStp, table.CollisionStp[k], 1e-12 * table.CollisionStp[k]) << k;
        EXPECT_NEAR(*result.RadiativeStp, table.RadiativeStp[k], 1e-12 * table.RadiativeStp[k]) << k;
        EXPECT_NEAR(*result.TotalStp, table.TotalStp[k], 1e-12 * table.TotalStp[k]) << k;
        if (k > ShortRows) {
            ASSERT_TRUE(result.HasRangeData) << k;
            EXPECT_NEAR(*result.CsdaRange, table.CsdaRange[k], 1e-12 * table.CsdaRange[k]) << k;
            EXPECT_NEAR(*result.RadiationYield, table.RadiationYield[k], 1e-12 * table.RadiationYield[k]) << k;
        } else {
            EXPECT_FALSE(result.HasRangeData) << k;
            EXPECT_FALSE(result.CsdaRange.has_value()) << k;
        }
    }
}

TEST_F(EnergyLookupTest, BracketAtRowSeventeen)
{
    // Between rows 16 and 17 there is no lower value of range and yield.
    const EnergyLookupResult between = LookupEnergy(table, 0.0095);
    EXPECT_EQ(between.Row, 17);
    EXPECT_FALSE(between.HasRangeData);
    EXPECT_TRUE(between.CollisionStp.has_value());

    const EnergyLookupResult atRow = LookupEnergy(table, table.Energy[17]);
    ASSERT_TRUE(atRow.HasRangeData);
    EXPECT_EQ(*atRow.CsdaRange, table.CsdaRange[17]);
    EXPECT_EQ(*atRow.RadiationYield, table.RadiationYield[17]);

    const EnergyLookupResult above = LookupEnergy(table, 0.011);
    EXPECT_EQ(above.Row, 18);
    EXPECT_TRUE(above.HasRangeData);
}

TEST_F(EnergyLookupTest, InterpolationIsStraightOnLogLogAxes)
{
    // Halfway in ln E between two rows gives the geometric mean of their values.
    const double e = std::sqrt(table.Energy[40] * table.Energy[41]);
    const EnergyLookupResult result = LookupEnergy(table, e);
    EXPECT_EQ(result.Row, 41);
    EXPECT_NEAR(*result.RadiationYield, std::sqrt(table.RadiationYield[40] * table.RadiationYield[41]), 1e-15);
    EXPECT_NEAR(*result.TotalStp, std::sqrt(table.TotalStp[40] * table.TotalStp[41]), 1e-12);

    // The textbook case: (1, 2) and (10, 1) at 10^0.5 give 2^0.5.
    EXPECT_NEAR(*InterpolateLogLog(1, 2, 10, 1, std::sqrt(10.0)), std::sqrt(2.0), 1e-15);
    // Below the first row the line through rows 1 and 2 extrapolates.
    EXPECT_NEAR(*InterpolateLogLog(1, 2, 10, 1, 0.1), 4, 1e-12);
}

TEST_F(EnergyLookupTest, QueriesOutsideTheTableOrOnNonPositiveValuesGiveNoNumber)
{
    // A table that ends below 1000 MeV: energies above its last row are refused.
    table.Energy[97] = 900;
    EXPECT_TRUE(LookupEnergy(table, 900).InRange);
    EXPECT_FALSE(LookupEnergy(table, 950).InRange);

    // A zero in the bracket: that column is "no data", the others stay.
    table.RadiativeStp[50] = 0;
    const EnergyLookupResult result = LookupEnergy(table, 0.5 * (table.Energy[49] + table.Energy[50]));
    ASSERT_TRUE(result.InRange);
    EXPECT_FALSE(result.RadiativeStp.has_value());
    EXPECT_TRUE(result.CollisionStp.has_value());
    table.CsdaRange[50] = -1;
    EXPECT_FALSE(LookupEnergy(table, table.Energy[50]).HasRangeData);
}

TEST_F(EnergyLookupTest, RangeLookupInvertsTheForwardLookup)
{
    // Across the whole range column, tabulated rows and between them.
    const double first = table.CsdaRange[ShortRows + 1];
    const double last = table.CsdaRange[TableRows];
    for (int k = 0; k <= 200; ++k) {
        const double range = first * std::pow(last / first, k / 200.0);
        const std::optional<double> E = LookupCsdaRangeEnergy(table, range);
        ASSERT_TRUE(E.has_value()) << range;
        const EnergyLookupResult back = LookupEnergy(table, *E);
        ASSERT_TRUE(back.CsdaRange.has_value()) << range;
        EXPECT_NEAR(*back.CsdaRange, range, 1e-12 * range) << range;
    }
    // The fixture's ranges follow 0.5 E^1.5 between its rows.
    const double E = *LookupCsdaRangeEnergy(table, 0.5 * std::pow(3.3, 1.5));
    EXPECT_NEAR(E, 3.3, 3.3 * 1e-5);
    for (int k = ShortRows + 1; k <= TableRows; ++k)
        EXPECT_NEAR(*LookupCsdaRangeEnergy(table, table.CsdaRange[k]), table.Energy[k], 1e-14 * table.Energy[k]) << k;
}

TEST_F(EnergyLookupTest, RangeLookupRefusesRangesOutsideItsColumn)
{
    const double first = table.CsdaRange[ShortRows + 1];
    const double last = table.CsdaRange[TableRows];
    for (double range : {first * (1 - 1e-12), last * (1 + 1e-12), 0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(LookupCsdaRangeEnergy(table, range).has_value()) << range;
    EXPECT_EQ(*LookupCsdaRangeEnergy(table, first), table.Energy[ShortRows + 1]);
    EXPECT_EQ(*LookupCsdaRangeEnergy(table, last), table.Energy[TableRows]);
}

TEST(Interpolation, BracketSearchStopsAtFirstRowNotBelow)
{
    TableColumn energy;
    for (int r = 1; r <= 5; ++r)
        energy[r] = r;
    EXPECT_EQ(FindBracket(energy, 5, 0.5), 2);
    EXPECT_EQ(FindBracket(energy, 5, 1), 2);
    EXPECT_EQ(FindBracket(energy, 5, 3), 3);
    EXPECT_EQ(FindBracket(energy, 5, 3.5), 4);
    EXPECT_EQ(FindBracket(energy, 5, 5), 5);
    EXPECT_FALSE(FindBracket(energy, 5, 5.5).has_value());

    // The guide's cell only says where to start: a misleading ln E still
    // ends at the row the energy itself names.
    const BracketGuide<TableRows> guide(energy, 5);
    for (const double E : {0.5, 1.0, 3.0, 3.5, 5.0, 5.5})
        for (const double lnE : {std::log(E), std::log(1.0), std::log(5.0), -1e300, 1e300})
            EXPECT_EQ(guide.find(energy, E, lnE), FindBracket(energy, 5, E)) << E << " " << lnE;
}

TEST(Interpolation, InverseLogLogUndoesTheLine)
{
    EXPECT_NEAR(*InvertLogLog(1, 2, 10, 1, std::sqrt(2.0)), std::sqrt(10.0), 1e-14);
    EXPECT_EQ(*InvertLogLog(1, 2, 10, 1, 1), 10);  // exact at the upper point
    for (double y : {0.3, 1.7, 5.0})
        EXPECT_NEAR(*InterpolateLogLog(0.2, 3, 0.25, 1.5, *InvertLogLog(0.2, 3, 0.25, 1.5, y)), y, 1e-14 * y);
    EXPECT_FALSE(InvertLogLog(1, 2, 10, 2, 2).has_value());  // a flat line has no inverse
    EXPECT_FALSE(InvertLogLog(1, 2, 10, 1, 0).has_value());
    EXPECT_FALSE(InvertLogLog(1, 2, 10, 1, 1e300).has_value());  // beyond the doubles
}

TEST(Interpolation, SemiLogRatioIsLinearInTheValue)
{
    EXPECT_NEAR(*InterpolateSemiLog(1, 0.9, 100, 1.1, 10), 1.0, 1e-15);
    EXPECT_FALSE(InterpolateSemiLog(1, 0.9, 1, 1.1, 1).has_value());
}

// Below the first row the ratio to air is extrapolated along rows 1 and 2; a
// ratio that leaves the pattern "0.0000" there is no ratio, never a negative
// or overlong figure.
TEST(RestrictedLookup, ARatioOutsideItsPatternIsNotGiven)
{
    RestrictedTable table;
    RestrictedColumn ratio;
    for (int i = 1; i <= RestrictedRows; ++i) {
        table.Energy[i] = 0.02 * std::pow(1.25, i - 1);
        table.CollisionStp[i] = table.RestrictedStp[i] = 1;
        ratio[i] = i == 1 ? 0.5 : 2.0;
    }
    table.MedAirRatio = ratio;
    table.RatioAsked = true;
    const RestrictedLookupResult between = LookupRestrictedEnergy(table, 0.0225);
    ASSERT_TRUE(between.MedAirRatio.has_value());
    EXPECT_GT(*between.MedAirRatio, 0.5);
    const RestrictedLookupResult below = LookupRestrictedEnergy(table, RestrictedEnergyMin);  // about -4.2
    ASSERT_TRUE(below.InRange);
    EXPECT_TRUE(below.HasRatio);
    EXPECT_FALSE(below.MedAirRatio.has_value());
}

// The search halves the rows, the guide steps from its cell; both must find
// the row the definition names, the first not below E, everywhere in a full
// table: at, between, just beside every row, and beyond both ends.
TEST_F(EnergyLookupTest, BracketSearchFindsTheFirstRowNotBelowInAFullTable)
{
    const BracketGuide<TableRows> guide(table.Energy, TableRows);
    const auto firstNotBelow = [&](double E) -> std::optional<int> {
        for (int r = 1; r <= TableRows; ++r)
            if (!(table.Energy[r] < E))
                return r == 1 ? 2 : r;
        return std::nullopt;
    };
    for (int r = 1; r <= TableRows; ++r) {
        const double e = table.Energy[r];
        for (double E : {e, std::nextafter(e, 0.0), std::nextafter(e, 2 * e),
                         r > 1 ? (e + table.Energy[r - 1]) / 2 : 0.0, e * 1e-3, e * 1e3}) {
            EXPECT_EQ(FindBracket(table.Energy, TableRows, E), firstNotBelow(E)) << E;
            EXPECT_EQ(guide.find(table.Energy, E, std::log(E)), firstNotBelow(E)) << E;
        }
    }
}

// The lookups as numbers, given the table's logarithms, do the same
// arithmetic on the same numbers: every value is the same to the last bit,
// and every "no data" is a NaN. The restricted table is loaded with the
// fixture's air reference, so that the ratio to air is compared too.
TEST_F(EnergyLookupTest, LookupsAsNumbersGiveTheSameBits)
{
    const Result<AirReference> air = LoadAirReference(Library());
    ASSERT_TRUE(air.ok()) << air.error();
    const Result<RestrictedTable> restricted = LoadRestrictedTable(FileIn("RST", "Testium.rst"), air.value(), true);
    ASSERT_TRUE(restricted.ok() && restricted.value().MedAirRatio.has_value());
    const UnrestrictedLogs logs = LogsOf(table);
    const RestrictedLogs restrictedLogs = LogsOf(restricted.value());
    const auto same = [](const std::optional<double>& value, double number) {
        return value ? std::bit_cast<std::uint64_t>(*value) == std::bit_cast<std::uint64_t>(number)
                     : std::isnan(number);
    };
    for (int k = 0; k <= 4000; ++k) {
        // From below 1 keV to above 1000 MeV, with every tabulated energy too.
        const double E = k <= TableRows && k > 0 ? table.Energy[k] : std::pow(10.0, -3.2 + 6.4 * k / 4000);
        const EnergyLookupResult plain = LookupEnergy(table, E);
        const EnergyValues numbers = LookupEnergyValues(table, logs, E, std::log(E));
        ASSERT_EQ(plain.InRange, numbers.InRange) << E;
        EXPECT_EQ(plain.Row, numbers.Row) << E;
        EXPECT_TRUE(same(plain.CollisionStp, numbers.CollisionStp)) << E;
        EXPECT_TRUE(same(plain.RadiativeStp, numbers.RadiativeStp)) << E;
        EXPECT_TRUE(same(plain.TotalStp, numbers.TotalStp)) << E;
        EXPECT_TRUE(same(plain.CsdaRange, numbers.CsdaRange)) << E;
        EXPECT_TRUE(same(plain.RadiationYield, numbers.RadiationYield)) << E;
        const RestrictedLookupResult restrictedPlain = LookupRestrictedEnergy(restricted.value(), E);
        const RestrictedValues restrictedNumbers =
            LookupRestrictedValues(restricted.value(), restrictedLogs, E, std::log(E));
        ASSERT_EQ(restrictedPlain.InRange, restrictedNumbers.InRange) << E;
        EXPECT_TRUE(same(restrictedPlain.RestrictedStp, restrictedNumbers.RestrictedStp)) << E;
        EXPECT_TRUE(same(restrictedPlain.MedAirRatio, restrictedNumbers.MedAirRatio)) << E;
    }
}
