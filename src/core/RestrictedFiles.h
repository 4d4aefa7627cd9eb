#pragma once
// Reading the restricted tables (folders RST and RSC) and the air reference
// RSC\Air.rsc, and forming the ratio to air row by row.

#include "MaterialTable.h"
#include "Result.h"

#include <filesystem>
#include <string>

namespace esp {

// Reads rows 1..81 of the air file's restricted column. On failure, or when a
// value is one the windows could not show (FileChecks.h), the reference is
// marked as not loaded and the failure says why.
Result<void> LoadAirReference(AirReference& air, const std::filesystem::path& library);

// The description line of a restricted file: the line its layout names.
Result<std::string> ReadDescriptionLine(const LibraryFile& file);

// Line `lineNumber` (from 1) of a file.
Result<std::string> ReadLineOf(const LibraryFile& file, int lineNumber);

// What a restricted load did besides filling the table.
struct RestrictedLoad {
    LoadNumber number = 0;
    bool elementLayout = false;
};

// Loads the picked file into rows 1..81 of Energy, CollisionStp and
// RestrictedStp and forms MedAirRatio. On failure nothing changes; a value the
// windows could not show fails the load. Without a loaded air reference, on
// another energy grid than air's, or where a row's ratio would not fit its
// pattern "0.0000", the table loads but the ratio is marked unavailable, and
// for a compound the success carries a warning.
Result<RestrictedLoad> LoadRestrictedTable(MaterialTable& table, const AirReference& air);

// " 1.000E-02   1.975E+01   1.975E+01" for row i.
std::string RestrictedListLine(const MaterialTable& table, int row);

}  // namespace esp
