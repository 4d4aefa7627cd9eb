#pragma once
// The legend of a comparison: the curves of the open library are drawn solid,
// those of the library compared with it dashed in the same colours; a small
// box names the data set of each line style.

#include "core/Comparison.h"

namespace esp {

class ChartSurface;

// Two entries, a solid sample line with A's name and a dashed one with B's,
// in a box fitted to the names, its lower right corner at (right, bottom) in
// chart units; the box erases what lies under it.
void DrawDataSetLegend(ChartSurface& surface, float right, float bottom, const ComparisonNames& names, double size);

}  // namespace esp
