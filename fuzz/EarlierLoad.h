#pragma once
// Shared records as an earlier session left them, with a distinct value in
// every field, so a check can tell whether a failed read changed anything,
// and usable tables, so the commands that read them can run.

#include "core/MaterialTable.h"

namespace esp {

// The earlier material's energies lie on the library's grid moved up by this
// factor, so no value of a library file equals one of them.
inline constexpr double EarlierGridShift = 1.0001;

// After an unrestricted load: 97 rows from 0.0010001 to 1000.1 MeV.
MaterialTable EarlierMaterial();

// The same after a restricted load: rows 1..81 on the restricted grid.
MaterialTable EarlierRestrictedMaterial();

// The air reference on the restricted grid (0.01 to 1000 MeV in 81 rows), so
// material files on that grid have a ratio to air.
AirReference EarlierAir();

// Energy of row i (1..81) of the restricted grid and of row r (1..97) of the
// unrestricted grid, which adds 16 rows from 0.001 MeV below it.
double RestrictedGridEnergy(int i);
double UnrestrictedGridEnergy(int r);

}  // namespace esp
