#pragma once
// The bracket search of a lookup of many energies in one table, with ln E at
// hand. A table's energies are spread nearly evenly in ln E, so the cell of
// ln E in an even division of the table's span names a row at or next to the
// bracket, and a step or two from there finds it: a fraction of the halving
// search's dependent loads, and the same row (Interpolation.h, FindBracket),
// whatever the cell names, since the steps compare the energies themselves.

#include "FixedArray.h"

#include <array>
#include <cstdint>
#include <optional>

namespace esp {

template <int Last>
class BracketGuide {
    static_assert(Last < 256, "rows are kept as bytes");

public:
    BracketGuide() = default;
    // Rows 1..lastRow of `energy`, positive and strictly ascending as the
    // loaders require.
    BracketGuide(const FixedArray<double, 0, Last>& energy, int lastRow);

    // FindBracket(energy, lastRow, E) for the `energy` the guide was made
    // from, with lnE = ln E.
    std::optional<int> find(const FixedArray<double, 0, Last>& energy, double E, double lnE) const
    {
        const double cell = (lnE - lnFirst_) * cellsPerLog_;
        int row = 1;
        if (cell >= Cells)
            row = lastRow_;
        else if (cell >= 0)
            row = startRow_[static_cast<std::size_t>(cell)];
        // The first row whose energy is not below E.
        while (row > 1 && energy[row - 1] >= E)
            --row;
        while (row <= lastRow_ && energy[row] < E)
            ++row;
        if (row > lastRow_)
            return std::nullopt;
        return row == 1 ? 2 : row;
    }

private:
    static constexpr int Cells = 1024;
    double lnFirst_ = 0, cellsPerLog_ = 0;
    int lastRow_ = 1;
    std::array<std::uint8_t, Cells> startRow_{};  // the first row at or above each cell's lower edge
};

}  // namespace esp
