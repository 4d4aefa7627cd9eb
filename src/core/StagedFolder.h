#pragma once
// A folder's new contents put in place all at once. The files go into a
// temporary folder beside the target, written plainly; commit() then makes
// them last through a power loss with one sync of the file system (not one
// per file, which costs a journal commit each), and moves the folder onto the
// target in one rename, exchanging it with a folder that stands there, whose
// old contents are then removed. A failure or a power loss leaves the old
// folder or the new one, never a mix of both. Destroyed before commit(), the
// temporary folder is removed and the target is untouched.

#include "Result.h"

#include <filesystem>
#include <string>

namespace esp {

class StagedFolder {
public:
    // Nothing is made yet: create() makes the temporary folder.
    explicit StagedFolder(std::filesystem::path target);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    const std::filesystem::path& target() const { return target_; }
    // Where the new contents are written until commit(): a hidden folder
    // beside the target (its name starts with a point).
    const std::filesystem::path& folder() const { return staged_; }

    // Makes the temporary folder, with the permission bits `permissions`.
    // The target's folder must exist.
    Result<void> create(int permissions);

    // Makes a folder `relative` to the new contents, with `permissions`.
    Result<void> makeFolder(const std::filesystem::path& relative, int permissions);

    // Writes a file `relative` to the new contents, byte for byte, with the
    // permission bits `permissions` (the umask's when negative).
    Result<void> writeFile(const std::filesystem::path& relative, const std::string& text, int permissions);

    // Syncs the file system, renames the folder onto the target and syncs the
    // target's folder. After a failure the target is as it was.
    Result<void> commit();

private:
    std::filesystem::path target_;
    std::filesystem::path staged_;  // empty when there is nothing to remove
};

}  // namespace esp
