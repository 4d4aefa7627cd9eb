#include "ProcessEnd.h"

#include <cstdlib>

namespace esp {

namespace {

std::function<void()>& handler()
{
    static std::function<void()> current;
    return current;
}

}  // namespace

void EndProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    std::exit(0);
}

void SetEndProgramHandler(std::function<void()> newHandler) { handler() = std::move(newHandler); }

}  // namespace esp
