#pragma once
// Reading the unrestricted material files (folders STP and STC) into a
// material record: the short header read when a file is picked, and the full
// load when the pick is confirmed.

#include "MaterialTable.h"
#include "Result.h"

#include <functional>
#include <string>

namespace esp {

// The name rule of the title line: everything after the first 13 characters of
// the marker, so the name keeps one leading blank. Without the marker the title
// loses its first 12 characters; a title too short for that gives "".
std::string MaterialNameFromTitle(const std::string& title);

// Picks `file` and reads its name, density and I. A density or I the windows
// could not show (FileChecks.h) fails the read. On failure nothing in the
// table changes, the pick included.
Result<void> ReadMaterialHeader(MaterialTable& table, const LibraryFile& file);

// Reads the whole picked file; any value the windows could not show fails the
// load. processPendingEvents runs once after the file is closed and the columns
// are stored, before the list lines are built. Returns the number of this
// load; on failure nothing in the table changes.
Result<LoadNumber> LoadUnrestrictedTable(MaterialTable& table, const std::function<void()>& processPendingEvents);

// " 1.000E-03  2.500E+00  4.000E-02  2.540E+00" for row r.
std::string UnrestrictedListLine(const MaterialTable& table, int row);

}  // namespace esp
