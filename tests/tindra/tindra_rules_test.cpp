/*
 * Checks TindraRules against one fixed draw: how matches become tallies, winnings and cost, that
 * winnings are rebuilt from the tallies on every ticket, that the jackpot stops the timer, and
 * that own numbers play against new draws on each tick. The fixture's evaluate copies five player
 * numbers and five drawn numbers into a Simulation and calls evaluateTicket, which writes its
 * results to a RecordingSurface. The tests then read the surface's boxes, log, beep count and
 * timer flag. SetUp types 1 into txtText8 first, so every ticket is played at one ticket a week.
 */
#include "tindra/tindra_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_surface.h"
#include "support/scripted_random_source.h"

namespace {

class TindraRulesTest : public ::testing::Test {
protected:
    void SetUp() override { surface.type(TextBox::txtText8, "1"); }

    // Copies only five numbers into each array, starting at its first element.
    void evaluate(std::array<Number, 5> player, std::array<Number, 5> drawn)
    {
        std::copy(player.begin(), player.end(), sim.playerNumbers.begin());
        std::copy(drawn.begin(), drawn.end(), sim.drawnNumbers.begin());
        rules.evaluateTicket(sim, surface);
    }

    TindraRules rules;
    Simulation sim;
    RecordingSurface surface;
};

// The drawn numbers are not in order, so a match cannot depend on position; the test named "five"
// lists the same numbers in another order.
constexpr std::array<Number, 5> kDraw{5, 9, 12, 30, 1};

// Matches give tallies; three, four and five pay; two earn a replay that the cost takes off.
TEST_F(TindraRulesTest, TalliesWinningsReplaysAndCost)
{
    struct Case {
        const char* name;
        std::array<Number, 5> player;
        int matches;
        std::int64_t won;
        std::int64_t cost;
    };
    const Case cases[] = {
        {"none", {2, 3, 4, 6, 7}, 0, 0, 1},
        {"one", {5, 3, 4, 6, 7}, 1, 0, 1},
        {"two: a replay", {5, 9, 4, 6, 7}, 2, 0, 0},
        {"three", {5, 9, 12, 6, 7}, 3, 12, 1},
        {"four", {5, 9, 12, 30, 7}, 4, 300, 1},
        {"five", {1, 5, 9, 12, 30}, 5, 50000, 1},
        {"a repeated number counts each copy", {5, 5, 9, 12, 30}, 5, 50000, 1},
    };
    for (const Case& c : cases) {
        // Only the Simulation is reset. The surface keeps its texts, so each case relies on
        // evaluateTicket rewriting every box it checks.
        sim = Simulation{};
        evaluate(c.player, kDraw);
        EXPECT_EQ(sim.mainMatches, c.matches) << c.name;
        EXPECT_EQ(surface.text(TextBox::txtTotalwon), std::to_string(c.won)) << c.name;
        EXPECT_EQ(surface.text(TextBox::txtCost), std::to_string(c.cost)) << c.name;
        // The two-match tally and the replay box show the same count.
        EXPECT_EQ(surface.text(TextBox::txtText7), surface.text(TextBox::txtText2)) << c.name;
    }
}

// Winnings are recomputed from the tallies, so they follow them over a run.
TEST_F(TindraRulesTest, WinningsFollowTheTallies)
{
    // Winnings trace: two threes at 12 each plus one four at 300 gives 324. Cost trace: five
    // tickets less the one replay earned by the two gives 4.
    evaluate({5, 9, 12, 6, 7}, kDraw);    // three
    evaluate({5, 9, 12, 6, 7}, kDraw);    // three
    evaluate({5, 9, 12, 30, 7}, kDraw);   // four
    evaluate({5, 9, 2, 3, 4}, kDraw);     // two
    evaluate({5, 2, 3, 4, 6}, kDraw);     // one
    EXPECT_EQ(surface.text(TextBox::txtText1), "1");
    EXPECT_EQ(surface.text(TextBox::txtText2), "1");
    EXPECT_EQ(surface.text(TextBox::txtText3), "2");
    EXPECT_EQ(surface.text(TextBox::txtText4), "1");
    EXPECT_EQ(surface.text(TextBox::txtText7), "1");
    EXPECT_EQ(surface.text(TextBox::txtTotalwon), "324");
    EXPECT_EQ(surface.text(TextBox::txtCost), "4");

    // After clear the tallies start again from zero, so winnings drop back to a single three's 12.
    clear(sim, rules, surface);
    evaluate({5, 9, 12, 6, 7}, kDraw);
    EXPECT_EQ(surface.text(TextBox::txtTotalwon), "12");
    EXPECT_EQ(surface.text(TextBox::txtCost), "1");
}

// The jackpot beeps once, shows " You Won!!" and stops after every box shows the ticket.
TEST_F(TindraRulesTest, JackpotStopsTheTimer)
{
    // The timer is switched on by hand, so a false value afterwards can only come from the jackpot
    // turning it off.
    surface.timerEnabled = true;
    evaluate({30, 12, 9, 5, 1}, kDraw);
    EXPECT_EQ(surface.beeps, 1);
    EXPECT_EQ(surface.caption(Label::lbl5Times), " You Won!!");
    EXPECT_FALSE(surface.timerEnabled);
    // The cost box is written last, after the timer is stopped.
    EXPECT_EQ(surface.log.back(), "setText txtCost 1");
    EXPECT_EQ(surface.text(TextBox::txtTotalwon), "50000");
}

// Own numbers are matched against a fresh draw each tick, without rewriting the boxes.
TEST_F(TindraRulesTest, OwnNumbersPlayAgainstFreshDraws)
{
    // Own numbers: 5, 9, 12, 30 and 1, typed as a user would into the five number boxes.
    ScriptedRandomSource source;
    for (const auto& [box, text] : {std::pair{TextBox::txtText6, "5"}, {TextBox::txtSec, "9"},
                                    {TextBox::txtThird, "12"}, {TextBox::txtFourth, "30"},
                                    {TextBox::txtFith, "1"}}) {
        surface.type(box, text);
    }
    playOwnNumbers(sim, rules, surface);
    // The timer runs only if playOwnNumbers accepted every box; ASSERT stops the test there if it
    // did not.
    ASSERT_TRUE(surface.timerEnabled);
    // Each tick draws five values; the test queues exactly five per tick, so an extra draw fails
    // through the scripted source. The first draw shares 5 and 9 with the player.
    source.queueNumbers(Formula::Tindra, {5, 9, 2, 3, 4});
    // The second draw shares 30, 12, 9 and 5, so four matches.
    source.queueNumbers(Formula::Tindra, {40, 30, 12, 9, 5});
    // Clearing the log means the check for txtText6 below covers the ticks only, not
    // playOwnNumbers.
    surface.log.clear();
    onTimerTick(sim, rules, source, surface);
    EXPECT_EQ(sim.mainMatches, 2);
    onTimerTick(sim, rules, source, surface);
    EXPECT_EQ(sim.mainMatches, 4);
    for (const std::string& entry : surface.log) {
        EXPECT_EQ(entry.find("setText txtText6"), std::string::npos);
    }
    // 300 comes only from the four, since two matches pay nothing. The cost is two tickets less
    // the one replay the two earned, so 1.
    EXPECT_EQ(surface.text(TextBox::txtTotalwon), "300");
    EXPECT_EQ(surface.text(TextBox::txtCost), "1");
}

}  // namespace
