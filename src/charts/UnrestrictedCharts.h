#pragma once
// The charts of the unrestricted chart window: mass stopping powers above,
// csda range below, both against energy on log-log axes.

#include "ChartDescription.h"

namespace esp {

const ChartDescription& StoppingPowerChart();
const ChartDescription& CsdaRangeChart();

// Titles the unrestricted chart window (creating it if needed) after the
// shared table, redraws both charts with the pending events processed once in
// between, hides the markers and shows the window.
void DrawUnrestrictedCharts();

}  // namespace esp
