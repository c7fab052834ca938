/*
 * Tests the two games' rule objects through a Window fixture that puts a player's set and a fixed
 * draw into a Simulation and lets the game evaluate it onto a RecordingSurface, whose texts,
 * captions, beeps, timer flag and call log the tests then read. A ScriptedRandomSource lets a test
 * queue the exact numbers a quick pick or a fresh draw takes, element by element in the game's
 * layout. Totals stay in one Window's Simulation across evaluate calls until clear is called, so
 * each table-driven case builds a fresh Window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/recording_surface.h"
#include "support/scripted_random_source.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

using Set = std::array<Number, kMaxElements>;

// Each Game below holds a reference to one of these, so they are declared first and live for the
// whole run.
const VantorRules kVantorRules;
const TindraRules kTindraRules;

// What sets the games' evaluations apart, as the tests below read it.
struct Game {
    const char* name;
    const GameRules& rules;
    // The fixed draw every evaluate uses; Tindra's leaves its sixth place at 0.
    Set draw;
    TextBox extraBox;  // Vantor: Mega numbers found; Tindra: replays won
    Formula main;      // the main numbers' formula
};

// Drawn mains 10, 20, 30, 40 and 45 with Mega number 7, so the cases below name their matches
// against these.
const Game kVantor{
    "vantor", kVantorRules, {10, 20, 30, 40, 45, 7}, TextBox::txtBonusTot, Formula::VantorMain};
const Game kTindra{
    "tindra", kTindraRules, {5, 9, 12, 30, 1, 0}, TextBox::txtText7, Formula::Tindra};

// Box n-1 counts the tickets with exactly n main matches.
constexpr std::array kTallyBoxes{TextBox::txtText1, TextBox::txtText2, TextBox::txtText3,
                                 TextBox::txtText4, TextBox::txtText5};
// Number boxes in element order: element i of a quick pick is shown in box i.
constexpr std::array kNumberBoxes{TextBox::txtText6,  TextBox::txtSec,  TextBox::txtThird,
                                  TextBox::txtFourth, TextBox::txtFith, TextBox::txtSix};

struct Window {
    // The tickets-a-week box is typed as 1, so each ticket adds a week, as the weeks figures below
    // expect.
    explicit Window(const Game& played) : game(played) { surface.type(TextBox::txtText8, "1"); }

    // Replaces only the player's and the drawn numbers; the running totals stay in sim, so
    // repeated calls accumulate.
    void evaluate(const Set& player)
    {
        sim.playerNumbers = player;
        sim.drawnNumbers = game.draw;
        game.rules.evaluateTicket(sim, surface);
    }

    // Queues a whole set the way the game draws it.
    void queueSet(const Set& set)
    {
        // One queued number per element with that element's layout entry, in layout order, so the
        // source hands the set back in the order the game draws it.
        for (std::size_t i = 0; i < game.rules.traits().layout.size(); ++i) {
            source.queueNumbers(game.rules.traits().layout[i], {set[i]});
        }
    }

    // A reference: a Window must not outlive the Game it plays.
    const Game& game;
    Simulation sim;
    RecordingSurface surface;
    ScriptedRandomSource source;
};

// Matches give tallies and the game's prizes: Vantor matches every main number against all
// six drawn numbers and pays its table, with a dollar back for each Mega number found; Tindra
// pays three, four and five and gives a replay for two, which the cost takes off.
TEST(GameRulesTest, TalliesPrizesAndCost)
{
    // Vantor's cost after one ticket is 1 less the prize less a dollar for a Mega found: "one and
    // Mega" gives 1 - 1 - 1 = -1, "three" gives 1 - 10 = -9; Tindra's is 1, or 0 for a replay.
    struct Case {
        const Game& game;
        const char* name;
        Set player;
        int matches;
        bool megaFound;
        std::int64_t prize;  // Vantor's ticket prize; Tindra's stays 0
        std::int64_t won;
        std::int64_t cost;
        std::int64_t extra;  // the game's extra box: Mega numbers found, replays won
    };
    const Case cases[] = {
        {kVantor, "nothing", {1, 2, 3, 4, 5, 6}, 0, false, 0, 0, 1, 0},
        {kVantor, "only the Mega number", {1, 2, 3, 4, 5, 7}, 0, true, 0, 0, 0, 1},
        {kVantor,
         "Mega number found among the drawn mains",
         {1, 2, 3, 4, 5, 20},
         0,
         true,
         0,
         0,
         0,
         1},
        {kVantor, "main equal to the drawn Mega counts", {7, 2, 3, 4, 5, 6}, 1, false, 0, 0, 1, 0},
        {kVantor, "one and Mega", {10, 2, 3, 4, 5, 7}, 1, true, 1, 1, -1, 1},
        {kVantor, "two", {10, 20, 3, 4, 5, 6}, 2, false, 0, 0, 1, 0},
        {kVantor, "two and Mega", {10, 20, 3, 4, 5, 7}, 2, true, 9, 9, -9, 1},
        {kVantor, "three", {10, 20, 30, 4, 5, 6}, 3, false, 10, 10, -9, 0},
        {kVantor, "three and Mega", {10, 20, 30, 4, 5, 7}, 3, true, 46, 46, -46, 1},
        {kVantor, "four", {10, 20, 30, 40, 5, 6}, 4, false, 0, 0, 1, 0},
        {kVantor, "four and Mega", {10, 20, 30, 40, 5, 7}, 4, true, 1699, 1699, -1699, 1},
        {kVantor, "five", {10, 20, 30, 40, 45, 6}, 5, false, 33989, 33989, -33988, 0},
        {kVantor,
         "five counting the drawn Mega",
         {10, 20, 30, 40, 7, 6},
         5,
         false,
         33989,
         33989,
         -33988,
         0},
        {kVantor, "jackpot", {45, 10, 20, 30, 40, 7}, 5, true, 2367000, 2367000, -2367000, 1},
        {kTindra, "none", {2, 3, 4, 6, 7}, 0, false, 0, 0, 1, 0},
        {kTindra, "one", {5, 3, 4, 6, 7}, 1, false, 0, 0, 1, 0},
        {kTindra, "two: a replay", {5, 9, 4, 6, 7}, 2, false, 0, 0, 0, 1},
        {kTindra, "three", {5, 9, 12, 6, 7}, 3, false, 0, 12, 1, 0},
        {kTindra, "four", {5, 9, 12, 30, 7}, 4, false, 0, 300, 1, 0},
        {kTindra, "five", {1, 5, 9, 12, 30}, 5, false, 0, 50000, 1, 0},
        {kTindra,
         "a repeated number counts each copy",
         {5, 5, 9, 12, 30},
         5,
         false,
         0,
         50000,
         1,
         0},
    };
    // A fresh Window per case, so every figure is that one ticket's alone.
    for (const Case& c : cases) {
        const std::string name = std::string(c.game.name) + ": " + c.name;
        Window w(c.game);
        w.evaluate(c.player);
        EXPECT_EQ(w.sim.mainMatches, c.matches) << name;
        EXPECT_EQ(w.sim.megaMatched, c.megaFound) << name;
        EXPECT_EQ(w.sim.ticketPrize, c.prize) << name;
        EXPECT_EQ(w.surface.text(TextBox::txtTotalwon), std::to_string(c.won)) << name;
        EXPECT_EQ(w.surface.text(TextBox::txtCost), std::to_string(c.cost)) << name;
        EXPECT_EQ(w.surface.text(c.game.extraBox), std::to_string(c.extra)) << name;
        // Only the tally for the case's match count reads 1; a case with no matches leaves all
        // five at 0.
        for (int n = 1; n <= kMaxMainMatches; ++n) {
            EXPECT_EQ(w.surface.text(kTallyBoxes[static_cast<std::size_t>(n - 1)]),
                      n == c.matches ? "1" : "0")
                << name << ", tally " << n;
        }
    }
}

// Totals accumulate over tickets and Clear starts them over; Vantor's cost is what the player
// is out of pocket, Tindra's the tickets paid for.
TEST(GameRulesTest, TotalsAccumulateUntilClear)
{
    using Shown = std::vector<std::pair<TextBox, std::string>>;
    // The tickets are evaluated in order on one Window, shown is checked, then Clear and one more
    // ticket give shownAfterClear.
    struct Case {
        const Game& game;
        std::vector<Set> tickets;
        Shown shown;
        Set afterClear;
        Shown shownAfterClear;
    };
    // Vantor: three and Mega 46, one and Mega 1, nothing 0 make 47 won, 2 Mega numbers, cost 3 -
    // 47 - 2 = -46; Tindra: 12 + 12 + 300 = 324 won, and the replay from two matches leaves 5 - 1
    // = 4 paid.
    const Case cases[] = {
        {kVantor,
         {{10, 20, 30, 4, 5, 7}, {10, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 6}},
         {{TextBox::txtTotalGames, "3"},
          {TextBox::txtTotalwon, "47"},
          {TextBox::txtBonusTot, "2"},
          {TextBox::txtCost, "-46"},
          {TextBox::txtWeeks, "3"},
          {TextBox::txtyears, "0"}},
         {10, 2, 3, 4, 5, 7},
         {{TextBox::txtTotalwon, "1"}, {TextBox::txtCost, "-1"}, {TextBox::txtBonusTot, "1"}}},
        {kTindra,
         {{5, 9, 12, 6, 7}, {5, 9, 12, 6, 7}, {5, 9, 12, 30, 7}, {5, 9, 2, 3, 4}, {5, 2, 3, 4, 6}},
         {{TextBox::txtText1, "1"},
          {TextBox::txtText2, "1"},
          {TextBox::txtText3, "2"},
          {TextBox::txtText4, "1"},
          {TextBox::txtText7, "1"},
          {TextBox::txtTotalwon, "324"},
          {TextBox::txtCost, "4"}},
         {5, 9, 12, 6, 7},
         {{TextBox::txtTotalwon, "12"}, {TextBox::txtCost, "1"}}},
    };
    for (const Case& c : cases) {
        Window w(c.game);
        for (const Set& ticket : c.tickets) {
            w.evaluate(ticket);
        }
        for (const auto& [box, text] : c.shown) {
            EXPECT_EQ(w.surface.text(box), text) << c.game.name << ' ' << controlName(box);
        }
        // After Clear the next ticket's totals start from nothing, so they show that ticket alone.
        clear(w.sim, c.game.rules, w.surface);
        w.evaluate(c.afterClear);
        for (const auto& [box, text] : c.shownAfterClear) {
            EXPECT_EQ(w.surface.text(box), text)
                << c.game.name << " after Clear, " << controlName(box);
        }
    }
}

// A near miss plays on; the jackpot shows " You Won!!", beeps and stops the timer, and every
// figure shows the winning ticket, in the game's order.
TEST(GameRulesTest, JackpotStopsWithEveryBoxShowingTheTicket)
{
    // log is the exact sequence of surface calls the jackpot ticket makes, in order.
    struct Case {
        const Game& game;
        Set nearMiss;
        Set jackpot;
        std::vector<std::string> log;
    };
    // Vantor's five without Mega pays 33989 and the jackpot 2367000, 2400989 in all, with cost 2 -
    // 2400989 - 1; Tindra's near miss is four matches, 300, plus 50000.
    const Case cases[] = {
        {kVantor,
         {10, 20, 30, 40, 45, 6},
         {10, 20, 30, 40, 45, 7},
         {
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
         }},
        {kTindra,
         {5, 9, 12, 30, 7},
         {30, 12, 9, 5, 1},
         {
             "setText txtTotalGames 2",
             "setCaption lbl5Times  You Won!!",
             "beep",
             "setText txtText1 0",
             "setText txtText2 0",
             "setText txtText3 0",
             "setText txtText4 1",
             "setText txtText5 1",
             "setText txtText7 0",
             "setText txtWeeks 2",
             "setText txtyears 0",
             "setText txtTotalwon 50300",
             "timer off",
             "setText txtCost 2",
         }},
    };
    for (const Case& c : cases) {
        Window w(c.game);
        // Started as if running, so the near miss can be seen to leave the timer on and the
        // jackpot's log to turn it off.
        w.surface.timerEnabled = true;
        w.evaluate(c.nearMiss);
        EXPECT_EQ(w.surface.beeps, 0) << c.game.name;
        EXPECT_TRUE(w.surface.timerEnabled) << c.game.name;

        // Drops the near miss's calls, so only the jackpot ticket's are compared.
        w.surface.log.clear();
        w.evaluate(c.jackpot);
        EXPECT_EQ(w.surface.log, c.log) << c.game.name;
    }
}

// A quick pick's tick shows the ticket in the number boxes in element order (only Vantor
// reseeds on Quick Pick) and can win on its own draw; own numbers are matched against a fresh
// draw every tick and the boxes are never rewritten.
TEST(GameRulesTest, TicksShowQuickPicksAndKeepOwnNumbers)
{
    // reseeds is how often the scripted source must be reseeded; own is the text typed into the
    // number boxes; each fresh draw feeds one tick, with its expected match count.
    struct Case {
        const Game& game;
        Set pick;
        int reseeds;
        std::array<const char*, 6> own;
        std::array<Set, 2> freshDraws;
        std::array<int, 2> ownMatches;
        const char* won;
        const char* cost;
    };
    // Vantor's own 10, 20, 30 match the first draw for 10 won over 2 tickets, cost 2 - 10 = -8;
    // Tindra's first draw gives two matches, a replay, the second four, 300, so 2 - 1 = 1 paid.
    const Case cases[] = {
        {kVantor,
         {3, 14, 22, 35, 41, 9},
         1,
         {"10", "20", "30", "41", "42", "8"},
         {Set{30, 20, 10, 1, 2, 3}, Set{1, 2, 3, 4, 5, 6}},
         {3, 0},
         "10",
         "-8"},
        {kTindra,
         {3, 14, 22, 35, 40, 0},
         0,
         {"5", "9", "12", "30", "1", ""},
         {Set{5, 9, 2, 3, 4, 0}, Set{40, 30, 12, 9, 5, 0}},
         {2, 4},
         "300",
         "1"},
    };
    for (const Case& c : cases) {
        const std::size_t elements = c.game.rules.traits().layout.size();
        Window picked(c.game);
        // The sets are queued after quickPick, so the tick takes the first as its ticket and the
        // reversed one as its draw.
        quickPick(picked.sim, c.game.rules, picked.source, picked.surface);
        Set reversed = c.pick;  // the same main numbers in another order: the jackpot
        std::reverse(reversed.begin(), reversed.begin() + kMainElements);
        picked.queueSet(c.pick);
        picked.queueSet(reversed);
        onTimerTick(picked.sim, c.game.rules, picked.source, picked.surface);
        for (std::size_t i = 0; i < elements; ++i) {
            EXPECT_EQ(picked.surface.text(kNumberBoxes[i]), std::to_string(c.pick[i]))
                << c.game.name << ' ' << controlName(kNumberBoxes[i]);
        }
        // The reversed mains still win, so the order of the main numbers does not matter to a
        // match.
        EXPECT_EQ(picked.surface.caption(Label::lbl5Times), " You Won!!") << c.game.name;
        EXPECT_FALSE(picked.surface.timerEnabled) << c.game.name;
        // Vantor's quick pick reseeds once, Tindra's never.
        EXPECT_EQ(picked.source.reseeds, c.reseeds) << c.game.name;

        Window own(c.game);
        for (std::size_t i = 0; i < elements; ++i) {
            own.surface.type(kNumberBoxes[i], c.own[i]);
        }
        playOwnNumbers(own.sim, c.game.rules, own.surface);
        // The ticks below only count if playing own numbers started the timer.
        ASSERT_TRUE(own.surface.timerEnabled) << c.game.name;
        own.surface.log.clear();
        for (std::size_t t = 0; t < c.freshDraws.size(); ++t) {
            own.queueSet(c.freshDraws[t]);
            onTimerTick(own.sim, c.game.rules, own.source, own.surface);
            EXPECT_EQ(own.sim.mainMatches, c.ownMatches[t]) << c.game.name << " tick " << t;
        }
        // No tick rewrites the first number box with a drawn number.
        for (const std::string& entry : own.surface.log) {
            EXPECT_EQ(entry.find("setText txtText6"), std::string::npos) << c.game.name;
        }
        // These totals cover both ticks, as the case's figures above trace.
        EXPECT_EQ(own.surface.text(TextBox::txtTotalwon), c.won) << c.game.name;
        EXPECT_EQ(own.surface.text(TextBox::txtCost), c.cost) << c.game.name;
    }
}

}  // namespace
