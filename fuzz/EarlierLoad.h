#pragma once
// Shared records as an earlier session left them, with a distinct value in
// every field, so a check can tell whether a failed read changed anything.
// The energies follow the grid of the restricted library (0.01 to 1000 MeV in
// 81 rows), so the air reference accepts material files on that grid.

#include "data/MaterialTable.h"

MaterialTable EarlierMaterial();
AirReference EarlierAir();

// Energy of row i (1..81) of the restricted grid.
double RestrictedGridEnergy(int i);
