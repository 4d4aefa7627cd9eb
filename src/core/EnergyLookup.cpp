#include "EnergyLookup.h"

#include "FileChecks.h"
#include "Interpolation.h"

namespace esp {

namespace {

// csda range and radiation yield exist only from row ShortRows + 1 on. In the
// bracket whose lower row is the last short row, only a query at the upper
// row's own energy has a value: that row's.
std::optional<double> lookupRangeColumn(const MaterialTable& table, const TableColumn& column, int i, double E)
{
    if (i <= ShortRows)
        return std::nullopt;
    if (i == ShortRows + 1) {
        if (E == table.Energy[i] && column[i] > 0)
            return column[i];
        return std::nullopt;
    }
    return InterpolateColumn(table.Energy, column, i, E);
}

}  // namespace

EnergyLookupResult LookupEnergy(const MaterialTable& table, double E)
{
    EnergyLookupResult result;
    const std::optional<int> bracket = FindBracketInRange(table.Energy, TableRows, E, EnergyMin, EnergyMax);
    if (!bracket)
        return result;
    const int i = *bracket;
    result.InRange = true;
    result.Row = i;
    result.CollisionStp = InterpolateColumn(table.Energy, table.CollisionStp, i, E);
    result.RadiativeStp = InterpolateColumn(table.Energy, table.RadiativeStp, i, E);
    result.TotalStp = InterpolateColumn(table.Energy, table.TotalStp, i, E);
    result.CsdaRange = lookupRangeColumn(table, table.CsdaRange, i, E);
    result.RadiationYield = lookupRangeColumn(table, table.RadiationYield, i, E);
    result.HasRangeData = result.CsdaRange.has_value() && result.RadiationYield.has_value();
    if (!result.HasRangeData) {
        result.CsdaRange.reset();
        result.RadiationYield.reset();
    }
    return result;
}

RestrictedLookupResult LookupRestrictedEnergy(const MaterialTable& table, double E)
{
    RestrictedLookupResult result;
    const std::optional<int> bracket =
        FindBracketInRange(table.Energy, RestrictedRows, E, RestrictedEnergyMin, EnergyMax);
    if (!bracket)
        return result;
    const int i = *bracket;
    result.InRange = true;
    result.Row = i;
    result.CollisionStp = InterpolateColumn(table.Energy, table.CollisionStp, i, E);
    result.RestrictedStp = InterpolateColumn(table.Energy, table.RestrictedStp, i, E);
    result.HasRatio = table.CompoundSelected;
    if (result.HasRatio && table.MedAirRatioAvailable) {
        // Between two rows the ratio stays within theirs; below the first row
        // it is extrapolated and may leave its pattern.
        const std::optional<double> ratio =
            InterpolateSemiLog(table.Energy[i - 1], table.MedAirRatio[i - 1], table.Energy[i], table.MedAirRatio[i], E);
        if (ratio && FitsRatioPattern(*ratio))
            result.MedAirRatio = ratio;
    }
    return result;
}

RangeValues RowRangeValues(const MaterialTable& table, int row)
{
    if (row <= ShortRows || !(table.CsdaRange[row] > 0) || !(table.RadiationYield[row] > 0))
        return {};
    return {table.CsdaRange[row], table.RadiationYield[row]};
}

}  // namespace esp
