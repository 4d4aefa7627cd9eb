#pragma once
// The bracket search and the log-log interpolation shared by the energy
// lookups and the equal-interval tables.

#include "TableColumns.h"

#include <optional>

namespace esp {

// The upper row i of the bracket of E among rows 1..lastRow, whose energies
// ascend: the first row whose energy is not below E, moved up to 2 when that
// is row 1. Empty when E lies above the last row, where the table has nothing
// to bracket it. Defined for the unrestricted and the restricted columns.
template <int Last>
std::optional<int> FindBracket(const FixedArray<double, 0, Last>& energy, int lastRow, double E);

// The bracket of E when E lies within [lowest, highest] and within the table;
// empty otherwise. Both limits are accepted, compared on the full value.
template <int Last>
std::optional<int> FindBracketInRange(const FixedArray<double, 0, Last>& energy, int lastRow, double E, double lowest,
                                      double highest);

// Straight line through (ln x0, ln y0) and (ln x1, ln y1), evaluated at ln x,
// formed from the upper point as exp(b - (b - a)(x1 - x)/(x1 - x0)). Empty
// when a logarithm would not exist, the two energies coincide, or the value
// lies beyond what the scientific patterns can show (FileChecks.h).
std::optional<double> InterpolateLogLog(double x0, double y0, double x1, double y1, double x);

// The logarithms of a bracket's two energies and of the energy sought, taken
// once for every column interpolated at that energy; the interpolations on it
// do the same arithmetic as those on the five numbers, so they give the same
// values to the last bit.
struct LogBracket {
    double lx0 = 0, lx1 = 0, lx = 0;
    bool valid = false;  // x0, x1 and x positive, x0 and x1 apart
};
LogBracket MakeLogBracket(double x0, double x1, double x);
std::optional<double> InterpolateLogLog(const LogBracket& bracket, double y0, double y1);

// The same with the logarithms of the two energies, or of the two values,
// taken before (once for a whole table): the same arithmetic on the same
// numbers, so the same values to the last bit.
LogBracket MakeLogBracket(double x0, double x1, double x, double lx0, double lx1);
std::optional<double> InterpolateLogLog(const LogBracket& bracket, double y0, double y1, double ly0, double ly1);

// The same on rows i - 1 and i of a column.
template <int LastE, int Last>
std::optional<double> InterpolateColumn(const FixedArray<double, 0, LastE>& energy,
                                        const FixedArray<double, 0, Last>& column, int i, double E)
{
    return InterpolateLogLog(energy[i - 1], column[i - 1], energy[i], column[i], E);
}

// The inverse of InterpolateLogLog: the x at which the straight line through
// (ln x0, ln y0) and (ln x1, ln y1) takes the value y, formed from the upper
// point as exp(lx1 - (b - ln y)(lx1 - lx0)/(b - a)); x1 itself for y1. Empty when a logarithm
// would not exist, the two values coincide, or x lies beyond the range of
// normal doubles.
std::optional<double> InvertLogLog(double x0, double y0, double x1, double y1, double y);

// Linear in the value, logarithmic in the energy, from the lower point.
std::optional<double> InterpolateSemiLog(double x0, double y0, double x1, double y1, double x);
std::optional<double> InterpolateSemiLog(const LogBracket& bracket, double y0, double y1);

}  // namespace esp
