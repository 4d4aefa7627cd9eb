// The readout's choice of the tabulated row nearest to the pointer.

#include "core/NearestRow.h"

#include "core/ChartMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace esp;

namespace {

int nearestAmong(const std::vector<double>& positions, float x)
{
    return NearestRow(static_cast<int>(positions.size()), x,
                      [&](int row) { return positions[static_cast<std::size_t>(row - 1)]; });
}

// Energies 0.001 to 1000 MeV, evenly spaced on the log axis: 16 rows a decade.
TableColumn logGrid(double scale)
{
    TableColumn energy;
    for (int r = 1; r <= TableRows; ++r)
        energy[r] = scale * 0.001 * std::pow(10.0, (r - 1) / 16.0);
    return energy;
}

}  // namespace

TEST(NearestRow, ChoosesTheCloserRowAndTheUpperOneWhenHalfway)
{
    const std::vector<double> positions = {1.0, 2.0, 3.0, 4.0};
    struct Case {
        float x;
        int row;
    };
    const Case cases[] = {
        {2.0f, 2},                                     // on a row
        {2.49f, 2}, {2.5f, 3},                         // halfway: the upper row
        {2.51f, 3}, {0.5f, 1},                         // left of row 1
        {1.0f, 1},  {3.99f, 4}, {4.0f, 4}, {7.0f, 4},  // right of the last row
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearestAmong(positions, c.x), c.row) << "x = " << c.x;
}

TEST(NearestRow, BracketsWithPositionsRoundedToSinglePrecision)
{
    // Row 2 lies 1e-8 right of row 1 and rounds onto it in single precision:
    // the pointer at 1 passes both rows, and the nearer of rows 2 and 3 is 2.
    const std::vector<double> positions = {1.0, 1.0 + 1e-8, 3.0};
    EXPECT_EQ(nearestAmong(positions, 1.0f), 2);
}

TEST(NearestRow, EveryTabulatedEnergySelectsItsOwnRow)
{
    const TableColumn energy = logGrid(1.0);
    for (double offset : {ChartLogOffset, RestrictedEnergyLogOffset}) {
        const int rows = offset == ChartLogOffset ? TableRows : RestrictedRows;
        for (int r = 1; r <= rows; ++r) {
            const double position = std::log(energy[r]) + offset;
            EXPECT_EQ(NearestTableRow(energy, rows, offset, static_cast<float>(position)), r) << "row " << r;
            if (r < rows) {
                const double next = std::log(energy[r + 1]) + offset;
                EXPECT_EQ(NearestTableRow(energy, rows, offset, static_cast<float>(position + 0.4 * (next - position))),
                          r);
                EXPECT_EQ(NearestTableRow(energy, rows, offset, static_cast<float>(position + 0.6 * (next - position))),
                          r + 1);
            }
        }
    }
}

TEST(NearestRow, ATableEndingBelowTheRightEdgeSelectsItsLastRow)
{
    // Last row at 500 MeV: position 13.12, left of the active area's edge.
    const TableColumn energy = logGrid(0.5);
    EXPECT_EQ(NearestTableRow(energy, TableRows, ChartLogOffset, 13.79f), TableRows);
    EXPECT_EQ(NearestTableRow(energy, RestrictedRows, RestrictedEnergyLogOffset, 11.49f), RestrictedRows);
}

TEST(NearestRow, AnEmptyTableStillGivesARowOfTheTable)
{
    const TableColumn zeros;
    const int row = NearestTableRow(zeros, TableRows, ChartLogOffset, 5.0f);
    EXPECT_GE(row, 1);
    EXPECT_LE(row, TableRows);
}
