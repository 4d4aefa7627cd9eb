#include "LibraryFolder.h"

#include "ToolError.h"

#include "core/AtomicFile.h"
#include "core/LibraryLayout.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace esp::libgen {

namespace fs = std::filesystem;

namespace {

using tools::BadInput;
using tools::FileFailure;

// The permission bits a new folder or file takes by the process's umask.
int defaultPermissions(int wanted)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return wanted & ~static_cast<int>(mask);
}

// The permission bits of a folder that stands at `path`, else the default.
int folderPermissions(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return static_cast<int>(status.st_mode & 07777);
    return defaultPermissions(0777);
}

void require(const Result<void>& done)
{
    if (!done.ok())
        throw FileFailure(done.error());
}

// The names of the entries of a folder of the library that is replaced.
std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (error)
        throw FileFailure("the folder " + folder.string() + " cannot be read: " + error.message());
    return names;
}

bool holdsLibraryPart(const fs::path& folder)
{
    for (const LibraryFolder& part : LibraryFolders) {
        std::error_code error;
        if (fs::symlink_status(folder / part.name, error).type() != fs::file_type::not_found)
            return true;
    }
    return false;
}

// Where the library goes: `folder` itself, or the folder a link there leads
// to; refused when something else stands there or it cannot be used.
LibraryFolderWriter::Target checkedTarget(const fs::path& folder, bool force)
{
    std::error_code error;
    const fs::file_status link = fs::symlink_status(folder, error);
    if (error && link.type() != fs::file_type::not_found)
        throw FileFailure("the library folder " + folder.string() + " cannot be read: " + error.message());
    if (link.type() == fs::file_type::not_found) {
        fs::create_directories(folder.parent_path().empty() ? fs::path(".") : folder.parent_path(), error);
        if (error)
            throw FileFailure("the folder " + folder.parent_path().string() + " cannot be made: " + error.message());
        return {folder, false};
    }
    fs::path target = folder;
    if (link.type() == fs::file_type::symlink) {
        target = fs::canonical(folder, error);
        if (error)
            throw FileFailure("the library folder " + folder.string() + " is a link that leads to no folder");
    }
    if (!fs::is_directory(target, error))
        throw FileFailure("the library folder " + folder.string() + " is a file, not a folder");
    if (fs::is_empty(target, error) && !error)
        return {target, false};
    if (error)
        throw FileFailure("the library folder " + folder.string() + " cannot be read: " + error.message());
    if (!holdsLibraryPart(target))
        throw BadInput("the folder " + folder.string()
                       + " holds other files and no library; choose a new or an empty folder");
    if (!force)
        throw BadInput("the folder " + folder.string()
                       + " holds a library already; give --force to replace it (files the generator does not make "
                         "are kept)");
    return {target, true};
}

}  // namespace

LibraryFolderWriter::LibraryFolderWriter(const fs::path& folder, bool force)
    : target_(checkedTarget(folder, force)), staged_(target_.folder)
{
    require(staged_.create(folderPermissions(target_.folder)));
    for (const LibraryFolder& part : LibraryFolders) {
        const fs::path old = target_.folder / part.name;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(old, error).type();
        if (type != fs::file_type::not_found && type != fs::file_type::directory)
            throw FileFailure(old.string()
                              + " is not a folder of its own but a file or a link; the library needs a "
                                "folder "
                              + std::string(part.name) + " there");
        require(staged_.makeFolder(part.name, folderPermissions(old)));
    }
}

void LibraryFolderWriter::write(const fs::path& relative, const std::string& text)
{
    // A file that is replaced keeps its permission bits; a read-only one
    // refuses the write.
    const Result<int> permissions =
        target_.replaces ? PermissionsToKeep(target_.folder / relative) : Result<int>::success(-1);
    if (!permissions.ok())
        throw FileFailure(permissions.error());
    require(staged_.writeFile(relative, text, permissions.value()));
    written_.insert(relative);
}

void LibraryFolderWriter::carryEntry(const fs::path& relative)
{
    const fs::path old = target_.folder / relative;
    const fs::path kept = staged_.folder() / relative;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(old, error);
    if (written_.count(relative)) {
        if (status.type() == fs::file_type::directory)
            throw FileFailure(old.string() + " is a folder where the library has a file; move it out of the way");
        return;
    }
    switch (status.type()) {
    case fs::file_type::directory: {
        if (!fs::exists(kept))
            require(staged_.makeFolder(relative, static_cast<int>(status.permissions())));
        for (const fs::path& name : entriesOf(old))
            carryEntry(relative / name);
        return;
    }
    case fs::file_type::regular:
        // The same file under both names, its contents and permissions kept;
        // a copy where the file system keeps no second name.
        if (::link(old.c_str(), kept.c_str()) != 0 && !fs::copy_file(old, kept, error))
            throw FileFailure("the file " + old.string() + " cannot be kept in the new library: " + error.message());
        return;
    case fs::file_type::symlink:
        fs::copy_symlink(old, kept, error);
        if (error)
            throw FileFailure("the link " + old.string() + " cannot be kept in the new library: " + error.message());
        return;
    default:
        throw FileFailure(old.string()
                          + " is neither a file, a folder nor a link; it cannot be kept in the new library");
    }
}

void LibraryFolderWriter::commit()
{
    if (target_.replaces)
        for (const fs::path& name : entriesOf(target_.folder))
            carryEntry(name);
    require(staged_.commit());
}

}  // namespace esp::libgen
