// Faults the fuzz targets found, each pinned by the input that showed it (the
// same bytes are replayed from fuzz/findings by the replay tests).

#include "EarlierLoad.h"
#include "support/HostileFiles.h"
#include "ScratchFolder.h"
#include "TableInvariants.h"

#include "core/EnergyLookup.h"
#include "core/Interpolation.h"
#include "core/RestrictedFiles.h"
#include "core/EqualIntervalRequest.h"
#include "core/EqualIntervalSource.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace esp;

namespace {

// Start "1E-308UQ", end "1#QQ1", interval "1": one row at 1e-308 MeV, far
// below the table, where the line through rows 1 and 2 of a steep column
// gives less than the smallest double. It was built and printed as 0.
TEST(FuzzFindings, ExtrapolationBelowTheRangeOfDoublesIsRefusedNotPrintedAsZero)
{
    EqualIntervalTable table;
    const PreparedTable prepared = PrepareEqualIntervalTable(EqualIntervalSource::Unrestricted,
                                                             {"1E-308UQ", "1#QQ1", "1"}, EarlierMaterial(), table);
    EXPECT_FALSE(prepared.request.has_value());
    EXPECT_NE(prepared.message.find("1E-308 MeV"), std::string::npos) << prepared.message;

    // The line itself: a value that would underflow is no value; one that
    // stays a normal double is kept, however small.
    EXPECT_FALSE(InterpolateLogLog(1, 1, 2, 4, 1e-200).has_value());  // 1e-400
    const std::optional<double> small = InterpolateLogLog(1, 1, 2, 4, 1e-150);
    ASSERT_TRUE(small.has_value());
    EXPECT_NEAR(*small / 1e-300, 1, 1e-12);
}

// Interval "1000E+305.-5" reads as 1e308 MeV, which overflows in keV: the
// first row's energy became 0 x infinity, and the refusal printed "-nan MeV".
// Energies that overflow when read in keV or subtracted are refused in words.
TEST(FuzzFindings, EnergiesBeyondTheRangeOfDoublesAreRefusedInWords)
{
    const struct {
        EqualIntervalFields fields;
    } cases[] = {
        {{"12- 0", "0.1", "1000E+305.-5"}},  // the input as found
        {{"2E305", "1", "1"}},               // start
        {{"1", "-2E305", "-1"}},             // end
        {{"-1.5E305", "1.5E305", "1E300"}},  // the range
    };
    for (const auto& c : cases) {
        const RequestReading reading = ReadEqualIntervalRequest(c.fields);
        EXPECT_FALSE(reading.request.has_value()) << c.fields.interval;
        EXPECT_EQ(reading.message, "These energies are too large to be tabulated.");
    }
    // Just inside the range the request stands, and is refused for its rows.
    const RequestReading large = ReadEqualIntervalRequest({"1E305", "1E305", "1"});
    ASSERT_TRUE(large.request.has_value()) << large.message;
    EXPECT_EQ(CheckRowEnergies(*large.request, 1000),
              "The table would reach 1E+305 MeV, above the last tabulated energy of 1000 MeV.");
}

// A compound whose restricted value in row 72 reads 6.91362E301, against an
// air reference near 1e-10: the quotient passes the largest double, and an
// infinite ratio was stored and offered to the list and the chart.
TEST(FuzzFindings, RatioBeyondTheRangeOfDoublesIsNotStored)
{
    ScratchFolder library;
    library.write("RSC/Water.rsc", WithField(FixtureText("RSC/Water.rsc"), 4 + 72, 2, "6.91362E301"));
    AirReference air = EarlierAir();
    for (int i = 1; i <= RestrictedRows; ++i)
        air.Value[i] *= 1e-10;
    MaterialTable table = EarlierMaterial();
    table.FilePath = "RSC\\Water.rsc";
    table.CompoundSelected = true;

    const RestrictedLoadOutcome outcome = LoadRestrictedTable(table, air);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_NE(outcome.message.find("row 72"), std::string::npos) << outcome.message;
    EXPECT_FALSE(table.MedAirRatioAvailable);
    EXPECT_EQ(CheckRestrictedTable(table), "");
    EXPECT_FALSE(LookupRestrictedEnergy(table, table.Energy[72]).MedAirRatio.has_value());
}

}  // namespace
