#include "Arguments.h"

#include "CommandError.h"

#include <algorithm>

namespace esp::cli {

std::optional<std::string> Arguments::option(const std::string& name) const
{
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

std::string Arguments::required(const std::string& name) const
{
    const std::optional<std::string> value = option(name);
    if (!value)
        throw BadInput("option --" + name + " is required");
    return *value;
}

Arguments ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& known)
{
    Arguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.size() < 2 || a[0] != '-' || (a[1] != '-' && a != "-h")) {
            parsed.positionals.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            parsed.help = true;
            continue;
        }
        const std::size_t equals = a.find('=');
        const std::string name = a.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw BadInput("unknown option '" + Quoted("--" + name) + "'");
        std::string value;
        if (equals != std::string::npos) {
            value = a.substr(equals + 1);
        } else {
            if (i + 1 >= args.size())
                throw BadInput("option --" + name + " needs a value");
            value = args[++i];
        }
        if (!parsed.options.emplace(name, value).second)
            throw BadInput("option --" + name + " is given twice");
    }
    return parsed;
}

}  // namespace esp::cli
