// Chart units for curves and markers, and the readout's active areas.

#include "core/ChartMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

using namespace esp;

namespace {

struct AxisCase {
    const char* axis;
    double markerOffset;
    int decades;
};

const AxisCase Axes[] = {
    {"unrestricted energy and stopping power", ChartLogOffset, 3},
    {"csda range", RangeLogOffset, 4},
    {"restricted energy", RestrictedEnergyLogOffset, 2},
    {"restricted stopping power", RestrictedStpLogOffset, 1},
};

}  // namespace

TEST(ChartMapping, CurvesAddWholeDecadesInDoublePrecision)
{
    // 1000 MeV on the unrestricted energy axis lies at 6 ln 10.
    EXPECT_NEAR(*CurveCoordinate(1000, 3), 13.815510557964274, 1e-13);
    EXPECT_NEAR(*CurveCoordinate(0.01, 2), 0.0, 1e-14);
    EXPECT_NEAR(*CurveCoordinate(1e-4, 4), 0.0, 1e-14);
}

TEST(ChartMapping, MarkersUseRoundedOffsetsInSinglePrecision)
{
    static_assert(std::is_same_v<decltype(MarkerCoordinate(1.0, 0.0)), std::optional<float>>);
    EXPECT_EQ(*MarkerCoordinate(1.0, ChartLogOffset), 6.909f);
    EXPECT_EQ(*MarkerCoordinate(1.0, RangeLogOffset), 9.212f);
    EXPECT_EQ(*MarkerCoordinate(1.0, RestrictedEnergyLogOffset), 4.606f);
    EXPECT_EQ(*MarkerCoordinate(1.0, RestrictedStpLogOffset), 2.303f);
    // 0.001 MeV: ln 0.001 + 6.909 = 0.0012448 rather than the curve's 0.
    EXPECT_NEAR(*MarkerCoordinate(0.001, ChartLogOffset), 0.0012448, 1e-6);
}

TEST(ChartMapping, MarkersSitWithinTwoThousandthsOfTheCurves)
{
    for (const AxisCase& axis : Axes) {
        for (double value : {1e-4, 0.001, 0.0123, 1.0, 47.5, 1000.0}) {
            const double gap = *MarkerCoordinate(value, axis.markerOffset) - *CurveCoordinate(value, axis.decades);
            EXPECT_GT(std::abs(gap), 0.0) << axis.axis << " at " << value;
            EXPECT_LT(std::abs(gap), 0.002) << axis.axis << " at " << value;
        }
    }
}

TEST(ChartMapping, ValuesWithoutALogarithmHaveNoCoordinate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double value : {0.0, -0.0, -1.0, nan, inf}) {
        EXPECT_FALSE(CurveCoordinate(value, 3)) << value;
        EXPECT_FALSE(MarkerCoordinate(value, ChartLogOffset)) << value;
    }
    // A linear axis takes zero and negative values, but nothing infinite.
    EXPECT_EQ(*LinearCoordinate(0.0), 0.0);
    EXPECT_EQ(*LinearMarkerCoordinate(-0.5), -0.5f);
    EXPECT_FALSE(LinearCoordinate(nan));
    EXPECT_FALSE(LinearMarkerCoordinate(inf));
}

TEST(ChartMapping, ActiveAreasExcludeTheirLimits)
{
    struct Case {
        ActiveArea area;
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {UnrestrictedActiveArea, 6.0f, 6.0f, true},
        {UnrestrictedActiveArea, 0.0f, 6.0f, false},
        {UnrestrictedActiveArea, 1e-6f, 1e-6f, true},
        {UnrestrictedActiveArea, 13.8f, 6.0f, false},
        {UnrestrictedActiveArea, std::nextafter(13.8f, 0.0f), 6.0f, true},
        {UnrestrictedActiveArea, 6.0f, 13.8f, false},
        {UnrestrictedActiveArea, 6.0f, -0.01f, false},
        {RestrictedActiveArea, 11.5f, 3.0f, false},
        {RestrictedActiveArea, 11.49f, 3.0f, true},
        {RestrictedActiveArea, 5.0f, 6.9f, false},
        {RestrictedActiveArea, 5.0f, 6.89f, true},
        {RestrictedActiveArea, 5.0f, 0.68f, true},  // the ratio chart's whole height
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.area.contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}
