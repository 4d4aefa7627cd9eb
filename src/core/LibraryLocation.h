#pragma once
// Which material library a run works on. A folder holds a library when it has
// the four folders STP, STC, RST and RSC. Without a choice of the user's, the
// folder the program was started in is used when it holds a library, else the
// library installed with the program, else the starting folder all the same
// (the lists are then empty).

#include "Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace esp {

// The four folders that `folder` lacks (none when it holds a library).
std::vector<std::string> MissingLibraryFolders(const std::filesystem::path& folder);

// The library to use:
//  - `chosen` when given (the --library option): it must be a folder that
//    holds a library, or the failure says what is wrong with it;
//  - else `startFolder`, returned as the empty path (the current folder) when
//    it holds a library;
//  - else `installed` when it holds one;
//  - else the empty path.
Result<std::filesystem::path> ChooseLibrary(const std::optional<std::filesystem::path>& chosen,
                                            const std::filesystem::path& startFolder,
                                            const std::filesystem::path& installed);

// Where the library stands in an installed tree, seen from the folder of the
// program: share/electron-stopping-powers/library beside bin/.
std::filesystem::path InstalledLibraryBeside(const std::filesystem::path& programFolder);

}  // namespace esp
