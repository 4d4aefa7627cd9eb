#include "AtomicFile.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace esp {

namespace fs = std::filesystem;

namespace {

std::string cannotWrite(const fs::path& target, const std::error_code& error)
{
    return "The file " + target.string() + " cannot be written: " + error.message() + ".";
}

std::string nameRefused(const fs::path& target, const std::error_code& error)
{
    return "The file system does not accept the file name " + target.filename().string() + ": " + error.message() + ".";
}

bool isNameError(const std::error_code& error)
{
    return error == std::errc::filename_too_long || error == std::errc::invalid_argument
           || error == std::errc::illegal_byte_sequence;
}

std::error_code lastError() { return {errno, std::generic_category()}; }

// A temporary file of its own in `folder`, created exclusively so that no other
// file is ever overwritten and no link planted under its name is followed. Its
// name is short and fixed in length, so a target name the file system accepts
// never fails here for being too long; it starts with a point and ends in .tmp,
// so that listings of a folder pass over it.
int createTemporaryFile(const fs::path& folder, fs::path& created, std::error_code& error)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / (".esp-write-" + std::to_string(random() % 100000000) + ".tmp");
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        error = lastError();
        if (error != std::errc::file_exists)
            break;
    }
    created.clear();
    return -1;
}

// Writes all of `text`, gives the file the permission bits of the file it
// replaces, and forces it to the disk before it is closed, so that after the
// rename a power loss leaves the new contents, never an empty or partial file.
// The first failure wins.
std::error_code writeSyncAndClose(int fd, const std::string& text, int permissions)
{
    std::error_code error;
    std::size_t written = 0;
    while (!error && written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count > 0)
            written += static_cast<std::size_t>(count);
        else if (count < 0 && errno != EINTR)
            error = lastError();
        else if (count == 0)
            error = std::make_error_code(std::errc::io_error);
    }
    if (!error && permissions >= 0 && ::fchmod(fd, static_cast<mode_t>(permissions)) != 0)
        error = lastError();
    if (!error && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    return error;
}

}  // namespace

Result<int> PermissionsToKeep(const fs::path& target)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return Result<int>::success(-1);
    // A file whose permissions grant no one a write is read-only for its
    // owner's purposes, even where the superuser could write it.
    if ((status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return Result<int>::failure("The file " + target.string() + " cannot be written: it is read-only.");
    return Result<int>::success(static_cast<int>(status.st_mode & 0777));
}

StagedFile::StagedFile(fs::path target) : target_(std::move(target)) {}

StagedFile::~StagedFile()
{
    std::error_code ignored;
    if (!temporary_.empty())
        fs::remove(temporary_, ignored);
}

Result<void> StagedFile::write(const std::string& text)
{
    const Result<int> permissions = PermissionsToKeep(target_);
    if (!permissions.ok())
        return PassFailure<void>(permissions);

    std::error_code error;
    const int fd = createTemporaryFile(target_.parent_path(), temporary_, error);
    if (fd < 0)
        return Result<void>::failure(cannotWrite(target_, error));
    error = writeSyncAndClose(fd, text, permissions.value());
    if (!error)
        return Result<void>::success();
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    temporary_.clear();
    return Result<void>::failure(cannotWrite(target_, error));
}

Result<void> StagedFile::commit()
{
    assert(!temporary_.empty() && "commit() follows a write() that succeeded");
    std::error_code error;
    fs::rename(temporary_, target_, error);
    if (error)
        return Result<void>::failure(isNameError(error) ? nameRefused(target_, error) : cannotWrite(target_, error));
    temporary_.clear();
    return Result<void>::success();
}

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Result<void> ReplaceFileContents(const fs::path& target, const std::string& text)
{
    StagedFile staged(target);
    if (Result<void> written = staged.write(text); !written.ok())
        return written;
    if (Result<void> renamed = staged.commit(); !renamed.ok())
        return renamed;
    SyncFolder(target.parent_path());
    return Result<void>::success();
}

}  // namespace esp
