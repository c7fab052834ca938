#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/simulation.h"
#include "support/recording_surface.h"
#include "support/scripted_random_source.h"

namespace {

// A one-number game: each quick pick and each draw takes exactly one random value, so
// the values a tick consumes tell what it did.
class OneNumberRules final : public GameRules {
public:
    const GameTraits& traits() const override { return m_traits; }
    void evaluateTicket(Simulation& sim, WindowSurface& surface) const override
    {
        countTicket(sim, surface);
        weekFigures(sim, surface);
    }

private:
    static constexpr std::array<Formula, 1> kLayout{Formula::Tindra};
    static constexpr std::array<TextBox, 1> kBoxes{TextBox::txtText6};
    GameTraits m_traits{.layout = kLayout,
                        .numberBoxes = kBoxes,
                        .emptyBoxMessages = {},
                        .badNumberMessage = {},
                        .bonusCheck = std::nullopt,
                        .reseedOnQuickPick = false,
                        .clearedBoxes = {}};
};

struct Player {
    Simulation sim;
    OneNumberRules rules;
    ScriptedRandomSource source;
    RecordingSurface surface;

    // Plays one tick with plenty of values queued; returns how many it took.
    int tick()
    {
        source.values.assign(4, 0.5f);
        onTimerTick(sim, rules, source, surface);
        return 4 - static_cast<int>(source.remaining());
    }
};

// Which ticks get a quick pick and a fresh draw, for each way of playing and cadence.
TEST(TickTest, DrawCadenceFollowsTheWayOfPlaying)
{
    struct Case {
        std::string name;
        std::function<void(Player&)> start;
        std::vector<int> valuesPerTick;  // 2: quick pick and draw; 1: one of them
    };
    const auto everyGame = [](const char* perWeek) {
        return [perWeek](Player& run) {
            run.surface.type(TextBox::txtText8, perWeek);
            quickPickEveryGame(run.sim, run.surface);
        };
    };
    const Case cases[] = {
        {"one quick pick: pick and draw, then a draw every tick",
         [](Player& run) { quickPick(run.sim, run.rules, run.source, run.surface); },
         {2, 1, 1, 1}},
        {"every game, 1 a week: a draw every ticket", everyGame("1"), {2, 2, 2, 2, 2}},
        {"every game, 2 a week: a draw every ticket", everyGame("2"), {2, 2, 2, 2, 2}},
        {"every game, 3 a week: draws on the 1st and 3rd", everyGame("3"), {2, 1, 2, 2, 1, 2, 2}},
        {"every game, 5 a week", everyGame("5"), {2, 1, 1, 1, 2, 2, 1, 1, 1, 2}},
        {"every game, 0 a week: a draw every ticket", everyGame("0"), {2, 2, 2, 2}},
        {"every game, -4 a week: a draw every ticket", everyGame("-4"), {2, 2, 2, 2}},
        {"every game, not a number: as 1 a week", everyGame("lots"), {2, 2, 2, 2}},
        {"own numbers: no pick, a draw every tick",
         [](Player& run) {
             run.surface.type(TextBox::txtText6, "7");
             for (const TextBox box : {TextBox::txtSec, TextBox::txtThird, TextBox::txtFourth,
                                       TextBox::txtFith}) {
                 run.surface.type(box, "1");
             }
             run.sim.pickCounter = 2;
         },
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Player run;
        c.start(run);
        std::vector<int> taken;
        for (std::size_t i = 0; i < c.valuesPerTick.size(); ++i) {
            taken.push_back(run.tick());
        }
        EXPECT_EQ(taken, c.valuesPerTick) << c.name;
    }
}

// Quick Pick pressed again later matches its first ticket against the previous draw.
TEST(TickTest, RepeatedQuickPickReusesThePreviousDraw)
{
    Player run;
    quickPick(run.sim, run.rules, run.source, run.surface);
    run.tick();
    run.tick();
    ASSERT_EQ(run.sim.ticketsPerWeek, 1);
    ASSERT_EQ(run.sim.weekTicketCounter, 0);

    quickPick(run.sim, run.rules, run.source, run.surface);
    const Number drawBefore = run.sim.drawnNumbers[0];
    run.source.values = {valueFor(Formula::Tindra, 33)};
    onTimerTick(run.sim, run.rules, run.source, run.surface);
    EXPECT_EQ(run.surface.text(TextBox::txtText6), "33");  // a new pick ...
    EXPECT_EQ(run.sim.drawnNumbers[0], drawBefore);        // ... against the old draw
    EXPECT_EQ(run.tick(), 1);                              // then a fresh draw
}

// A tickets-per-week value typed during a run steers the cadence from the next ticket.
TEST(TickTest, TypedTicketsPerWeekTakesEffectOnTheNextTicket)
{
    Player run;
    run.surface.type(TextBox::txtText8, "1");
    quickPickEveryGame(run.sim, run.surface);
    EXPECT_EQ(run.tick(), 2);
    EXPECT_EQ(run.tick(), 2);  // the counter is now 2 and keeps climbing at 1 a week
    run.surface.type(TextBox::txtText8, "4");
    EXPECT_EQ(run.tick(), 2);  // still steered by the 1 read at the end of the last tick
    EXPECT_EQ(run.tick(), 2);  // the counter reached 4: a draw, and a new week begins
    EXPECT_EQ(run.tick(), 2);  // first ticket of the week
    EXPECT_EQ(run.tick(), 1);
    EXPECT_EQ(run.tick(), 1);
    EXPECT_EQ(run.tick(), 2);
}

// Every tick clears the Pause count, so Pause works again after a ticket.
TEST(TickTest, TickResetsThePauseCount)
{
    Player run;
    run.sim.pauseCounter = 3;
    run.sim.pickCounter = 2;
    run.tick();
    EXPECT_EQ(run.sim.pauseCounter, 0);
}

// Weeks and years follow tickets played and the tickets-per-week box.
TEST(TickTest, WeekFiguresFromTicketsPerWeek)
{
    struct Case {
        std::int64_t tickets;
        std::string perWeek;
        std::string weeks;
        std::string years;
        std::string perWeekAfter;
        std::int64_t ticketsPerWeek;
    };
    const Case cases[] = {
        {51, "1", "51", "0", "1", 1},
        {52, "1", "52", "1", "1", 1},
        {100, "1", "100", "1.923077", "1", 1},
        {10, "", "10", "0", "1", 1},           // an empty box becomes "1"
        {10, "abc", "10", "0", "abc", 1},      // text kept, counted as 1 a week
        {10, "   ", "10", "0", "   ", 1},
        {10, "99999999999", "10", "0", "99999999999", 1},
        {10, "0", "10", "0", "0", 0},          // 0 a week: weeks as at 1 a week
        {10, "-2", "-5", "0", "-2", -2},
        {10, "2.5", "5", "0", "2.5", 2},
        {5200, "100", "52", "1", "100", 100},
        {5000000000, "1", "5000000000", "96153848", "1", 1},
    };
    for (const Case& c : cases) {
        Simulation sim;
        RecordingSurface surface;
        sim.ticketsPlayed = c.tickets;
        surface.type(TextBox::txtText8, c.perWeek);
        weekFigures(sim, surface);
        EXPECT_EQ(surface.text(TextBox::txtWeeks), c.weeks) << c.tickets << " / " << c.perWeek;
        EXPECT_EQ(surface.text(TextBox::txtyears), c.years) << c.tickets << " / " << c.perWeek;
        EXPECT_EQ(surface.text(TextBox::txtText8), c.perWeekAfter) << c.perWeek;
        EXPECT_EQ(sim.ticketsPerWeek, c.ticketsPerWeek) << c.perWeek;
    }
}

}  // namespace
