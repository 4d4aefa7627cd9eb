#pragma once
// Values of a loaded table at any energy, by log-log interpolation between
// the two tabulated rows that bracket it.

#include "BracketGuide.h"
#include "Limits.h"
#include "RestrictedTable.h"
#include "UnrestrictedTable.h"

#include <limits>
#include <optional>

namespace esp {

// An empty value means "no data": the bracket holds no positive value for it.
struct EnergyLookupResult {
    bool InRange = false;  // false: outside the limits or above the last row
    int Row = 0;           // upper row of the bracket
    std::optional<double> CollisionStp;
    std::optional<double> RadiativeStp;
    std::optional<double> TotalStp;
    bool HasRangeData = false;  // csda range and radiation yield both present
    std::optional<double> CsdaRange;
    std::optional<double> RadiationYield;
};

EnergyLookupResult LookupEnergy(const UnrestrictedTable& table, double E);

struct RestrictedLookupResult {
    bool InRange = false;
    int Row = 0;
    std::optional<double> CollisionStp;
    std::optional<double> RestrictedStp;
    bool HasRatio = false;              // the table was loaded to form the ratio to air (RatioAsked)
    std::optional<double> MedAirRatio;  // empty when no ratio was formed, or it would not fit "0.0000"
};

RestrictedLookupResult LookupRestrictedEnergy(const RestrictedTable& table, double E);

// The natural logarithms of a table's energies and of the values its log-log
// lookups interpolate, row by row (not a number where a value is not
// positive: no lookup takes those), and the guide to its brackets, for a
// lookup of many energies in one table to make once.
struct UnrestrictedLogs {
    TableColumn Energy, CollisionStp, RadiativeStp, TotalStp, CsdaRange, RadiationYield;
    BracketGuide<TableRows> Brackets;
};
struct RestrictedLogs {
    RestrictedColumn Energy, RestrictedStp;
    BracketGuide<RestrictedRows> Brackets;
};
UnrestrictedLogs LogsOf(const UnrestrictedTable& table);
RestrictedLogs LogsOf(const RestrictedTable& table);

// The lookups above as plain numbers, NaN where they give no value, with the
// table's logarithms and ln E given: the form a query of millions of energies
// writes into its columns. The lookups above are these, so both give the
// same values to the last bit.
inline constexpr double NoLookupValue = std::numeric_limits<double>::quiet_NaN();
struct EnergyValues {
    bool InRange = false;
    int Row = 0;
    double CollisionStp = NoLookupValue, RadiativeStp = NoLookupValue, TotalStp = NoLookupValue;
    double CsdaRange = NoLookupValue, RadiationYield = NoLookupValue;  // both, or neither
};
// A query prints no collision stopping power from the restricted table (the
// unrestricted one gives it), so this form leaves it out.
struct RestrictedValues {
    bool InRange = false;
    int Row = 0;
    double RestrictedStp = NoLookupValue;
    bool HasRatio = false;
    double MedAirRatio = NoLookupValue;
};
EnergyValues LookupEnergyValues(const UnrestrictedTable& table, const UnrestrictedLogs& logs, double E, double lnE);
RestrictedValues LookupRestrictedValues(const RestrictedTable& table, const RestrictedLogs& logs, double E, double lnE);

// The csda range and radiation yield of a row as the windows show it: both,
// or, as a lookup has it, neither where the row lacks one of them (the short
// rows, and a 0 in either column, which stands for "no data").
struct RangeValues {
    std::optional<double> CsdaRange;
    std::optional<double> RadiationYield;
};

RangeValues RowRangeValues(const UnrestrictedTable& table, int row);

// The energy at which LookupEnergy gives the csda range `range` (g/cm2): the
// log-log line of the bracket inverted. Ranges exist from row ShortRows + 1
// on, so the answer lies between that row's energy and the last row's. The
// bracket is the first pair of rows whose ranges enclose the one sought. Empty
// when the range is not positive or lies below the first range or above the
// last.
std::optional<double> LookupCsdaRangeEnergy(const UnrestrictedTable& table, double range);

}  // namespace esp
