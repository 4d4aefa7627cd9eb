#include "EnergyLookup.h"

#include "FileChecks.h"
#include "Interpolation.h"

#include <algorithm>
#include <cmath>

namespace esp {

namespace {

template <int Last>
using Column = FixedArray<double, 0, Last>;

// The upper row of the bracket of E within [lowest, highest], 0 when there is
// none; found with the table's guide when the table's logarithms are given,
// else by the halving search: the same row either way. A plain row number,
// not an optional one: in the lookups of millions of energies, GCC assembles
// the optional in memory and reads it back whole, a stall on every energy.
template <int Last>
int bracketInRange(const Column<Last>& energy, const BracketGuide<Last>* guide, double E, const double* lnE,
                   double lowest, double highest)
{
    if (!guide)
        return FindBracketInRange(energy, Last, E, lowest, highest).value_or(0);
    if (!(E >= lowest && E <= highest))
        return 0;
    return guide->find(energy, E, *lnE).value_or(0);
}

// The lookups take the logarithms of a table's energies and values from the
// table's logarithms taken once (LogsOf) when given, else take them on the
// spot: the same numbers either way.
template <int Last>
LogBracket bracketOf(const Column<Last>& energy, const Column<Last>* energyLogs, int i, double E, const double* lnE)
{
    if (!energyLogs)
        return MakeLogBracket(energy[i - 1], energy[i], E);
    return MakeLogBracket(energy[i - 1], energy[i], E, (*energyLogs)[i - 1], (*energyLogs)[i], *lnE);
}

template <int Last>
double interpolated(const LogBracket& logs, const Column<Last>& column, const Column<Last>* columnLogs, int i)
{
    const double y0 = column[i - 1];
    const double y1 = column[i];
    if (columnLogs)
        return LogLogValue(logs, y0, y1, (*columnLogs)[i - 1], (*columnLogs)[i]);
    if (!(y0 > 0 && y1 > 0))
        return NoLookupValue;
    return LogLogValue(logs, y0, y1, std::log(y0), std::log(y1));
}

// The logarithms of one column, when the table's are given.
template <typename Logs, int Last>
const Column<Last>* logsOf(const Logs* tableLogs, const Column<Last> Logs::*column)
{
    return tableLogs ? &(tableLogs->*column) : nullptr;
}

// csda range and radiation yield exist only from row ShortRows + 1 on. In the
// bracket whose lower row is the last short row, only a query at the upper
// row's own energy has a value: that row's.
double rangeColumnValue(const UnrestrictedTable& table, const TableColumn& column, const TableColumn* columnLogs, int i,
                        double E, const LogBracket& logs)
{
    if (i <= ShortRows)
        return NoLookupValue;
    if (i == ShortRows + 1)
        return E == table.Energy[i] && column[i] > 0 ? column[i] : NoLookupValue;
    return interpolated(logs, column, columnLogs, i);
}

// The lookup, with the table's logarithms when given (`lnE` is then ln E).
EnergyValues energyValues(const UnrestrictedTable& table, const UnrestrictedLogs* tableLogs, double E,
                          const double* lnE)
{
    EnergyValues values;
    const int i =
        bracketInRange(table.Energy, tableLogs ? &tableLogs->Brackets : nullptr, E, lnE, EnergyMin, EnergyMax);
    if (i == 0)
        return values;
    values.InRange = true;
    values.Row = i;
    // The logarithms of the energies once for all the columns.
    const LogBracket logs = bracketOf(table.Energy, logsOf(tableLogs, &UnrestrictedLogs::Energy), i, E, lnE);
    values.CollisionStp = interpolated(logs, table.CollisionStp, logsOf(tableLogs, &UnrestrictedLogs::CollisionStp), i);
    values.RadiativeStp = interpolated(logs, table.RadiativeStp, logsOf(tableLogs, &UnrestrictedLogs::RadiativeStp), i);
    values.TotalStp = interpolated(logs, table.TotalStp, logsOf(tableLogs, &UnrestrictedLogs::TotalStp), i);
    values.CsdaRange =
        rangeColumnValue(table, table.CsdaRange, logsOf(tableLogs, &UnrestrictedLogs::CsdaRange), i, E, logs);
    values.RadiationYield =
        rangeColumnValue(table, table.RadiationYield, logsOf(tableLogs, &UnrestrictedLogs::RadiationYield), i, E, logs);
    if (std::isnan(values.CsdaRange) || std::isnan(values.RadiationYield))
        values.CsdaRange = values.RadiationYield = NoLookupValue;
    return values;
}

// The collision stopping power, which the windows show beside the restricted
// one and a query of many energies does not print, is interpolated only when
// `collision` is given.
RestrictedValues restrictedValues(const RestrictedTable& table, const RestrictedLogs* tableLogs, double E,
                                  const double* lnE, double* collision)
{
    RestrictedValues values;
    const int i = bracketInRange(table.Energy, tableLogs ? &tableLogs->Brackets : nullptr, E, lnE, RestrictedEnergyMin,
                                 EnergyMax);
    if (i == 0)
        return values;
    values.InRange = true;
    values.Row = i;
    const LogBracket logs = bracketOf(table.Energy, logsOf(tableLogs, &RestrictedLogs::Energy), i, E, lnE);
    if (collision)
        *collision = interpolated<RestrictedRows>(logs, table.CollisionStp, nullptr, i);
    values.RestrictedStp =
        interpolated(logs, table.RestrictedStp, logsOf(tableLogs, &RestrictedLogs::RestrictedStp), i);
    values.HasRatio = table.RatioAsked;
    if (values.HasRatio && table.MedAirRatio) {
        // Between two rows the ratio stays within theirs; below the first row
        // it is extrapolated and may leave its pattern.
        const RestrictedColumn& ratios = *table.MedAirRatio;
        const double ratio = SemiLogValue(logs, ratios[i - 1], ratios[i]);
        if (FitsRatioPattern(ratio))
            values.MedAirRatio = ratio;
    }
    return values;
}

std::optional<double> valueOf(double value)
{
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

// The logarithm of every row of a column.
template <int Last>
Column<Last> logsOfColumn(const Column<Last>& column)
{
    Column<Last> logs{};
    for (int row = 1; row <= Last; ++row)
        logs[row] = column[row] > 0 ? std::log(column[row]) : NoLookupValue;
    return logs;
}

}  // namespace

EnergyLookupResult LookupEnergy(const UnrestrictedTable& table, double E)
{
    const EnergyValues values = energyValues(table, nullptr, E, nullptr);
    EnergyLookupResult result;
    result.InRange = values.InRange;
    result.Row = values.Row;
    result.CollisionStp = valueOf(values.CollisionStp);
    result.RadiativeStp = valueOf(values.RadiativeStp);
    result.TotalStp = valueOf(values.TotalStp);
    result.CsdaRange = valueOf(values.CsdaRange);
    result.RadiationYield = valueOf(values.RadiationYield);
    result.HasRangeData = result.CsdaRange.has_value();
    return result;
}

RestrictedLookupResult LookupRestrictedEnergy(const RestrictedTable& table, double E)
{
    double collision = NoLookupValue;
    const RestrictedValues values = restrictedValues(table, nullptr, E, nullptr, &collision);
    RestrictedLookupResult result;
    result.InRange = values.InRange;
    result.Row = values.Row;
    result.CollisionStp = valueOf(collision);
    result.RestrictedStp = valueOf(values.RestrictedStp);
    result.HasRatio = values.HasRatio;
    result.MedAirRatio = valueOf(values.MedAirRatio);
    return result;
}

EnergyValues LookupEnergyValues(const UnrestrictedTable& table, const UnrestrictedLogs& logs, double E, double lnE)
{
    return energyValues(table, &logs, E, &lnE);
}

RestrictedValues LookupRestrictedValues(const RestrictedTable& table, const RestrictedLogs& logs, double E, double lnE)
{
    return restrictedValues(table, &logs, E, &lnE, nullptr);
}

UnrestrictedLogs LogsOf(const UnrestrictedTable& table)
{
    return {logsOfColumn(table.Energy),
            logsOfColumn(table.CollisionStp),
            logsOfColumn(table.RadiativeStp),
            logsOfColumn(table.TotalStp),
            logsOfColumn(table.CsdaRange),
            logsOfColumn(table.RadiationYield),
            BracketGuide<TableRows>(table.Energy, TableRows)};
}

RestrictedLogs LogsOf(const RestrictedTable& table)
{
    return {logsOfColumn(table.Energy), logsOfColumn(table.RestrictedStp),
            BracketGuide<RestrictedRows>(table.Energy, RestrictedRows)};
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
