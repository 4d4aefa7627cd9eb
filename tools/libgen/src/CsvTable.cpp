#include "CsvTable.h"

#include "core/NumberText.h"
#include "core/RegularFile.h"

#include <charconv>
#include <sstream>

namespace esp::libgen {

namespace {

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

}  // namespace

std::string ReadCatalogueFile(const std::filesystem::path& file)
{
    constexpr std::size_t MaxSize = 64u * 1024u * 1024u;
    FileContents contents = ReadRegularFile(file, MaxSize);
    if (!contents.refusal)
        return std::move(contents.text);
    if (*contents.refusal == FileRefusal::CannotOpen)
        throw CatalogueError("cannot open catalogue file " + file.string());
    throw CatalogueError("cannot read catalogue file " + file.string() + ": "
                         + (*contents.refusal == FileRefusal::TooLarge ? std::string("it is larger than 64 MB")
                                                                       : RefusalText(contents)));
}

CsvTable CsvTable::Read(const std::filesystem::path& file)
{
    std::istringstream in(ReadCatalogueFile(file));
    CsvTable table;
    table.fileName_ = file.filename().string();
    std::string line;
    bool haveHeader = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (!haveHeader) {
            table.header_ = SplitFields(line);
            haveHeader = true;
            continue;
        }
        table.rows_.push_back(SplitFields(line));
        if (table.rows_.back().size() != table.header_.size())
            table.Fail(table.rows_.size() - 1, "wrong number of fields");
    }
    if (!haveHeader)
        throw CatalogueError("catalogue file " + file.string() + " is empty");
    return table;
}

std::size_t CsvTable::Column(const std::string& name) const
{
    for (std::size_t i = 0; i < header_.size(); ++i)
        if (header_[i] == name)
            return i;
    throw CatalogueError(fileName_ + ": no column '" + name + "'");
}

const std::string& CsvTable::Text(std::size_t row, std::size_t column) const { return rows_.at(row).at(column); }

double CsvTable::Number(std::size_t row, std::size_t column) const
{
    const std::string& text = Text(row, column);
    const std::optional<double> value = ReadNumber(text);
    if (!value)
        Fail(row, "'" + text + "' is not a number");
    return *value;
}

int CsvTable::Integer(std::size_t row, std::size_t column) const
{
    const std::string& text = Text(row, column);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        Fail(row, "'" + text + "' is not an integer");
    return value;
}

void CsvTable::Fail(std::size_t row, const std::string& what) const
{
    // Row 0 is the file's second line (the first holds the column names).
    throw CatalogueError(fileName_ + " line " + std::to_string(row + 2) + ": " + what);
}

}  // namespace esp::libgen
