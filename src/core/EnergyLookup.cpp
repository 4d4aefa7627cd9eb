#include "EnergyLookup.h"

#include "FileChecks.h"
#include "Interpolation.h"

#include <algorithm>
#include <cmath>

namespace esp {

namespace {

// A column of a table with, when they were taken once for many lookups, the
// logarithms of its values; without them each lookup takes the two it needs.
template <int Last>
struct LoggedColumn {
    const FixedArray<double, 0, Last>& values;
    const FixedArray<double, 0, Last>* logs = nullptr;

    double logAt(int row) const { return logs ? (*logs)[row] : std::log(values[row]); }
};

template <int Last>
LoggedColumn<Last> logged(const FixedArray<double, 0, Last>& values, const FixedArray<double, 0, Last>* logs)
{
    return {values, logs};
}

// The bracket of rows i - 1 and i of the energies around E.
template <int Last>
LogBracket bracketOf(const LoggedColumn<Last>& energy, int i, double E)
{
    if (!(energy.values[i - 1] > 0 && energy.values[i] > 0))
        return {};
    return MakeLogBracket(energy.values[i - 1], energy.values[i], E, energy.logAt(i - 1), energy.logAt(i));
}

// The column's value in the bracket of rows i - 1 and i.
template <int Last>
std::optional<double> interpolate(const LogBracket& bracket, const LoggedColumn<Last>& column, int i)
{
    if (!(column.values[i - 1] > 0 && column.values[i] > 0))
        return std::nullopt;
    return InterpolateLogLog(bracket, column.values[i - 1], column.values[i], column.logAt(i - 1), column.logAt(i));
}

// csda range and radiation yield exist only from row ShortRows + 1 on. In the
// bracket whose lower row is the last short row, only a query at the upper
// row's own energy has a value: that row's.
std::optional<double> lookupRangeColumn(const UnrestrictedTable& table, const LoggedColumn<TableRows>& column, int i,
                                        double E, const LogBracket& logs)
{
    if (i <= ShortRows)
        return std::nullopt;
    if (i == ShortRows + 1) {
        if (E == table.Energy[i] && column.values[i] > 0)
            return column.values[i];
        return std::nullopt;
    }
    return interpolate(logs, column, i);
}

// The lookup of an unrestricted table, with the logarithms of its values or
// without.
EnergyLookupResult lookupEnergy(const UnrestrictedTable& table, const UnrestrictedLogs* logs, double E)
{
    EnergyLookupResult result;
    const std::optional<int> bracket = FindBracketInRange(table.Energy, TableRows, E, EnergyMin, EnergyMax);
    if (!bracket)
        return result;
    const int i = *bracket;
    result.InRange = true;
    result.Row = i;
    // The logarithms of the energies once for all the columns.
    const LogBracket energies = bracketOf(logged(table.Energy, logs ? &logs->Energy : nullptr), i, E);
    result.CollisionStp = interpolate(energies, logged(table.CollisionStp, logs ? &logs->CollisionStp : nullptr), i);
    result.RadiativeStp = interpolate(energies, logged(table.RadiativeStp, logs ? &logs->RadiativeStp : nullptr), i);
    result.TotalStp = interpolate(energies, logged(table.TotalStp, logs ? &logs->TotalStp : nullptr), i);
    result.CsdaRange =
        lookupRangeColumn(table, logged(table.CsdaRange, logs ? &logs->CsdaRange : nullptr), i, E, energies);
    result.RadiationYield =
        lookupRangeColumn(table, logged(table.RadiationYield, logs ? &logs->RadiationYield : nullptr), i, E, energies);
    result.HasRangeData = result.CsdaRange.has_value() && result.RadiationYield.has_value();
    if (!result.HasRangeData) {
        result.CsdaRange.reset();
        result.RadiationYield.reset();
    }
    return result;
}

RestrictedLookupResult lookupRestrictedEnergy(const RestrictedTable& table, const RestrictedLogs* logs, double E)
{
    RestrictedLookupResult result;
    const std::optional<int> bracket =
        FindBracketInRange(table.Energy, RestrictedRows, E, RestrictedEnergyMin, EnergyMax);
    if (!bracket)
        return result;
    const int i = *bracket;
    result.InRange = true;
    result.Row = i;
    const LogBracket energies = bracketOf(logged(table.Energy, logs ? &logs->Energy : nullptr), i, E);
    result.CollisionStp = interpolate(energies, logged(table.CollisionStp, logs ? &logs->CollisionStp : nullptr), i);
    result.RestrictedStp = interpolate(energies, logged(table.RestrictedStp, logs ? &logs->RestrictedStp : nullptr), i);
    result.HasRatio = table.RatioAsked;
    if (result.HasRatio && table.MedAirRatio) {
        // Between two rows the ratio stays within theirs; below the first row
        // it is extrapolated and may leave its pattern.
        const RestrictedColumn& ratios = *table.MedAirRatio;
        const std::optional<double> ratio = InterpolateSemiLog(energies, ratios[i - 1], ratios[i]);
        if (ratio && FitsRatioPattern(*ratio))
            result.MedAirRatio = ratio;
    }
    return result;
}

// The natural logarithm of each value of a column; -inf for a 0 ("no data"),
// which a lookup never takes.
template <int Last>
FixedArray<double, 0, Last> logsOf(const FixedArray<double, 0, Last>& column)
{
    FixedArray<double, 0, Last> logs;
    for (int r = 1; r <= Last; ++r)
        logs[r] = column[r] > 0 ? std::log(column[r]) : -HUGE_VAL;
    return logs;
}

}  // namespace

EnergyLookupResult LookupEnergy(const UnrestrictedTable& table, double E) { return lookupEnergy(table, nullptr, E); }

EnergyLookupResult LookupEnergyWithLogs(const UnrestrictedTable& table, const UnrestrictedLogs& logs, double E)
{
    return lookupEnergy(table, &logs, E);
}

RestrictedLookupResult LookupRestrictedEnergy(const RestrictedTable& table, double E)
{
    return lookupRestrictedEnergy(table, nullptr, E);
}

RestrictedLookupResult LookupRestrictedEnergyWithLogs(const RestrictedTable& table, const RestrictedLogs& logs,
                                                      double E)
{
    return lookupRestrictedEnergy(table, &logs, E);
}

UnrestrictedLogs LogsOf(const UnrestrictedTable& table)
{
    return {logsOf(table.Energy),   logsOf(table.CollisionStp), logsOf(table.RadiativeStp),
            logsOf(table.TotalStp), logsOf(table.CsdaRange),    logsOf(table.RadiationYield)};
}

RestrictedLogs LogsOf(const RestrictedTable& table)
{
    return {logsOf(table.Energy), logsOf(table.CollisionStp), logsOf(table.RestrictedStp)};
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
