// Computes and writes the whole library: every element of the catalogue as
// STP/RST files and every compound or mixture as STC/RSC files.
#pragma once

#include "Catalogue.h"
#include "Material.h"

#include <filesystem>
#include <vector>

namespace libgen {

// Every material of the library, elements first, in catalogue order.
std::vector<Material> LibraryMaterials(const Catalogue& catalogue);

// Returns the number of materials written.
int GenerateLibrary(const Catalogue& catalogue, const std::filesystem::path& libraryFolder);

}  // namespace libgen
