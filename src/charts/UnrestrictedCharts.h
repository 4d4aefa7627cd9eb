#pragma once
// The charts of the unrestricted chart window: mass stopping powers above,
// csda range below, both against energy on log-log axes.

#include "ChartDescription.h"

#include "core/UnrestrictedTable.h"

#include <optional>

namespace esp {

const ChartDescription& StoppingPowerChart();
const ChartDescription& CsdaRangeChart();

// A table's curves on each chart: collision, radiative and total stopping
// power; the csda range.
std::vector<ChartSeries> StoppingPowerSeries(const UnrestrictedTable& table, Qt::PenStyle pen = Qt::SolidLine);
std::vector<ChartSeries> CsdaRangeSeries(const UnrestrictedTable& table, Qt::PenStyle pen = Qt::SolidLine);

// Hands the table to the unrestricted chart window (creating it if needed),
// titles the window after it, redraws both charts with the pending events
// processed once in between, hides the markers and shows the window. With a
// compared table (the same material from a second library) its curves are
// drawn dashed over the table's on both charts, and a legend on each names
// the data set of either line style in place of the range chart's note.
void DrawUnrestrictedCharts(const UnrestrictedTable& table,
                            const std::optional<UnrestrictedTable>& compared = std::nullopt);

}  // namespace esp
