#pragma once
// The units a query gives stopping powers and ranges in, named as esp's
// options and the Python module's arguments name them. The library holds mass
// stopping powers (MeV cm2/g) and csda ranges in g/cm2; the other units need
// the material's density (g/cm3) from its file. Every column name esp writes
// carries its unit, so that a script cannot misread it.

#include <optional>
#include <string>
#include <string_view>

namespace esp {

enum class StoppingUnit {
    Mass,          // --units mass: MeV cm2/g
    Linear,        // --units linear: MeV/cm, the mass value times the density
    KeVPerMicron,  // --units kev-per-um: keV/um, a tenth of the MeV/cm value
};

enum class RangeUnit {
    GramsPerCm2,  // --range-unit g/cm2
    Centimetres,  // --range-unit cm: divided by the density
    Millimetres,  // --range-unit mm
};

std::optional<StoppingUnit> StoppingUnitNamed(std::string_view name);
std::optional<RangeUnit> RangeUnitNamed(std::string_view name);

// Whether the unit needs the density.
bool NeedsDensity(StoppingUnit unit);
bool NeedsDensity(RangeUnit unit);

// What a mass stopping power (MeV cm2/g) is multiplied by to give the unit.
double StoppingFactor(StoppingUnit unit, double density);
// What a csda range in g/cm2 is multiplied by to give the unit.
double RangeFactor(RangeUnit unit, double density);

// Column-name endings: "MeV_cm2_per_g", "MeV_per_cm", "keV_per_um";
// "g_per_cm2", "cm", "mm".
std::string UnitSuffix(StoppingUnit unit);
std::string UnitSuffix(RangeUnit unit);

}  // namespace esp
