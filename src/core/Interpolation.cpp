#include "Interpolation.h"

#include "FileChecks.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace esp {

template <int Last>
std::optional<int> FindBracket(const FixedArray<double, 0, Last>& energy, int lastRow, double E)
{
    // A binary search without branches on the comparisons, which random
    // energies would mispredict: the energies of a loaded table ascend
    // strictly (RequireAscendingEnergies), so the rows below E come first.
    if (lastRow < 1 || lastRow > Last)
        throw std::out_of_range("a bracket search over rows 1.." + std::to_string(lastRow));
    const double* rows = &energy[1];  // rows[0] is row 1
    const double* base = rows;
    for (int length = lastRow; length > 1;) {
        const int half = length / 2;
        base = base[half] < E ? base + half : base;
        length -= half;
    }
    const int firstNotBelow = static_cast<int>(base - rows) + (*base < E ? 1 : 0) + 1;
    if (firstNotBelow > lastRow)
        return std::nullopt;
    return firstNotBelow == 1 ? 2 : firstNotBelow;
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

LogBracket MakeLogBracket(double x0, double x1, double x)
{
    if (!(x0 > 0 && x1 > 0 && x > 0))
        return {};
    return MakeLogBracket(x0, x1, x, std::log(x0), std::log(x1), std::log(x));
}

std::optional<double> InterpolateLogLog(const LogBracket& bracket, double y0, double y1)
{
    if (!(bracket.valid && y0 > 0 && y1 > 0))
        return std::nullopt;
    const double value = LogLogValue(bracket, y0, y1, std::log(y0), std::log(y1));
    if (std::isnan(value))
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
    const double value = SemiLogValue(bracket, y0, y1);
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<double> InterpolateSemiLog(double x0, double y0, double x1, double y1, double x)
{
    return InterpolateSemiLog(MakeLogBracket(x0, x1, x), y0, y1);
}

}  // namespace esp
