// How a command of esp fails: input the user can correct (exit status 2), or
// a file that cannot be read or written (exit status 1). Either way the
// message is one line, printed after "esp: " on the error stream.
#pragma once

#include <stdexcept>
#include <string>

namespace esp::cli {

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

// Input that cannot be used: an option, a name, a number, a line of a file.
inline CommandError BadInput(const std::string& message) { return CommandError(ExitBadInput, message); }

// A file that cannot be read, or output that cannot be written.
inline CommandError FileFailure(const std::string& message) { return CommandError(ExitFailure, message); }

// A user's text quoted in a message: one line whatever it holds, cut after
// 60 bytes.
std::string Quoted(const std::string& text);

}  // namespace esp::cli
