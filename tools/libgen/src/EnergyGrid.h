// The kinetic energies (MeV) at which the library tabulates every material.
#pragma once

#include <vector>

namespace libgen {

inline constexpr int UnrestrictedRows = 97;  // 1 keV to 1000 MeV
inline constexpr int ShortRows = 16;         // the rows below 10 keV, printed without range and yield
inline constexpr int RestrictedRows = 81;    // 10 keV to 1000 MeV

std::vector<double> UnrestrictedEnergies();
std::vector<double> RestrictedEnergies();

}  // namespace libgen
