#pragma once
// Numbers as the command-line tools and the query layer read and write them:
// "." is the decimal point whatever the locale; every figure has six
// significant digits, in the form of the library files ("1.23457E+01").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace esp {

// The whole text as one finite number: blanks, tabs and a carriage return
// around it are ignored, a leading "+" is allowed, an exponent after E or e
// too. Empty for anything else: "1,5", "2 MeV", "0x10", "inf", "nan", "".
std::optional<double> ReadNumber(std::string_view text);

// Why ReadNumber refuses the text, as a message completes "energy '1e400' ":
// "is outside the range of numbers" for a number written correctly whose
// magnitude no double holds (1e400, 1e-400), "is not a number" for anything
// else; empty when it reads.
std::string NumberRefusal(std::string_view text);

// A decimal digit, 0 to 9, whatever the locale.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the blanks, tabs and carriage returns around it.
std::string_view Trimmed(std::string_view text);

// Writes the value with six significant digits, as "1.23457E+01", at `at`,
// which has room for SixDigitsMaxLength characters; returns the end.
inline constexpr std::size_t SixDigitsMaxLength = 16;  // "-1.23457E-308"
char* WriteSixDigits(char* at, double value);

// Appends the value with six significant digits.
void AppendSixDigits(std::string& out, double value);
std::string SixDigits(double value);

}  // namespace esp
