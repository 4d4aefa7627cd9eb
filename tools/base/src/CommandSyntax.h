// The command line of one command, declared once as a table of its options:
// the parser reads the arguments by that table, and the usage and the help
// are written from it (Usage.h). The grammar is the same for every command of
// both tools:
//   --name value, --name=value   an option that takes a value
//   --name                       an option that takes none
//   --help, -h                   asks for the command's help (anywhere)
//   --                           ends the options; what follows is positional
//   -, -5, and every other word  positional
// An unknown option, an option given more often than its table allows (once,
// unless it says otherwise), and one without its value are refused with one
// line (CommandError, exit status 2).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace esp::tools {

// What the usage line says of an option. The parser does not enforce it: a
// command asks for its required options when it reads them, so that its
// refusals come in the order its checks run.
enum class Presence {
    Optional,  // [--name VALUE]
    Required,  // --name VALUE
    OneOf,     // (--a A | --b B): options marked so in a row, one of which is given
};

struct Option {
    std::string name;         // without "--"
    std::string placeholder;  // the value's: "DIR", or its choices "csv|tsv|json"; empty for no value
    std::string help;         // one line of what the option does, its default in parentheses
    Presence presence = Presence::Optional;
    // How many times the option may be given (each value is kept, in order);
    // the usage shows it, or its OneOf group, as many times.
    int times = 1;

    bool takesValue() const { return !placeholder.empty(); }
};

// How a command's refusals name an option. esp's own commands quote it
// ("unknown option '--x'", "option --x is given twice"); the generator's name
// the command instead ("unknown option --x for 'library'", "option --x given
// twice"). Scripts may match either wording, so each command keeps its own.
enum class OptionWording { Quoted, NamingCommand };

struct CommandSyntax {
    std::string name;             // "query"
    std::vector<Option> options;  // in the order the usage shows them
    std::string operands;         // what follows the options in the usage: "ENERGY... | -"
    std::string description;      // the help's text, lines of at most 80 columns
    OptionWording wording = OptionWording::Quoted;

    // The option of that name, or none.
    const Option* find(std::string_view option) const;
};

// The arguments of one command, read by its table.
struct Arguments {
    const CommandSyntax* syntax = nullptr;
    std::map<std::string, std::string, std::less<>> values;  // by option name; "" for an option without value
    // Every option given, by name with its value, in the order given.
    std::vector<std::pair<std::string, std::string>> inOrder;
    std::vector<std::string> positionals;
    bool help = false;

    // The option's value, none when it was not given (the first value of an
    // option given more than once). Asking for an option the table does not declare is
    // a fault of the program (std::logic_error).
    std::optional<std::string> option(std::string_view name) const;
    // The value of an option the command cannot do without: refused with
    // "option --NAME is required" when absent.
    std::string required(std::string_view name) const;
    // Whether an option that takes no value was given.
    bool given(std::string_view name) const;
    // The value of an option whose placeholder lists its choices
    // ("csv|tsv|json"), `fallback` when it was not given; anything else is
    // refused with "unknown WHAT 'VALUE': use csv, tsv or json".
    std::string choice(std::string_view name, std::string_view fallback, std::string_view what) const;
    // The same check of one value of the option, such as one of the values
    // of an option given more than once.
    std::string choiceOf(std::string_view name, const std::string& value, std::string_view what) const;
};

// Reads `args` (the words after the command's name) by the command's table.
Arguments ParseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args);

// Whether a word asks for help: "--help" or "-h".
bool AsksForHelp(std::string_view word);

// The choices a placeholder lists, "a|b|c" as {"a", "b", "c"}.
std::vector<std::string> ChoicesOf(std::string_view placeholder);

}  // namespace esp::tools
