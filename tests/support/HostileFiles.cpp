#include "support/HostileFiles.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace esp {

namespace {

// Splits after each "\n", so joining the pieces gives the text back unchanged.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

std::string& lineAt(std::vector<std::string>& lines, int line)
{
    if (line < 1 || line > static_cast<int>(lines.size()))
        throw std::out_of_range("the file has no line " + std::to_string(line));
    return lines[static_cast<std::size_t>(line - 1)];
}

// The line without its end, split at blanks.
std::vector<std::string> fieldsOf(const std::string& line, std::string& ending)
{
    const std::size_t endAt = line.find_first_of("\r\n");
    ending = endAt == std::string::npos ? "" : line.substr(endAt);
    std::istringstream in(line.substr(0, endAt));
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

std::string joinedFields(const std::vector<std::string>& fields, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count && i < fields.size(); ++i)
        text += (i ? " " : "") + fields[i];
    return text;
}

}  // namespace

std::string FixtureText(const std::string& relativePath)
{
    std::ifstream in(std::string(ESP_FIXTURES) + "/" + relativePath, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing fixture " + relativePath);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string WithField(const std::string& text, int line, int field, const std::string& replacement)
{
    std::vector<std::string> lines = linesOf(text);
    std::string ending;
    std::vector<std::string> fields = fieldsOf(lineAt(lines, line), ending);
    fields.at(static_cast<std::size_t>(field)) = replacement;
    lineAt(lines, line) = joinedFields(fields, fields.size()) + ending;
    return joined(lines);
}

std::string WithLine(const std::string& text, int line, const std::string& replacement)
{
    std::vector<std::string> lines = linesOf(text);
    std::string& target = lineAt(lines, line);
    const std::size_t endAt = target.find_first_of("\r\n");
    target = replacement + (endAt == std::string::npos ? std::string() : target.substr(endAt));
    return joined(lines);
}

std::string CutInsideLine(const std::string& text, int line, int fields)
{
    std::vector<std::string> lines = linesOf(text);
    std::string ending;
    const std::vector<std::string> kept = fieldsOf(lineAt(lines, line), ending);
    lines.resize(static_cast<std::size_t>(line));
    lineAt(lines, line) = joinedFields(kept, static_cast<std::size_t>(fields));
    return joined(lines);
}

std::string WithLinesSwapped(const std::string& text, int line)
{
    std::vector<std::string> lines = linesOf(text);
    std::swap(lineAt(lines, line), lineAt(lines, line + 1));
    return joined(lines);
}

std::string BinaryGarbage(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::string WithLinesScaled(const std::string& text, int first, int last, double factor)
{
    std::vector<std::string> lines = linesOf(text);
    for (int line = first; line <= last; ++line) {
        std::string ending;
        std::vector<std::string> fields = fieldsOf(lineAt(lines, line), ending);
        for (std::string& field : fields) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.5E", std::stod(field) * factor);
            field = buffer;
        }
        lineAt(lines, line) = joinedFields(fields, fields.size()) + ending;
    }
    return joined(lines);
}

}  // namespace esp
