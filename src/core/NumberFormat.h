#pragma once
// The number patterns of every figure the program shows or writes. They always
// use "." as the decimal point, whatever the user's locale.

#include <optional>
#include <string>

namespace esp {

enum class NumberPattern {
    Sci3,        // "0.000E+00"
    Sci3Blank1,  // " 0.000E+00"
    Sci3Blank3,  // "   0.000E+00"
    Sci4,        // "0.0000E+00"
    Sci4Blank1,  // " 0.0000E+00"
    Sci4Blank2,  // "  0.0000E+00"
    Fixed3,      // "#0.000"
    Fixed3To6,   // "#0.000###"
    Fixed1,      // "##0.0"
    Fixed4,      // "0.0000"
};

std::string FormatNumber(double value, NumberPattern pattern);

// A value box's text: the value through "0.000E+00", or "no data" where the
// table has none.
std::string ValueText(const std::optional<double>& value);

// Shortest decimal form with up to 15 significant digits (5.1, 10, 0.25).
std::string FormatGeneral(double value);

// The value with `decimals` digits after the point (0.70, 1.20, 2).
std::string FormatFixed(double value, int decimals);

// The number at the start of a typed text: blanks are ignored, "." is the
// decimal point, an exponent after E is accepted, reading stops at the first
// character that cannot continue the number; no number reads as 0.
double ReadTypedNumber(const std::string& text);

}  // namespace esp
