#pragma once
// Replacing a file's contents all at once. The new text goes to a temporary
// file beside the target, created exclusively, forced to the disk, and only
// then renamed onto the target, so that a failure or a power loss leaves the
// old contents or the new, never a partial file. A file that is there already
// keeps its permission bits; a read-only one is refused and left as it is. A
// symbolic link standing at the target is replaced by the file, never written
// through.
//
// ReplaceFileContents does all of it for one file. StagedFile lets a caller
// write several files first and rename them only once all were written.

#include "Result.h"

#include <filesystem>
#include <string>

namespace esp {

// The new contents of one file, written under a temporary name in the
// target's folder until commit() renames them onto the target. Destroyed
// before that, it removes the temporary file; the target is untouched.
class StagedFile {
public:
    explicit StagedFile(std::filesystem::path target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::filesystem::path& target() const { return target_; }

    // Writes `text`, byte for byte, and forces it to the disk. Fails when the
    // target is read-only or the folder cannot take the file; the failure
    // names the target and says why.
    Result<void> write(const std::string& text);

    // Renames the written file onto the target; only after a write() that
    // succeeded. The rename lasts through a
    // power loss once SyncFolder has run on the target's folder.
    Result<void> commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty when there is nothing to remove
};

// The permission bits a new file at `target` takes: those of an ordinary
// file there (through a link too), or -1 when nothing, or anything else,
// stands there. A file whose permissions grant no one a write, or that this
// process may not write, is read-only: a failure saying so.
Result<int> PermissionsToKeep(const std::filesystem::path& target);

// Makes the renames in `folder` last through a power loss. Not every file
// system can sync a folder; the files are complete either way.
void SyncFolder(const std::filesystem::path& folder);

// Writes, renames and syncs one file: the target holds `text` or, on failure,
// what it held before. A failure says why the file could not be written.
Result<void> ReplaceFileContents(const std::filesystem::path& target, const std::string& text);

}  // namespace esp
