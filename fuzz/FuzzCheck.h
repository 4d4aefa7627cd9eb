#pragma once
// Stops the run on a broken rule, so that libFuzzer (or the replay driver)
// keeps the input and reports it as a finding.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace esp {

inline void Require(const std::string& problem, const char* context)
{
    if (problem.empty())
        return;
    std::fprintf(stderr, "broken rule (%s): %s\n", context, problem.c_str());
    std::abort();
}

inline void Require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

}  // namespace esp
