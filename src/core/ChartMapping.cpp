#include "ChartMapping.h"

namespace esp {

std::optional<double> CurveCoordinate(double value, int decades)
{
    if (!(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return std::log(value) + decades * Decade;
}

std::optional<double> LinearCoordinate(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> MarkerCoordinate(double value, double offset)
{
    if (!(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return static_cast<float>(std::log(value) + offset);
}

std::optional<float> LinearMarkerCoordinate(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace esp
