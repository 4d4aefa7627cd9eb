#pragma once
// What must hold after any attempt to read a library file, however broken the
// file: the fuzz targets and the hostile-library tests check the same rules.
// Every function returns an empty string when the rule holds, otherwise a short
// description of the first violation, so a failure says what went wrong.

#include "core/MaterialTable.h"
#include "core/NumberFormat.h"

#include <string>
#include <string_view>

namespace esp {

// The first field in which two tables differ, or "" when they are identical.
std::string DifferenceBetween(const MaterialTable& a, const MaterialTable& b);

// A message for the user: one non-empty line of printable text that names the
// file it is about and is short enough to read in a message box.
std::string CheckMessage(const std::string& message, const std::string& displayPath);

// After a successful full load: every stored value finite, energies positive
// and ascending, no csda range or yield in the short rows, list lines in the
// list's pattern, and every lookup answer either a finite positive number or
// "no data".
std::string CheckUnrestrictedTable(const MaterialTable& table);

// After a successful restricted load: rows 1..81 finite and ascending, the
// ratio finite where it is marked available, and the restricted lookups sound.
std::string CheckRestrictedTable(const MaterialTable& table);

// After a successful air read: 81 positive finite values on an ascending grid.
std::string CheckAirReference(const AirReference& air);

// True when text is `value` written in `pattern`: the right shape and, read
// back, within the pattern's rounding of value.
bool WrittenInPattern(std::string_view text, double value, NumberPattern pattern);

}  // namespace esp
