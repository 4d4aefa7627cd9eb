// The usage and help texts of the command-line tools, written from the
// commands' tables (CommandSyntax.h) so that they always list the options the
// parser reads. Every line fits in LineWidth columns.
#pragma once

#include "CommandSyntax.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace esp::tools {

inline constexpr std::size_t LineWidth = 80;

// The items joined by blanks into lines of at most `width` columns, each
// ending in a line break: the first line starts with `first`, every other one
// with `next`. An item is never split; one too long for a line stands alone.
std::string WrapItems(const std::vector<std::string>& items, std::string_view first, std::string_view next,
                      std::size_t width = LineWidth);

// The words of a text, split at blanks.
std::vector<std::string> Words(std::string_view text);

// The command's usage, "PROGRAM NAME [--option VALUE]... OPERANDS", after
// `lead` ("usage: ", or blanks as wide for the next command of a list), its
// further lines indented to stand under the first option.
std::string Synopsis(std::string_view lead, std::string_view program, const CommandSyntax& command);

// "Options:" and one entry an option: the option and its placeholder, then
// its help in a column of its own.
std::string OptionList(const CommandSyntax& command);

// A command's help: `usage`, then its description and its options, each
// after a blank line.
std::string CommandHelp(std::string_view usage, const CommandSyntax& command);

// "PROGRAM --help | PROGRAM COMMAND --help | PROGRAM --version", a usage
// line of every program after `lead`.
std::string HelpAndVersionUsage(std::string_view lead, std::string_view program);

// " (PROGRAM --help shows the usage)", after a refusal that the usage helps with.
std::string UsageHint(std::string_view program);

// "PROGRAM VERSION", the answer to --version.
std::string VersionLine(std::string_view program);

// What the exit statuses mean, as the programs' help ends; `besidesOutput`
// completes "nothing on the output" where a program writes some ("but ...").
std::string ExitStatusHelp(std::string_view besidesOutput = {});

}  // namespace esp::tools
