#pragma once
// Checks that a table read from a file is one the lookups and charts can use.

#include "DataFileReader.h"
#include "FixedArray.h"

namespace esp {

// Throws DataFileError unless energies 1..rows are positive and strictly
// ascending: the bracket search and the logarithms rely on both.
template <int Last>
void RequireAscendingEnergies(const FixedArray<double, 0, Last>& energy, int rows)
{
    for (int r = 1; r <= rows; ++r) {
        if (!(energy[r] > 0))
            throw DataFileError("the energy of row " + std::to_string(r) + " is not positive", 0);
        if (r > 1 && !(energy[r] > energy[r - 1]))
            throw DataFileError("the energies are not in ascending order at row " + std::to_string(r), 0);
    }
}

}  // namespace esp
