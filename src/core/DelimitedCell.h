#pragma once
// One cell of a comma- or tab-separated line, as spreadsheets read it back.

#include <string>
#include <string_view>

namespace esp {

// `text` as one cell of a line separated by `separator`: quoted when it holds
// the separator, a quote or a line end, its quotes doubled.
std::string DelimitedCell(std::string_view text, char separator);

}  // namespace esp
