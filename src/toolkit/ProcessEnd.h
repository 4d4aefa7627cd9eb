#pragma once
// Ending the program at once, without any window's closing steps. Tests install
// a recorder so the test process keeps running.

#include <functional>

namespace esp {

void EndProgram();
void SetEndProgramHandler(std::function<void()> handler);  // empty: really end

}  // namespace esp
