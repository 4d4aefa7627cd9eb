#pragma once
// A library material's stopping powers as the slowing-down spectrum and the
// Spencer-Attix ratio need them: its unrestricted table interpolated log-log
// as the windows do, and the Z/A its file names, from which the restricted
// collision stopping power at any cut-off follows (MediumStoppingPowers.h).
// Any material of a library serves, those a user added to it included.

#include "Library.h"
#include "MediumStoppingPowers.h"
#include "Result.h"
#include "UnrestrictedTable.h"

#include <string>

namespace esp {

// Refused (FailureKind::FileUnusable) when the table's file names no Z/A: the
// library generator writes it on line 2 of every file, a table from elsewhere
// may lack it, and without it the restricted stopping power is unknown.
Result<MediumStoppingPowers> MediumOf(const UnrestrictedTable& table, const std::string& name);

// The cut-off in keV that the library's restricted files were computed for,
// as its air reference RSC/Air.rsc names it; DefaultCutoffKeV when that file
// cannot be read or names none. A ratio is formed at it unless the user asks
// for another.
double LibraryCutoffKeV(const Library& library);

// The two materials of a ratio, from one library, and the data set their
// files name ("ICRU 90"; empty when they name none).
struct RatioMedia {
    MediumStoppingPowers medium;
    MediumStoppingPowers reference;
    std::string dataSet;
};

// Loads both materials by name through the query layer (LoadMaterial) and
// makes media of them. Refused as LoadMaterial refuses a name or a file, as
// MediumOf refuses a file without Z/A, and when the two files name different
// data sets: a ratio compares two materials of one data set.
Result<RatioMedia> LoadRatioMedia(const Library& library, const std::string& medium, const std::string& reference);

}  // namespace esp
