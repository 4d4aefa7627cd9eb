#pragma once
// What an equal-interval table is built from: the unrestricted table (mass
// collision and radiative stopping power) or the restricted one (unrestricted
// and restricted mass collision stopping power), and the checks and build that
// depend on it.

#include "EqualIntervalRequest.h"
#include "EqualIntervalTable.h"
#include "MaterialTable.h"

#include <optional>
#include <string>

namespace esp {

enum class EqualIntervalSource { Unrestricted, Restricted };

// The first line of the comma-separated file.
std::string CsvHeader(EqualIntervalSource source);

// Refuses when the shared columns were not written by a load of the source's
// kind: nothing was loaded, or the other calculator loaded a material since.
Result<void> CheckTableSource(const MaterialTable& material, EqualIntervalSource source);

// Fills rows 0..n of `out` from the source's two columns; the first row it
// cannot form, if any (see BuildEqualIntervalTable).
std::optional<int> BuildFromSource(EqualIntervalSource source, const MaterialTable& material,
                                   const EqualIntervalRequest& request, EqualIntervalTable& out);

// What Calculation and Save share: read the fields, check them and the table,
// and build the rows. On a refusal `out` may hold partial rows; no command
// reads rows it did not fill.
Result<EqualIntervalRequest> PrepareEqualIntervalTable(EqualIntervalSource source, const EqualIntervalFields& fields,
                                                       const MaterialTable& material, EqualIntervalTable& out);

}  // namespace esp
