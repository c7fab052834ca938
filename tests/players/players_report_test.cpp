#include "core/players_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace {

// Chances read as sentences give them: whole percents in the middle, and near 0 % or 100 % as
// many figures as keep them from reading as either; a lifetime's shares keep a decimal below
// 10 %.
TEST(PlayersReportTest, PercentagesKeepTheFiguresThatMatter)
{
    const struct {
        double share;
        const char* percent;
        const char* lifetimeShare;
    } cases[] = {
        {0, "0 %", "0 %"},
        {1, "100 %", "100 %"},
        {0.5, "50 %", "50 %"},
        {0.0101, "1 %", "1.0 %"},
        {0.074, "7 %", "7.4 %"},
        {0.000053, "0.0053 %", "0.0053 %"},
        {0.0027, "0.27 %", "0.27 %"},
        {0.9997, "99.97 %", "99.97 %"},
        {0.999999999, "more than 99.9999 %", "more than 99.9999 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(percentText(c.share), c.percent) << c.share;
        EXPECT_EQ(sharePercentText(c.share), c.lifetimeShare) << c.share;
    }
}

// Dollars in a sentence carry no sign (the words say which way the money went), grouped, to
// the cent where they are an expectation; years and cents keep their decimals grouped, each
// rounded from the figure's exact value.
TEST(PlayersReportTest, DollarsAndDecimals)
{
    EXPECT_EQ(dollarsText(-46079.4), "$46,079");
    EXPECT_EQ(dollarsText(5606.5), "$5,607");
    EXPECT_EQ(dollarsAndCentsText(3876), "$3,876.00");
    EXPECT_EQ(dollarsAndCentsText(-1730.494), "$1,730.49");
    EXPECT_EQ(groupFixed(12486.06, 1), "12,486.1");
    EXPECT_EQ(groupFixed(-1234567.891, 2), "-1,234,567.89");
    EXPECT_EQ(groupFixed(0.04, 1), "0.0");
    // A tie rounds away from zero, as the window has always shown 1,573 tickets at one a week.
    EXPECT_EQ(groupFixed(30.25, 1), "30.3");
    EXPECT_EQ(groupFixed(0.15, 1), "0.1");        // 0.15 is a shade below the tie
    EXPECT_EQ(groupFixed(999.95, 1), "1,000.0");  // and 999.95 a shade above
    EXPECT_EQ(groupFixed(999999.5, 0), "1,000,000");
}

// A ticket reads left to right in the order the window shows its numbers, the Mega number
// last; without an order, as drawn.
TEST(PlayersReportTest, TicketInScreenOrder)
{
    const Number vantor[] = {3, 14, 22, 35, 40, 7};
    const std::size_t fifthFirst[] = {4, 0, 1, 2, 3};
    EXPECT_EQ(ticketText(vantor, fifthFirst), "40 3 14 22 35, Mega 7");
    EXPECT_EQ(ticketText(vantor), "3 14 22 35 40, Mega 7");
    EXPECT_EQ(ticketText(std::span(vantor).first(5)), "3 14 22 35 40");
}

// The way of play says the tickets a week as the game plays them, in the status bar's words
// where the box says more than a count: a box of 0 plays one a week.
TEST(PlayersReportTest, WayOfPlaySaysTheTicketsAWeekAsPlayed)
{
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"3", "Each player plays one quick pick, 3 tickets a week"},
        {"1", "Each player plays one quick pick, 1 ticket a week"},
        {"", "Each player plays one quick pick, 1 ticket a week"},
        {"0", "Each player plays one quick pick, 1 a week (0 is read as 1)"},
    };
    for (const auto& c : cases) {
        PlayersSetup setup;
        setup.ticketsPerWeek = c.typed;
        EXPECT_EQ(wayText(setup, ""), c.said) << c.typed;
    }
}

// Until the jackpot the exact odds' rows sit under tickets and years; for a lifetime under the
// net, with only the mean where the law has no distribution and nothing without a law.
TEST(PlayersReportTest, SummaryRowsBesideTheExactOdds)
{
    PlayersSummary summary;
    summary.tickets.median = 5;
    summary.exactTickets.median = 6;
    const auto jackpot = summaryRows(summary, nullptr, false);
    ASSERT_EQ(jackpot.size(), 7U);
    EXPECT_EQ(jackpot[1].measure, Measure::Tickets);
    EXPECT_TRUE(jackpot[1].exact);
    EXPECT_EQ(jackpot[1].spread.median, 6);
    EXPECT_EQ(jackpot[3].measure, Measure::Years);
    EXPECT_TRUE(jackpot[3].exact);
    EXPECT_EQ(spreadColumns(jackpot[0].spread, false).size(), 6U);

    const auto noLaw = summaryRows(summary, nullptr, true);
    ASSERT_EQ(noLaw.size(), 6U);
    EXPECT_EQ(noLaw.back().measure, Measure::Net);
    EXPECT_TRUE(std::isnan(noLaw.back().spread.mean));
    LifetimeLaw law;
    law.tickets = 6240;
    law.net = 3876;
    const Spread exact = summaryRows(summary, &law, true).back().spread;
    EXPECT_EQ(exact.mean, 3876);
    EXPECT_TRUE(std::isnan(exact.median));
    EXPECT_EQ(spreadColumns(exact, true).size(), 8U);
    EXPECT_EQ(measureKey(Measure::Spent), "spent");
}

// The shares of players ahead and with jackpots stand beside the law's chances, marked near
// where quick picks share a week's draw, and unknown without a law or without players.
TEST(PlayersReportTest, SharesBesideTheirChances)
{
    PlayersSummary summary;
    summary.players = 200;
    summary.ahead = 2;
    summary.withJackpot = 1;
    const auto unknown = lifetimeShares(summary, nullptr);
    ASSERT_EQ(unknown.size(), 3U);
    EXPECT_EQ(unknown[0].share, 0.01);
    EXPECT_TRUE(std::isnan(unknown[1].exact));
    LifetimeLaw law;
    law.jackpotChance = 0.01;
    law.jackpotChanceExact = false;
    const auto shares = lifetimeShares(summary, &law);
    EXPECT_TRUE(std::isnan(shares[0].exact));  // no distribution of net: no chance of ahead
    EXPECT_EQ(shares[1].exact, 0.01);
    EXPECT_TRUE(shares[1].exactIsApproximate && shares[2].exactIsApproximate);
    EXPECT_FALSE(shares[0].exactIsApproximate);
    EXPECT_TRUE(std::isnan(lifetimeShares(PlayersSummary{}, &law)[0].share));
}

// A lifetime's sentences name the players' standing, the median player's loss and the jackpots
// with the word each number calls for, then what the law says, or why it says nothing yet.
TEST(PlayersReportTest, LifetimeSentences)
{
    PlayersSetup setup;
    setup.ticketsPerWeek = "3";
    setup.horizon = {HorizonKind::Years, 40};
    PlayersSummary many;
    many.players = 10000;
    many.ahead = 101;
    many.withJackpot = 101;
    many.moreThanOneJackpot = 2;
    many.net.median = 4402;
    LifetimeLaw law;
    law.tickets = 6240;
    law.spent = 5606.49;
    law.won = 1730.49;
    law.net = 3876;
    law.jackpotChance = 0.0101;
    law.why = "the spread is too wide to work out";
    PlayersSummary one;
    one.players = 1;

    struct Case {
        const char* name;
        LifetimeWords words;
        const char* text;
    };
    const Case cases[] = {
        {"many, law worked out without a spread",
         {&many, 9899, 0, 10000, &setup, false, &law, "", 0, 0, 0},
         "Of 10,000 players who played 3 tickets a week for 40 years, 9,899 ended behind and "
         "101 ahead; the median player lost $4,402; 101 won a jackpot (the exact chance: "
         "1.0 %), 2 of them more than one. By the exact odds a player spends $5,606.49 on "
         "average, wins $1,730.49 and so loses $3,876.00. The spread is too wide to work out."},
        {"one player, the law pending",
         {&one, 0, -12, 5, &setup, true, nullptr, "", 1, -40, -12},
         "1 player played 3 tickets a week for 40 years and came out $12 ahead; they won no "
         "jackpot. 1 player, $12 ahead, lies left of the chart. Working out the exact odds…"},
        {"some finished, the law refused",
         {&many, 9000, 0, 20000, &setup, false, nullptr, "Too long.", 0, 0, 0},
         "Of the 10,000 players finished so far (of 20,000), who played 3 tickets a week for 40 "
         "years, 9,000 ended behind, 101 ahead and 899 even; the median player lost $4,402; 101 "
         "won a jackpot, 2 of them more than one. The exact odds are not shown. Too long."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lifetimeText(c.words), c.text) << c.name;
    }
}

}  // namespace
