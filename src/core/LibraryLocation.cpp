#include "LibraryLocation.h"

#include "LibraryLayout.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace esp {

namespace fs = std::filesystem;

namespace {

using Lacking = Result<std::vector<std::string>>;

// "The folder X cannot be read: Permission denied.", for the errno of a
// look into `folder` that failed although the folder is there.
std::string cannotBeRead(const std::string& what, const fs::path& folder)
{
    return "The " + what + " " + folder.string() + " cannot be read: " + std::strerror(errno) + ".";
}

// "STC and RSC folders", "RSC folder".
std::string foldersListed(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list + " folder" + (names.size() > 1 ? "s" : "");
}

bool holdsLibrary(const Lacking& lacking) { return lacking.ok() && lacking.value().empty(); }

}  // namespace

Lacking LibraryFoldersLacking(const fs::path& folder)
{
    std::vector<std::string> missing;
    for (const LibraryFolder& part : LibraryFolders) {
        struct stat status {};
        const fs::path path = folder / part.name;
        if (::stat(path.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                missing.emplace_back(part.name);
        } else if (errno == ENOENT || errno == ENOTDIR) {
            missing.emplace_back(part.name);
        } else {
            return Lacking::failure(cannotBeRead("folder", folder.empty() ? fs::path(".") : folder),
                                    FailureKind::FileUnreadable);
        }
    }
    return Lacking::success(std::move(missing));
}

std::vector<std::string> MissingLibraryFolders(const fs::path& folder)
{
    const Lacking lacking = LibraryFoldersLacking(folder);
    if (lacking.ok())
        return lacking.value();
    std::vector<std::string> all;
    for (const LibraryFolder& part : LibraryFolders)
        all.emplace_back(part.name);
    return all;
}

Result<fs::path> ChooseLibrary(const std::optional<fs::path>& chosen, const fs::path& startFolder,
                               const fs::path& installed)
{
    if (chosen) {
        struct stat status {};
        if (::stat(chosen->c_str(), &status) != 0 && errno != ENOENT && errno != ENOTDIR)
            return Result<fs::path>::failure(cannotBeRead("library folder", *chosen), FailureKind::FileUnreadable);
        std::error_code error;
        if (!fs::is_directory(*chosen, error))
            return Result<fs::path>::failure("The library folder " + chosen->string() + " does not exist.");
        const Lacking lacking = LibraryFoldersLacking(*chosen);
        if (!lacking.ok())
            return PassFailure<fs::path>(lacking);
        if (!lacking.value().empty())
            return Result<fs::path>::failure("The folder " + chosen->string() + " holds no material library: it has no "
                                             + foldersListed(lacking.value()) + ".");
        return Result<fs::path>::success(*chosen);
    }
    if (holdsLibrary(LibraryFoldersLacking(startFolder)))
        return Result<fs::path>::success(fs::path());
    if (!installed.empty() && holdsLibrary(LibraryFoldersLacking(installed)))
        return Result<fs::path>::success(installed);
    return Result<fs::path>::success(fs::path());
}

fs::path InstalledLibraryBeside(const fs::path& programFolder)
{
    return (programFolder / ESP_INSTALLED_LIBRARY).lexically_normal();
}

std::string DataSetLibraryFolder(DataSet set) { return set == DataSet::Icru90 ? "library-icru90" : "library"; }

Result<fs::path> BundledLibrary(DataSet set, const fs::path& programFolder)
{
    const fs::path installed = InstalledLibraryBeside(programFolder).parent_path() / DataSetLibraryFolder(set);
    const Lacking lackingInstalled = LibraryFoldersLacking(installed);
    if (!lackingInstalled.ok())
        return PassFailure<fs::path>(lackingInstalled);
    if (lackingInstalled.value().empty())
        return Result<fs::path>::success(installed);
    const fs::path built = fs::path(ESP_BUILT_LIBRARIES) / DataSetLibraryFolder(set);
    if (MissingLibraryFolders(built).empty())
        return Result<fs::path>::success(built);
    return Result<fs::path>::failure("The " + DataSetName(set) + " library is not installed: " + installed.string()
                                         + " holds no material library.",
                                     FailureKind::FileUnusable);
}

}  // namespace esp
