#pragma once
// One file of a material library as a file list shows it: the library it
// belongs to, one of its four folders, and the name as listed. The file opened
// is exactly that name in that folder: its characters are never read as
// separators. The program's windows show the file as the folder, a backslash
// and the name ("STP\Iron.stp"); the command-line tools, whose users type
// paths with slashes, as "STP/Iron.stp".

#include "LibraryLayout.h"

#include <filesystem>
#include <string>

namespace esp {

// What stands between a file's folder and its name when it is shown.
inline constexpr char WindowsSeparator = '\\';
inline constexpr char TerminalSeparator = '/';

struct LibraryFile {
    std::filesystem::path library;  // the library's folder; empty: the current folder
    LibraryFolder folder;
    std::string name;                   // as listed, in the file system's encoding
    char separator = WindowsSeparator;  // between folder and name when shown

    std::string displayPath() const;
    std::filesystem::path path() const;

    bool operator==(const LibraryFile&) const = default;
};

// RSC\Air.rsc of a library, shown with `separator`.
LibraryFile AirReferenceFile(const std::filesystem::path& library, char separator = WindowsSeparator);

// The layout of a restricted file: the element layout when the name ends in
// "rst" (any case), the compound layout otherwise.
const RestrictedLayout& RestrictedLayoutOf(const LibraryFile& file);

}  // namespace esp
