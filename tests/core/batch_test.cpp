#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/batch.h"
#include "core/cost_history.h"
#include "core/money.h"
#include "support/recording_surface.h"
#include "support/scripted_random_source.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// Seeded values, the same on every run; once `rigAt` values have gone out it deals a fixed
// cycle instead, so a jackpot can be made to land on a chosen ticket.
class SeededSource final : public RandomSource {
public:
    float next() override
    {
        ++calls;
        if (rigAt >= 0 && calls > rigAt) {
            return cycle[static_cast<std::size_t>(calls - rigAt - 1) % cycle.size()];
        }
        return m_engine.next();
    }
    void reseed() override {}

    std::int64_t calls = 0;
    std::int64_t rigAt = -1;
    std::vector<float> cycle;

private:
    StdRandomSource m_engine{20261213};
};

enum class Game { Vantor, Tindra };

struct Player {
    explicit Player(Game game)
    {
        if (game == Game::Vantor) {
            rules = std::make_unique<VantorRules>();
        } else {
            rules = std::make_unique<TindraRules>();
        }
    }

    void tick() { onTimerTick(sim, *rules, source, surface); }

    Simulation sim;
    std::unique_ptr<GameRules> rules;
    SeededSource source;
    RecordingSurface surface;
};

struct Way {
    std::string name;
    std::function<void(Player&)> start;
};

const std::vector<Way>& ways()
{
    static const std::vector<Way> list{
        {"one quick pick",
         [](Player& run) {
             quickPick(run.sim, *run.rules, run.source, run.surface);
             playToWin(run.source, run.surface);
         }},
        {"every game, three a week",
         [](Player& run) {
             run.surface.type(TextBox::txtText8, "3");
             quickPickEveryGame(run.sim, run.surface);
             playToWin(run.source, run.surface);
         }},
        {"own numbers",
         [](Player& run) {
             const std::vector<std::pair<TextBox, const char*>> typed{
                 {TextBox::txtText6, "3"},  {TextBox::txtSec, "14"}, {TextBox::txtThird, "22"},
                 {TextBox::txtFourth, "35"}, {TextBox::txtFith, "40"}, {TextBox::txtSix, "9"}};
             for (const auto& [box, text] : typed) {
                 run.surface.type(box, text);
             }
             playOwnNumbers(run.sim, *run.rules, run.surface);
         }},
    };
    return list;
}

// The values that deal the run's own ticket again, so the next draw hits the jackpot.
std::vector<float> jackpotCycle(Game game, const Simulation& sim)
{
    std::vector<float> cycle;
    const Formula main = game == Game::Vantor ? Formula::VantorMain : Formula::Tindra;
    for (std::size_t i = 0; i < 5; ++i) {
        cycle.push_back(valueFor(main, sim.playerNumbers[i]));
    }
    if (game == Game::Vantor) {
        cycle.push_back(valueFor(Formula::VantorMega, sim.playerMega()));
    }
    return cycle;
}

// Starts the runs the way given, rigged so that the ticket after `ticketsBeforeRig` tickets
// wins the jackpot. False when a first run, which finds where that ticket ends in the random
// values, won before it.
bool startRigged(Game game, const Way& way, std::int64_t ticketsBeforeRig,
                 std::initializer_list<Player*> runs)
{
    Player probe(game);
    way.start(probe);
    for (std::int64_t i = 0; i < ticketsBeforeRig; ++i) {
        probe.tick();
    }
    for (Player* run : runs) {
        run->source.rigAt = probe.source.calls;
        run->source.cycle = jackpotCycle(game, probe.sim);
        way.start(*run);
    }
    return probe.surface.timerEnabled;
}

void expectSameWindow(const RecordingSurface& single, const RecordingSurface& batched,
                      std::int64_t ticket)
{
    SCOPED_TRACE("after ticket " + std::to_string(ticket));
    for (int i = 0; i < kTextBoxCount; ++i) {
        const auto box = static_cast<TextBox>(i);
        EXPECT_EQ(single.text(box), batched.text(box)) << controlName(box);
    }
    for (int i = 0; i < kLabelCount; ++i) {
        const auto label = static_cast<Label>(i);
        EXPECT_EQ(single.caption(label), batched.caption(label)) << controlName(label);
    }
    EXPECT_EQ(single.timerEnabled, batched.timerEnabled);
    EXPECT_EQ(single.beeps, batched.beeps);
    EXPECT_EQ(single.messages, batched.messages);
}

struct BatchCase {
    Game game;
    std::size_t way;
    std::int64_t batchSize;
};

void PrintTo(const BatchCase& batch, std::ostream* out)
{
    *out << (batch.game == Game::Vantor ? "Vantor" : "Tindra") << ", " << ways()[batch.way].name
         << ", batches of " << batch.batchSize;
}

class BatchEquivalenceTest : public testing::TestWithParam<BatchCase> {};

// Tickets played in batches leave the window exactly as the same tickets played one tick
// at a time, after every batch, up to and including a jackpot in the middle of a batch.
TEST_P(BatchEquivalenceTest, BatchesShowWhatSingleTicksShow)
{
    const auto [game, wayIndex, batchSize] = GetParam();
    const Way& way = ways()[wayIndex];
    SCOPED_TRACE(way.name);
    constexpr std::int64_t kTicketsBeforeRig = 2345;

    Player single(game);
    Player batched(game);
    ASSERT_TRUE(startRigged(game, way, kTicketsBeforeRig, {&single, &batched}))
        << "choose another seed: it won early";
    while (batched.surface.timerEnabled) {
        const std::int64_t played = playBatch(batched.sim, *batched.rules, batched.source,
                                              batched.surface, batchSize);
        ASSERT_GE(played, 1);
        for (std::int64_t i = 0; i < played; ++i) {
            ASSERT_TRUE(single.surface.timerEnabled) << "a batch played past the jackpot";
            single.tick();
        }
        ASSERT_EQ(single.sim.ticketsPlayed, batched.sim.ticketsPlayed);
        expectSameWindow(single.surface, batched.surface, single.sim.ticketsPlayed);
        ASSERT_LE(batched.sim.ticketsPlayed, kTicketsBeforeRig + 3) << "no jackpot came";
    }
    // The run stopped on the jackpot ticket, not later.
    EXPECT_FALSE(single.surface.timerEnabled);
    EXPECT_GT(batched.sim.ticketsPlayed, kTicketsBeforeRig);
    EXPECT_EQ(batched.sim.tally[5], 1);
    EXPECT_EQ(batched.source.calls, single.source.calls);
}

std::vector<BatchCase> batchCases()
{
    std::vector<BatchCase> cases;
    for (const Game game : {Game::Vantor, Game::Tindra}) {
        for (std::size_t way = 0; way < ways().size(); ++way) {
            for (const std::int64_t size : {1, 7, 1000}) {
                cases.push_back({game, way, size});
            }
        }
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<BatchCase>& param)
{
    static const std::array<const char*, 3> wayNames{"QuickPick", "EveryGame", "OwnNumbers"};
    return std::string(param.param.game == Game::Vantor ? "Vantor" : "Tindra") +
           wayNames[param.param.way] + "By" + std::to_string(param.param.batchSize);
}

INSTANTIATE_TEST_SUITE_P(GamesWaysAndSizes, BatchEquivalenceTest, testing::ValuesIn(batchCases()),
                         caseName);

// A deadline ends a long batch early, yet never before its first ticket.
TEST(BatchTest, DeadlineEndsTheBatchEarly)
{
    Player run(Game::Tindra);
    quickPickEveryGame(run.sim, run.surface);
    playToWin(run.source, run.surface);
    const auto past = BatchClock::now() - std::chrono::seconds(1);
    const std::int64_t played =
        playBatch(run.sim, *run.rules, run.source, run.surface, 1'000'000, past);
    EXPECT_GE(played, 1);
    EXPECT_LT(played, 1'000'000);
    EXPECT_EQ(run.surface.text(TextBox::txtTotalGames), std::to_string(played));
}

// A box a ticket fills in from empty is read back as filled for the rest of the batch.
TEST(BatchTest, TextsWrittenInABatchAreReadBack)
{
    Player run(Game::Vantor);
    quickPickEveryGame(run.sim, run.surface);
    playToWin(run.source, run.surface);
    run.surface.log.clear();
    playBatch(run.sim, *run.rules, run.source, run.surface, 10);
    EXPECT_EQ(run.surface.text(TextBox::txtText8), "1");
    EXPECT_EQ(run.sim.weeks, 10);
    // The window hears of each box once, at the end of the batch.
    EXPECT_EQ(std::count(run.surface.log.begin(), run.surface.log.end(), "setText txtText8 1"),
              1);
    EXPECT_EQ(std::count(run.surface.log.begin(), run.surface.log.end(),
                         "setText txtTotalGames 10"),
              1);
}

// At full speed a whole run to the jackpot can be one batch, and the chart samples it once
// at the end: the net just before the jackpot ticket still goes into the history, so the
// jackpot's drop is drawn and not a slope from the start.
TEST(BatchTest, ChartKeepsTheNetBeforeAJackpotWithinOneBatch)
{
    constexpr std::int64_t kTicketsBeforeRig = 1234;
    for (const Game game : {Game::Vantor, Game::Tindra}) {
        for (const Way& way : ways()) {
            SCOPED_TRACE(std::string(game == Game::Vantor ? "Vantor, " : "Tindra, ") + way.name);
            Player single(game);
            Player batched(game);
            ASSERT_TRUE(startRigged(game, way, kTicketsBeforeRig, {&single, &batched}))
                << "choose another seed: it won early";
            // Played a tick at a time, the net is seen before every ticket.
            std::int64_t netBeforeJackpot = 0;
            while (single.surface.timerEnabled) {
                netBeforeJackpot = moneyOf(single.sim, single.rules->traits()).net;
                single.tick();
            }

            CostHistory history(500);
            sampleRun(history, batched.sim, batched.rules->traits());
            playBatch(batched.sim, *batched.rules, batched.source, batched.surface,
                      std::numeric_limits<std::int64_t>::max());
            sampleRun(history, batched.sim, batched.rules->traits());
            ASSERT_FALSE(batched.surface.timerEnabled) << "no jackpot came";

            const auto points = history.points();
            ASSERT_EQ(points.size(), 3u);
            EXPECT_EQ(points[1].tickets, single.sim.ticketsPlayed - 1);
            EXPECT_EQ(points[1].cost, netBeforeJackpot);
            EXPECT_EQ(points[2].tickets, single.sim.ticketsPlayed);
            EXPECT_EQ(points[2].cost, moneyOf(single.sim, single.rules->traits()).net);
            EXPECT_LT(points[2].cost, points[1].cost);
        }
    }
}

}  // namespace
