// The one writer of every command's output: tables and single records in
// CSV, TSV and JSON, texts quoted as each format needs, and output that
// cannot be written reported.
#include "TableWriter.h"

#include "ToolError.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

using namespace esp;
using namespace esp::tools;

namespace {

const std::vector<TableField> Fields = {{"name", "a,b \"c\"", std::nullopt},
                                        {"tab", "x\ty", std::nullopt},
                                        {"value", std::nullopt, 1234.5678},
                                        {"missing", std::nullopt, std::nullopt}};

std::string Record(OutputFormat format)
{
    std::ostringstream out;
    WriteRecord(out, format, Fields);
    return out.str();
}

}  // namespace

TEST(WriteRecord, AHeaderAndARowOrOneJsonObject)
{
    EXPECT_EQ(Record(OutputFormat::Csv), "name,tab,value,missing\n\"a,b \"\"c\"\"\",x\ty,1.23457E+03,\n");
    EXPECT_EQ(Record(OutputFormat::Tsv), "name\ttab\tvalue\tmissing\n\"a,b \"\"c\"\"\"\t\"x\ty\"\t1.23457E+03\t\n");
    EXPECT_EQ(Record(OutputFormat::Json),
              "{\"name\": \"a,b \\\"c\\\"\", \"tab\": \"x\\ty\", \"value\": 1.23457E+03, \"missing\": null}\n");
}

TEST(TableWriter, FieldsAndRowsInEachFormat)
{
    const std::array<std::optional<double>, 2> row = {0.5, std::nullopt};
    const struct {
        OutputFormat format;
        std::string text;
    } cases[] = {
        {OutputFormat::Csv, "E,S\n5.00000E-01,\n"},
        {OutputFormat::Tsv, "E\tS\n5.00000E-01\t\n"},
        {OutputFormat::Json, "{\"material\": \"W\\u0001\", \"rows\": [\n{\"E\": 5.00000E-01, \"S\": null}\n]}\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        TableWriter writer(out, TableLayout(c.format, {"E", "S"}, {{"material", "W\x01", std::nullopt}}));
        writer.writeRow(row);
        writer.finish();
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(TableWriter, OutputThatCannotBeWrittenIsExitStatusOne)
{
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { WriteRecord(out, OutputFormat::Csv, Fields); },
             [&] { TableWriter(out, TableLayout(OutputFormat::Json, {"E"})).finish(); },
         }) {
        try {
            write();
            ADD_FAILURE() << "the write was not reported";
        } catch (const CommandError& error) {
            EXPECT_EQ(error.status(), ExitFailure);
            EXPECT_STREQ(error.what(), "the output cannot be written");
        }
    }
}

// Where the figures come from is a column of every CSV and TSV row, and a
// field of the JSON object; a table refused before its first row leaves the
// output empty.
TEST(TableWriter, FieldsInEveryRowAreColumnsOfCsvAndTsv)
{
    const std::vector<TableField> fields = {{"material", "Water", std::nullopt},
                                            {"data_set", "ICRU 90", std::nullopt, true},
                                            {"cutoff_keV", std::nullopt, 10.0, true}};
    const std::array<std::optional<double>, 1> row = {1.0};
    const struct {
        OutputFormat format;
        std::string text;
    } cases[] = {
        {OutputFormat::Csv, "E,data_set,cutoff_keV\n1.00000E+00,ICRU 90,1.00000E+01\n"},
        {OutputFormat::Tsv, "E\tdata_set\tcutoff_keV\n1.00000E+00\tICRU 90\t1.00000E+01\n"},
        {OutputFormat::Json, "{\"material\": \"Water\", \"data_set\": \"ICRU 90\", \"cutoff_keV\": 1.00000E+01, "
                             "\"rows\": [\n{\"E\": 1.00000E+00}\n]}\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        {
            TableWriter refused(out, TableLayout(c.format, {"E"}, fields));
            refused.writeRows("");
        }
        EXPECT_EQ(out.str(), "");
        TableWriter writer(out, TableLayout(c.format, {"E"}, fields));
        writer.writeRow(row);
        writer.finish();
        EXPECT_EQ(out.str(), c.text);
    }
}

// Rows formatted apart (on other threads) and written in order make the
// table that one writer makes row by row; a value repeated in a column takes
// the text written for it above, and 0 and -0 stay apart.
TEST(RowBuffer, RowsFormattedApartMakeTheSameTable)
{
    const std::vector<std::array<std::optional<double>, 2>> rows = {{0.5, 10.0}, {0.5, 10.0},    {-0.0, std::nullopt},
                                                                    {0.0, 10.0}, {1e-300, 10.0}, {0.5, 10.0}};
    for (const OutputFormat format : {OutputFormat::Csv, OutputFormat::Json}) {
        const TableLayout layout(format, {"E", "cut"});
        std::ostringstream byRow, byBlock;
        TableWriter writer(byRow, layout);
        for (const auto& row : rows)
            writer.writeRow(row);
        writer.finish();
        TableWriter blocks(byBlock, layout);
        for (std::size_t first : {0u, 3u}) {
            RowBuffer buffer(layout);
            buffer.reserve(1);  // grows past what was reserved
            for (std::size_t r = first; r < first + 3; ++r)
                buffer.append(rows[r]);
            blocks.writeRows(buffer.text());
        }
        blocks.finish();
        EXPECT_EQ(byBlock.str(), byRow.str());
    }
    std::ostringstream out;
    TableWriter writer(out, TableLayout(OutputFormat::Csv, {"E", "cut"}));
    for (const auto& row : rows)
        writer.writeRow(row);
    writer.finish();
    EXPECT_EQ(out.str(), "E,cut\n5.00000E-01,1.00000E+01\n5.00000E-01,1.00000E+01\n-0.00000E+00,\n"
                         "0.00000E+00,1.00000E+01\n1.00000E-300,1.00000E+01\n5.00000E-01,1.00000E+01\n");
}

// Whatever bytes a text holds, JSON output is UTF-8 and every control
// character is escaped.
TEST(JsonString, EscapesControlCharactersAndReplacesBytesThatAreNotUtf8)
{
    EXPECT_EQ(JsonString("W\xC3\xA4ter \xE6\xB0\xB4"), "\"W\xC3\xA4ter \xE6\xB0\xB4\"");
    EXPECT_EQ(JsonString("a\xFF\xC3 \x1B\"\\\t"), "\"a\\ufffd\\ufffd \\u001b\\\"\\\\\\t\"");
    EXPECT_EQ(JsonString("\xED\xA0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");  // a surrogate, not a character
}
