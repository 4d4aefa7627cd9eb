#include "ValueRows.h"

#include "CommandError.h"
#include "InputBlocks.h"
#include "OrderedWork.h"

#include "core/NumberText.h"

#include <algorithm>
#include <vector>

namespace esp::cli {

namespace {

// The rows of one block of values, and the message that ends the run when
// one of its values is refused (the rows are those of the values before it).
struct BlockRows {
    explicit BlockRows(const tools::TableLayout& layout) : rows(layout) {}

    tools::RowBuffer rows;
    std::string refusal;
    long values = 0;
};

// Works out rows value by value; one per block, on the block's thread.
class RowMaker {
public:
    RowMaker(const ValueNames& names, const RowOf& rowOf, const tools::TableLayout& layout)
        : names_(names), rowOf_(rowOf), layout_(layout), cells_(layout.numberColumns())
    {}

    // Adds the row of the value `text`; false when the value is refused.
    bool add(std::string_view text, const std::string& origin, BlockRows& block)
    {
        std::string refused;
        if (const std::optional<double> value = ReadNumber(text))
            refused = rowOf_(*value, cells_);
        else
            refused = NumberRefusal(text);
        if (!refused.empty()) {
            block.refusal = names_.one + " '" + Quoted(Trimmed(text)) + "' (" + origin + ") " + refused;
            return false;
        }
        block.rows.append(cells_);
        ++block.values;
        return true;
    }

    const ValueNames& names() const { return names_; }
    const tools::TableLayout& layout() const { return layout_; }

private:
    const ValueNames& names_;
    const RowOf& rowOf_;
    const tools::TableLayout& layout_;
    std::vector<std::optional<double>> cells_;
};

std::string inputLine(long line) { return "line " + std::to_string(line) + " of standard input"; }

// The rows of a block of standard input's lines; blank lines are skipped.
BlockRows rowsOfLines(const tools::LineBlock& block, RowMaker maker)
{
    BlockRows rows(maker.layout());
    const std::string_view text = block.text;
    rows.rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    long line = block.firstLine;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = text.find('\n', start);
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        if (block.lastLineCut && start == text.size()) {
            rows.refusal = inputLine(line) + " is longer than " + std::to_string(tools::InputBlocks::MaxLineBytes)
                           + " bytes, too long for " + maker.names().one + " values";
            break;
        }
        if (!Trimmed(content).empty() && !maker.add(content, inputLine(line), rows))
            break;
    }
    return rows;
}

// Standard input, streamed.
void writeInputRows(const Environment& environment, const ValueNames& names, const RowOf& rowOf,
                    tools::TableWriter& writer)
{
    tools::InputBlocks input(environment.in);
    long values = 0;
    std::string refusal;
    tools::RunInOrder(
        input,
        [&](const tools::LineBlock& block) { return rowsOfLines(block, RowMaker(names, rowOf, writer.layout())); },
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
void writeArgumentRows(const std::vector<std::string>& given, const ValueNames& names, const RowOf& rowOf,
                       tools::TableWriter& writer)
{
    RowMaker maker(names, rowOf, writer.layout());
    BlockRows rows(writer.layout());
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "-")
            throw BadInput("'-' reads the " + names.one + " values from standard input and stands alone");
        if (!maker.add(given[i], "value " + std::to_string(i + 1) + " on the command line", rows))
            throw BadInput(rows.refusal);
    }
    writer.writeRows(rows.rows.text());
}

}  // namespace

void RequireValues(const tools::Arguments& arguments, const ValueNames& names)
{
    if (arguments.positionals.empty())
        throw BadInput("no " + names.many
                       + " given: give them as values after the options, or '-' to read them from standard input");
}

void WriteValueRows(const tools::Arguments& arguments, const Environment& environment, const ValueNames& names,
                    const RowOf& rowOf, tools::TableWriter& writer)
{
    const std::vector<std::string>& given = arguments.positionals;
    if (given.size() == 1 && given.front() == "-")
        writeInputRows(environment, names, rowOf, writer);
    else
        writeArgumentRows(given, names, rowOf, writer);
    writer.finish();
}

}  // namespace esp::cli
