#include "ValueRows.h"

#include "CommandError.h"
#include "InputBlocks.h"
#include "OrderedWork.h"

#include "core/NumberText.h"

#include <algorithm>
#include <vector>

namespace esp::cli {

namespace {

// The values of one block as read, each with its text and where it stands,
// and why the reading stopped early: a text that is not a number, or a line
// cut for its length. The values before that are answered first.
struct ValueBlock {
    std::vector<double> values;
    std::vector<std::string_view> texts;  // into the block's text or the arguments
    std::vector<long> places;             // the line of standard input, or the place on the command line
    bool fromInput = false;
    std::string readRefusal;

    // Where the value at `place` stands: "line 7 of standard input", "value 2 on the
    // command line".
    std::string origin(long place) const
    {
        return fromInput ? "line " + std::to_string(place) + " of standard input"
                         : "value " + std::to_string(place) + " on the command line";
    }
};

// The rows of one block of values, and the message that ends the run when
// one of its values is refused (the rows are those of the values before it).
struct BlockRows {
    explicit BlockRows(const tools::TableLayout& layout) : rows(layout) {}

    tools::RowBuffer rows;
    std::string refusal;
    long values = 0;
};

std::string refusalOf(const ValueNames& names, std::string_view text, const std::string& origin, const std::string& why)
{
    return names.one + " '" + Quoted(Trimmed(text)) + "' (" + origin + ") " + why;
}

// Adds the value `text` standing at `place` to the block; false when it is
// not a number, with the block's reading refused.
bool addValue(std::string_view text, long place, const ValueNames& names, ValueBlock& block)
{
    const std::optional<double> value = ReadNumber(text);
    if (!value) {
        block.readRefusal = refusalOf(names, text, block.origin(place), NumberRefusal(text));
        return false;
    }
    block.values.push_back(*value);
    block.texts.push_back(text);
    block.places.push_back(place);
    return true;
}

// The rows of a block's values as the command makes them, up to the first
// value refused, read or answered.
BlockRows rowsOfBlock(const ValueBlock& block, const ValueNames& names, const RowsOf& rowsOf,
                      const tools::TableLayout& layout)
{
    BlockRows rows(layout);
    const std::size_t width = layout.numberColumns();
    std::vector<std::optional<double>> cells(block.values.size() * width);
    const std::optional<ValueRefusal> refused = rowsOf(block.values, cells);
    const std::size_t answered = refused ? std::min(refused->index, block.values.size()) : block.values.size();
    rows.rows.reserve(answered);
    for (std::size_t k = 0; k < answered; ++k)
        rows.rows.append(std::span<const std::optional<double>>(cells).subspan(k * width, width));
    rows.values = static_cast<long>(answered);
    if (refused && answered < block.values.size())
        rows.refusal = refusalOf(names, block.texts[answered], block.origin(block.places[answered]), refused->message);
    else
        rows.refusal = block.readRefusal;
    return rows;
}

// The values of a block of standard input's lines; blank lines are skipped.
ValueBlock valuesOfLines(const tools::LineBlock& block, const ValueNames& names)
{
    ValueBlock values;
    values.fromInput = true;
    const std::string_view text = block.text;
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    values.values.reserve(lines);
    values.texts.reserve(lines);
    values.places.reserve(lines);
    long line = block.firstLine;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = text.find('\n', start);
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        if (block.lastLineCut && start == text.size()) {
            values.readRefusal = values.origin(line) + " is longer than "
                                 + std::to_string(tools::InputBlocks::MaxLineBytes) + " bytes, too long for "
                                 + names.one + " values";
            break;
        }
        if (!Trimmed(content).empty() && !addValue(content, line, names, values))
            break;
    }
    return values;
}

// Standard input, streamed.
void writeInputRows(const Environment& environment, const ValueNames& names, const RowsOf& rowsOf,
                    tools::TableWriter& writer)
{
    tools::InputBlocks input(environment.in);
    long values = 0;
    std::string refusal;
    tools::RunInOrder(
        input,
        [&](const tools::LineBlock& block) {
            return rowsOfBlock(valuesOfLines(block, names), names, rowsOf, writer.layout());
        },
        [&](const BlockRows& block) {
            writer.writeRows(block.rows.text());
            values += block.values;
            refusal = block.refusal;
            return refusal.empty();
        });
    if (!refusal.empty())
        throw BadInput(refusal);
    if (values == 0)
        throw BadInput("no " + names.many + " given: standard input holds none");
}

// The values of the command line, all checked before any row is written.
void writeArgumentRows(const std::vector<std::string>& given, const ValueNames& names, const RowsOf& rowsOf,
                       tools::TableWriter& writer)
{
    ValueBlock block;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "-")
            throw BadInput("'-' reads the " + names.one + " values from standard input and stands alone");
        if (!addValue(given[i], static_cast<long>(i + 1), names, block))
            throw BadInput(block.readRefusal);
    }
    const BlockRows rows = rowsOfBlock(block, names, rowsOf, writer.layout());
    if (!rows.refusal.empty())
        throw BadInput(rows.refusal);
    writer.writeRows(rows.rows.text());
}

}  // namespace

RowsOf EachValue(RowOf rowOf)
{
    return [rowOf = std::move(rowOf)](std::span<const double> values,
                                      std::span<std::optional<double>> cells) -> std::optional<ValueRefusal> {
        const std::size_t width = values.empty() ? 0 : cells.size() / values.size();
        for (std::size_t k = 0; k < values.size(); ++k)
            if (std::string why = rowOf(values[k], cells.subspan(k * width, width)); !why.empty())
                return ValueRefusal{k, std::move(why)};
        return std::nullopt;
    };
}

void RequireValues(const tools::Arguments& arguments, const ValueNames& names)
{
    if (arguments.positionals.empty())
        throw BadInput("no " + names.many
                       + " given: give them as values after the options, or '-' to read them from standard input");
}

void WriteValueRows(const tools::Arguments& arguments, const Environment& environment, const ValueNames& names,
                    const RowsOf& rowsOf, tools::TableWriter& writer)
{
    const std::vector<std::string>& given = arguments.positionals;
    if (given.size() == 1 && given.front() == "-")
        writeInputRows(environment, names, rowsOf, writer);
    else
        writeArgumentRows(given, names, rowsOf, writer);
    writer.finish();
}

}  // namespace esp::cli
