#pragma once
// The start, end and interval typed into an equal-interval window, read in keV
// so that decimal steps such as 0.1 MeV count exactly, and the row count they
// ask for.

#include "Result.h"

#include <optional>
#include <string>

namespace esp {

// The warning for an empty field, blanks included.
inline constexpr char MissingFieldMessage[] = " Input all column ";

struct EqualIntervalFields {
    std::string start;     // MeV, as typed
    std::string end;       // MeV, as typed
    std::string interval;  // MeV, as typed
};

struct EqualIntervalRequest {
    double S = 0;  // start, keV
    double T = 0;  // end, keV
    double D = 0;  // interval, keV
    int n = -1;    // last row; below 0 the table has no rows
    // Set when more than MaxIntervals intervals were asked for and n was
    // limited: the end energy actually reached, in MeV, in general form.
    std::optional<std::string> reachedEnd;
};

// n = floor((T - S) / D), limited to MaxIntervals. Refuses an empty field, an
// interval that reads as 0, and energies too large to step through in keV.
Result<EqualIntervalRequest> ReadEqualIntervalRequest(const EqualIntervalFields& fields);

// Refuses rows whose energy is not above 0 or lies above lastEnergy (MeV),
// where a logarithm or the table's bracket would not exist, and rows whose
// energy is too small for the table's pattern "0.0000E+00" (below 1E-99 MeV).
Result<void> CheckRowEnergies(const EqualIntervalRequest& request, double lastEnergy);

}  // namespace esp
