// The rules of the Spencer-Attix integral on spectra whose answer is known by
// hand: media with constant stopping powers below 2 Delta, where L_Delta is
// S_col, so every integral is a sum of trapezoids.
#include "core/SpencerAttixRatio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace esp;

constexpr double Cutoff = 0.01;  // MeV; every energy below stays under 2 Delta

MediumStoppingPowers ConstantMedium(const std::string& name, double collision)
{
    return MediumStoppingPowers(
        name, [collision](double) { return collision; }, [](double) { return 0.0; }, 0.5);
}

const MediumStoppingPowers Medium = ConstantMedium("medium", 2.0);
const MediumStoppingPowers Reference = ConstantMedium("reference", 1.0);

TEST(SpencerAttixStoppingPowerRatio, IntegratesFromTheCutoffWithTheFluenceInterpolatedThere)
{
    struct Case {
        const char* what;
        std::vector<FluencePoint> spectrum;
        double integral;   // of the reference, S = 1
        double trackEnds;  // of the reference
    };
    const Case cases[] = {
        // Phi(Delta) = 2 on the line from (0.005, 1) to (0.015, 3); the
        // trapezoid from 0.01 to 0.015: 0.005 (2 + 3) / 2.
        {"straddles Delta", {{0.005, 1}, {0.015, 3}}, 0.0125, 0.02},
        {"a point at Delta", {{0.01, 4}, {0.02, 2}}, 0.03, 0.04},
        {"starts above Delta: no track ends", {{0.012, 1}, {0.016, 1}}, 0.004, 0},
        {"ends at Delta: track ends only", {{0.004, 1}, {0.01, 5}}, 0, 0.05},
        {"one point: concentrated there, Phi L", {{0.015, 3}}, 3.0, 0},
    };
    for (const Case& c : cases) {
        const Result<SpencerAttixResult> result = SpencerAttixStoppingPowerRatio(c.spectrum, Medium, Reference, Cutoff);
        ASSERT_TRUE(result.ok()) << c.what;
        EXPECT_NEAR(result.value().reference.integral, c.integral, 1e-15) << c.what;
        EXPECT_NEAR(result.value().reference.trackEnds, c.trackEnds, 1e-15) << c.what;
        EXPECT_NEAR(result.value().medium.total(), 2.0 * result.value().reference.total(), 1e-15) << c.what;
        EXPECT_DOUBLE_EQ(result.value().ratio, 2.0) << c.what;
    }
}

TEST(SpencerAttixStoppingPowerRatio, RefusesWhatHasNoRatio)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const MediumStoppingPowers noTable(
        "no table", [nan](double) { return nan; }, [](double) { return 0.0; }, 0.5);
    struct Case {
        const char* what;
        std::vector<FluencePoint> spectrum;
        const MediumStoppingPowers& medium;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, Medium, "ends below the cut-off"},
        {"below Delta", {{0.001, 1}, {0.005, 1}}, Medium, "ends below the cut-off"},
        {"no fluence", {{0.01, 0}, {0.02, 0}}, Medium, "no fluence at or above the cut-off"},
        {"no stopping power", {{0.01, 1}, {0.02, 1}}, noTable, "of 'no table' is not positive at 1.00000E-02 MeV"},
    };
    for (const Case& c : cases) {
        const Result<SpencerAttixResult> result =
            SpencerAttixStoppingPowerRatio(c.spectrum, c.medium, Reference, Cutoff);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_NE(result.error().find(c.message), std::string::npos) << c.what << ": " << result.error();
    }
}

TEST(SpencerAttixStoppingPowerRatio, TheUnitOfTheFluenceCancelsFromTheLargestDoublesToSubnormalOnes)
{
    // Stopping powers that change with energy, above 2 Delta as well, so that
    // the ratio depends on every weight of the integral.
    const MediumStoppingPowers rising(
        "rising", [](double e) { return 2.0 + std::log(e / Cutoff); }, [](double) { return 0.0; }, 0.5);
    const MediumStoppingPowers falling(
        "falling", [](double e) { return 1.0 + 1.0 / (1.0 + e); }, [](double) { return 0.0; }, 0.45);
    // Falling from 1 at 5 keV to 5e-7 at 10 MeV.
    std::vector<FluencePoint> spectrum;
    for (int i = 0; i <= 2000; ++i) {
        const double e = 0.005 * std::pow(2000.0, i / 2000.0);
        spectrum.push_back({e, 0.005 * 1.005 / (e * (1.0 + e))});
    }
    const SpencerAttixResult plain = SpencerAttixStoppingPowerRatio(spectrum, rising, falling, Cutoff).value();
    const struct {
        const char* what;
        double scale;
        double tolerance;  // relative, on the ratio
    } cases[] = {
        {"a power of two scales without rounding", std::ldexp(1.0, 600), 0},
        {"large", 1e306, 1e-14},
        {"near the largest double: Phi L would overflow", 1e308, 1e-14},
        {"subnormal: the products would lose digits", 1e-314, 1e-8},
    };
    for (const auto& c : cases) {
        std::vector<FluencePoint> scaled = spectrum;
        for (FluencePoint& p : scaled)
            p.fluence *= c.scale;
        const Result<SpencerAttixResult> result = SpencerAttixStoppingPowerRatio(scaled, rising, falling, Cutoff);
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error();
        EXPECT_NEAR(result.value().ratio, plain.ratio, c.tolerance * plain.ratio) << c.what;
        if (std::isfinite(result.value().medium.integral)) {
            EXPECT_NEAR(result.value().medium.integral / c.scale, plain.medium.integral,
                        std::max(c.tolerance, 1e-14) * plain.medium.integral)
                << c.what;
        }
    }
    // A side beyond the range of doubles is infinite; the ratio is still formed.
    const std::vector<FluencePoint> flat = {{0.01, 1e308}, {10, 1e308}};
    const SpencerAttixResult huge = SpencerAttixStoppingPowerRatio(flat, rising, falling, Cutoff).value();
    EXPECT_TRUE(std::isinf(huge.medium.integral));
    EXPECT_EQ(huge.ratio, SpencerAttixStoppingPowerRatio({{0.01, 1}, {10, 1}}, rising, falling, Cutoff).value().ratio);
}

// Fluences below the cut-off are not read: a large one there must not leave
// the subnormal fluences above it to be summed with a few digits.
TEST(SpencerAttixStoppingPowerRatio, ALargeFluenceBelowTheCutoffDoesNotCostTheDigitsOfThoseAbove)
{
    const MediumStoppingPowers rising(
        "rising", [](double e) { return 2.0 + std::log(e / Cutoff); }, [](double) { return 0.0; }, 0.5);
    const MediumStoppingPowers flat(
        "flat", [](double) { return 1.5; }, [](double) { return 0.0; }, 0.45);
    std::vector<FluencePoint> tiny = {{0.001, 2.0}}, normal;
    for (int i = 0; i <= 200; ++i) {
        const double e = 0.005 * std::pow(2000.0, i / 200.0);
        const double fluence = 1e-318 * (1 + i % 7);  // subnormal, each held exactly as a multiple of the least
        tiny.push_back({e, fluence});
        normal.push_back({e, std::ldexp(fluence, 1060)});  // the same numbers times a power of two
    }
    const double expected = SpencerAttixStoppingPowerRatio(normal, rising, flat, Cutoff).value().ratio;
    EXPECT_NEAR(SpencerAttixStoppingPowerRatio(tiny, rising, flat, Cutoff).value().ratio, expected, 1e-14 * expected);
}

}  // namespace
