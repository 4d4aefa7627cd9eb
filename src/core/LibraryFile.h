#pragma once
// One file of a material library as a file list shows it: the library it
// belongs to, one of its four folders, and the name as listed. The file opened
// is exactly that name in that folder: its characters are never read as
// separators. The program shows the file as the folder, a backslash and the
// name ("STP\Iron.stp").

#include "LibraryLayout.h"

#include <filesystem>
#include <string>

namespace esp {

struct LibraryFile {
    std::filesystem::path library;  // the library's folder; empty: the current folder
    LibraryFolder folder;
    std::string name;  // as listed, in the file system's encoding

    std::string displayPath() const;
    std::filesystem::path path() const;

    bool operator==(const LibraryFile&) const = default;
};

// RSC\Air.rsc of a library.
LibraryFile AirReferenceFile(const std::filesystem::path& library);

// The layout of a restricted file: the element layout when the name ends in
// "rst" (any case), the compound layout otherwise.
const RestrictedLayout& RestrictedLayoutOf(const LibraryFile& file);

}  // namespace esp
