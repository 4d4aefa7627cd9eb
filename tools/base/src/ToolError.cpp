#include "ToolError.h"

#include "core/NumberText.h"
#include "core/QuotedText.h"

#include <ostream>

namespace esp::tools {

CommandError UnknownCommand(std::string_view name) { return BadInput("unknown command '" + Quoted(name) + "'"); }

CommandError FailureOf(FailureKind kind, const std::string& message)
{
    const bool file = kind == FailureKind::FileUnusable || kind == FailureKind::FileUnreadable;
    return file ? FileFailure(message) : BadInput(message);
}

double RequireNumber(std::string_view text, const std::string& what)
{
    const std::optional<double> value = ReadNumber(text);
    if (!value)
        throw BadInput(what + " '" + Quoted(text) + "' " + NumberRefusal(text));
    return *value;
}

int RunReportingFailures(std::ostream& err, std::string_view program, std::string_view hint,
                         const std::function<int()>& command)
{
    try {
        return command();
    } catch (const CommandError& error) {
        err << program << ": " << OneLine(error.what()) << (error.status() == ExitBadInput ? hint : "") << '\n';
        return error.status();
    } catch (const std::exception& error) {
        err << program << ": " << OneLine(error.what()) << '\n';
        return ExitFailure;
    }
}

}  // namespace esp::tools
