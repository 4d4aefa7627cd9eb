#include "core/Units.h"

#include <gtest/gtest.h>

using namespace esp;

// Each name a user may give, the unit it stands for, and what a mass stopping
// power (MeV cm2/g) or a range in g/cm2 of a material of density 2 g/cm3 is
// multiplied by: MeV/cm is the mass value times the density, keV/um a tenth
// of that; cm divides by the density, mm is ten times cm.
TEST(Units, NamesAndFactors)
{
    const struct {
        const char* name;
        StoppingUnit unit;
        double factor;
    } stopping[] = {{"mass", StoppingUnit::Mass, 1},
                    {"linear", StoppingUnit::Linear, 2},
                    {"kev-per-um", StoppingUnit::KeVPerMicron, 0.2}};
    for (const auto& c : stopping) {
        EXPECT_EQ(StoppingUnitNamed(c.name), c.unit) << c.name;
        EXPECT_DOUBLE_EQ(StoppingFactor(c.unit, 2), c.factor) << c.name;
        EXPECT_EQ(NeedsDensity(c.unit), c.unit != StoppingUnit::Mass) << c.name;
    }
    const struct {
        const char* name;
        RangeUnit unit;
        double factor;
    } ranges[] = {
        {"g/cm2", RangeUnit::GramsPerCm2, 1}, {"cm", RangeUnit::Centimetres, 0.5}, {"mm", RangeUnit::Millimetres, 5}};
    for (const auto& c : ranges) {
        EXPECT_EQ(RangeUnitNamed(c.name), c.unit) << c.name;
        EXPECT_DOUBLE_EQ(RangeFactor(c.unit, 2), c.factor) << c.name;
        EXPECT_EQ(NeedsDensity(c.unit), c.unit != RangeUnit::GramsPerCm2) << c.name;
    }
    for (const char* unknown : {"", "Mass", "keV/um", "m", "g/cm3"}) {
        EXPECT_FALSE(StoppingUnitNamed(unknown).has_value()) << unknown;
        EXPECT_FALSE(RangeUnitNamed(unknown).has_value()) << unknown;
    }
}
