#include "ProcessEnd.h"

#include <cstdlib>

namespace esp {

namespace {

std::function<void()>& endProgramHandler()
{
    static std::function<void()> current;
    return current;
}

}  // namespace

void EndProgram()
{
    if (endProgramHandler()) {
        endProgramHandler()();
        return;
    }
    std::exit(0);
}

void SetEndProgramHandler(std::function<void()> newHandler) { endProgramHandler() = std::move(newHandler); }

}  // namespace esp
