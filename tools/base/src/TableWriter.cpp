#include "TableWriter.h"

#include "ToolError.h"

#include "core/DelimitedCell.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <ostream>

namespace esp::tools {

namespace {

// Rows kept by writeRow are written once they reach this size.
constexpr std::size_t FlushSize = 1 << 20;

char separatorOf(OutputFormat format) { return format == OutputFormat::Tsv ? '\t' : ','; }

// "name": value, as the JSON object of a table or a record holds a field.
void appendJsonField(std::string& out, const TableField& field)
{
    out += JsonString(field.name) + ": ";
    if (field.text)
        out += JsonString(*field.text);
    else if (field.number)
        AppendSixDigits(out, *field.number);
    else
        out += "null";
}

// A field's value as a CSV or TSV cell.
std::string cellOf(const TableField& field, char separator)
{
    if (field.text)
        return DelimitedCell(*field.text, separator);
    return field.number ? SixDigits(*field.number) : std::string();
}

void requireWritten(const std::ostream& out)
{
    if (!out)
        throw FileFailure("the output cannot be written");
}

}  // namespace

std::optional<OutputFormat> OutputFormatNamed(std::string_view name)
{
    if (name == "csv")
        return OutputFormat::Csv;
    if (name == "tsv")
        return OutputFormat::Tsv;
    if (name == "json")
        return OutputFormat::Json;
    return std::nullopt;
}

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = Utf8SequenceAt(text, i);
        if (length == 0) {
            quoted += "\\ufffd";  // a byte no character of the text holds
            ++i;
            continue;
        }
        if (length > 1) {
            quoted.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                quoted += escaped;
            } else {
                quoted += c;
            }
        }
        ++i;
    }
    return quoted + "\"";
}

TableLayout::TableLayout(OutputFormat format, std::vector<std::string> numberColumns, std::vector<TableField> fields)
    : format_(format), names_(numberColumns), fields_(std::move(fields))
{
    const bool json = format_ == OutputFormat::Json;
    rowStart_ = json ? ",\n{" : "";
    separator_ = json ? ", " : std::string(1, separatorOf(format_));
    missing_ = json ? "null" : "";
    for (const std::string& column : numberColumns)
        keys_.push_back(json ? JsonString(column) + ": " : std::string());
    if (!json) {
        for (const TableField& field : fields_)
            if (field.inEveryRow) {
                names_.push_back(field.name);
                rowEnd_ += separator_ + cellOf(field, separatorOf(format_));
            }
    }
    rowEnd_ += json ? "}" : "\n";
    // The longest row: every value at its longest, with its key and separator.
    longestRow_ = rowStart_.size() + rowEnd_.size();
    for (const std::string& key : keys_)
        longestRow_ += SixDigitsMaxLength + separator_.size() + key.size();
}

std::string TableLayout::head() const
{
    std::string head;
    if (format_ == OutputFormat::Json) {
        head += '{';
        for (const TableField& field : fields_) {
            appendJsonField(head, field);
            head += ", ";
        }
        return head + "\"rows\": [";
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (i > 0)
            head += separator_;
        head += DelimitedCell(names_[i], separatorOf(format_));
    }
    return head + '\n';
}

std::string TableLayout::tail(bool anyRow) const
{
    if (format_ != OutputFormat::Json)
        return {};
    return anyRow ? "\n]}\n" : "]}\n";
}

RowBuffer::RowBuffer(const TableLayout& layout) : layout_(layout), last_(layout.numberColumns()) {}

void RowBuffer::reserve(std::size_t rows)
{
    const std::size_t needed = size_ + rows * layout_.longestRow();
    if (needed <= capacity_)
        return;
    const std::size_t capacity = std::max(needed, 2 * capacity_);
    std::unique_ptr<char[]> data(new char[capacity]);
    std::copy(data_.get(), data_.get() + size_, data.get());
    data_ = std::move(data);
    capacity_ = capacity;
}

char* RowBuffer::writeCell(char* at, std::size_t column, double value)
{
    LastCell& last = last_[column];
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (last.length == 0 || last.bits != bits) {
        last.bits = bits;
        last.length = static_cast<std::size_t>(WriteSixDigits(last.text.data(), value) - last.text.data());
    }
    return std::copy_n(last.text.data(), last.length, at);
}

void RowBuffer::append(std::span<const std::optional<double>> values)
{
    reserve(1);
    char* at = data_.get() + size_;
    const auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    put(layout_.rowStart());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            put(layout_.separator());
        put(layout_.key(i));
        if (values[i])
            at = writeCell(at, i, *values[i]);
        else
            put(layout_.missing());
    }
    put(layout_.rowEnd());
    size_ = static_cast<std::size_t>(at - data_.get());
}

TableWriter::TableWriter(std::ostream& out, TableLayout layout)
    : out_(out), layout_(std::move(layout)), pending_(layout_)
{}

void TableWriter::writeRow(std::span<const std::optional<double>> values)
{
    pending_.append(values);
    if (pending_.text().size() >= FlushSize)
        flush();
}

void TableWriter::writeRows(std::string_view rows)
{
    flush();
    write(rows);
}

void TableWriter::flush()
{
    write(pending_.text());
    pending_.clear();
}

void TableWriter::finish()
{
    flush();
    if (!started_) {
        out_ << layout_.head();
        started_ = true;
    }
    out_ << layout_.tail(anyRow_);
    out_.flush();
    requireWritten(out_);
}

void TableWriter::write(std::string_view rows)
{
    if (rows.empty())
        return;
    if (!started_) {
        out_ << layout_.head();
        started_ = true;
    }
    // The table's first JSON row follows the head without a comma.
    if (!anyRow_ && layout_.format() == OutputFormat::Json && rows.starts_with(','))
        rows.remove_prefix(1);
    out_.write(rows.data(), static_cast<std::streamsize>(rows.size()));
    out_.flush();
    anyRow_ = true;
    requireWritten(out_);
}

void WriteRecord(std::ostream& out, OutputFormat format, const std::vector<TableField>& fields)
{
    std::string text;
    if (format == OutputFormat::Json) {
        text += '{';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += ", ";
            appendJsonField(text, fields[i]);
        }
        text += "}\n";
    } else {
        const char separator = separatorOf(format);
        std::string values;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                text += separator;
                values += separator;
            }
            text += DelimitedCell(fields[i].name, separator);
            values += cellOf(fields[i], separator);
        }
        text += '\n' + values + '\n';
    }
    out << text << std::flush;
    requireWritten(out);
}

}  // namespace esp::tools
