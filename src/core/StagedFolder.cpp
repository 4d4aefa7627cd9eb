#include "StagedFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esp {

namespace fs = std::filesystem;

namespace {

std::string why() { return std::strerror(errno); }

// Closes a descriptor however the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting what close() says (a write the disk refused).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count > 0)
            written += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// Makes what stands at `from` and at `to` trade places in one step.
bool exchange(const fs::path& from, const fs::path& to)
{
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
}

}  // namespace

StagedFolder::StagedFolder(fs::path target) : target_(std::move(target)) {}

StagedFolder::~StagedFolder()
{
    std::error_code ignored;
    if (!staged_.empty())
        fs::remove_all(staged_, ignored);
}

Result<void> StagedFolder::create(int permissions)
{
    const fs::path parent = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    std::string pattern = (parent / ("." + target_.filename().string() + ".esp-new-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return Result<void>::failure("The folder " + target_.string() + " cannot be written: " + why() + ".",
                                     FailureKind::FileUnusable);
    staged_ = pattern;
    if (::chmod(staged_.c_str(), static_cast<mode_t>(permissions)) != 0)
        return Result<void>::failure("The folder " + target_.string() + " cannot be written: " + why() + ".",
                                     FailureKind::FileUnusable);
    return Result<void>::success();
}

Result<void> StagedFolder::makeFolder(const fs::path& relative, int permissions)
{
    const fs::path folder = staged_ / relative;
    if (::mkdir(folder.c_str(), 0700) != 0 || ::chmod(folder.c_str(), static_cast<mode_t>(permissions)) != 0)
        return Result<void>::failure("The folder " + (target_ / relative).string() + " cannot be written: " + why()
                                         + ".",
                                     FailureKind::FileUnusable);
    return Result<void>::success();
}

Result<void> StagedFolder::writeFile(const fs::path& relative, const std::string& text, int permissions)
{
    const fs::path file = staged_ / relative;
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    const bool written = fd.get() >= 0 && writeAll(fd.get(), text)
                         && (permissions < 0 || ::fchmod(fd.get(), static_cast<mode_t>(permissions)) == 0)
                         && fd.close();
    if (!written)
        return Result<void>::failure("The file " + (target_ / relative).string() + " cannot be written: " + why() + ".",
                                     FailureKind::FileUnusable);
    return Result<void>::success();
}

Result<void> StagedFolder::commit()
{
    const auto failure = [&](const std::string& step) {
        return Result<void>::failure("The folder " + target_.string() + " cannot be " + step + ": " + why() + ".",
                                     FailureKind::FileUnusable);
    };
    {
        // One sync for every file and folder written: all of them are on the
        // disk before the rename can be.
        Descriptor folder(::open(staged_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() < 0 || ::syncfs(folder.get()) != 0)
            return failure("written");
    }
    // Onto a target that is missing or an empty folder a rename does it; a
    // folder with contents trades places with the new one.
    bool exchanged = false;
    if (::rename(staged_.c_str(), target_.c_str()) != 0) {
        if (errno != ENOTEMPTY && errno != EEXIST)
            return failure("replaced");
        if (!exchange(staged_, target_))
            return failure("replaced");
        exchanged = true;
    }
    // The rename lasts through a power loss once the folder holding it is synced.
    const fs::path parent = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    if (Descriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder.get() >= 0)
        ::fsync(folder.get());
    // The old contents now stand under the temporary name, removed with it.
    if (!exchanged)
        staged_.clear();
    std::error_code ignored;
    fs::remove_all(staged_, ignored);
    staged_.clear();
    return Result<void>::success();
}

}  // namespace esp
