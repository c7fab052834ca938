/*
 * Checks VantorRules against one fixed six-number draw, with five main numbers and then the Mega
 * number. It covers the prize table, how main and Mega numbers are found, totals over several
 * tickets, the exact order of surface calls on a jackpot, and a quick-pick timer tick. evaluate
 * puts a player ticket and a draw into a Simulation and calls evaluateTicket, which writes results
 * to a RecordingSurface. SetUp types 1 into txtText8, so totals count one ticket a week.
 */
#include "vantor/vantor_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_surface.h"
#include "support/scripted_random_source.h"

namespace {

// The sixth element of each array is the Mega number.
struct Ticket {
    std::array<Number, 6> player;
    std::array<Number, 6> drawn;
};

class VantorRulesTest : public ::testing::Test {
protected:
    void SetUp() override { surface.type(TextBox::txtText8, "1"); }

    void evaluate(const Ticket& ticket)
    {
        sim.playerNumbers = ticket.player;
        sim.drawnNumbers = ticket.drawn;
        rules.evaluateTicket(sim, surface);
    }

    VantorRules rules;
    Simulation sim;
    RecordingSurface surface;
};

// The main numbers are 10, 20, 30, 40 and 45; the Mega number is 7.
constexpr std::array<Number, 6> kDraw{10, 20, 30, 40, 45, 7};

// Every main number is matched against all six drawn numbers, the Mega number too, and
// the prize follows the table.
TEST_F(VantorRulesTest, MatchesAgainstAllSixAndPaysThePrizeTable)
{
    struct Case {
        const char* name;
        std::array<Number, 6> player;
        int mainMatches;
        bool megaFound;
        std::int64_t prize;
    };
    // Found mains and the Mega flag are matched against all six drawn numbers, as "Mega number
    // found among the drawn mains" (player Mega 20) and "main equal to the drawn Mega counts"
    // (player main 7) show.
    const Case cases[] = {
        {"nothing", {1, 2, 3, 4, 5, 6}, 0, false, 0},
        {"only the Mega number", {1, 2, 3, 4, 5, 7}, 0, true, 0},
        {"Mega number found among the drawn mains", {1, 2, 3, 4, 5, 20}, 0, true, 0},
        {"main equal to the drawn Mega counts", {7, 2, 3, 4, 5, 6}, 1, false, 0},
        {"one and Mega", {10, 2, 3, 4, 5, 7}, 1, true, 1},
        {"two", {10, 20, 3, 4, 5, 6}, 2, false, 0},
        {"two and Mega", {10, 20, 3, 4, 5, 7}, 2, true, 9},
        {"three", {10, 20, 30, 4, 5, 6}, 3, false, 10},
        {"three and Mega", {10, 20, 30, 4, 5, 7}, 3, true, 46},
        {"four", {10, 20, 30, 40, 5, 6}, 4, false, 0},
        {"four and Mega", {10, 20, 30, 40, 5, 7}, 4, true, 1699},
        {"five", {10, 20, 30, 40, 45, 6}, 5, false, 33989},
        {"five counting the drawn Mega", {10, 20, 30, 40, 7, 6}, 5, false, 33989},
        {"jackpot", {45, 10, 20, 30, 40, 7}, 5, true, 2367000},
    };
    for (const Case& c : cases) {
        Simulation fresh;
        // Only the Simulation is reset; the surface keeps its texts, so each case relies on every
        // checked box being rewritten.
        sim = fresh;
        evaluate({c.player, kDraw});
        EXPECT_EQ(sim.mainMatches, c.mainMatches) << c.name;
        EXPECT_EQ(sim.megaMatched, c.megaFound) << c.name;
        EXPECT_EQ(sim.ticketPrize, c.prize) << c.name;
        EXPECT_EQ(surface.text(TextBox::txtTotalwon), std::to_string(c.prize)) << c.name;
        // One dollar in, the prize and a dollar per found Mega number back.
        EXPECT_EQ(surface.text(TextBox::txtCost),
                  std::to_string(1 - c.prize - (c.megaFound ? 1 : 0)))
            << c.name;
        EXPECT_EQ(surface.text(TextBox::txtBonusTot), c.megaFound ? "1" : "0") << c.name;
        // Only the tally box for the case's own match count shows 1. With no main matches all five
        // show 0.
        for (int n = 1; n <= 5; ++n) {
            const TextBox box = std::array{TextBox::txtText1, TextBox::txtText2, TextBox::txtText3,
                                           TextBox::txtText4, TextBox::txtText5}[n - 1];
            EXPECT_EQ(surface.text(box), n == c.mainMatches ? "1" : "0") << c.name << " row " << n;
        }
    }
}

// Totals accumulate over tickets; the cost is what the player is out of pocket.
TEST_F(VantorRulesTest, TotalsAccumulate)
{
    // Trace: won 46 + 1 + 0 = 47 and two Mega numbers found. The cost is 3 - 47 - 2 = -46, and at
    // one ticket a week three tickets make 3 weeks and 0 years.
    evaluate({{10, 20, 30, 4, 5, 7}, kDraw});  // 46 and a Mega dollar
    evaluate({{10, 2, 3, 4, 5, 7}, kDraw});    // 1 and a Mega dollar
    evaluate({{1, 2, 3, 4, 5, 6}, kDraw});     // nothing
    EXPECT_EQ(surface.text(TextBox::txtTotalGames), "3");
    EXPECT_EQ(surface.text(TextBox::txtTotalwon), "47");
    EXPECT_EQ(surface.text(TextBox::txtBonusTot), "2");
    EXPECT_EQ(surface.text(TextBox::txtCost), "-46");
    EXPECT_EQ(surface.text(TextBox::txtWeeks), "3");
    EXPECT_EQ(surface.text(TextBox::txtyears), "0");
}

// Five without the Mega number pays and plays on; the jackpot announces itself and stops.
TEST_F(VantorRulesTest, JackpotStopsWithEveryBoxShowingTheTicket)
{
    surface.timerEnabled = true;
    // Five mains without the Mega number pays 33989 but does not beep or stop the timer.
    evaluate({{10, 20, 30, 40, 45, 6}, kDraw});
    EXPECT_EQ(surface.beeps, 0);
    EXPECT_TRUE(surface.timerEnabled);

    surface.log.clear();
    evaluate({{10, 20, 30, 40, 45, 7}, kDraw});
    // The order matters. The jackpot caption and three beeps come before the tallies, and the
    // timer stops before the lbl5PlusMega caption and the cost. Totals trace: 33989 + 2367000 =
    // 2400989 won, one Mega found (only in the second ticket), so the cost is 2 - 2400989 - 1 =
    // -2400988.
    EXPECT_EQ(surface.log, (std::vector<std::string>{
                               "setText txtTotalGames 2",
                               "setCaption lbl5Times  You Won!!",
                               "beep",
                               "beep",
                               "beep",
                               "setText txtText1 0",
                               "setText txtText2 0",
                               "setText txtText3 0",
                               "setText txtText4 0",
                               "setText txtText5 2",
                               "setText txtBonusTot 1",
                               "setText txtWeeks 2",
                               "setText txtyears 0",
                               "setText txtTotalwon 2400989",
                               "timer off",
                               "setCaption lbl5PlusMega  You Got 5 of 5 Plus The Mega Number! You Won!",
                               "setText txtCost -2400988",
                           }));
}

// A whole tick: the quick pick shows in the number boxes and hits the jackpot on its draw.
TEST_F(VantorRulesTest, QuickPickTickShowsTheTicketInElementOrder)
{
    ScriptedRandomSource source;
    // quickPick is called before anything is queued, so it must draw nothing from the source, or
    // the scripted source would record a failure.
    quickPick(sim, rules, source, surface);
    // The tick draws one set to fill the boxes and one as the draw. Both hold the same numbers,
    // only reversed, so the ticket hits the jackpot whatever the order of matching.
    source.queueVantorSet({3, 14, 22, 35, 41}, 9);
    source.queueVantorSet({41, 35, 22, 14, 3}, 9);
    onTimerTick(sim, rules, source, surface);
    EXPECT_EQ(surface.text(TextBox::txtText6), "3");
    EXPECT_EQ(surface.text(TextBox::txtSec), "14");
    EXPECT_EQ(surface.text(TextBox::txtThird), "22");
    EXPECT_EQ(surface.text(TextBox::txtFourth), "35");
    EXPECT_EQ(surface.text(TextBox::txtFith), "41");
    EXPECT_EQ(surface.text(TextBox::txtSix), "9");
    EXPECT_EQ(surface.caption(Label::lbl5Times), " You Won!!");
    EXPECT_FALSE(surface.timerEnabled);
    // Over quickPick and one tick together the source is reseeded exactly once.
    EXPECT_EQ(source.reseeds, 1);
}

}  // namespace
