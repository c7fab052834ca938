#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/weeks.h"

namespace {

// The most tickets in a row matched against one draw, as the cadence plays quick picks every
// game from a fresh week: what the Statistics verdict and the players' laws take it to be.
std::int64_t longestShare(std::int64_t ticketsPerWeek)
{
    std::int64_t weekTicket = 0;
    std::int64_t run = 0;
    std::int64_t longest = 0;
    for (int ticket = 0; ticket < 200; ++ticket) {
        run = drawDueAfterPick(weekTicket, ticketsPerWeek, true) ? 1 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The tickets said to share a draw are those the cadence really matches against one.
TEST(WeeksTest, TicketsPerDrawIsWhatTheCadenceShares)
{
    for (const std::int64_t perWeek : {-4, -1, 0, 1, 2, 3, 4, 5, 7, 52}) {
        EXPECT_EQ(ticketsPerDraw(perWeek), longestShare(perWeek)) << perWeek << " a week";
    }
}

// Weeks truncate toward zero (0 a week as 1); years show from the 52nd week, in single
// precision, and never for negative weeks.
TEST(WeeksTest, WeeksAndYearsAsTheWindowShowsThem)
{
    const struct {
        std::int64_t tickets;
        std::int64_t perWeek;
        std::int64_t weeks;
        float years;
    } cases[] = {
        {51, 1, 51, 0.0f},     {52, 1, 52, 1.0f},      {100, 1, 100, 100.0f / 52.0f},
        {7, 3, 2, 0.0f},       {520, 0, 520, 10.0f},   {-5, 1, -5, 0.0f},
        {104, -1, -104, 0.0f}, {1'040, 10, 104, 2.0f}, {5, 7, 0, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weeksOf(c.tickets, c.perWeek), c.weeks) << c.tickets << " at " << c.perWeek;
        EXPECT_EQ(yearsOf(c.weeks), c.years) << c.weeks << " weeks";
        EXPECT_EQ(yearsAfter(c.tickets, c.perWeek), c.years) << c.tickets << " at " << c.perWeek;
    }
}

// The box reads as the game reads it, and the words say so where that is not what was typed.
TEST(WeeksTest, TicketsAWeekAreSaidAsPlayed)
{
    const struct {
        const char* typed;
        std::int64_t read;
        const char* said;
        bool unusual;
    } cases[] = {
        {"3", 3, "3 a week", false},
        {"", 1, "1 a week", false},
        {"  ", 1, "1 a week", false},
        {"1000", 1000, "1,000 a week", false},
        {"0", 0, "1 a week (0 is read as 1)", true},
        {"-3", -3, "-3 a week: weeks count backwards, as the game's rule has it", true},
        {"2.6", 3, "3 a week (2.6 is read as 3)", true},
        {" +7 ", 7, "7 a week (+7 is read as 7)", true},
        {"2147483648", 1,
         "1 a week (2147483648 is more than the game can count, 2,147,483,647 at most)", true},
        {"99999999999999999999", 1,
         "1 a week (99999999999999999999 is more than the game can count, 2,147,483,647 at most)",
         true},
        {"-99999999999", 1,
         "1 a week (-99999999999 is below the least the game can count, -2,147,483,648)", true},
        {"lots", 1, "1 a week (\"lots\" is not a number)", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ticketsPerWeekOf(c.typed), c.read) << '"' << c.typed << '"';
        const TicketsAWeekPhrase phrase = ticketsAWeekPhrase(c.typed);
        EXPECT_EQ(phrase.text, c.said) << '"' << c.typed << '"';
        EXPECT_EQ(phrase.unusual, c.unusual) << '"' << c.typed << '"';
    }
}

}  // namespace
