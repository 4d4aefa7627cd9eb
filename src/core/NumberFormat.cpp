#include "NumberFormat.h"

#include <charconv>
#include <cmath>

namespace esp {

namespace {

std::string toChars(double value, std::chars_format format, int precision)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// A value that rounds to zero in the pattern is written without a minus sign.
std::string dropNegativeZero(std::string text)
{
    if (!text.empty() && text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string scientific(double value, int decimals)
{
    std::string text = toChars(value, std::chars_format::scientific, decimals);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    const std::size_t e = text.find('E');
    if (e != std::string::npos && text.find_first_of("123456789") > e)
        text = text.substr(0, e) + "E+00";  // a zero mantissa keeps the exponent at +00
    return dropNegativeZero(text);
}

// "#0.000###": six decimals, trailing zeros after the third dropped.
std::string fixedThreeToSix(double value)
{
    std::string text = FormatFixed(value, 6);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    std::size_t keep = text.size();
    while (keep > point + 4 && text[keep - 1] == '0')
        --keep;
    return text.substr(0, keep);
}

}  // namespace

std::string FormatNumber(double value, NumberPattern pattern)
{
    if (std::isnan(value) || std::isinf(value))
        return "no data";
    switch (pattern) {
    case NumberPattern::Sci3: return scientific(value, 3);
    case NumberPattern::Sci3Blank1: return " " + scientific(value, 3);
    case NumberPattern::Sci3Blank3: return "   " + scientific(value, 3);
    case NumberPattern::Sci4: return scientific(value, 4);
    case NumberPattern::Sci4Blank1: return " " + scientific(value, 4);
    case NumberPattern::Sci4Blank2: return "  " + scientific(value, 4);
    case NumberPattern::Fixed3: return FormatFixed(value, 3);
    case NumberPattern::Fixed3To6: return fixedThreeToSix(value);
    case NumberPattern::Fixed1: return FormatFixed(value, 1);
    case NumberPattern::Fixed4: return FormatFixed(value, 4);
    }
    return {};
}

std::string ValueText(const std::optional<double>& value)
{
    return value ? FormatNumber(*value, NumberPattern::Sci3) : "no data";
}

std::string FormatFixed(double value, int decimals)
{
    return dropNegativeZero(toChars(value, std::chars_format::fixed, decimals));
}

std::string FormatGeneral(double value)
{
    if (value == 0)
        return "0";
    std::string text = toChars(value, std::chars_format::general, 15);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

double ReadTypedNumber(const std::string& text)
{
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact += c;

    // Longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    std::size_t i = 0;
    const auto digitAt = [&](std::size_t k) { return k < compact.size() && compact[k] >= '0' && compact[k] <= '9'; };
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (digitAt(i))
        ++i, ++digits;
    if (i < compact.size() && compact[i] == '.') {
        ++i;
        while (digitAt(i))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    std::size_t end = i;
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
        std::size_t k = i + 1;
        if (k < compact.size() && (compact[k] == '+' || compact[k] == '-'))
            ++k;
        if (digitAt(k)) {
            while (digitAt(k))
                ++k;
            end = k;
        }
    }
    std::size_t start = compact[0] == '+' ? 1 : 0;
    double value = 0;
    const auto result = std::from_chars(compact.data() + start, compact.data() + end, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;  // too large to be an energy; reads as no number
    return value;
}

}  // namespace esp
