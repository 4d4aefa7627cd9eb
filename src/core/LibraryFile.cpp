#include "LibraryFile.h"

#include <algorithm>
#include <cctype>

namespace esp {

std::string LibraryFile::displayPath() const { return std::string(folder.name) + separator + name; }

std::filesystem::path LibraryFile::path() const
{
    // Each part is appended whole: a name holding "\" or ".." stays one name.
    return library / folder.name / std::filesystem::path(name);
}

LibraryFile AirReferenceFile(const std::filesystem::path& library, char separator)
{
    return {library, RestrictedCompoundFolder, RestrictedCompoundFolder.fileName(AirReferenceStem), separator};
}

const RestrictedLayout& RestrictedLayoutOf(const LibraryFile& file)
{
    std::string ending = file.name.size() >= 3 ? file.name.substr(file.name.size() - 3) : file.name;
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == RestrictedElementFolder.extension ? RestrictedElementLayout : RestrictedCompoundLayout;
}

}  // namespace esp
