#pragma once
// What a chart with a fixed value range cannot draw of a curve, in words: the
// runs of rows whose values lie below the range's low end or above its high
// end, each with the energies where the curve leaves and re-enters the range,
// as "ratio below 0.70 above 290 MeV". The chart clips the curve at its frame
// (PlotClipping.h) and shows this note, so that no part of a curve is hidden
// without a word.

#include <string>
#include <vector>

namespace esp {

// The value range a chart draws, and how its ends are written.
struct DrawnRange {
    double low;
    double high;
    int decimals;  // of the ends and the values the note quotes: 2 for "0.70"
};

// One phrase per run outside the range, in the order of the rows, joined by
// "; "; empty when every value lies inside. `energies` (MeV, rising) and
// `values` are the curve's rows; a value that is not finite has no point and
// ends a run. A run's ends are the energies where the chart's straight line
// between a row inside and a row outside (linear in the value, logarithmic in
// the energy) crosses the range's end, with two significant digits:
//   "ratio below 0.70 above 290 MeV"      (a run to the last row)
//   "ratio above 1.20 below 0.05 MeV"     (a run from the first row)
//   "ratio below 0.70 from 2 to 30 MeV"   (a run between)
//   "ratio below 0.70 at every energy (0.53 to 0.63)"
std::string OffScaleNote(const std::vector<double>& energies, const std::vector<double>& values,
                         const DrawnRange& range, const std::string& quantity);

}  // namespace esp
