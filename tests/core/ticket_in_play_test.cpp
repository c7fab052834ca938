/*
 * Checks that, after any series of window commands (Quick Pick, every-game mode, own numbers,
 * Clear, Play to Win) and ticks, ticketInPlay reports the kind, numbers and jackpot chance of the
 * ticket the next tick will play. Each command is a Step closure acting on a Window, which bundles
 * the game's rules, a Simulation, a recording surface and a scripted random source. Steps run in
 * list order against one fresh Window per case. tick() scripts the random values so that a due
 * quick pick yields a chosen pick and the draw never matches it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ticket_in_play.h"
#include "support/recording_surface.h"
#include "support/scripted_random_source.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// tick() tells the games apart by comparing the address of w.rules with &kVantor, so every Window
// must be built from these two instances, not from fresh rule objects.
const VantorRules kVantor;
const TindraRules kTindra;

// rules is a reference, so the Window must not outlive the rule object it was built from; every
// case builds a fresh one.
struct Window {
    const GameRules& rules;
    Simulation sim;
    RecordingSurface surface;
    ScriptedRandomSource source;
};

using Step = std::function<void(Window&)>;
using Numbers = std::array<Number, kMaxElements>;

// One tick whose quick pick, where one is due, makes `pick` (main numbers, then Vantor's
// Mega number); the draw never matches it.
Step tick(std::vector<int> pick)
{
    return [pick](Window& w) {
        // Address identity, not type, picks the formulas; a separate VantorRules object would be
        // taken for Tindra.
        const bool vantor = &w.rules == &kVantor;
        const Formula main = vantor ? Formula::VantorMain : Formula::Tindra;
        // Clears values a previous tick left unconsumed, so this tick sees only its own script.
        w.source.values.clear();
        // Round 0 is queued first so that a due quick pick consumes the pick before the draw takes
        // round 1.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < pick.size(); ++i) {
                const bool mega = vantor && i == kMegaElement;
                // Second round: the draw, away from the pick.
                const int n = round == 0 ? pick[i] : mega ? 27 : 30 + static_cast<int>(i);
                w.source.queueNumbers(mega ? Formula::VantorMega : main, {n});
            }
        }
        onTimerTick(w.sim, w.rules, w.source, w.surface);
    };
}

// Types the main numbers (and Vantor's Mega number) and presses Play Own Numbers.
Step own(std::array<const char*, 5> mains, const char* mega = "")
{
    // Boxes are filled in the order the rules list them, so mains[0] goes to the game's first
    // number box.
    return [mains, mega](Window& w) {
        for (std::size_t i = 0; i < mains.size(); ++i) {
            w.surface.type(w.rules.traits().numberBoxes[i], mains[i]);
        }
        // txtSix is typed on every call, for Tindra too; with the default "" any Mega typed
        // earlier is blanked.
        w.surface.type(TextBox::txtSix, mega);
        playOwnNumbers(w.sim, w.rules, w.surface);
    };
}

// Shared steps; each builds no state of its own and acts only on the Window it is given.
const Step kQuickPick = [](Window& w) { quickPick(w.sim, w.rules, w.source, w.surface); };
const Step kEveryGame = [](Window& w) { quickPickEveryGame(w.sim, w.surface); };
const Step kClear = [](Window& w) { clear(w.sim, w.rules, w.surface); };
// Play to Win touches only the source and the surface, never the Simulation directly.
const Step kPlayToWin = [](Window& w) { playToWin(w.source, w.surface); };

// The ticket every window names is the one the next tick plays, whatever commands led there.
TEST(TicketInPlayTest, CommandSequencesLeaveTheTicketTheTickPlays)
{
    // numbers is compared only when the ticket's numbers are fixed, so {} in other cases is never
    // checked.
    struct Case {
        std::string name;
        const GameRules& rules;
        std::vector<Step> steps;
        TicketKind kind;
        Numbers numbers;
        bool canWin;
    };
    using enum TicketKind;
    // Vantor picks hold five main numbers and then the Mega; Tindra picks hold five main numbers.
    const std::vector<int> vPick{3, 14, 15, 9, 26, 7};
    const std::vector<int> tPick{1, 40, 2, 39, 20};
    const Case cases[] = {
        {"fresh window", kVantor, {}, PickDue, {}, true},
        {"Quick Pick, before its tick", kVantor, {kQuickPick}, PickDue, {}, true},
        {"Quick Pick and a tick",
         kVantor,
         {kQuickPick, tick(vPick)},
         QuickPick,
         {3, 14, 15, 9, 26, 7},
         true},
        {"Tindra: Quick Pick and ticks",
         kTindra,
         {kQuickPick, tick(tPick), tick({5, 6, 7, 8, 9})},
         QuickPick,
         {1, 40, 2, 39, 20, 0},
         true},
        {"Play to Win on a fresh window",
         kTindra,
         {kPlayToWin, tick(tPick)},
         QuickPick,
         {1, 40, 2, 39, 20, 0},
         true},
        {"every game", kVantor, {kEveryGame}, EveryTicket, {}, true},
        {"every game, ticks played",
         kTindra,
         {kEveryGame, tick(tPick), tick(tPick)},
         EveryTicket,
         {},
         true},
        {"own numbers taken",
         kVantor,
         {own({"1", "2", "3", "4", "5"}, "6")},
         OwnNumbers,
         {1, 2, 3, 4, 5, 6},
         true},
        {"own numbers played on",
         kTindra,
         {own({"1", "2", "3", "4", "5"}), tick(tPick)},
         OwnNumbers,
         {1, 2, 3, 4, 5, 0},
         true},
        {"own numbers after a quick pick",
         kVantor,
         {kQuickPick, tick(vPick), own({"40", "41", "42", "43", "44"}, "1")},
         OwnNumbers,
         {40, 41, 42, 43, 44, 1},
         true},
        {"own numbers out of range",
         kVantor,
         {own({"1", "2", "3", "4", "48"}, "6")},
         OwnNumbers,
         {1, 2, 3, 4, 48, 6},
         false},
        {"Tindra own number 0",
         kTindra,
         {own({"0", "2", "3", "4", "5"})},
         OwnNumbers,
         {0, 2, 3, 4, 5, 0},
         false},
        {"bad number refused on a fresh window",
         kTindra,
         {own({"abc", "2", "3", "4", "5"})},
         Unchosen,
         {},
         false},
        {"empty box refused on a fresh window",
         kVantor,
         {own({"", "2", "3", "4", "5"}, "6")},
         Unchosen,
         {},
         false},
        {"bad Mega refused, then Play to Win",
         kVantor,
         {own({"1", "2", "3", "4", "5"}, "28"), kPlayToWin, tick(vPick)},
         Unchosen,
         {},
         false},
        {"refused after a quick pick keeps that pick",
         kVantor,
         {kQuickPick, tick(vPick), own({"1", "2", "3", "4", "5"}, "0"), tick({1, 2, 3, 4, 5, 6})},
         QuickPick,
         {3, 14, 15, 9, 26, 7},
         true},
        {"refused after own numbers keeps them",
         kTindra,
         {own({"1", "2", "3", "4", "5"}), own({"1", "2", "x", "4", "5"})},
         OwnNumbers,
         {1, 2, 3, 4, 5, 0},
         true},
        {"refused in every-game mode plays the last pick on",
         kTindra,
         {kEveryGame, tick(tPick), own({"", "", "", "", ""}), tick({5, 6, 7, 8, 9})},
         QuickPick,
         {1, 40, 2, 39, 20, 0},
         true},
        {"Clear after a quick pick", kVantor, {kQuickPick, tick(vPick), kClear}, PickDue, {}, true},
        {"Clear after own numbers",
         kVantor,
         {own({"1", "2", "3", "4", "5"}, "6"), kClear},
         PickDue,
         {},
         true},
        {"Clear, then refused: the Mega number stays",
         kVantor,
         {own({"1", "2", "3", "4", "5"}, "6"), kClear, own({"", "", "", "", ""}, "6")},
         Unchosen,
         {0, 0, 0, 0, 0, 6},
         false},
        {"Clear then Play to Win in every-game mode",
         kTindra,
         {kEveryGame, tick(tPick), kClear, kPlayToWin},
         EveryTicket,
         {},
         true},
        {"Quick Pick after own numbers",
         kVantor,
         {own({"1", "2", "3", "4", "5"}, "6"), kQuickPick},
         PickDue,
         {},
         true},
        {"every game after own numbers",
         kVantor,
         {own({"1", "2", "3", "4", "5"}, "6"), tick(vPick), kEveryGame},
         EveryTicket,
         {},
         true},
    };
    for (const Case& c : cases) {
        // A new Window per case keeps any state from one command series out of the next.
        Window w{c.rules, {}, {}, {}};
        for (const Step& step : c.steps) {
            step(w);
        }
        const TicketInPlay ticket = ticketInPlay(w.sim, c.rules.traits());
        EXPECT_EQ(ticket.kind, c.kind) << c.name;
        // Numbers are compared only when numbersFixed() holds, matching the cases that leave them
        // as {}.
        if (ticket.numbersFixed()) {
            EXPECT_EQ(ticket.numbers, c.numbers) << c.name;
        }
        EXPECT_EQ(ticket.canWinJackpot, c.canWin) << c.name;
    }
}

// A ticket that repeats a number can still win: each copy matches the one drawn number.
TEST(TicketInPlayTest, RepeatedNumbersCanStillWin)
{
    // Typing duplicates (12 twice, 5 twice) must not make the ticket unwinnable, since each copy
    // can match the one drawn number.
    Window w{kTindra, {}, {}, {}};
    own({"12", "12", "5", "5", "40"})(w);
    const TicketInPlay ticket = ticketInPlay(w.sim, kTindra.traits());
    EXPECT_EQ(ticket.kind, TicketKind::OwnNumbers);
    EXPECT_TRUE(ticket.canWinJackpot);
}

}  // namespace
