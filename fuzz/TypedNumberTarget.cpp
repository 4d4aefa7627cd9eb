// Fuzz target: any text typed into an energy or range field. The reading must
// agree with an independent reading by the C library, and the number must
// print soundly in every pattern the windows write it back with.

#include "FuzzCheck.h"
#include "TableInvariants.h"

#include "core/NumberFormat.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace esp;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The oracle: drop blanks, take the longest prefix of the form
// [sign] digits [. digits] [E [sign] digits] with at least one mantissa digit,
// and convert it with strtod in the "C" locale. Empty when there is no number.
std::string numberPrefix(const std::string& text)
{
    std::string compact;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    while (i < compact.size() && isDigit(compact[i]))
        ++i;
    if (i < compact.size() && compact[i] == '.')
        ++i;
    while (i < compact.size() && isDigit(compact[i]))
        ++i;
    const std::string mantissa = compact.substr(mantissaStart, i - mantissaStart);
    if (mantissa.find_first_of("0123456789") == std::string::npos)
        return {};
    std::size_t end = i;
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
        std::size_t k = i + 1;
        if (k < compact.size() && (compact[k] == '+' || compact[k] == '-'))
            ++k;
        if (k < compact.size() && isDigit(compact[k])) {
            while (k < compact.size() && isDigit(compact[k]))
                ++k;
            end = k;
        }
    }
    return compact.substr(0, end);
}

const NumberPattern allPatterns[] = {
    NumberPattern::Sci3,       NumberPattern::Sci3Blank1, NumberPattern::Sci3Blank3, NumberPattern::Sci4,
    NumberPattern::Sci4Blank1, NumberPattern::Sci4Blank2, NumberPattern::Fixed3,     NumberPattern::Fixed3To6,
    NumberPattern::Fixed1,     NumberPattern::Fixed4,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool cLocale = std::setlocale(LC_NUMERIC, "C") != nullptr;
    Require(cLocale, "the C locale is available");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ReadTypedNumber(text);
    Require(std::isfinite(value), "a typed number is finite");

    // Agreement with strtod wherever strtod gives an ordinary double; beyond
    // that range the reading must give 0 (no number) or the same tiny value.
    const std::string prefix = numberPrefix(text);
    const double expected = prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
    if (std::isinf(expected))
        Require(value == 0, "a number too large for a double reads as 0");
    else if (std::abs(expected) >= DBL_MIN || expected == 0)
        Require(value == expected, "the reading agrees with strtod");
    else
        Require(value == 0 || value == expected, "a vanishingly small number reads as itself or 0");

    // Blanks anywhere and text after the number change nothing.
    Require(ReadTypedNumber(" \t" + text + "x") == value, "blanks and trailing text are ignored");

    for (const NumberPattern pattern : allPatterns)
        Require(WrittenInPattern(FormatNumber(value, pattern), value, pattern), "the number prints in every pattern");

    // The end energy is written back in general form and must read back the same.
    if (std::abs(value) >= DBL_MIN) {
        const double again = ReadTypedNumber(FormatGeneral(value));
        Require(std::abs(again - value) <= 1e-14 * std::abs(value), "general form reads back");
    }
    return 0;
}
