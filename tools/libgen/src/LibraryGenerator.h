// Computes and writes the whole library of one data set: every element of
// the catalogue as STP/RST files and every compound or mixture as STC/RSC
// files.
#pragma once

#include "Catalogue.h"
#include "Material.h"
#include "MaterialTables.h"

#include "core/DataSet.h"

#include <filesystem>
#include <vector>

namespace esp::libgen {

// Every material of the library, elements first, in catalogue order. In the
// ICRU 90 library the materials ICRU 90 re-evaluated take the place of their
// ICRU 37 counterparts; every other material keeps its ICRU 37 definition and
// values, filed as ICRU 90's.
std::vector<Material> LibraryMaterials(const Catalogue& catalogue, DataSet dataSet = DataSet::Icru37);

// Writes the library into `libraryFolder` all at once (LibraryFolder.h): a new
// or empty folder, or with `replace` one that holds a library already.
// Returns the number of materials written; throws tools::CommandError.
int GenerateLibrary(const Catalogue& catalogue, const std::filesystem::path& libraryFolder,
                    DataSet dataSet = DataSet::Icru37, double cutoffMeV = LibraryCutoffMeV, bool replace = false);

}  // namespace esp::libgen
