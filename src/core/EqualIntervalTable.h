#pragma once
// A table at equal energy steps: up to MaxIntervals + 1 rows of two values
// interpolated in the loaded material. The energies are not stored; row r lies
// at EqualIntervalEnergy(S, D, r).

#include "FixedArray.h"
#include "Interpolation.h"
#include "MaterialTable.h"

#include <algorithm>
#include <optional>

namespace esp {

constexpr int MaxIntervals = 5000;

struct EqualIntervalTable {
    using Row = FixedArray<double, 1, 2>;  // value columns 1 and 2
    FixedArray<Row, 0, MaxIntervals> Rows;
};

// The energy of row r in MeV, from the start S and the interval D in keV.
inline double EqualIntervalEnergy(double S, double D, int r) { return 0.001 * (S + D * r); }

// Fills rows 0..n (n <= MaxIntervals): column 1 from columnA, column 2 from
// columnB, each by the log-log interpolation of the energy lookups on the
// bracket of the row's energy. Unlike a lookup there are no energy limits, so
// energies below row 1 extrapolate along rows 1 and 2. The bracket search
// covers the rows both columns have. Returns the first row whose values do not
// exist (its energy lies above the last row or is not positive, or a bracketing
// value is not positive), or nothing when every row was filled.
template <int LastA, int LastB>
std::optional<int> BuildEqualIntervalTable(EqualIntervalTable& out, const TableColumn& energy, double S, double D,
                                           int n, const FixedArray<double, 0, LastA>& columnA,
                                           const FixedArray<double, 0, LastB>& columnB)
{
    constexpr int lastRow = std::min({LastA, LastB, TableRows});
    for (int r = 0; r <= n; ++r) {
        const double E = EqualIntervalEnergy(S, D, r);
        const std::optional<int> k = FindBracket(energy, lastRow, E);
        if (!k)
            return r;
        const std::optional<double> a = InterpolateColumn(energy, columnA, *k, E);
        const std::optional<double> b = InterpolateColumn(energy, columnB, *k, E);
        if (!a || !b)
            return r;
        out.Rows[r][1] = *a;
        out.Rows[r][2] = *b;
    }
    return std::nullopt;
}

}  // namespace esp
