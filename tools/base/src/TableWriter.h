// Writing a table of numbers as CSV, TSV or JSON, the one writer of every
// command's output. The first line of CSV and TSV names the columns; JSON is
// one object whose "rows" hold one object per row, keyed by the same names,
// after the fields describing the whole table. A field that says where every
// figure comes from (a data set, a cut-off) is also a column of CSV and TSV,
// the same on every row, so that a saved file still says it. A single record
// (WriteRecord) is a header line and one row, or one JSON object of its
// fields. A value that is missing ("no data") is an empty cell in CSV and TSV
// and null in JSON. Numbers have six significant digits ("1.23457E+01"), as
// std::to_chars writes them. Text is written so that every output parses:
// JSON strings are escaped and hold only well-formed UTF-8.
//
// Rows may be formatted on any thread, each into a RowBuffer of its own after
// the table's TableLayout, which is immutable, and written in order by one
// TableWriter.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace esp::tools {

enum class OutputFormat { Csv, Tsv, Json };

std::optional<OutputFormat> OutputFormatNamed(std::string_view name);

// A named text or number (no value: null in JSON, an empty cell in CSV and
// TSV): a field of a table's JSON object besides its rows, or a field of a
// record. A table's field marked `inEveryRow` is also a column of CSV and TSV,
// after the number columns, the same on every row; the others CSV and TSV do
// not show.
struct TableField {
    std::string name;
    std::optional<std::string> text;
    std::optional<double> number;
    bool inEveryRow = false;
};

// How the rows of one table are written: its columns and format.
class TableLayout {
public:
    TableLayout(OutputFormat format, std::vector<std::string> numberColumns, std::vector<TableField> fields = {});

    OutputFormat format() const { return format_; }
    std::size_t numberColumns() const { return keys_.size(); }

    // What comes before the first row: the line of column names, or the JSON
    // object's fields and the opening of its rows.
    std::string head() const;
    // What ends the table.
    std::string tail(bool anyRow) const;

    // The pieces of a row: what it starts with (in JSON the comma that
    // separates it from the row before, which the writer drops before the
    // table's first row), each number column's key (JSON: "name": ), what
    // stands between two cells, and what it ends with (in CSV and TSV the
    // cells of the fields in every row, and the line end).
    std::string_view rowStart() const { return rowStart_; }
    std::string_view key(std::size_t column) const { return keys_[column]; }
    std::string_view separator() const { return separator_; }
    std::string_view rowEnd() const { return rowEnd_; }
    // The text of a missing value: an empty cell, or null.
    std::string_view missing() const { return missing_; }
    // The most a row can take.
    std::size_t longestRow() const { return longestRow_; }

private:
    OutputFormat format_;
    std::vector<std::string> names_;  // every column, the rows' fields included
    std::vector<std::string> keys_;
    std::vector<TableField> fields_;
    std::string rowStart_, separator_, rowEnd_, missing_;
    std::size_t longestRow_ = 0;
};

// Rows of one table formatted into memory of their own, one after another.
// The memory is made ahead for as many rows as asked and not cleared first. A
// value equal to the one above it in its column takes the text already
// written for it: the same digits, worked out once (a cut-off, or an input
// that repeats, costs one conversion).
class RowBuffer {
public:
    explicit RowBuffer(const TableLayout& layout);

    // Makes room for `rows` more rows.
    void reserve(std::size_t rows);
    // One value for each number column.
    void append(std::span<const std::optional<double>> values);
    std::string_view text() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }

private:
    // The last text written in one column.
    struct LastCell {
        std::uint64_t bits = 0;  // the value's, so that 0 and -0 differ
        std::array<char, 16> text{};
        std::size_t length = 0;  // 0: none yet
    };

    char* writeCell(char* at, std::size_t column, double value);

    const TableLayout& layout_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0, capacity_ = 0;
    std::vector<LastCell> last_;
};

// Writes one table in order: nothing before its first rows or its end, so
// that a run refused before any row leaves the output empty.
class TableWriter {
public:
    TableWriter(std::ostream& out, TableLayout layout);
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    const TableLayout& layout() const { return layout_; }

    // One value for each number column; kept until the next flush().
    void writeRow(std::span<const std::optional<double>> values);
    // Rows formatted after layout(), in the table's order; written at once. Throws a CommandError (exit status 1) when
    // they cannot be.
    void writeRows(std::string_view rows);
    // Writes what was kept; throws as writeRows does.
    void flush();
    // Ends the table and writes what is left; throws as writeRows does.
    void finish();

private:
    void write(std::string_view text);

    std::ostream& out_;
    TableLayout layout_;
    RowBuffer pending_;
    bool started_ = false;  // the head is out
    bool anyRow_ = false;
};

// One record: in CSV and TSV a line of the fields' names and a line of their
// values (texts as DelimitedCell cells), in JSON one object of the fields on
// one line. Throws a CommandError (exit status 1) when the output cannot be
// written.
void WriteRecord(std::ostream& out, OutputFormat format, const std::vector<TableField>& fields);

// A text as a JSON string, quotes included: control characters escaped, and
// each byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace esp::tools
