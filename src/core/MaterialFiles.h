#pragma once
// Reading the unrestricted material files (folders STP and STC) into the
// material table: the short header read when a file is picked, and the full
// load when the pick is confirmed.

#include "LoadOutcome.h"
#include "MaterialTable.h"

#include <functional>
#include <string>

namespace esp {

// The marker before the material's name in a file's title line.
inline constexpr char TitleMarker[] = "Electrons in  ";

// The name rule of the title line: everything after the first 13 characters of
// the marker, so the name keeps one leading blank. Without the marker the title
// loses its first 12 characters; a title too short for that gives "".
std::string MaterialNameFromTitle(const std::string& title);

// Sets FilePath to folder + "\" + fileName and reads name, density and I.
// On failure nothing in the table changes.
LoadOutcome ReadMaterialHeader(MaterialTable& table, const std::string& folder, const std::string& fileName);

// Reads the whole file named by FilePath. processPendingEvents runs once after
// the file is closed and the columns are stored, before the list lines are
// built. On failure nothing in the table changes.
LoadOutcome LoadUnrestrictedTable(MaterialTable& table, const std::function<void()>& processPendingEvents);

// " 1.000E-03  2.500E+00  4.000E-02  2.540E+00" for row r.
std::string UnrestrictedListLine(const MaterialTable& table, int row);

}  // namespace esp
