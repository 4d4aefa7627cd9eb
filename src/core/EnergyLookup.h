#pragma once
// Values of a loaded table at any energy, by log-log interpolation between
// the two tabulated rows that bracket it.

#include "Limits.h"
#include "RestrictedTable.h"
#include "UnrestrictedTable.h"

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

// The natural logarithms of a table's energies and values, taken once for
// lookups at many energies (a query over a million): a lookup on them gives
// the same values, to the last bit, as the lookup on the table alone, which
// takes the logarithms of the two rows it needs each time.
struct UnrestrictedLogs {
    TableColumn Energy, CollisionStp, RadiativeStp, TotalStp, CsdaRange, RadiationYield;
};
struct RestrictedLogs {
    RestrictedColumn Energy, CollisionStp, RestrictedStp;
};

UnrestrictedLogs LogsOf(const UnrestrictedTable& table);
RestrictedLogs LogsOf(const RestrictedTable& table);

// The lookups above on a table and the logarithms taken from it.
EnergyLookupResult LookupEnergyWithLogs(const UnrestrictedTable& table, const UnrestrictedLogs& logs, double E);
RestrictedLookupResult LookupRestrictedEnergyWithLogs(const RestrictedTable& table, const RestrictedLogs& logs,
                                                      double E);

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
