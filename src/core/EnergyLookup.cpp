#include "EnergyLookup.h"

#include "FileChecks.h"
#include "Interpolation.h"

#include <algorithm>
#include <cmath>

namespace esp {

namespace {

// Where a lookup takes the logarithms of a table's energies and values from:
// std::log on the spot (Logs = nullptr), or the logarithms of the whole table
// taken once (LogsOf). Both give the same bits.
template <int Last>
std::optional<double> interpolateColumn(const LogBracket& logs, const FixedArray<double, 0, Last>& column,
                                        const FixedArray<double, 0, Last>* columnLogs, int i)
{
    if (!columnLogs)
        return InterpolateLogLog(logs, column[i - 1], column[i]);
    return InterpolateLogLog(logs, column[i - 1], column[i], (*columnLogs)[i - 1], (*columnLogs)[i]);
}

template <int Last>
LogBracket bracketOf(const FixedArray<double, 0, Last>& energy, const FixedArray<double, 0, Last>* energyLogs, int i,
                     double E, const double* lnE)
{
    if (!energyLogs)
        return MakeLogBracket(energy[i - 1], energy[i], E);
    return MakeLogBracket(energy[i - 1], energy[i], E, (*energyLogs)[i - 1], (*energyLogs)[i], *lnE);
}

// csda range and radiation yield exist only from row ShortRows + 1 on. In the
// bracket whose lower row is the last short row, only a query at the upper
// row's own energy has a value: that row's.
std::optional<double> lookupRangeColumn(const UnrestrictedTable& table, const TableColumn& column,
                                        const TableColumn* columnLogs, int i, double E, const LogBracket& logs)
{
    if (i <= ShortRows)
        return std::nullopt;
    if (i == ShortRows + 1) {
        if (E == table.Energy[i] && column[i] > 0)
            return column[i];
        return std::nullopt;
    }
    return interpolateColumn(logs, column, columnLogs, i);
}

// The lookup, with the table's logarithms when given (`lnE` is then ln E).
EnergyLookupResult lookupEnergy(const UnrestrictedTable& table, const UnrestrictedLogs* tableLogs, double E,
                                const double* lnE)
{
    EnergyLookupResult result;
    const std::optional<int> bracket = FindBracketInRange(table.Energy, TableRows, E, EnergyMin, EnergyMax);
    if (!bracket)
        return result;
    const int i = *bracket;
    result.InRange = true;
    result.Row = i;
    const auto logsOf = [tableLogs](const TableColumn UnrestrictedLogs::*column) {
        return tableLogs ? &(tableLogs->*column) : nullptr;
    };
    // The logarithms of the energies once for all the columns.
    const LogBracket logs = bracketOf(table.Energy, logsOf(&UnrestrictedLogs::Energy), i, E, lnE);
    result.CollisionStp = interpolateColumn(logs, table.CollisionStp, logsOf(&UnrestrictedLogs::CollisionStp), i);
    result.RadiativeStp = interpolateColumn(logs, table.RadiativeStp, logsOf(&UnrestrictedLogs::RadiativeStp), i);
    result.TotalStp = interpolateColumn(logs, table.TotalStp, logsOf(&UnrestrictedLogs::TotalStp), i);
    result.CsdaRange = lookupRangeColumn(table, table.CsdaRange, logsOf(&UnrestrictedLogs::CsdaRange), i, E, logs);
    result.RadiationYield =
        lookupRangeColumn(table, table.RadiationYield, logsOf(&UnrestrictedLogs::RadiationYield), i, E, logs);
    result.HasRangeData = result.CsdaRange.has_value() && result.RadiationYield.has_value();
    if (!result.HasRangeData) {
        result.CsdaRange.reset();
        result.RadiationYield.reset();
    }
    return result;
}

RestrictedLookupResult lookupRestrictedEnergy(const RestrictedTable& table, const RestrictedLogs* tableLogs, double E,
                                              const double* lnE)
{
    RestrictedLookupResult result;
    const std::optional<int> bracket =
        FindBracketInRange(table.Energy, RestrictedRows, E, RestrictedEnergyMin, EnergyMax);
    if (!bracket)
        return result;
    const int i = *bracket;
    result.InRange = true;
    result.Row = i;
    const auto logsOf = [tableLogs](const RestrictedColumn RestrictedLogs::*column) {
        return tableLogs ? &(tableLogs->*column) : nullptr;
    };
    const LogBracket logs = bracketOf(table.Energy, logsOf(&RestrictedLogs::Energy), i, E, lnE);
    result.CollisionStp = interpolateColumn(logs, table.CollisionStp, logsOf(&RestrictedLogs::CollisionStp), i);
    result.RestrictedStp = interpolateColumn(logs, table.RestrictedStp, logsOf(&RestrictedLogs::RestrictedStp), i);
    result.HasRatio = table.RatioAsked;
    if (result.HasRatio && table.MedAirRatio) {
        // Between two rows the ratio stays within theirs; below the first row
        // it is extrapolated and may leave its pattern.
        const RestrictedColumn& ratios = *table.MedAirRatio;
        const std::optional<double> ratio = InterpolateSemiLog(logs, ratios[i - 1], ratios[i]);
        if (ratio && FitsRatioPattern(*ratio))
            result.MedAirRatio = ratio;
    }
    return result;
}

// The logarithm of every row of a column.
template <int Last>
FixedArray<double, 0, Last> logsOfColumn(const FixedArray<double, 0, Last>& column)
{
    FixedArray<double, 0, Last> logs{};
    for (int row = 1; row <= Last; ++row)
        logs[row] = column[row] > 0 ? std::log(column[row]) : std::nan("");
    return logs;
}

}  // namespace

EnergyLookupResult LookupEnergy(const UnrestrictedTable& table, double E)
{
    return lookupEnergy(table, nullptr, E, nullptr);
}

EnergyLookupResult LookupEnergy(const UnrestrictedTable& table, const UnrestrictedLogs& logs, double E, double lnE)
{
    return lookupEnergy(table, &logs, E, &lnE);
}

RestrictedLookupResult LookupRestrictedEnergy(const RestrictedTable& table, double E)
{
    return lookupRestrictedEnergy(table, nullptr, E, nullptr);
}

RestrictedLookupResult LookupRestrictedEnergy(const RestrictedTable& table, const RestrictedLogs& logs, double E,
                                              double lnE)
{
    return lookupRestrictedEnergy(table, &logs, E, &lnE);
}

UnrestrictedLogs LogsOf(const UnrestrictedTable& table)
{
    return {logsOfColumn(table.Energy),   logsOfColumn(table.CollisionStp), logsOfColumn(table.RadiativeStp),
            logsOfColumn(table.TotalStp), logsOfColumn(table.CsdaRange),    logsOfColumn(table.RadiationYield)};
}

RestrictedLogs LogsOf(const RestrictedTable& table)
{
    return {logsOfColumn(table.Energy), logsOfColumn(table.CollisionStp), logsOfColumn(table.RestrictedStp)};
}

RangeValues RowRangeValues(const UnrestrictedTable& table, int row)
{
    if (row <= ShortRows || !(table.CsdaRange[row] > 0) || !(table.RadiationYield[row] > 0))
        return {};
    return {table.CsdaRange[row], table.RadiationYield[row]};
}

std::optional<double> LookupCsdaRangeEnergy(const UnrestrictedTable& table, double range)
{
    constexpr int first = ShortRows + 1;
    if (!(range > 0))
        return std::nullopt;
    // The first row whose range is not below the one sought; at the first
    // row itself only its own range has an energy (LookupEnergy gives no range
    // between rows ShortRows and ShortRows + 1).
    int k = first;
    while (table.CsdaRange[k] < range) {
        if (k == TableRows)
            return std::nullopt;
        ++k;
    }
    if (k == first)
        return range == table.CsdaRange[first] ? std::optional<double>(table.Energy[first]) : std::nullopt;
    const std::optional<double> E =
        InvertLogLog(table.Energy[k - 1], table.CsdaRange[k - 1], table.Energy[k], table.CsdaRange[k], range);
    // Rounding must not carry the answer out of its bracket, where the forward
    // lookup would use another line.
    if (!E)
        return std::nullopt;
    return std::clamp(*E, table.Energy[k - 1], table.Energy[k]);
}

}  // namespace esp
