#pragma once
// UTF-8 as file names, material names and messages use it.

#include <cstddef>
#include <string_view>

namespace esp {

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The length in bytes of the well-formed UTF-8 character that starts at
// text[i] (1 for ASCII), or 0 when none starts there.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i);

}  // namespace esp
