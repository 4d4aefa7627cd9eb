#pragma once
// Which material library a run works on. A folder holds a library when it has
// the four folders STP, STC, RST and RSC. Without a choice of the user's, the
// folder the program was started in is used when it holds a library, else the
// library installed with the program, else the starting folder all the same
// (the lists are then empty).

#include "DataSet.h"
#include "Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace esp {

// The four folders that `folder` lacks (none when it holds a library); a
// failure (FailureKind::FileUnreadable) saying why when `folder` is there but
// cannot be looked into.
Result<std::vector<std::string>> LibraryFoldersLacking(const std::filesystem::path& folder);

// The same, a folder that cannot be looked into lacking all four.
std::vector<std::string> MissingLibraryFolders(const std::filesystem::path& folder);

// The library to use:
//  - `chosen` when given (the --library option): it must be a folder that
//    holds a library, or the failure says what is wrong with it (one that is
//    there but cannot be read is FailureKind::FileUnreadable);
//  - else `startFolder`, returned as the empty path (the current folder) when
//    it holds a library;
//  - else `installed` when it holds one (a folder that cannot be read holds
//    none here);
//  - else the empty path.
Result<std::filesystem::path> ChooseLibrary(const std::optional<std::filesystem::path>& chosen,
                                            const std::filesystem::path& startFolder,
                                            const std::filesystem::path& installed);

// Where the library stands in an installed tree, seen from the folder of the
// program: share/electron-stopping-powers/library beside bin/.
std::filesystem::path InstalledLibraryBeside(const std::filesystem::path& programFolder);

// The folder each data set's library has, in the build folder and under
// share/electron-stopping-powers: "library" (ICRU 37), "library-icru90".
std::string DataSetLibraryFolder(DataSet set);

// The library of a data set that comes with the program: the one installed
// beside the program (share/electron-stopping-powers/FOLDER next to its bin/)
// when that holds a library, else the one the build wrote into its build
// folder; a failure naming the installed place when neither holds one, or
// saying that it cannot be read.
Result<std::filesystem::path> BundledLibrary(DataSet set, const std::filesystem::path& programFolder);

}  // namespace esp
