// The computed library against published tables: ESTAR at every row from
// 10 keV to 1 GeV, and ICRU 90 for air below 10 keV. Only the materials
// checked are computed.
#include "MaterialTables.h"
#include "ReferenceTables.h"
#include "TestCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace reference {
// Names the material in test output instead of dumping bytes.
void PrintTo(const Table& table, std::ostream* os) { *os << table.material; }
}  // namespace reference

namespace {

using libgen::ComputeMaterialTables;
using libgen::UnrestrictedRow;

// Tolerances in percent.
constexpr double CollisionTolerance = 0.1;
constexpr double TotalTolerance = 0.1;
constexpr double RadiativeTolerance = 0.3;
constexpr double CsdaRangeTolerance = 0.2;
constexpr double YieldTolerance = 0.5;
constexpr double YieldToleranceBelow15keV = 1.0;  // at 10 and 12.5 keV
constexpr double DeltaTolerance = 1.0;
constexpr double DeltaAbsoluteTolerance = 0.005;  // where delta < 0.5

double PercentOff(double computed, double published) { return 100.0 * (computed / published - 1.0); }

const UnrestrictedRow* RowAt(const libgen::MaterialTables& tables, double energy)
{
    for (const UnrestrictedRow& row : tables.unrestricted)
        if (std::abs(row.energy / energy - 1.0) < 1e-9)
            return &row;
    return nullptr;
}

// Largest deviation seen per column, printed as the accuracy summary.
struct Worst {
    double collision = 0, radiative = 0, total = 0, range = 0, yield = 0, delta = 0;
    void Note(double& slot, double value) { slot = std::max(slot, std::abs(value)); }
};

class EstarAccuracy : public ::testing::TestWithParam<reference::Table> {};

TEST_P(EstarAccuracy, EveryRowWithinTolerance)
{
    const reference::Table& ref = GetParam();
    const auto tables = ComputeMaterialTables(TestCatalogue(), LibraryMaterial(ref.material));
    Worst worst;
    for (const reference::Row& r : ref.rows) {
        SCOPED_TRACE(std::string(ref.material) + " at " + std::to_string(r.energy) + " MeV");
        const UnrestrictedRow* row = RowAt(tables, r.energy);
        ASSERT_NE(row, nullptr) << "no library row at this energy";
        const double collision = PercentOff(row->collision, r.collision);
        const double radiative = PercentOff(row->radiative, r.radiative);
        const double total = PercentOff(row->total, r.total);
        const double range = PercentOff(row->csdaRange, r.csdaRange);
        const double yield = PercentOff(row->radiationYield, r.radiationYield);
        EXPECT_LE(std::abs(collision), CollisionTolerance) << "collision";
        EXPECT_LE(std::abs(radiative), RadiativeTolerance) << "radiative";
        EXPECT_LE(std::abs(total), TotalTolerance) << "total";
        EXPECT_LE(std::abs(range), CsdaRangeTolerance) << "csda range";
        EXPECT_LE(std::abs(yield), r.energy < 0.015 ? YieldToleranceBelow15keV : YieldTolerance) << "radiation yield";
        if (r.delta < 0.5) {
            EXPECT_NEAR(row->delta, r.delta, DeltaAbsoluteTolerance) << "delta";
            worst.Note(worst.delta, (row->delta - r.delta) / DeltaAbsoluteTolerance * DeltaTolerance);
        } else {
            EXPECT_LE(std::abs(PercentOff(row->delta, r.delta)), DeltaTolerance) << "delta";
            worst.Note(worst.delta, PercentOff(row->delta, r.delta));
        }
        worst.Note(worst.collision, collision);
        worst.Note(worst.radiative, radiative);
        worst.Note(worst.total, total);
        worst.Note(worst.range, range);
        worst.Note(worst.yield, yield);
    }
    // The summary the tool's README quotes (delta in percent of its tolerance
    // where the absolute tolerance applies).
    std::printf("%-9s max |deviation| %%: collision %.3f  radiative %.3f  total %.3f  csda %.3f  yield %.3f  "
                "delta %.3f\n",
                std::string(ref.material).c_str(), worst.collision, worst.radiative, worst.total, worst.range,
                worst.yield, worst.delta);
}

INSTANTIATE_TEST_SUITE_P(Library, EstarAccuracy, ::testing::ValuesIn(reference::EstarTables),
                         [](const auto& info) { return std::string(info.param.material); });

TEST(Icru90Accuracy, AirBelow10keV)
{
    const auto tables = ComputeMaterialTables(TestCatalogue(), LibraryMaterial("Air"));
    for (const reference::Row& r : reference::Icru90AirBelow10keV) {
        SCOPED_TRACE("air at " + std::to_string(r.energy) + " MeV");
        const UnrestrictedRow* row = RowAt(tables, r.energy);
        ASSERT_NE(row, nullptr);
        EXPECT_LE(std::abs(PercentOff(row->collision, r.collision)), 0.2);
        // Not a requirement of its own, but it shows that the bremsstrahlung
        // extension below the tabulated energies follows the right energy
        // dependence (a constant extension misses by over 20 % at 1 keV).
        EXPECT_LE(std::abs(PercentOff(row->radiative, r.radiative)), 1.0);
    }
}

}  // namespace
