#pragma once
// Reading the restricted tables (folders RST and RSC, cut-off 10 keV) and the
// air reference RSC\Air.rsc, and forming the ratio to air row by row.

#include "LoadOutcome.h"
#include "MaterialTable.h"

#include <optional>
#include <string>

namespace esp {

inline constexpr char AirReferencePath[] = "RSC\\Air.rsc";

// Reads rows 1..81 of the air file's restricted column. On failure, or when an
// air value is not positive, the reference is marked as not loaded and the
// outcome says why.
LoadOutcome LoadAirReference(AirReference& air);

// Line `lineNumber` (from 1) of a file, or empty when the file has no such line.
std::optional<std::string> ReadDescriptionLine(const std::string& displayPath, int lineNumber);

// True when the path's extension selects the element layout ("rst", any case).
bool UsesElementLayout(const std::string& displayPath);

struct RestrictedLoadOutcome : LoadOutcome {
    bool elementLayout = false;
};

// Loads the file named by FilePath into rows 1..81 of Energy, CollisionStp and
// RestrictedStp and forms MedAirRatio. On failure nothing changes. Without a
// loaded air reference, or on another energy grid than air's, the table loads
// but the ratio is marked unavailable and the outcome carries a warning.
RestrictedLoadOutcome LoadRestrictedTable(MaterialTable& table, const AirReference& air);

}  // namespace esp
