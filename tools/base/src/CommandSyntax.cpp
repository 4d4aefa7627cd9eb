#include "CommandSyntax.h"

#include "ToolError.h"

#include "core/QuotedText.h"

#include <algorithm>

namespace esp::tools {

namespace {

std::string unknownOption(const CommandSyntax& syntax, const std::string& option)
{
    if (syntax.wording == OptionWording::NamingCommand)
        return "unknown option " + option + " for '" + syntax.name + "'";
    return "unknown option '" + Quoted(option) + "'";
}

std::string givenTooOften(const CommandSyntax& syntax, const std::string& option, int times)
{
    const std::string often = times == 1 ? "twice" : "more than " + std::to_string(times) + " times";
    return "option " + option + (syntax.wording == OptionWording::NamingCommand ? " given " : " is given ") + often;
}

// "a, b or c".
std::string listed(const std::vector<std::string>& choices)
{
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return text;
}

}  // namespace

const Option* CommandSyntax::find(std::string_view option) const
{
    const auto found =
        std::find_if(options.begin(), options.end(), [&](const Option& declared) { return declared.name == option; });
    return found == options.end() ? nullptr : &*found;
}

std::optional<std::string> Arguments::option(std::string_view name) const
{
    if (syntax == nullptr || syntax->find(name) == nullptr)
        throw std::logic_error("option --" + std::string(name) + " is not in the command's table");
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

std::string Arguments::required(std::string_view name) const
{
    const std::optional<std::string> value = option(name);
    if (!value)
        throw BadInput("option --" + std::string(name) + " is required");
    return *value;
}

bool Arguments::given(std::string_view name) const { return option(name).has_value(); }

std::string Arguments::choice(std::string_view name, std::string_view fallback, std::string_view what) const
{
    return choiceOf(name, option(name).value_or(std::string(fallback)), what);
}

std::string Arguments::choiceOf(std::string_view name, const std::string& value, std::string_view what) const
{
    option(name);  // declared, or a fault of the program
    const std::vector<std::string> choices = ChoicesOf(syntax->find(name)->placeholder);
    if (std::find(choices.begin(), choices.end(), value) == choices.end())
        throw BadInput("unknown " + std::string(what) + " '" + Quoted(value) + "': use " + listed(choices));
    return value;
}

Arguments ParseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args)
{
    Arguments parsed;
    parsed.syntax = &syntax;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-' || (word[1] != '-' && word != "-h")) {
            parsed.positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (AsksForHelp(word)) {
            parsed.help = true;
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string option = word.substr(0, equals);
        const Option* declared = syntax.find(std::string_view(option).substr(2));
        if (declared == nullptr)
            throw BadInput(unknownOption(syntax, option));
        std::string value;
        if (!declared->takesValue()) {
            if (equals != std::string::npos)
                throw BadInput("option " + option + " takes no value");
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw BadInput("option " + option + " needs a value");
        }
        parsed.values.emplace(declared->name, value);
        const auto times = std::count_if(parsed.inOrder.begin(), parsed.inOrder.end(),
                                         [&](const auto& given) { return given.first == declared->name; });
        if (times >= declared->times)
            throw BadInput(givenTooOften(syntax, option, declared->times));
        parsed.inOrder.emplace_back(declared->name, value);
    }
    return parsed;
}

bool AsksForHelp(std::string_view word) { return word == "--help" || word == "-h"; }

std::vector<std::string> ChoicesOf(std::string_view placeholder)
{
    std::vector<std::string> choices;
    std::size_t start = 0;
    for (std::size_t bar; (bar = placeholder.find('|', start)) != std::string_view::npos; start = bar + 1)
        choices.emplace_back(placeholder.substr(start, bar - start));
    choices.emplace_back(placeholder.substr(start));
    return choices;
}

}  // namespace esp::tools
