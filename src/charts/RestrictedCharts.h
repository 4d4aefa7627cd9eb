#pragma once
// The charts of the restricted chart window: unrestricted and restricted
// collision stopping powers above; below, the ratio to air for a compound or
// the panel that defines the two symbols for an element.

#include "ChartDescription.h"

#include "core/RestrictedTable.h"

#include <optional>

namespace esp {

const ChartDescription& RestrictedStoppingPowerChart();
const ChartDescription& RatioChart();

// A table's curves on each chart: unrestricted and restricted collision
// stopping power; the ratio to air, none when it was not formed (the chart
// then keeps its axes but has no curve).
std::vector<ChartSeries> RestrictedStoppingPowerSeries(const RestrictedTable& table, Qt::PenStyle pen = Qt::SolidLine);
std::vector<ChartSeries> RatioSeries(const RestrictedTable& table, Qt::PenStyle pen = Qt::SolidLine);

// The same material from a second library, drawn over a table: its ratio to
// air only when both libraries' air references share the cut-off.
struct RestrictedComparison {
    RestrictedTable table;
    bool ratiosComparable = false;
};

// Hands the table to the restricted chart window (creating it if needed),
// titles the window after the table's file, redraws both surfaces, hides the
// markers and shows the window, all without processing other events. The
// ratio chart keeps its range, 0.70 to 1.20: a curve is cut off at its frame,
// and a note in the chart says what lies below or above it. With a
// comparison its curves are drawn dashed over the table's, and a legend
// naming the data set of either line style stands in place of the note of
// the stopping-power chart.
void DrawRestrictedCharts(const RestrictedTable& table,
                          const std::optional<RestrictedComparison>& compared = std::nullopt);

}  // namespace esp
