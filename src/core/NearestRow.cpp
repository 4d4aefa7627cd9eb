#include "NearestRow.h"

namespace esp {

int NearestTableRow(const TableColumn& energy, int lastRow, double offset, float x)
{
    return NearestRow(lastRow, x, [&](int row) { return std::log(energy[row]) + offset; });
}

}  // namespace esp
