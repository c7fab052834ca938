/*
 * Tests the command handlers of the simulation one at a time against a Window fixture that bundles
 * a Simulation, a RecordingSurface and a ScriptedRandomSource. The surface holds typed box texts,
 * captions and messages and logs each write and timer switch; the source counts reseeds and hands
 * out queued numbers. Each test sets fields directly, calls one handler (or a short chain of
 * them), then compares the log, the simulation's fields and the surface with what that command
 * must leave behind. Table-driven cases run both games through the same shared rules objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/simulation.h"
#include "support/game_messages.h"
#include "support/recording_surface.h"
#include "support/scripted_random_source.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

using messages::kVantorFirst;
using messages::kVantorMega;
using messages::kVantorSecond;
using messages::kVantorThird;
// A reference bound to the shared message, so the case table can name it like the Vantor messages.
const std::string& kTindraMessage = messages::kTindra;

// The five main-number boxes in the order typeNumbers fills them, index for index.
constexpr std::array kMainBoxes{TextBox::txtText6, TextBox::txtSec, TextBox::txtThird,
                                TextBox::txtFourth, TextBox::txtFith};

// One rules object per game, shared read-only by every test and passed as GameRules.
const VantorRules kVantor;
const TindraRules kTindra;

// A fresh Window per case keeps state from leaking between cases.
struct Window {
    Simulation sim;
    RecordingSurface surface;
    ScriptedRandomSource source;

    // The Mega box gets empty text when none is given, as the Tindra cases need.
    void typeNumbers(const std::array<const char*, 5>& mains, const char* mega = "")
    {
        for (std::size_t i = 0; i < mains.size(); ++i) {
            surface.type(kMainBoxes[i], mains[i]);
        }
        surface.type(TextBox::txtSix, mega);
    }
};

// Play to Win reseeds and starts the timer; the way of playing and the totals carry on.
TEST(CommandsTest, PlayToWinReseedsAndStarts)
{
    Window w;
    // Nonzero totals and every-game mode are set so the test can see Play to Win leave them
    // untouched.
    w.sim.ticketsPlayed = 12;
    w.sim.everyGameMode = true;
    playToWin(w.source, w.surface);
    EXPECT_EQ(w.source.reseeds, 1);
    // Starting the timer is the only write Play to Win makes.
    EXPECT_EQ(w.surface.log, std::vector<std::string>{"timer on"});
    EXPECT_EQ(w.sim.ticketsPlayed, 12);
    EXPECT_TRUE(w.sim.everyGameMode);
}

// Quick Pick leaves every-game mode, sets one ticket a week and starts; only Vantor reseeds.
TEST(CommandsTest, QuickPickStartsOneQuickPick)
{
    // Both games must give the same log and fields; only the reseed count differs.
    for (const GameRules* rules : {static_cast<const GameRules*>(&kVantor),
                                   static_cast<const GameRules*>(&kTindra)}) {
        Window w;
        w.sim.everyGameMode = true;
        w.sim.pickCounter = 9;
        // A ticket count of 25 is typed so the test can see Quick Pick overwrite it with 1.
        w.surface.type(TextBox::txtText8, "25");
        quickPick(w.sim, *rules, w.source, w.surface);
        EXPECT_EQ(w.source.reseeds, rules == &kVantor ? 1 : 0);
        EXPECT_FALSE(w.sim.everyGameMode);
        EXPECT_EQ(w.sim.pickCounter, 0);
        // The order matters: the ticket count, then the caption, then the timer.
        EXPECT_EQ(w.surface.log, (std::vector<std::string>{
                                     "setText txtText8 1",
                                     "setCaption lblQuickPick Your Quick Pick Numbers",
                                     "timer on"}));
    }
}

// The check box turns every-game mode on at each click, checking or unchecking.
TEST(CommandsTest, CheckBoxTurnsEveryGameModeOnAtEachClick)
{
    Window w;
    w.surface.type(TextBox::txtText8, "7");
    // Two clicks stand for checking and then unchecking; each starts with the counter at 5 and
    // both must end in every-game mode with it at 0.
    for (int click = 0; click < 2; ++click) {
        w.sim.pickCounter = 5;
        quickPickEveryGame(w.sim, w.surface);
        EXPECT_TRUE(w.sim.everyGameMode);
        EXPECT_EQ(w.sim.pickCounter, 0);
    }
    EXPECT_EQ(w.surface.caption(Label::lblQuickPick), "Your Quick Pick # Every Game");
    // The check box neither starts the timer nor touches the typed ticket count.
    EXPECT_FALSE(w.surface.timerEnabled);
    EXPECT_EQ(w.surface.text(TextBox::txtText8), "7");
}

struct OwnNumbersCase {
    std::string name;
    const GameRules* rules;
    std::array<const char*, 5> mains;
    const char* mega;
    std::vector<std::string> messages;
    bool starts;
    // Compared only when the entry starts; a refused entry must leave all six numbers at zero.
    std::array<Number, 6> played;  // when it starts
};

// Play Own Numbers: the empty-box messages, the Mega check, refused text and what plays.
TEST(CommandsTest, PlayOwnNumbersChecksTheBoxes)
{
    // Vantor: an empty first, second or third box each gives its own message, while empty fourth
    // or fifth boxes refuse silently. The Mega is range-checked on its exact value before
    // rounding, so 26.6 passes and plays as 27 while 27.4 fails though it would round to 27; 0.6
    // fails the same way. Main boxes are not range-checked but must parse into 16 bits, and 1.5
    // rounds half to even to 2. Tindra gives one message for an empty first box, bad text or 1e9.
    const OwnNumbersCase cases[] = {
        {"Vantor, all empty: three messages", &kVantor, {"", "", "", "", ""}, "",
         {kVantorFirst, kVantorSecond, kVantorThird}, false, {}},
        {"Vantor, second empty", &kVantor, {"1", "", "3", "4", "5"}, "6", {kVantorSecond}, false,
         {}},
        {"Vantor, fourth and fifth empty: no message, no start", &kVantor,
         {"1", "2", "3", "", ""}, "6", {}, false, {}},
        {"Vantor, good numbers", &kVantor, {"3", "14", "22", "35", "41"}, "9", {}, true,
         {3, 14, 22, 35, 41, 9}},
        {"Vantor, out of range and repeated mains play as typed", &kVantor,
         {"12", "12", "5", "48", "-3"}, "1", {}, true, {12, 12, 5, 48, -3, 1}},
        {"Vantor, Mega 28", &kVantor, {"1", "2", "3", "4", "5"}, "28", {kVantorMega}, false, {}},
        {"Vantor, Mega 0", &kVantor, {"1", "2", "3", "4", "5"}, "0", {kVantorMega}, false, {}},
        {"Vantor, Mega empty", &kVantor, {"1", "2", "3", "4", "5"}, "", {kVantorMega}, false, {}},
        {"Vantor, Mega not a number", &kVantor, {"1", "2", "3", "4", "5"}, "x", {kVantorMega},
         false, {}},
        {"Vantor, Mega 27.4 fails the check", &kVantor, {"1", "2", "3", "4", "5"}, "27.4",
         {kVantorMega}, false, {}},
        {"Vantor, Mega 0.6 fails the check", &kVantor, {"1", "2", "3", "4", "5"}, "0.6",
         {kVantorMega}, false, {}},
        {"Vantor, Mega 26.6 plays as 27", &kVantor, {"1", "2", "3", "4", "5"}, "26.6", {}, true,
         {1, 2, 3, 4, 5, 27}},
        {"Vantor, Mega 26.5 plays as 26", &kVantor, {"1.5", "2", "3", "4", "5"}, "26.5", {}, true,
         {2, 2, 3, 4, 5, 26}},
        {"Vantor, main box not a number", &kVantor, {"1", "2", "3", "4", "12abc"}, "9",
         {kVantorFirst}, false, {}},
        {"Vantor, main box beyond 16 bits", &kVantor, {"1", "99999", "3", "4", "5"}, "9",
         {kVantorFirst}, false, {}},
        {"Vantor, bad Mega reported before a bad main box", &kVantor, {"x", "2", "3", "4", "5"},
         "99", {kVantorMega}, false, {}},
        {"Tindra, first empty", &kTindra, {"", "2", "3", "4", "5"}, "", {kTindraMessage}, false,
         {}},
        {"Tindra, all empty: one message", &kTindra, {"", "", "", "", ""}, "", {kTindraMessage},
         false, {}},
        {"Tindra, third empty: no message, no start", &kTindra, {"1", "2", "", "4", "5"}, "", {},
         false, {}},
        {"Tindra, good numbers", &kTindra, {"5", "5", "9", "12", "40"}, "", {}, true,
         {5, 5, 9, 12, 40, 0}},
        {"Tindra, not a number", &kTindra, {"5", "five", "9", "12", "40"}, "", {kTindraMessage},
         false, {}},
        {"Tindra, beyond 16 bits", &kTindra, {"5", "4", "9", "12", "1e9"}, "", {kTindraMessage},
         false, {}},
    };
    // Every case starts in every-game mode with 8 typed as the ticket count, so a refused entry
    // can be seen to keep both.
    for (const OwnNumbersCase& c : cases) {
        Window w;
        w.sim.everyGameMode = true;
        w.surface.type(TextBox::txtText8, "8");
        w.typeNumbers(c.mains, c.mega);
        playOwnNumbers(w.sim, *c.rules, w.surface);
        EXPECT_EQ(w.surface.messages, c.messages) << c.name;
        // The pick counter ends at 2 whether the entry starts or is refused.
        EXPECT_EQ(w.sim.pickCounter, 2) << c.name;
        EXPECT_EQ(w.surface.timerEnabled, c.starts) << c.name;
        if (c.starts) {
            EXPECT_EQ(w.sim.playerNumbers, c.played) << c.name;
            EXPECT_FALSE(w.sim.everyGameMode) << c.name;
            EXPECT_EQ(w.surface.text(TextBox::txtText8), "1") << c.name;
            EXPECT_EQ(w.surface.caption(Label::lblQuickPick), "Numbers You Picked") << c.name;
        } else {
            EXPECT_EQ(w.sim.playerNumbers, (std::array<Number, 6>{})) << c.name;
            EXPECT_TRUE(w.sim.everyGameMode) << c.name;
            EXPECT_EQ(w.surface.text(TextBox::txtText8), "8") << c.name;
        }
    }
}

// A refused entry during a run leaves the timer on and stops further quick picks.
TEST(CommandsTest, RefusedOwnNumbersKeepARunGoing)
{
    // A counter of 1 with the timer on stands for a quick-pick run in progress; the boxes are left
    // empty, so the entry is refused.
    Window w;
    w.sim.pickCounter = 1;
    w.sim.everyGameMode = true;
    w.surface.timerEnabled = true;
    playOwnNumbers(w.sim, kTindra, w.surface);
    EXPECT_TRUE(w.surface.timerEnabled);
    EXPECT_EQ(w.sim.pickCounter, 2);
}

// Pause stops on the first press and resumes on the second; a tick resets the count.
TEST(CommandsTest, PauseTogglesWithinATick)
{
    Window w;
    // On a fresh simulation the first press logs timer off and the second timer on.
    pause(w.sim, w.surface);
    pause(w.sim, w.surface);
    EXPECT_TRUE(w.surface.timerEnabled);  // two presses start a stopped simulation ...
    EXPECT_EQ(w.source.reseeds, 0);       // ... without a reseed
    pause(w.sim, w.surface);
    EXPECT_TRUE(w.surface.timerEnabled);  // a third press before a tick does nothing
    EXPECT_EQ(w.surface.log, (std::vector<std::string>{"timer off", "timer on"}));

    w.sim.pauseCounter = 0;  // what the next tick does
    // With the counter back at 0 the press counts as a first press again and stops the timer.
    pause(w.sim, w.surface);
    EXPECT_FALSE(w.surface.timerEnabled);
}

// Clear empties the totals and their boxes, stops, and keeps mode, draw and captions.
TEST(CommandsTest, ClearResetsTotalsAndKeepsTheRest)
{
    struct Case {
        const GameRules* rules;
        std::vector<std::string> boxesInOrder;
    };
    // The exact order Clear empties boxes for each game, each logged as an empty setText before
    // the final timer off; Vantor's list has txtBonusTot and txtSix, Tindra's has txtText7.
    const Case cases[] = {
        {&kVantor,
         {"txtBonusTot", "txtSix", "txtCost", "txtText1", "txtText2", "txtText3", "txtText4",
          "txtText5", "txtText6", "txtSec", "txtThird", "txtFourth", "txtFith", "txtyears",
          "txtWeeks", "txtTotalwon", "txtTotalGames"}},
        {&kTindra,
         {"txtCost", "txtText1", "txtText2", "txtText3", "txtText4", "txtText5", "txtText6",
          "txtText7", "txtSec", "txtThird", "txtFourth", "txtFith", "txtyears", "txtWeeks",
          "txtTotalwon", "txtTotalGames"}},
    };
    for (const Case& c : cases) {
        Window w;
        Simulation& sim = w.sim;
        sim.everyGameMode = true;
        sim.pickCounter = 4;
        sim.pauseCounter = 1;
        sim.weekTicketCounter = 3;
        sim.ticketsPerWeek = 5;
        sim.ticketsPlayed = 1000;
        sim.totalWon = 500;
        sim.weeks = 200;
        sim.years = 3.8f;
        sim.playerNumbers = {1, 2, 3, 4, 5, 6};
        sim.drawnNumbers = {7, 8, 9, 10, 11, 12};
        sim.mainMatches = 3;
        sim.tally = {0, 100, 50, 10, 2, 1};
        sim.megaMatched = true;
        sim.megaTally = 40;
        w.surface.timerEnabled = true;
        w.surface.type(TextBox::txtText8, "5");
        // Captions are preset so the test can check Clear leaves them as they were.
        w.surface.captions = {"Your Quick Pick # Every Game", " You Won!!", "won"};

        clear(sim, *c.rules, w.surface);

        std::vector<std::string> expectedLog;
        for (const std::string& box : c.boxesInOrder) {
            expectedLog.push_back("setText " + box + " ");
        }
        expectedLog.emplace_back("timer off");
        EXPECT_EQ(w.surface.log, expectedLog);
        // The five main numbers go to zero; the sixth keeps its 6.
        EXPECT_EQ(sim.playerNumbers, (std::array<Number, 6>{0, 0, 0, 0, 0, 6}));
        EXPECT_EQ(sim.pickCounter, 0);
        EXPECT_EQ(sim.mainMatches, 0);
        EXPECT_EQ(sim.tally, (std::array<std::int64_t, 6>{}));
        EXPECT_EQ(sim.ticketsPlayed, 0);
        EXPECT_EQ(sim.totalWon, 0);
        EXPECT_EQ(sim.weeks, 0);
        EXPECT_EQ(sim.years, 0.0f);
        EXPECT_EQ(sim.megaTally, 0);
        EXPECT_FALSE(sim.megaMatched);
        // Left alone:
        EXPECT_TRUE(sim.everyGameMode);
        EXPECT_EQ(sim.pauseCounter, 1);
        EXPECT_EQ(sim.weekTicketCounter, 3);
        EXPECT_EQ(sim.ticketsPerWeek, 5);
        EXPECT_EQ(sim.drawnNumbers, (std::array<Number, 6>{7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(w.surface.text(TextBox::txtText8), "5");
        EXPECT_EQ(w.surface.caption(Label::lbl5Times), " You Won!!");
    }
}

// After Clear, Play to Win starts over with one fresh quick pick.
TEST(CommandsTest, PlayAfterClearMakesAFreshQuickPick)
{
    // A counter of 2 stands for a run of own numbers.
    Window w;
    w.sim.pickCounter = 2;  // was playing own numbers
    w.surface.type(TextBox::txtText8, "1");
    clear(w.sim, kTindra, w.surface);
    playToWin(w.source, w.surface);
    // The tick must use both queued sets; the main boxes show the first set, so after Clear the
    // player gets a fresh quick pick, not the old own numbers.
    w.source.queueNumbers(Formula::Tindra, {1, 2, 3, 4, 5});
    w.source.queueNumbers(Formula::Tindra, {6, 7, 8, 9, 10});
    onTimerTick(w.sim, kTindra, w.source, w.surface);
    EXPECT_EQ(w.surface.text(TextBox::txtText6), "1");
    EXPECT_EQ(w.surface.text(TextBox::txtFith), "5");
    // One game counted, from the zero Clear left.
    EXPECT_EQ(w.surface.text(TextBox::txtTotalGames), "1");
    EXPECT_EQ(w.source.remaining(), 0u);
}

}  // namespace
