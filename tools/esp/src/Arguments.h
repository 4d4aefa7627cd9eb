// The arguments of one esp command: options written "--name value" or
// "--name=value", and the positional arguments. "--help" or "-h" anywhere asks
// for the command's help; "--" ends the options; "-" and numbers such as "-5"
// are positional.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace esp::cli {

struct Arguments {
    std::map<std::string, std::string> options;  // by name without "--"
    std::vector<std::string> positionals;
    bool help = false;

    std::optional<std::string> option(const std::string& name) const;
    // The value of an option the command cannot do without; refused when absent.
    std::string required(const std::string& name) const;
};

// Refuses an option not among `known`, one given twice, and one without a value.
Arguments ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& known);

}  // namespace esp::cli
