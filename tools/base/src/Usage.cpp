#include "Usage.h"

#include "ToolError.h"

#include "core/ProgramName.h"

#include <algorithm>

namespace esp::tools {

namespace {

// The column where the help of an option starts; an option and placeholder
// wider than this, less two blanks, take a line of their own.
constexpr std::size_t HelpColumn = 30;

// How the usage shows one option: "--name VALUE", bracketed when optional.
std::string optionUsage(const Option& option)
{
    const std::string text = "--" + option.name + (option.takesValue() ? " " + option.placeholder : "");
    return option.presence == Presence::Optional ? "[" + text + "]" : text;
}

// The usage's items: each option, the options of a run marked OneOf as one
// item "(--a A | --b B)", each as many times as it may be given, then the
// operands.
std::vector<std::string> usageItems(const CommandSyntax& command)
{
    std::vector<std::string> items;
    bool inGroup = false;
    int times = 1;
    const auto repeat = [&] { items.insert(items.end(), static_cast<std::size_t>(times - 1), items.back()); };
    for (const Option& option : command.options) {
        const bool grouped = option.presence == Presence::OneOf;
        if (grouped && inGroup) {
            items.back().insert(items.back().size() - 1, " | " + optionUsage(option));
            times = std::max(times, option.times);
            continue;
        }
        if (!items.empty())
            repeat();
        items.push_back(grouped ? "(" + optionUsage(option) + ")" : optionUsage(option));
        inGroup = grouped;
        times = option.times;
    }
    if (!items.empty())
        repeat();
    if (!command.operands.empty())
        items.push_back(command.operands);
    return items;
}

}  // namespace

std::string WrapItems(const std::vector<std::string>& items, std::string_view first, std::string_view next,
                      std::size_t width)
{
    std::string text;
    std::string line(first);
    bool lineHasItem = false;
    for (const std::string& item : items) {
        if (lineHasItem && line.size() + 1 + item.size() > width) {
            text += line + '\n';
            line = next;
            lineHasItem = false;
        }
        line += (lineHasItem ? " " : "") + item;
        lineHasItem = true;
    }
    return text + line + '\n';
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string Synopsis(std::string_view lead, std::string_view program, const CommandSyntax& command)
{
    const std::string first = std::string(lead) + std::string(program) + " " + command.name + " ";
    return WrapItems(usageItems(command), first, std::string(first.size(), ' '));
}

std::string OptionList(const CommandSyntax& command)
{
    std::string text = "Options:\n";
    const std::string column(HelpColumn, ' ');
    for (const Option& option : command.options) {
        std::string label = "  --" + option.name + (option.takesValue() ? " " + option.placeholder : "");
        if (label.size() + 2 > HelpColumn) {
            text += label + '\n';
            label.clear();
        }
        label.resize(HelpColumn, ' ');
        text += WrapItems(Words(option.help), label, column);
    }
    return text;
}

std::string CommandHelp(std::string_view usage, const CommandSyntax& command)
{
    return std::string(usage) + '\n' + command.description + '\n' + OptionList(command);
}

std::string HelpAndVersionUsage(std::string_view lead, std::string_view program)
{
    const std::string name(program);
    return std::string(lead) + name + " --help | " + name + " COMMAND --help | " + name + " --version\n";
}

std::string UsageHint(std::string_view program) { return " (" + std::string(program) + " --help shows the usage)"; }

std::string VersionLine(std::string_view program) { return std::string(program) + " " + ProgramVersion + "\n"; }

std::string ExitStatusHelp(std::string_view besidesOutput)
{
    const std::string text = "Exit status: " + std::to_string(ExitSuccess) + " on success; "
                             + std::to_string(ExitBadInput)
                             + " for input that cannot be used (one line on the error stream, nothing on the "
                               "output"
                             + std::string(besidesOutput) + "); " + std::to_string(ExitFailure)
                             + " when a file cannot be read or the output cannot be written.";
    return WrapItems(Words(text), "", "");
}

}  // namespace esp::tools
