#pragma once
// The charts of the restricted chart window: unrestricted and restricted
// collision stopping powers above; below, the ratio to air for a compound or
// the panel that defines the two symbols for an element.

#include "ChartDescription.h"

namespace esp {

const ChartDescription& RestrictedStoppingPowerChart();
// Without a usable ratio to air the chart keeps its axes but has no curve.
ChartDescription RatioChart(bool ratioAvailable);

// Titles the restricted chart window (creating it if needed) after the shared
// table's file, redraws both surfaces, hides the markers and shows the window,
// all without processing other events.
void DrawRestrictedCharts();

}  // namespace esp
