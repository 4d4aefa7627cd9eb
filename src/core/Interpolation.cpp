#include "Interpolation.h"

#include "FileChecks.h"

#include <cmath>

namespace esp {

std::optional<int> FindBracket(const TableColumn& energy, int lastRow, double E)
{
    int i = 1;
    while (energy[i] < E) {
        if (i == lastRow)
            return std::nullopt;
        ++i;
    }
    return i == 1 ? 2 : i;
}

std::optional<int> FindBracketInRange(const TableColumn& energy, int lastRow, double E, double lowest, double highest)
{
    if (!(E >= lowest && E <= highest))
        return std::nullopt;
    return FindBracket(energy, lastRow, E);
}

std::optional<double> InterpolateLogLog(double x0, double y0, double x1, double y1, double x)
{
    if (!(x0 > 0 && x1 > 0 && y0 > 0 && y1 > 0 && x > 0) || x0 == x1)
        return std::nullopt;
    const double a = std::log(y0);
    const double b = std::log(y1);
    const double lx0 = std::log(x0);
    const double lx1 = std::log(x1);
    const double d = (b - a) * (lx1 - std::log(x));
    const double q = d / (lx1 - lx0);
    const double value = std::exp(b - q);
    // Between two rows the value stays within theirs; far outside them, where
    // the line is extrapolated, it may leave what the scientific patterns can
    // show, or the range of doubles itself.
    if (!std::isfinite(value) || !FitsScientificPatterns(value))
        return std::nullopt;
    return value;
}

std::optional<double> InterpolateSemiLog(double x0, double y0, double x1, double y1, double x)
{
    if (!(x0 > 0 && x1 > 0 && x > 0) || x0 == x1)
        return std::nullopt;
    const double lx0 = std::log(x0);
    const double value = y0 + (std::log(x) - lx0) * (y1 - y0) / (std::log(x1) - lx0);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace esp
