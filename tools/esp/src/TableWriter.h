// Writing a table of numbers as CSV, TSV or JSON. The first line of CSV and
// TSV names the columns; JSON is one object whose "rows" hold one object per
// row, keyed by the same names, after any fields describing the whole table.
// A value that is missing ("no data") is an empty cell in CSV and TSV and
// null in JSON. Numbers have six significant digits ("1.23457E+01"). Output
// is collected and written in large pieces; a write that fails is reported.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace esp::cli {

enum class OutputFormat { Csv, Tsv, Json };

std::optional<OutputFormat> OutputFormatNamed(std::string_view name);

// A field of a table's JSON object besides its rows: a text or a number (no
// value: null). CSV and TSV do not show them.
struct TableField {
    std::string name;
    std::optional<std::string> text;
    std::optional<double> number;
};

class TableWriter {
public:
    TableWriter(std::ostream& out, OutputFormat format, std::vector<std::string> columns,
                const std::vector<TableField>& fields = {});
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // One value for each column.
    void writeRow(std::span<const std::optional<double>> values);
    // Ends the table and writes what is left; throws a CommandError (exit
    // status 1) when the output cannot be written.
    void finish();

private:
    void append(std::string_view text);
    void flush();

    std::ostream& out_;
    OutputFormat format_;
    std::vector<std::string> columns_;  // JSON: each key quoted, with ": " after it
    std::size_t longestRow_ = 0;
    // Output not yet written: buffer_[0, used_).
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool firstRow_ = true;
};

// A text as a JSON string, quotes included.
std::string JsonString(std::string_view text);
// A text as one CSV or TSV cell: quoted when it holds the separator, a quote
// or a line end.
std::string CellText(std::string_view text, char separator);

}  // namespace esp::cli
