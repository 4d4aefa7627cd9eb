#include "core/MaterialQuery.h"

#include "support/FixtureLibrary.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace esp;

namespace {

// The columns of a query of `count` energies, with the restricted ones when asked.
struct OwnedColumns {
    std::vector<double> values[7];
    QueryColumns columns;

    OwnedColumns(std::size_t count, bool restricted)
    {
        for (std::vector<double>& column : values)
            column.assign(count, -1);
        columns = {values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
        if (!restricted)
            columns.restricted = columns.ratioToAir = {};
    }
};

// The same bits, or no data on both sides (an empty value, a NaN).
bool sameValue(const std::optional<double>& single, double batch)
{
    return single ? std::bit_cast<std::uint64_t>(*single) == std::bit_cast<std::uint64_t>(batch) : std::isnan(batch);
}

class MaterialQueryTest : public FixtureLibrary {
protected:
    void SetUp() override
    {
        FixtureLibrary::SetUp();
        const Result<LoadedMaterial> loaded = LoadMaterial(Library::Open({}), "Testium");
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        material = loaded.value();
        ASSERT_TRUE(material.restricted.has_value());
    }

    LoadedMaterial material;
};

}  // namespace

// Every value of the batch is the single query's, to the last bit: across the
// whole table, below the restricted table's first energy (no restricted
// value), at the tabulated energies, and where range and yield have no data.
TEST_F(MaterialQueryTest, ManyEnergiesGiveWhatEachGivesAlone)
{
    std::vector<double> energies;
    for (int k = 0; k <= 3000; ++k)
        energies.push_back(std::pow(10.0, -3.0 + 6.0 * k / 3000));
    for (int r = 1; r <= TableRows; ++r)
        energies.push_back(material.unrestricted.Energy[r]);
    OwnedColumns out(energies.size(), true);
    ASSERT_FALSE(QueryEnergies(material, energies, out.columns).has_value());

    int ratios = 0;
    for (std::size_t k = 0; k < energies.size(); ++k) {
        const QueryRow row = QueryEnergy(material, energies[k]).value();
        const QueryColumns& c = out.columns;
        EXPECT_TRUE(sameValue(row.collision, c.collision[k])) << energies[k];
        EXPECT_TRUE(sameValue(row.radiative, c.radiative[k])) << energies[k];
        EXPECT_TRUE(sameValue(row.total, c.total[k])) << energies[k];
        EXPECT_TRUE(sameValue(row.csdaRange, c.csdaRange[k])) << energies[k];
        EXPECT_TRUE(sameValue(row.radiationYield, c.radiationYield[k])) << energies[k];
        EXPECT_TRUE(sameValue(row.restricted, c.restricted[k])) << energies[k];
        EXPECT_TRUE(sameValue(row.ratioToAir, c.ratioToAir[k])) << energies[k];
        ratios += row.ratioToAir.has_value();
    }
    // The fixture's ratio to air is formed, so the comparison covered it.
    EXPECT_GT(ratios, 1000);
    EXPECT_TRUE(std::isnan(out.columns.restricted[0]));  // 1 keV: below the restricted table
    EXPECT_TRUE(std::isnan(out.columns.csdaRange[0]));   // and a short row
}

// The first energy refused ends the query, with its index and QueryEnergy's
// message; outside the table, NoData gives NaN instead, but an energy that is
// not positive is refused either way.
TEST_F(MaterialQueryTest, RefusalsNameTheFirstEnergyRefused)
{
    const std::vector<double> energies = {1, 2000, 0.5, -1, 1e-4};
    OwnedColumns refused(energies.size(), false);
    const std::optional<QueryRefusal> outside = QueryEnergies(material, energies, refused.columns);
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->index, 1u);
    EXPECT_EQ(outside->kind, FailureKind::OutOfRange);
    EXPECT_EQ(outside->message, QueryEnergy(material, 2000).error());
    EXPECT_TRUE(sameValue(QueryEnergy(material, 1).value().total, refused.columns.total[0]));

    OwnedColumns noData(energies.size(), false);
    const std::optional<QueryRefusal> negative =
        QueryEnergies(material, energies, noData.columns, OutsideTable::NoData);
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ(negative->index, 3u);
    EXPECT_EQ(negative->kind, FailureKind::BadInput);
    EXPECT_EQ(negative->message, "is not positive");
    EXPECT_TRUE(std::isnan(noData.columns.collision[1]));
    EXPECT_TRUE(std::isnan(noData.columns.radiationYield[1]));
    EXPECT_TRUE(sameValue(QueryEnergy(material, 0.5).value().collision, noData.columns.collision[2]));

    const std::vector<double> belowTable = {1e-4};
    OwnedColumns below(1, false);
    EXPECT_FALSE(QueryEnergies(material, belowTable, below.columns, OutsideTable::NoData).has_value());
    EXPECT_TRUE(std::isnan(below.columns.total[0]));
}

TEST_F(MaterialQueryTest, AColumnShorterThanTheEnergiesIsRefusedBeforeAnyWrite)
{
    const std::vector<double> energies = {1, 2};
    OwnedColumns out(1, true);
    EXPECT_THROW((void)QueryEnergies(material, energies, out.columns), std::invalid_argument);
    EXPECT_EQ(out.values[0][0], -1);
}
