// Reading the catalogue's comma-separated files: a header line naming the
// columns, then one record per line. Fields hold no commas and no quotes.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace esp::libgen {

// A catalogue file that is missing or malformed; the message names the file
// and, where it applies, the line.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole of a catalogue file, read as the library's files are (only a
// regular file, never a pipe or a device, which could block or never end, and
// at most 64 MB); throws CatalogueError naming the file and why.
std::string ReadCatalogueFile(const std::filesystem::path& file);

class CsvTable {
public:
    static CsvTable Read(const std::filesystem::path& file);

    std::size_t RowCount() const { return rows_.size(); }
    // Index of a named column; throws CatalogueError when the header lacks it.
    std::size_t Column(const std::string& name) const;

    const std::string& Text(std::size_t row, std::size_t column) const;
    double Number(std::size_t row, std::size_t column) const;
    int Integer(std::size_t row, std::size_t column) const;

private:
    [[noreturn]] void Fail(std::size_t row, const std::string& what) const;

    std::string fileName_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace esp::libgen
