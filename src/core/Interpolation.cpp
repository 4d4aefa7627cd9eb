#include "Interpolation.h"

#include "FileChecks.h"

#include <cmath>
#include <limits>

namespace esp {

template <int Last>
std::optional<int> FindBracket(const FixedArray<double, 0, Last>& energy, int lastRow, double E)
{
    // The first row whose energy is not below E, by halving rows 1..lastRow
    // (their energies ascend: the loaders refuse a table whose do not);
    // lastRow + 1 when every energy is below E.
    int low = 1, high = lastRow + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (energy[middle] < E)
            low = middle + 1;
        else
            high = middle;
    }
    if (low > lastRow)
        return std::nullopt;
    return low == 1 ? 2 : low;
}

template <int Last>
std::optional<int> FindBracketInRange(const FixedArray<double, 0, Last>& energy, int lastRow, double E, double lowest,
                                      double highest)
{
    if (!(E >= lowest && E <= highest))
        return std::nullopt;
    return FindBracket(energy, lastRow, E);
}

template std::optional<int> FindBracket(const TableColumn&, int, double);
template std::optional<int> FindBracket(const RestrictedColumn&, int, double);
template std::optional<int> FindBracketInRange(const TableColumn&, int, double, double, double);
template std::optional<int> FindBracketInRange(const RestrictedColumn&, int, double, double, double);

LogBracket MakeLogBracket(double x0, double x1, double x, double lx0, double lx1)
{
    LogBracket bracket;
    bracket.valid = x0 > 0 && x1 > 0 && x > 0 && x0 != x1;
    if (bracket.valid) {
        bracket.lx0 = lx0;
        bracket.lx1 = lx1;
        bracket.lx = std::log(x);
    }
    return bracket;
}

LogBracket MakeLogBracket(double x0, double x1, double x)
{
    if (!(x0 > 0 && x1 > 0))
        return {};
    return MakeLogBracket(x0, x1, x, std::log(x0), std::log(x1));
}

std::optional<double> InterpolateLogLog(const LogBracket& bracket, double y0, double y1)
{
    if (!(y0 > 0 && y1 > 0))
        return std::nullopt;
    return InterpolateLogLog(bracket, y0, y1, std::log(y0), std::log(y1));
}

std::optional<double> InterpolateLogLog(const LogBracket& bracket, double y0, double y1, double ly0, double ly1)
{
    if (!(bracket.valid && y0 > 0 && y1 > 0))
        return std::nullopt;
    const double a = ly0;
    const double b = ly1;
    const double d = (b - a) * (bracket.lx1 - bracket.lx);
    const double q = d / (bracket.lx1 - bracket.lx0);
    const double value = std::exp(b - q);
    // Between two rows the value stays within theirs; far outside them, where
    // the line is extrapolated, it may leave what the scientific patterns can
    // show, or the range of doubles itself.
    if (!std::isfinite(value) || !FitsScientificPatterns(value))
        return std::nullopt;
    return value;
}

std::optional<double> InterpolateLogLog(double x0, double y0, double x1, double y1, double x)
{
    return InterpolateLogLog(MakeLogBracket(x0, x1, x), y0, y1);
}

std::optional<double> InvertLogLog(double x0, double y0, double x1, double y1, double y)
{
    if (!(x0 > 0 && x1 > 0 && y0 > 0 && y1 > 0 && y > 0) || y0 == y1)
        return std::nullopt;
    if (y == y1)
        return x1;  // exactly, where exp(ln x1) might miss it by a unit in the last place
    const double a = std::log(y0);
    const double b = std::log(y1);
    const double lx0 = std::log(x0);
    const double lx1 = std::log(x1);
    const double x = std::exp(lx1 - (b - std::log(y)) * (lx1 - lx0) / (b - a));
    if (!std::isfinite(x) || x < std::numeric_limits<double>::min())
        return std::nullopt;
    return x;
}

std::optional<double> InterpolateSemiLog(const LogBracket& bracket, double y0, double y1)
{
    if (!bracket.valid)
        return std::nullopt;
    const double value = y0 + (bracket.lx - bracket.lx0) * (y1 - y0) / (bracket.lx1 - bracket.lx0);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> InterpolateSemiLog(double x0, double y0, double x1, double y1, double x)
{
    return InterpolateSemiLog(MakeLogBracket(x0, x1, x), y0, y1);
}

}  // namespace esp
