#include "QuotedText.h"

#include "Utf8.h"

#include <cstdio>

namespace esp {

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The code point of the two- or three-byte UTF-8 sequence at text[i], or 0
// when none starts there (the text is known to be valid UTF-8).
char32_t codePointAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[k])); };
    const char32_t lead = byte(i);
    if ((lead & 0xE0u) == 0xC0u && i + 1 < text.size())
        return ((lead & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
    if ((lead & 0xF0u) == 0xE0u && i + 2 < text.size())
        return ((lead & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
    return 0;
}

// Characters that take no room on a line or that move what follows them:
// the soft hyphen, the Arabic letter mark, the Mongolian vowel separator, the
// zero-width characters and directional marks, the line and paragraph
// separators, the directional embeddings, overrides and isolates, the word
// joiner and the invisible operators, and the byte-order mark.
bool invisible(char32_t c)
{
    return c == 0xAD || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Appends text[begin, end) with the bytes a line cannot show escaped. `utf8`
// tells whether the whole text is valid UTF-8, in which case its characters
// beyond ASCII are shown as they are.
void appendEscaped(std::string& out, std::string_view text, std::size_t begin, std::size_t end, bool utf8)
{
    bool secondOfC1 = false;  // the byte after C2 in a C1 control, escaped with it
    for (std::size_t i = begin; i < end; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (const char32_t c = utf8 && ch >= 0xC2 ? codePointAt(text, i) : 0; invisible(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
            i += c < 0x800 ? 1 : 2;
            continue;
        }
        const bool control = ControlCharacterAt(text, i);
        if (control || secondOfC1 || (ch >= 0x80 && !utf8)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(ch));
            out += escaped;
        } else {
            out += text[i];
        }
        secondOfC1 = control && ch == 0xC2;
    }
}

}  // namespace

bool ControlCharacterAt(std::string_view text, std::size_t i)
{
    const auto ch = static_cast<unsigned char>(text[i]);
    const bool c1 = ch == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    return ch < 0x20 || ch == 0x7F || c1;
}

namespace {

// The text with no more than `shown` of its bytes, shortened in its middle.
std::string quotedBytes(std::string_view text, std::size_t shown)
{
    const bool utf8 = IsValidUtf8(text);
    std::string quoted;
    if (text.size() <= shown) {
        appendEscaped(quoted, text, 0, text.size(), utf8);
        return quoted;
    }
    // In UTF-8 text the head ends after a whole character and the tail
    // starts at one. Other text is shown byte by byte: there a run of bytes
    // that merely look like continuations must not move the cut.
    std::size_t headEnd = shown - shown / 3;
    std::size_t tailStart = text.size() - shown / 3;
    if (utf8) {
        while (headEnd < text.size() && continuationByte(text[headEnd]))
            ++headEnd;
        while (tailStart < text.size() && continuationByte(text[tailStart]))
            ++tailStart;
    }
    if (tailStart < headEnd)
        tailStart = headEnd;
    appendEscaped(quoted, text, 0, headEnd, utf8);
    quoted += "...";
    appendEscaped(quoted, text, tailStart, text.size(), utf8);
    return quoted;
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t shown)
{
    // An escape widens a byte to up to six characters: a text of invisible
    // bytes is shortened further, until what is shown is no wider than
    // `shown` characters and the ellipsis.
    std::string quoted = quotedBytes(text, shown);
    for (std::size_t bytes = shown; quoted.size() > shown + 3 && bytes > 3;) {
        bytes = bytes * 3 / 4;
        quoted = quotedBytes(text, bytes);
    }
    return quoted;
}

std::string OneLine(std::string_view message)
{
    std::string line;
    appendEscaped(line, message, 0, message.size(), IsValidUtf8(message));
    return line;
}

}  // namespace esp
