#include "BracketGuide.h"

#include "TableColumns.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace esp {

template <int Last>
BracketGuide<Last>::BracketGuide(const FixedArray<double, 0, Last>& energy, int lastRow) : lastRow_(lastRow)
{
    if (lastRow < 2 || lastRow > Last)
        throw std::out_of_range("a bracket guide over rows 1.." + std::to_string(lastRow));
    lnFirst_ = std::log(energy[1]);
    cellsPerLog_ = Cells / (std::log(energy[lastRow]) - lnFirst_);
    int row = 1;
    for (int cell = 0; cell < Cells; ++cell) {
        // Rounding in the edge only costs a step in find(), never its answer.
        const double edge = std::exp(lnFirst_ + cell / cellsPerLog_);
        while (row < lastRow && energy[row] < edge)
            ++row;
        startRow_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(row);
    }
}

template class BracketGuide<TableRows>;
template class BracketGuide<RestrictedRows>;

}  // namespace esp
