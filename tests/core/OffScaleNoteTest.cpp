// The note of a chart with a fixed value range: what of a curve lies below or
// above the range, and between which energies, in words.

#include "core/OffScaleNote.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace esp;

namespace {

const DrawnRange RatioRange{0.7, 1.2, 2};

// Rows at 1, 10, 100 and 1000 MeV, so that a crossing halfway between two
// rows in the value lies at the geometric mean of their energies.
const std::vector<double> Energies{1, 10, 100, 1000};

}  // namespace

TEST(OffScaleNoteTest, TellsEachRunOutsideTheRange)
{
    const struct {
        std::vector<double> values;
        std::string note;
    } cases[] = {
        {{1.0, 0.9, 0.8, 0.75}, ""},
        {{1.0, 0.9, 0.8, 0.6}, "ratio below 0.70 above 320 MeV"},  // 100 * sqrt(10) = 316
        {{1.3, 1.1, 1.0, 1.0}, "ratio above 1.20 below 3.2 MeV"},
        {{0.9, 0.6, 0.6, 0.9}, "ratio below 0.70 from 4.6 to 220 MeV"},
        {{0.53, 0.63, 0.6, 0.55}, "ratio below 0.70 at every energy (0.53 to 0.63)"},
        {{1.3, 1.0, 1.0, 0.6}, "ratio above 1.20 below 2.2 MeV; ratio below 0.70 above 560 MeV"},
        {{1.0, 0.7, 1.2, 1.0}, ""},  // the ends themselves are drawn
        // A row without a point gives no crossing: the run starts at the curve's start.
        {{std::nan(""), 0.6, 0.6, 1.0}, "ratio below 0.70 below 180 MeV"},
        {{std::nan(""), 0.6, 0.6, std::nan("")}, "ratio below 0.70 from 10 to 100 MeV (0.60 to 0.60)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffScaleNote(Energies, c.values, RatioRange, "ratio"), c.note);
}

TEST(OffScaleNoteTest, CrossingFollowsTheChartsStraightLine)
{
    // A quarter of the way down from 0.8 to 0.4 reaches 0.7: a quarter of the
    // decade from 100 MeV on the chart's logarithmic energy axis.
    const std::string note = OffScaleNote(Energies, {1.0, 0.9, 0.8, 0.4}, RatioRange, "ratio");
    EXPECT_EQ(note, "ratio below 0.70 above 180 MeV");  // 100 * 10^0.25 = 178
}
