#include "Units.h"

namespace esp {

std::optional<StoppingUnit> StoppingUnitNamed(std::string_view name)
{
    if (name == "mass")
        return StoppingUnit::Mass;
    if (name == "linear")
        return StoppingUnit::Linear;
    if (name == "kev-per-um")
        return StoppingUnit::KeVPerMicron;
    return std::nullopt;
}

std::optional<RangeUnit> RangeUnitNamed(std::string_view name)
{
    if (name == "g/cm2")
        return RangeUnit::GramsPerCm2;
    if (name == "cm")
        return RangeUnit::Centimetres;
    if (name == "mm")
        return RangeUnit::Millimetres;
    return std::nullopt;
}

bool NeedsDensity(StoppingUnit unit) { return unit != StoppingUnit::Mass; }
bool NeedsDensity(RangeUnit unit) { return unit != RangeUnit::GramsPerCm2; }

double StoppingFactor(StoppingUnit unit, double density)
{
    switch (unit) {
    case StoppingUnit::Mass: return 1;
    case StoppingUnit::Linear: return density;
    // MeV/cm to keV/um: 1000 keV per MeV, 10^4 um per cm.
    case StoppingUnit::KeVPerMicron: return density * 1000 / 1e4;
    }
    return 1;
}

double RangeFactor(RangeUnit unit, double density)
{
    switch (unit) {
    case RangeUnit::GramsPerCm2: return 1;
    case RangeUnit::Centimetres: return 1 / density;
    case RangeUnit::Millimetres: return 10 / density;
    }
    return 1;
}

std::string UnitSuffix(StoppingUnit unit)
{
    switch (unit) {
    case StoppingUnit::Mass: return "MeV_cm2_per_g";
    case StoppingUnit::Linear: return "MeV_per_cm";
    case StoppingUnit::KeVPerMicron: return "keV_per_um";
    }
    return {};
}

std::string UnitSuffix(RangeUnit unit)
{
    switch (unit) {
    case RangeUnit::GramsPerCm2: return "g_per_cm2";
    case RangeUnit::Centimetres: return "cm";
    case RangeUnit::Millimetres: return "mm";
    }
    return {};
}

}  // namespace esp
