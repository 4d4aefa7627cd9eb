// Numbers as the command-line tools and the query layer read and write them.
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

using namespace esp;

namespace {

std::string viaCharconv(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 5);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

}  // namespace

TEST(NumberText, ReadsWholeFiniteNumbersOnly)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"1", 1},      {" 2.5\r", 2.5}, {"+3e-2", 0.03}, {"1E3", 1000}, {"-0.5", -0.5},
                 {".5", 0.5},   {"1,5", {}},     {"2 MeV", {}},   {"", {}},      {"  ", {}},
                 {"inf", {}},   {"nan", {}},     {"0x10", {}},    {"1e999", {}}, {"+-1", {}},
                 {"1.2.3", {}}, {"e5", {}},      {"--1", {}},     {"1e", {}},    {"١", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumberText, SaysWhyItRefusesAText)
{
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {{"1e400", "is outside the range of numbers"},
                 {"-1e400", "is outside the range of numbers"},
                 {"1e-400", "is outside the range of numbers"},
                 {" 2e-324 ", "is outside the range of numbers"},
                 {"1e-310", ""},
                 {"abc", "is not a number"},
                 {"1e", "is not a number"},
                 {"inf", "is not a number"},
                 {"", "is not a number"},
                 {"2.5", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberRefusal(c.text), c.refusal) << c.text;
        EXPECT_EQ(ReadNumber(c.text).has_value(), std::string(c.refusal).empty()) << c.text;
    }
}

TEST(NumberText, SixDigitsAreTheExactRoundingOfTheBinaryValue)
{
    // The short way must give what the exact conversion gives, also at and
    // next to halves, powers of ten and the ends of its range.
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> exponent(-20, 20);
    for (int i = 0; i < 300000; ++i) {
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
        ASSERT_EQ(SixDigits(value), viaCharconv(value)) << value;
    }
    for (int e = -17; e <= 17; ++e)
        for (long digits : {100000L, 100001L, 123456L, 500000L, 999998L, 999999L}) {
            for (double offset : {0.0, 0.5}) {
                const double value = (static_cast<double>(digits) + offset) * std::pow(10.0, e - 5);
                for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)})
                    ASSERT_EQ(SixDigits(v), viaCharconv(v)) << v;
            }
        }
    EXPECT_EQ(SixDigits(0.01), "1.00000E-02");
    EXPECT_EQ(SixDigits(9.999995), "1.00000E+01");
    EXPECT_EQ(SixDigits(1.2345649999), "1.23456E+00");
    EXPECT_EQ(SixDigits(0), "0.00000E+00");
    EXPECT_EQ(SixDigits(1e-300), "1.00000E-300");
}
