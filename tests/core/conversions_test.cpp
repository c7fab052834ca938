/*
 * Tests how box text becomes numbers and how figures become text. Text is read as an exact decimal
 * with optional sign, fraction, exponent and surrounding whitespace, then rounded half to even
 * into int64 or refused; a narrower target width refuses values that round outside it. The exact
 * value can also be compared with an integer before rounding, for range checks. Integers and
 * floats are formatted as plain digits with no exponent.
 */
#include "core/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

struct ParseCase {
    std::string text;
    std::optional<std::int64_t> expected;
};

// int64 limits as edge cases for reading and formatting.
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

// Box texts are read as decimal numbers and rounded half to even; anything else is no number.
TEST(ConversionsTest, ReadsDecimalTextRoundedHalfToEven)
{
    // Ties go to even: 26.5 gives 26 and 27.5 gives 28, -2.5 gives -2, and
    // 0.50000000000000000000001 is just past half and gives 1. 9223372036854775806.5 rounds to the
    // even ...806, but ...807.5 rounds up to ...808, which overflows and is refused. Huge
    // exponents are accepted when the value stays small (1e-99999999999 gives 0), and 10000
    // leading zeros still read as 42.
    const ParseCase cases[] = {
        {"12", 12},
        {"  12\t", 12},
        {"-3", -3},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"26.5", 26},
        {"26.6", 27},
        {"27.5", 28},
        {"27.4", 27},
        {"0.5", 0},
        {"1.5", 2},
        {"-2.5", -2},
        {"-2.51", -3},
        {".5", 0},
        {".51", 1},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-1", 0},
        {"2.5e1", 25},
        {"25e-1", 2},
        {"35e-1", 4},
        {"0.50000000000000000000001", 1},
        {"1e-99999999999", 0},
        {"0e99999999999", 0},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"9223372036854775806.5", 9223372036854775806},
        {"9223372036854775807.5", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1e99999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1,000", std::nullopt},
        {"--1", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit three
        {"١٢", std::nullopt},
        {std::string(10000, '9'), std::nullopt},
        {std::string(10000, '0') + "42", 42},
    };
    for (const ParseCase& c : cases) {
        // Text is cut to 40 characters so the 10000-character cases stay readable.
        EXPECT_EQ(parseRoundedInteger(c.text), c.expected) << '"' << c.text.substr(0, 40) << '"';
    }
}

// A number must also fit the width it is read into.
TEST(ConversionsTest, RefusesValuesOutsideTheTargetWidth)
{
    EXPECT_EQ(textToInteger<std::int16_t>("32767"), 32767);
    EXPECT_EQ(textToInteger<std::int16_t>("32767.4"), 32767);
    // 32767.5 rounds to the even 32768, one past the int16 maximum.
    EXPECT_EQ(textToInteger<std::int16_t>("32767.5"), std::nullopt);
    EXPECT_EQ(textToInteger<std::int16_t>("-32768"), -32768);
    EXPECT_EQ(textToInteger<std::int16_t>("-32769"), std::nullopt);
    EXPECT_EQ(textToInteger<std::int32_t>("2147483647"), 2147483647);
    EXPECT_EQ(textToInteger<std::int32_t>("2147483648"), std::nullopt);
    EXPECT_EQ(textToInteger<std::int32_t>("99999999999"), std::nullopt);
}

// Range checks compare the number as typed, before any rounding.
TEST(ConversionsTest, ComparesTheExactValueWithAnInteger)
{
    struct Case {
        const char* text;
        std::int64_t n;
        int sign;
    };
    // The sign is that of text minus n: 27.4 against 27 is above, 26.6 against 27 is below, and
    // -0.5 is below 0 but above -1.
    const Case cases[] = {
        {"27", 27, 0},         {"27.4", 27, 1},   {"26.6", 27, -1},    {"0.6", 1, -1},
        {"1", 1, 0},           {"-0.5", 0, -1},   {"-0", 0, 0},        {"-1", -1, 0},
        {"-1.5", -1, -1},      {"-0.5", -1, 1},   {"5", -3, 1},        {"-5", 3, -1},
        {"-9223372036854775808", kMin, 0},        {"9223372036854775807", kMax, 0},
    };
    for (const Case& c : cases) {
        const auto number = parseDecimal(c.text);
        ASSERT_TRUE(number) << c.text;
        const int result = number->compareWith(c.n);
        // Only the sign of compareWith is checked, folded to -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.text << " against " << c.n;
    }
}

// Figures are plain digits; years carry at most seven significant digits.
TEST(ConversionsTest, FormatsFigures)
{
    EXPECT_EQ(FigureText(std::int64_t{0}).view(), "0");
    EXPECT_EQ(FigureText(std::int64_t{-2367000}).view(), "-2367000");
    EXPECT_EQ(FigureText(std::int64_t{5000000000}).view(), "5000000000");
    EXPECT_EQ(FigureText(kMin).view(), "-9223372036854775808");

    EXPECT_EQ(FigureText(0.0f).view(), "0");
    EXPECT_EQ(FigureText(1.0f).view(), "1");
    // 100/52 is about 1.92307692, shown to seven significant digits.
    EXPECT_EQ(FigureText(static_cast<float>(100.0 / 52.0)).view(), "1.923077");
    EXPECT_EQ(FigureText(1234.5f).view(), "1234.5");
    EXPECT_EQ(FigureText(9999999.0f).view(), "9999999");
    // Past seven digits the whole number held by the float, never an exponent.
    EXPECT_EQ(FigureText(96153846.0f).view(), "96153848");
}

}  // namespace
