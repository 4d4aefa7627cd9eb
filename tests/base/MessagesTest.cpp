// User text in one-line messages, and how a failed command reports itself:
// one line on the error stream and the exit status of the failure.
#include "ToolError.h"

#include "core/QuotedText.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace esp;
using namespace esp::tools;

TEST(Quoted, EscapesWhatALineCannotShowAndShortensLongTextInItsMiddle)
{
    const std::string a40(40, 'a'), b20(20, 'b');
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"Water", "Water"},
        {"W\nat\x01"
         "er\x7F",
         "W\\x0Aat\\x01er\\x7F"},
        {"Te\xC2\x85st", "Te\\xC2\\x85st"},                                // U+0085, a C1 control
        {"Wasser \xC3\xA4 \xE6\xB0\xB4", "Wasser \xC3\xA4 \xE6\xB0\xB4"},  // valid UTF-8 stays
        {"Te\xFFst \xC3\xA4", "Te\\xFFst \\xC3\\xA4"},                     // not UTF-8: every byte beyond ASCII
        {std::string(60, 'x'), std::string(60, 'x')},                      // as long as shown: whole
        {a40 + std::string(100, '-') + b20, a40 + "..." + b20},
        // The cuts fall between characters: the head keeps the whole "ä"
        // that starts in it, the tail starts after the "ä" it would split.
        {std::string(39, 'a') + "\xC3\xA4" + std::string(50, '-') + "\xC3\xA4" + std::string(19, 'b'),
         std::string(39, 'a') + "\xC3\xA4..." + std::string(19, 'b')},
        {a40 + std::string(30, '\n') + "\n" + b20, a40 + "..." + b20},
        // What shows nothing or turns the line around is written out: a
        // byte-order mark, a zero-width space, a right-to-left override.
        {"\xEF\xBB\xBF"
         "1",
         "\\uFEFF1"},
        {"Wa\xE2\x80\x8Bter \xE2\x80\xAEretaW", "Wa\\u200Bter \\u202EretaW"},
        {"\xC2\xAD", "\\u00AD"},  // a soft hyphen
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quoted(c.text), c.quoted);
    EXPECT_EQ(Quoted("H2O(" + std::string(100, 'H') + ")", 12), "H2O(HHHH...HHH)");

    // Text of escaped bytes is shortened to the width it shows, also when its
    // bytes look like UTF-8 continuations, which must not move the cuts.
    for (const char byte : {'\x01', '\xAA', '\xB2'}) {
        const std::string quoted = Quoted("H" + std::string(100, byte) + "O1", 40);
        EXPECT_LE(quoted.size(), 43u) << quoted;
        EXPECT_NE(quoted.find("..."), std::string::npos) << quoted;
        EXPECT_EQ(quoted.substr(0, 3), "H\\x") << quoted;
        EXPECT_EQ(quoted.substr(quoted.size() - 2), "O1") << quoted;
    }
}

TEST(OneLine, EscapesAWholeMessageAndNeverShortensIt)
{
    const std::string message = "line 1\nline 2: " + std::string(500, 'x');
    EXPECT_EQ(OneLine(message), "line 1\\x0Aline 2: " + std::string(500, 'x'));
}

TEST(RunReportingFailures, OneLineAfterTheProgramsNameAndTheFailuresStatus)
{
    const struct {
        std::function<int()> command;
        int status;
        std::string err;
    } cases[] = {
        {[] { return ExitSuccess; }, ExitSuccess, ""},
        {[]() -> int { throw BadInput("energy 'x\ny' is not a number"); }, ExitBadInput,
         "tool: energy 'x\\x0Ay' is not a number (see tool --help)\n"},
        {[]() -> int { throw FileFailure("the output cannot be written"); }, ExitFailure,
         "tool: the output cannot be written\n"},
        {[]() -> int { throw std::runtime_error("the catalogue\nends early"); }, ExitFailure,
         "tool: the catalogue\\x0Aends early\n"},
        {[]() -> int { throw UnknownCommand("frobnicate"); }, ExitBadInput,
         "tool: unknown command 'frobnicate' (see tool --help)\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(RunReportingFailures(err, "tool", " (see tool --help)", c.command), c.status);
        EXPECT_EQ(err.str(), c.err);
    }
}
