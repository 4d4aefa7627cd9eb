#pragma once
// Naming files of the library the tests run in (the current folder) the way
// the program shows them: FileAt("STP\\Iron.stp").

#include "core/LibraryFile.h"

#include <stdexcept>
#include <string>

namespace esp {

inline LibraryFile FileIn(const std::string& folder, const std::string& name)
{
    for (const LibraryFolder& candidate : LibraryFolders)
        if (folder == candidate.name)
            return {{}, candidate, name};
    throw std::invalid_argument("no library folder " + folder);
}

inline LibraryFile FileAt(const std::string& displayPath)
{
    const std::size_t separator = displayPath.find('\\');
    if (separator == std::string::npos)
        throw std::invalid_argument("no folder in " + displayPath);
    return FileIn(displayPath.substr(0, separator), displayPath.substr(separator + 1));
}

}  // namespace esp
