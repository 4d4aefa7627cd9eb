#include "CsvFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace esp {

namespace {

std::string cannotWrite(const std::filesystem::path& target, const std::error_code& error)
{
    return "The file " + target.string() + " cannot be written: " + error.message() + ".";
}

std::string nameRefused(const std::filesystem::path& target, const std::error_code& error)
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
// file is ever overwritten. Its name is short and fixed in length, so a target
// name the file system accepts never fails here for being too long.
int createTemporaryFile(const std::filesystem::path& folder, std::filesystem::path& created, std::error_code& error)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / (".csv-save-" + std::to_string(random() % 100000000) + ".tmp");
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        error = lastError();
        if (error != std::errc::file_exists)
            return -1;
    }
    return -1;
}

// Writes all of `text`, gives the file the permission bits of the file it
// replaces, and forces it to the disk before it is closed, so that after the
// rename a power loss leaves the new contents, never an empty or partial file.
// The first failure wins.
std::error_code writeSyncAndClose(int fd, const std::string& text, std::optional<mode_t> permissions)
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
    if (!error && permissions && ::fchmod(fd, *permissions) != 0)
        error = lastError();
    if (!error && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    return error;
}

// Makes the rename itself last through a power loss. Not every file system
// can sync a folder; the file is complete either way.
void syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What the save does to what stands at the target: an ordinary file is
// replaced and its permission bits are kept, unless it is read-only; nothing
// at all, or anything else, is left to the rename, which refuses a folder.
Result<std::optional<mode_t>> checkTarget(const std::filesystem::path& target)
{
    using Checked = Result<std::optional<mode_t>>;
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0)
        return Checked::success(std::nullopt);
    if (!S_ISREG(status.st_mode))
        return Checked::success(std::nullopt);
    // A file whose permissions grant no one a write is read-only for its
    // owner's purposes, even where the superuser could write it.
    if ((status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return Checked::failure("The file " + target.string() + " cannot be written: it is read-only.");
    return Checked::success(status.st_mode & 0777);
}

}  // namespace

Result<void> CheckCsvFileName(const std::string& name)
{
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return Result<void>::failure("\"" + name + "\" is not a file name: it must not contain / or \\.");
    return Result<void>::success();
}

std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name)
{
    return folder / (name + ".csv");
}

Result<void> ReplaceFileContents(const std::filesystem::path& target, const std::string& text)
{
    const Result<std::optional<mode_t>> existing = checkTarget(target);
    if (!existing.ok())
        return PassFailure<void>(existing);

    std::filesystem::path temporary;
    std::error_code error;
    const int fd = createTemporaryFile(target.parent_path(), temporary, error);
    if (fd < 0)
        return Result<void>::failure(cannotWrite(target, error));

    error = writeSyncAndClose(fd, text, existing.value());
    if (!error)
        std::filesystem::rename(temporary, target, error);
    if (!error) {
        syncFolder(target.parent_path());
        return Result<void>::success();
    }

    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Result<void>::failure(isNameError(error) ? nameRefused(target, error) : cannotWrite(target, error));
}

Result<void> SaveCsvFile(const std::filesystem::path& folder, const std::string& name, const std::string& text)
{
    if (Result<void> named = CheckCsvFileName(name); !named.ok())
        return named;
    return ReplaceFileContents(CsvFilePath(folder, name), text);
}

}  // namespace esp
