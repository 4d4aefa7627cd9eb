#pragma once
// Text from outside in a one-line message: a name, a number or a line the user
// typed or a file holds. Control characters (C0, DEL and the C1 controls), and
// every byte beyond ASCII when the text is not valid UTF-8, are written as
// \xNN; in valid UTF-8, characters that show nothing or reorder the line (a
// byte-order mark, zero-width characters, directional marks and overrides)
// are written as \uNNNN. Whatever the text holds, the message stays one line
// and shows what was there. Long user text is shortened in its middle, the sentence
// around it is always kept whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace esp {

// How many bytes of a user's text a message shows before it shortens the text.
inline constexpr std::size_t QuotedBytes = 60;

// A user's text as a message quotes it, escaped as above. Text longer than
// `shown` bytes keeps its first two thirds and its last third of them, cut
// between characters, around "...".
std::string Quoted(std::string_view text, std::size_t shown = QuotedBytes);

// A whole message, escaped as above and never shortened.
std::string OneLine(std::string_view message);

// Whether text[i] is a control character or starts one: a C0 control, DEL,
// or a C1 control (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool ControlCharacterAt(std::string_view text, std::size_t i);

}  // namespace esp
