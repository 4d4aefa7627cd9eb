// How a command of the command-line tools fails, and what the process then
// returns: input the user can correct (exit status 2), or a file that cannot
// be read or output that cannot be written (exit status 1). Either way the
// message is one line on the error stream after the program's name.
#pragma once

#include "core/Result.h"

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace esp::tools {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadInput = 2;

class CommandError : public std::runtime_error {
public:
    CommandError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

// Input that cannot be used: a command, an option, a name, a number, a line of a file.
inline CommandError BadInput(const std::string& message) { return CommandError(ExitBadInput, message); }

// A first word that names no command of the program.
CommandError UnknownCommand(std::string_view name);

// A file that cannot be read, or output that cannot be written.
inline CommandError FileFailure(const std::string& message) { return CommandError(ExitFailure, message); }

// A refusal of the core as a command reports it: a file that cannot be used
// is exit status 1, anything else input that cannot be used.
CommandError FailureOf(FailureKind kind, const std::string& message);

// The value of a core result, or the command's failure.
template <typename T>
const T& Required(const Result<T>& result)
{
    if (!result.ok())
        throw FailureOf(result.kind(), result.error());
    return result.value();
}

// ReadNumber of a value the user gave, refused when it is not a number:
// "WHAT 'TEXT' is not a number", or "... is outside the range of numbers"
// (exit status 2).
double RequireNumber(std::string_view text, const std::string& what);

// Runs `command` and returns its exit status. Whatever it throws ends as one
// line on `err`, "PROGRAM: message", control characters and all escaped: a
// CommandError with its status, any other exception with exit status 1.
// `hint` follows the message of input that cannot be used (for instance
// " (esp-libgen --help shows the usage)"); it may be empty.
int RunReportingFailures(std::ostream& err, std::string_view program, std::string_view hint,
                         const std::function<int()>& command);

}  // namespace esp::tools
