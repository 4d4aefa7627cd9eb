/*
 * Answers, from environment variables alone, whether a display is named and whether it is a
 * headless Qt platform; an unset variable and an empty one both read as empty.
 */
#include "Display.h"

#include <cstdlib>
#include <string_view>

namespace esp {

namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// QT_QPA_PLATFORM names a platform, its options after a colon
// ("offscreen:configfile=...").
bool headlessPlatform(std::string_view platform)
{
    // With no colon, find gives npos and substr keeps the whole value.
    const std::string_view name = platform.substr(0, platform.find(':'));
    return name == "offscreen" || name == "minimal";
}

}  // namespace

bool DisplayNamed()
{
    return !variable("QT_QPA_PLATFORM").empty() || !variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty();
}

bool MessagesReachAPerson() { return DisplayNamed() && !headlessPlatform(variable("QT_QPA_PLATFORM")); }

}  // namespace esp
