// Materials by name: the name of a library material is its file name without
// the extension ("Water", "Iron", "Bone cortical (ICRP)"), elements in STP and
// compounds and mixtures in STC, each with its restricted file of the same
// name in RST or RSC when there is one. Extensions match in any case, as in
// the windows' file lists; the name itself must match exactly. A name that
// matches nothing is answered with the names that come close.
#pragma once

#include "core/LibraryFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace esp::cli {

struct MaterialFiles {
    LibraryFile unrestricted;               // in STP or STC
    std::optional<LibraryFile> restricted;  // in RST or RSC
    bool element = false;
};

// The files of the material `name`: an element's when STP holds it (even if
// STC holds the same name), else a compound's; empty when neither does.
std::optional<MaterialFiles> FindMaterialFiles(const std::filesystem::path& library, const std::string& name);

// The names of the library's materials, elements first, each folder sorted.
std::vector<std::string> LibraryMaterialNames(const std::filesystem::path& library);

// Up to `count` of `names` that come close to `wanted`, closest first: the
// same letters in another case, names that hold it or that it holds (ignoring
// case), then names within a few typing slips of it.
std::vector<std::string> CloseNames(const std::string& wanted, const std::vector<std::string>& names,
                                    std::size_t count = 5);

// "unknown material 'Watr'; close names: Water, Water vapor" or, when none
// comes close, the sentence that says where the names come from.
std::string UnknownMaterialMessage(const std::string& wanted, const std::vector<std::string>& names,
                                   const std::string& whereNamesComeFrom);

}  // namespace esp::cli
