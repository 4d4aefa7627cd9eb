#pragma once
// The bracket search and the log-log interpolation shared by the energy
// lookups and the equal-interval tables.

#include "FileChecks.h"
#include "TableColumns.h"

#include <cmath>
#include <limits>
#include <optional>

namespace esp {

// The upper row i of the bracket of E among rows 1..lastRow: the first row
// whose energy is not below E, moved up to 2 when that is row 1. Empty when E
// lies above the last row, where the table has nothing to bracket it. The
// energies must ascend strictly, as the loaders require: the search halves
// the rows. Defined for the unrestricted and the restricted columns.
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

// The same with the logarithms given (lx0 = ln x0 and so on), as a lookup of
// many energies takes them from a table's logarithms taken once, and the
// value as a number, NaN where InterpolateLogLog gives none: the same
// arithmetic on the same numbers, so the same values to the last bit. Inline,
// for the lookups of millions of energies.
inline LogBracket MakeLogBracket(double x0, double x1, double x, double lx0, double lx1, double lx)
{
    LogBracket bracket;
    bracket.valid = x0 > 0 && x1 > 0 && x > 0 && x0 != x1;
    if (bracket.valid) {
        bracket.lx0 = lx0;
        bracket.lx1 = lx1;
        bracket.lx = lx;
    }
    return bracket;
}

inline double LogLogValue(const LogBracket& bracket, double y0, double y1, double ly0, double ly1)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(bracket.valid && y0 > 0 && y1 > 0))
        return none;
    const double d = (ly1 - ly0) * (bracket.lx1 - bracket.lx);
    const double q = d / (bracket.lx1 - bracket.lx0);
    const double value = std::exp(ly1 - q);
    // Between two rows the value stays within theirs; far outside them, where
    // the line is extrapolated, it may leave what the scientific patterns can
    // show, or the range of doubles itself.
    if (!std::isfinite(value) || !FitsScientificPatterns(value))
        return none;
    return value;
}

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
// The same as a number, NaN where it gives none.
inline double SemiLogValue(const LogBracket& bracket, double y0, double y1)
{
    if (!bracket.valid)
        return std::numeric_limits<double>::quiet_NaN();
    const double value = y0 + (bracket.lx - bracket.lx0) * (y1 - y0) / (bracket.lx1 - bracket.lx0);
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace esp
