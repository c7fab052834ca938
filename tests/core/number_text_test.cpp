#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Grouping is exact for every 64-bit value, the extremes included, where going through a
// double would round anything above 2^53 and overflow at the least value.
TEST(NumberTextTest, GroupsEveryIntegerExactly)
{
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {41416353, "41,416,353"},
        {9007199254740993, "9,007,199,254,740,993"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupDigits(c.value), c.text) << c.value;
    }
    EXPECT_EQ(groupDigits(std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615");
}

// A file game's money is written from its cents without a double: whole units alone unless
// there are cents or they are asked for, and the extremes keep every digit.
TEST(NumberTextTest, WritesCentsExactly)
{
    const struct {
        std::int64_t cents;
        bool withCents;
        const char* text;
    } cases[] = {
        {0, false, "0"},
        {250, false, "2.50"},
        {200, false, "2"},
        {200, true, "2.00"},
        {-5, false, "-0.05"},
        {100'000'000, false, "1,000,000"},
        {-123'405, true, "-1,234.05"},
        {std::numeric_limits<std::int64_t>::max(), false, "92,233,720,368,547,758.07"},
        {std::numeric_limits<std::int64_t>::min(), false, "-92,233,720,368,547,758.08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(centsText(c.cents, c.withCents), c.text) << c.cents;
    }
}

// A figure worked out in floating point is rounded to the nearest whole number before it is
// grouped, and one beyond 64 bits is still written whole, not wrapped.
TEST(NumberTextTest, RoundsFiguresBeforeGrouping)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.4, "0"},
        {-0.4, "0"},
        {2.5, "3"},
        {-2.5, "-3"},
        {1234567.49, "1,234,567"},
        {9223372036854775808.0, "9,223,372,036,854,775,808"},
        {-1e20, "-100,000,000,000,000,000,000"},
        {std::numeric_limits<double>::infinity(), "∞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupRounded(c.value), c.text) << c.value;
    }
}

// Odds read as the help page prints them: the tickets per hit rounded and grouped, and a
// chance of nothing as never.
TEST(NumberTextTest, ChancesReadAsOneInSoMany)
{
    const struct {
        double chance;
        const char* text;
    } cases[] = {
        {1.0 / 41'416'353, "1 in 41,416,353"},
        {0.5, "1 in 2"},
        {1.0 / 7.4, "1 in 7"},
        {1.0 / 7.6, "1 in 8"},
        {0.0, "never"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oneIn(c.chance), c.text) << c.chance;
    }
}

// Every figure takes the reader's marks, one byte or several (the Swiss group mark is a
// right single quotation mark), and gives English's back once they are restored.
TEST(NumberTextTest, FiguresTakeTheReadersMarks)
{
    struct Case {
        NumberMarks marks;
        const char* grouped;
        const char* fixed;
        const char* percent;
        const char* nearlyAll;
    };
    const Case cases[] = {
        {{".", ","}, "-1.234.567", "12.486,1", "0,0053 %", "more than 99,9999 %"},
        {{"\u2019", "."},
         "-1\u2019234\u2019567",
         "12\u2019486.1",
         "0.0053 %",
         "more than 99.9999 %"},
        {{}, "-1,234,567", "12,486.1", "0.0053 %", "more than 99.9999 %"},
    };
    for (const Case& c : cases) {
        useNumberMarks(c.marks);
        EXPECT_EQ(groupDigits(std::int64_t{-1234567}), c.grouped);
        EXPECT_EQ(groupFixed(12486.1, 1), c.fixed);
        EXPECT_EQ(percentText(0.000053), c.percent);
        EXPECT_EQ(percentText(1 - 1e-12), c.nearlyAll);
    }
    EXPECT_EQ(numberMarks(), NumberMarks{});
}

// The locale's own marks, read from the environment without touching the program's locale; a
// German locale is built for the test (the machine need not have one installed).
TEST(NumberTextTest, TheEnvironmentsLocaleGivesItsMarks)
{
#ifdef LOTTERY_TEST_LOCALES
    setenv("LOCPATH", LOTTERY_TEST_LOCALES, 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(environmentNumberMarks(), (NumberMarks{".", ","}));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(environmentNumberMarks(), NumberMarks{});
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(environmentNumberMarks(), NumberMarks{});
    unsetenv("LC_ALL");
    unsetenv("LOCPATH");
#else
    GTEST_SKIP() << "no German locale source to build one from (Debian: locales)";
#endif
}

}  // namespace
