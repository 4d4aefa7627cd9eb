#pragma once
// Reading a whole file that a user named, without ever waiting on something
// that is not a file. The name is opened without blocking (a FIFO with no
// writer or a device would block open() itself), and what was opened is then
// checked, not the name, which could lead elsewhere by then: only a regular
// file (or a link to one) is read, and only up to a size limit, so that a
// device that never ends (/dev/zero) or a mistaken pick cannot fill memory.
// The same rule serves the library's files, spectrum files and the
// generator's catalogue.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace esp {

// Why a file was not read. Each caller words the message for its own files.
enum class FileRefusal {
    CannotOpen,  // missing, or not readable
    Folder,
    NotAFile,  // a pipe, a FIFO, a socket or a device
    TooLarge,  // larger than the caller's limit
    CannotRead,
};

struct FileContents {
    std::string text;                    // the whole file, when it was read
    std::optional<FileRefusal> refusal;  // why not, when it was not
    int systemError = 0;                 // errno of CannotOpen and CannotRead
};

// The whole of `path` when it is a regular file of at most `maxSize` bytes.
FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize);

// The whole of a stream (standard input) up to `maxSize` bytes: TooLarge past
// that, CannotRead when the stream fails.
FileContents ReadWholeStream(std::istream& in, std::size_t maxSize);

// How a refusal reads after "... cannot be read: ", such as "it is a pipe or
// a device, not a file"; TooLarge is left to the caller, which knows its limit.
std::string RefusalText(const FileContents& refused);

}  // namespace esp
