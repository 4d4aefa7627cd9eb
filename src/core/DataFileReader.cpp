#include "DataFileReader.h"

#include "NumberText.h"
#include "RegularFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace esp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEndChar(char c) { return c == '\n' || c == '\r'; }

}  // namespace

DataFileReader DataFileReader::open(const std::filesystem::path& path)
{
    FileContents contents = ReadRegularFile(path, MaxFileSize);
    if (!contents.refusal)
        return DataFileReader(std::move(contents.text));
    // A file that is not there, or a name that leads nowhere, cannot be
    // opened; one that is there but refused (permissions, a link loop, a
    // failing disk) cannot be read, and the user learns why.
    const auto unreadable = [&contents] {
        const std::string why =
            contents.systemError != 0 ? std::string(": ") + std::strerror(contents.systemError) : "";
        return DataFileError("the file cannot be read" + why, 0, true);
    };
    switch (*contents.refusal) {
    case FileRefusal::CannotOpen:
        if (contents.systemError == ENOENT || contents.systemError == ENOTDIR)
            throw DataFileError("the file cannot be opened", 0);
        throw unreadable();
    case FileRefusal::Folder: throw DataFileError("it is a folder, not a file", 0);
    case FileRefusal::NotAFile: throw DataFileError("it is a pipe or a device, not a file", 0);
    case FileRefusal::TooLarge: throw DataFileError("the file is too large to be a material file", 0);
    case FileRefusal::CannotRead: break;
    }
    throw unreadable();
}

bool DataFileReader::atLineEnd() const { return pos_ < text_.size() && isLineEndChar(text_[pos_]); }

void DataFileReader::skipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    ++line_;
}

void DataFileReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

std::string DataFileReader::readLine()
{
    if (pos_ >= text_.size())
        throw DataFileError("the file ends early", line_);
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isLineEndChar(text_[pos_]))
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    skipLineEnd();
    return line;
}

void DataFileReader::skipLines(int count)
{
    for (int i = 0; i < count; ++i)
        readLine();
}

std::string_view DataFileReader::takeToken()
{
    for (;;) {
        skipBlanks();
        if (!atLineEnd())
            break;
        skipLineEnd();
    }
    if (pos_ >= text_.size())
        throw DataFileError("the file ends early", line_);
    fieldLine_ = line_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != ',' && !isLineEndChar(text_[pos_]))
        ++pos_;
    return std::string_view(text_).substr(start, pos_ - start);
}

void DataFileReader::finishField()
{
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    else if (atLineEnd())
        skipLineEnd();
}

double DataFileReader::readNumber()
{
    const std::string_view token = takeToken();
    const std::optional<double> value = ParseDataNumber(token);
    if (!value) {
        if (token.empty())
            throw DataFileError("a number is missing", line_);
        throw DataFileError("it does not hold a valid number where a number is expected", line_);
    }
    finishField();
    return *value;
}

std::string DataFileReader::readField()
{
    std::string field(takeToken());
    finishField();
    return field;
}

bool DataFileReader::atEnd() const
{
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!isBlank(text_[i]) && !isLineEndChar(text_[i]))
            return false;
    return true;
}

std::optional<double> ParseDataNumber(std::string_view token)
{
    // Check the shape first: from_chars alone would also take "inf" and "nan".
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < token.size() && IsDigit(token[i]))
        ++i, ++digits;
    if (i < token.size() && token[i] == '.') {
        ++i;
        while (i < token.size() && IsDigit(token[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < token.size() && IsDigit(token[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != token.size())
        return std::nullopt;

    // from_chars rejects a leading '+'.
    std::string_view digitsPart = token;
    if (!digitsPart.empty() && digitsPart.front() == '+')
        digitsPart.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(digitsPart.data(), digitsPart.data() + digitsPart.size(), value);
    if (ec != std::errc() || end != digitsPart.data() + digitsPart.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string DescribeReadFailure(const std::string& displayPath, const DataFileError& error)
{
    std::string text = "The file " + displayPath + " cannot be used: ";
    if (error.line() > 0)
        text += "line " + std::to_string(error.line()) + ": ";
    text += error.what();
    return text + ".";
}

FailureKind ReadFailureKind(const DataFileError& error)
{
    return error.unreadable() ? FailureKind::FileUnreadable : FailureKind::FileUnusable;
}

}  // namespace esp
