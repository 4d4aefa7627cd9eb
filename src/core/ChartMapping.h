#pragma once
// Chart units: natural logarithms shifted by whole decades, so that the lowest
// labelled decade of an axis lies at 0. Curves add the decades exactly
// (k * ln 10 in double precision); marker lines add the rounded decimals below
// and are stored in single precision. The two differ by less than 0.002 units.

#include <cmath>
#include <optional>

namespace esp {

inline const double Decade = std::log(10.0);  // one decade in chart units

// Marker offsets: energy and stopping power on the unrestricted charts, csda
// range, energy and stopping power on the restricted charts.
constexpr double ChartLogOffset = 6.909;
constexpr double RangeLogOffset = 9.212;
constexpr double RestrictedEnergyLogOffset = 4.606;
constexpr double RestrictedStpLogOffset = 2.303;

// ln value + decades * ln 10, or empty when the value has no logarithm.
std::optional<double> CurveCoordinate(double value, int decades);

// A value on a linear axis: the value itself, or empty when it is not finite.
std::optional<double> LinearCoordinate(double value);

// single(ln value + offset), or empty when the value has no logarithm.
std::optional<float> MarkerCoordinate(double value, double offset);

// A value on a linear axis as a marker stores it.
std::optional<float> LinearMarkerCoordinate(double value);

// The part of a chart where the cursor readout acts: strictly inside
// 0 < x < right and 0 < y < top, compared in single precision.
struct ActiveArea {
    float right;
    float top;

    bool contains(float x, float y) const { return x > 0 && x < right && y > 0 && y < top; }
};

inline constexpr ActiveArea UnrestrictedActiveArea{13.8f, 13.8f};
inline constexpr ActiveArea RestrictedActiveArea{11.5f, 6.9f};

}  // namespace esp
