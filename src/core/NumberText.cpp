#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace esp {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

enum class Reading { Number, NotANumber, OutOfRange };

// Reads the whole text as ReadNumber does, and says why when it cannot.
Reading readNumber(std::string_view text, double& value)
{
    text = Trimmed(text);
    // from_chars reads a minus sign but no plus; after a plus no other sign may follow.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return Reading::NotANumber;
    }
    if (text.empty())
        return Reading::NotANumber;
    // Only digits, a point, a sign and an exponent: no "inf", "nan" or hexadecimal.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return Reading::NotANumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size())
        return Reading::NotANumber;
    // A number written correctly whose magnitude no double holds, above
    // 1.8e308 or below the smallest subnormal, 4.9e-324.
    if (error == std::errc::result_out_of_range)
        return Reading::OutOfRange;
    return error == std::errc() && std::isfinite(value) ? Reading::Number : Reading::NotANumber;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text)
{
    double value = 0;
    if (readNumber(text, value) != Reading::Number)
        return std::nullopt;
    return value;
}

std::string NumberRefusal(std::string_view text)
{
    double value = 0;
    switch (readNumber(text, value)) {
    case Reading::Number: return {};
    case Reading::OutOfRange: return "is outside the range of numbers";
    case Reading::NotANumber: break;
    }
    return "is not a number";
}

// std::to_chars rounds the exact binary value to six significant digits;
// only its exponent's "e" is made the library files' "E". It stands after
// the sign, one digit, the point and five digits (an infinity or a NaN,
// which has none, is left as to_chars writes it).
char* WriteSixDigits(char* at, double value)
{
    const auto result = std::to_chars(at, at + SixDigitsMaxLength, value, std::chars_format::scientific, 5);
    if (char* e = at + (std::signbit(value) ? 8 : 7); e < result.ptr && *e == 'e')
        *e = 'E';
    return result.ptr;
}

void AppendSixDigits(std::string& out, double value)
{
    char buffer[SixDigitsMaxLength];
    out.append(buffer, WriteSixDigits(buffer, value));
}

std::string SixDigits(double value)
{
    std::string text;
    AppendSixDigits(text, value);
    return text;
}

}  // namespace esp
