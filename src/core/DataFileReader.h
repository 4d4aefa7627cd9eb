#pragma once
// Sequential reader of the material data files: whole lines, and fields
// separated by blanks, commas or line ends. Both CRLF and LF line ends are
// accepted. Every failure throws DataFileError with the 1-based line number
// where the reader stood, so the caller can tell the user where the file is
// broken.

#include "Result.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace esp {

class DataFileError : public std::runtime_error {
public:
    DataFileError(const std::string& what, int line, bool unreadable = false)
        : std::runtime_error(what), line_(line), unreadable_(unreadable)
    {}
    int line() const { return line_; }  // 0 when the file could not be opened at all
    // Whether the file is there but could not be read (its permissions, a
    // failing disk), rather than missing or holding what cannot be used.
    bool unreadable() const { return unreadable_; }

private:
    int line_;
    bool unreadable_;
};

class DataFileReader {
public:
    // Files larger than this are not material files; refusing them keeps a
    // mistaken pick from filling memory.
    static constexpr std::size_t MaxFileSize = 16u * 1024u * 1024u;

    explicit DataFileReader(std::string content) : text_(std::move(content)) {}

    // Reads the whole file in one pass and closes it again. Only a file (or a
    // link to one) is read: a folder, a pipe or a device is refused without
    // waiting on it.
    static DataFileReader open(const std::filesystem::path& path);

    std::string readLine();
    void skipLines(int count);
    double readNumber();
    std::string readField();
    bool atEnd() const;  // nothing but blanks and line ends remain
    int lineNumber() const { return line_; }
    int fieldLine() const { return fieldLine_; }  // the line the last number or field read stood on

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlanks();
    std::string_view takeToken();
    void finishField();

    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int fieldLine_ = 0;
};

// Converts a number exactly as the data files write it: an optional sign,
// digits with an optional decimal point, and an optional exponent after E.
// Anything else (words, "nan", "inf", "1.0.0", out-of-range values) is empty.
std::optional<double> ParseDataNumber(std::string_view token);

// "The file STP\Iron.stp cannot be used: line 12: ..." for the message box.
std::string DescribeReadFailure(const std::string& displayPath, const DataFileError& error);

// The kind of failure a read failure is: FileUnreadable for a file that is
// there but could not be read, FileUnusable for any other.
FailureKind ReadFailureKind(const DataFileError& error);

}  // namespace esp
