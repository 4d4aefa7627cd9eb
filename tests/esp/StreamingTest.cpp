// Values read from standard input are streamed: rows come out block by block,
// worked out on several threads and written in the order of the input, and a
// value refused in the middle ends the run after the rows of the lines before
// it, with exit status 2 and one line naming the line.
#include "EspRun.h"
#include "ToolError.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace esp::cli::testing;

namespace {

// `count` energies spread over the table, one a line as a script writes them.
std::vector<std::string> Energies(int count)
{
    std::vector<std::string> energies;
    for (int i = 0; i < count; ++i)
        energies.push_back(esp::SixDigits(0.001 * std::pow(1e6, (i % 9973) / 9972.0)));
    return energies;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

// Many blocks, each worked out on a thread of its own, come out in the order
// of the input: standard input gives what the same values on the command
// line give, row for row, in every format.
TEST(Streaming, ManyBlocksComeOutInTheOrderOfTheInput)
{
    const std::vector<std::string> energies = Energies(120000);
    for (const char* format : {"csv", "json"}) {
        std::vector<std::string> args = {"query", "--material", "Water", "--format", format, "-"};
        const Outcome fromInput = Esp(args, Joined(energies));
        args.pop_back();
        args.insert(args.end(), energies.begin(), energies.end());
        const Outcome fromArguments = Esp(args);
        ASSERT_EQ(fromInput.status, 0) << fromInput.err;
        ASSERT_EQ(fromArguments.status, 0) << fromArguments.err;
        EXPECT_TRUE(fromInput.out == fromArguments.out) << format;
        EXPECT_GT(fromInput.out.size(), 120000u * 90);
    }
}

// A value refused after good ones: the rows of the lines before it are out,
// one line on the error stream names the refused line, the exit status is 2.
// JSON output is left open, so that it does not parse as a whole answer.
TEST(Streaming, ARefusedValueEndsTheRunAfterTheRowsBeforeIt)
{
    std::vector<std::string> lines = Energies(50000);
    lines.insert(lines.begin() + 40000, "");  // a blank line is skipped but counted
    lines[45000] = "2,5";
    for (const char* format : {"csv", "json"}) {
        const Outcome run = Esp({"query", "--material", "Water", "--format", format, "-"}, Joined(lines));
        EXPECT_EQ(run.status, esp::tools::ExitBadInput) << format;
        EXPECT_EQ(run.err, "esp: energy '2,5' (line 45001 of standard input) is not a number\n");
        // The header (or the JSON object's opening line) and 44999 rows.
        EXPECT_EQ(LineCount(run.out), std::string(format) == "csv" ? 45000u : 44999u) << format;
        EXPECT_EQ(run.out.find("]}"), std::string::npos) << format;
    }
    // Refused at the first line: nothing is written at all.
    const Outcome first = Esp({"query", "--material", "Water", "-"}, "abc\n1\n");
    EXPECT_EQ(first.status, esp::tools::ExitBadInput);
    EXPECT_EQ(first.out, "");
}

// A line that never ends is cut, and refused, instead of filling memory.
TEST(Streaming, ALineLongerThanAnyNumberIsRefused)
{
    const Outcome run = Esp({"range", "--material", "Water", "-"}, "1\n" + std::string(4 << 20, '7'));
    EXPECT_EQ(run.status, esp::tools::ExitBadInput);
    EXPECT_EQ(run.err, "esp: line 2 of standard input is longer than 16384 bytes, too long for range values\n");
    EXPECT_EQ(LineCount(run.out), 2u);  // the header and the row of line 1
}
