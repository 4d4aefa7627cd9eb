#include "CommandError.h"

#include "CommandLine.h"

namespace esp::cli {

std::string Quoted(const std::string& text) { return libgen::Escaped(text, 60); }

}  // namespace esp::cli
