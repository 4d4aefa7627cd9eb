#include "RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esp {

namespace {

// Closes a descriptor when the read ends, however it ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(fd_); }

private:
    int fd_;
};

FileContents refused(FileRefusal refusal, int systemError = 0) { return {{}, refusal, systemError}; }

}  // namespace

FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refused(FileRefusal::CannotOpen, errno);
    const OpenFile file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return refused(FileRefusal::CannotOpen, errno);
    if (S_ISDIR(status.st_mode))
        return refused(FileRefusal::Folder);
    if (!S_ISREG(status.st_mode))
        return refused(FileRefusal::NotAFile);
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize)
        return refused(FileRefusal::TooLarge);
    // A file is read as any file is, waiting for the disk where it must.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    // The size may have changed since: read to the end, within the limit.
    FileContents contents;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return refused(FileRefusal::CannotRead, errno);
        }
        contents.text.append(buffer, static_cast<std::size_t>(count));
        if (contents.text.size() > maxSize)
            return refused(FileRefusal::TooLarge);
    }
    return contents;
}

FileContents ReadWholeStream(std::istream& in, std::size_t maxSize)
{
    FileContents contents;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        contents.text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (contents.text.size() > maxSize)
            return refused(FileRefusal::TooLarge);
    }
    if (in.bad())
        return refused(FileRefusal::CannotRead);
    return contents;
}

std::string RefusalText(const FileContents& refused)
{
    if (!refused.refusal)
        return {};
    switch (*refused.refusal) {
    case FileRefusal::CannotOpen:
        if (refused.systemError == ENOENT || refused.systemError == ENOTDIR)
            return "it does not exist";
        if (refused.systemError == EACCES)
            return "permission denied";
        return std::strerror(refused.systemError);
    case FileRefusal::Folder: return "it is a folder, not a file";
    case FileRefusal::NotAFile: return "it is a pipe or a device, not a file";
    case FileRefusal::TooLarge: return "it is too large";
    case FileRefusal::CannotRead: return std::string("reading it failed: ") + std::strerror(refused.systemError);
    }
    return {};
}

}  // namespace esp
