#include <gtest/gtest.h>
#include <hwy/tests/hwy_gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/batch.h"
#include "core/fast_batch.h"
#include "core/fast_draws.h"
#include "core/fast_kernels.h"
#include "support/recording_surface.h"
#include "support/scripted_random_source.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::int64_t kTickets = 25'000;  // the sanitizers slow every ticket tenfold and more
#else
constexpr std::int64_t kTickets = 1'000'000;
#endif

// Values for fast::drawSet from a list, counting what it reads.
class ListedValues {
public:
    explicit ListedValues(const std::vector<std::uint32_t>& values) : m_values(values) {}
    void ensure(std::size_t) {}
    std::uint32_t next() { return m_values.at(m_read++); }
    std::size_t read() const { return m_read; }

private:
    const std::vector<std::uint32_t>& m_values;
    std::size_t m_read = 0;
};

// Values for fast::drawSet straight from the generator.
struct GeneratorValues {
    StdRandomSource& source;
    void ensure(std::size_t) {}
    std::uint32_t next() { return source.nextBits(); }
};

// The same 64-bit Mersenne Twister stream as the standard library's, whether read one value
// at a time or many in place.
TEST(StdRandomSourceTest, StreamIsTheStandardMt19937_64)
{
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{5489}, std::uint64_t{20261213},
                                     std::numeric_limits<std::uint64_t>::max()}) {
        SCOPED_TRACE(seed);
        std::mt19937_64 reference(seed);
        StdRandomSource source(seed);
        std::int64_t read = 0;
        for (int round = 0; round < 200; ++round) {
            // Alternate single values (as a tick reads them) with long runs read in place.
            const std::size_t inPlace = static_cast<std::size_t>(round * 7) % 1000;
            const auto unread = source.unread(inPlace);
            ASSERT_GE(unread.size(), inPlace);
            for (std::size_t i = 0; i < inPlace; ++i) {
                ASSERT_EQ(unread[i], reference() >> 40) << "value " << read;
                ++read;
            }
            source.consume(inPlace);
            for (int i = 0; i < 5; ++i) {
                const auto expected = static_cast<std::uint32_t>(reference() >> 40);
                ASSERT_EQ(source.next(), static_cast<float>(expected) * 0x1.0p-24f);
                ++read;
            }
        }
        EXPECT_EQ(source.valuesRead(), static_cast<std::uint64_t>(read));
    }
}

// The integer formulas give applyFormula's number for every one of the 2^24 values.
TEST(NumberDrawsTest, IntegerFormulasMatchTheFloatFormulas)
{
    for (const Formula formula : {Formula::VantorMain, Formula::VantorMega, Formula::Tindra}) {
        for (std::uint32_t bits = 0; bits < (1u << 24); ++bits) {
            const float r = static_cast<float>(bits) * 0x1.0p-24f;
            if (numberFromBits(formula, bits) != applyFormula(formula, r)) {
                FAIL() << "formula " << static_cast<int>(formula) << " at " << bits;
            }
        }
    }
}

// Values from a small pool of numbers, so that sets collide often and deeply.
std::vector<std::uint32_t> collidingValues(Formula formula, std::size_t count)
{
    std::vector<std::uint32_t> pool;
    for (const int n : {1, 2, 3, 4, 5, 6, 27}) {
        pool.push_back(static_cast<std::uint32_t>(valueFor(formula, n) * 0x1.0p24f));
    }
    std::mt19937 pick(7);
    std::vector<std::uint32_t> values(count);
    for (auto& value : values) {
        value = pool[pick() % pool.size()];
    }
    return values;
}

// drawDistinct's set from values[read] on, settled in one word as the kept-numbers walk
// settles the sets its kernel left colliding; read moves past the values it takes.
template <fast::Game game>
std::array<Number, kMaxElements> packedDraw(std::span<const std::uint32_t> values,
                                            std::size_t& read)
{
    using Packed = fast::PackedSet<game>;
    std::uint64_t set = 0;
    for (std::size_t k = 0; k < Packed::kSize; ++k) {
        set |= std::uint64_t(fast::numberAt<game>(k, values[read++])) << (8 * k);
    }
    for (std::size_t from = Packed::firstCollision(set); from < Packed::kSize;
         from = Packed::firstCollision(set)) {
        set = Packed::redraw(set, from, values.data() + read);
        read += Packed::kSize - from;
    }
    std::array<Number, kMaxElements> numbers{};
    for (std::size_t k = 0; k < Packed::kSize; ++k) {
        numbers[k] = static_cast<Number>((set >> (8 * k)) & 0xFF);
    }
    return numbers;
}

template <fast::Game game>
void expectSameDraws(std::span<const Formula> layout)
{
    // The seeded stream: the draws the games make.
    StdRandomSource reference(20261213);
    StdRandomSource generator(20261213);
    GeneratorValues values{generator};
    std::array<Number, kMaxElements> expected{};
    std::array<Number, kMaxElements> actual{};
    for (std::int64_t i = 0; i < kTickets; ++i) {
        drawDistinct(reference, layout, expected);
        fast::drawSet<game>(values, actual);
        ASSERT_EQ(expected, actual) << "set " << i;
        ASSERT_EQ(reference.valuesRead(), generator.valuesRead()) << "set " << i;
    }

    // Values that keep colliding: cascades of every depth from every element.
    const auto listed = collidingValues(layout[0], 400'000);
    ScriptedRandomSource scripted;
    for (const std::uint32_t bits : listed) {
        scripted.values.push_back(static_cast<float>(bits) * 0x1.0p-24f);
    }
    ListedValues list(listed);
    std::map<std::size_t, int> setsByValuesRead;
    while (list.read() + 1000 < listed.size()) {
        const std::size_t before = list.read();
        drawDistinct(scripted, layout, expected);
        fast::drawSet<game>(list, actual);
        ASSERT_EQ(expected, actual) << "after value " << before;
        ASSERT_EQ(listed.size() - scripted.remaining(), list.read()) << "after value " << before;
        setsByValuesRead[list.read() - before] += 1;
    }
    // Every length of cascade up to a dozen redraws came up.
    for (std::size_t read = layout.size(); read <= layout.size() + 12; ++read) {
        EXPECT_GT(setsByValuesRead[read], 0) << read << " values for one set";
    }

    // The same sets settled in one word.
    ScriptedRandomSource again;
    for (const std::uint32_t bits : listed) {
        again.values.push_back(static_cast<float>(bits) * 0x1.0p-24f);
    }
    std::size_t read = 0;
    while (read + 1000 < listed.size()) {
        const std::size_t before = read;
        drawDistinct(again, layout, expected);
        ASSERT_EQ(expected, packedDraw<game>(listed, read)) << "after value " << before;
        ASSERT_EQ(listed.size() - again.remaining(), read) << "after value " << before;
    }
}

// The batch loop's draws are drawDistinct's, set for set and value for value, on the
// games' own stream and on values chosen to cascade.
TEST(FastDrawsTest, SetsAreDrawDistinctsSets)
{
    expectSameDraws<fast::Game::Vantor>(kVantorLayout);
    expectSameDraws<fast::Game::Tindra>(kTindraLayout);
}

enum class Game { Vantor, Tindra };

std::unique_ptr<GameRules> rulesFor(Game game)
{
    if (game == Game::Vantor) {
        return std::make_unique<VantorRules>();
    }
    return std::make_unique<TindraRules>();
}

constexpr std::uint64_t kSeed = 987654321;

// One simulation on the seeded generator, started as a user would start it.
struct Player {
    explicit Player(Game game) : rules(rulesFor(game)) {}

    void typeOwnNumbers(const std::array<std::string, kMaxElements>& numbers)
    {
        constexpr std::array kBoxes{TextBox::txtText6,  TextBox::txtSec,  TextBox::txtThird,
                                    TextBox::txtFourth, TextBox::txtFith, TextBox::txtSix};
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            surface.type(kBoxes[i], numbers[i]);
        }
        playOwnNumbers(sim, *rules, surface);
    }

    Simulation sim;
    std::unique_ptr<GameRules> rules;
    StdRandomSource source{kSeed};
    RecordingSurface surface;
};

// The set ticket `ticket` (from 1) draws when every ticket draws one: a run playing these
// numbers as its own wins on that ticket.
std::array<std::string, kMaxElements> numbersDrawnOnTicket(Game game, std::int64_t ticket)
{
    const auto layout = rulesFor(game)->traits().layout;
    StdRandomSource source(kSeed);
    std::array<Number, kMaxElements> set{};
    for (std::int64_t i = 0; i < ticket; ++i) {
        drawDistinct(source, layout, set);
    }
    std::array<std::string, kMaxElements> typed;
    for (std::size_t i = 0; i < kMaxElements; ++i) {
        typed[i] = std::to_string(set[i]);
    }
    return typed;
}

constexpr std::int64_t kWinningTicket = kTickets / 2 + 17;

struct FastCase {
    std::string name;
    std::function<void(Game, Player&)> start;
    // Seeds by game (Vantor, Tindra) where the case needs a stream of its own.
    std::optional<std::array<std::uint64_t, 2>> seeds = std::nullopt;
    bool expectsJackpot = false;
};

std::uint64_t seedFor(const FastCase& fastCase, Game game)
{
    return fastCase.seeds ? (*fastCase.seeds)[game == Game::Vantor ? 0 : 1] : kSeed;
}

const std::vector<FastCase>& fastCases()
{
    const auto everyGame = [](const char* perWeek) {
        return [perWeek](Game, Player& run) {
            run.surface.type(TextBox::txtText8, perWeek);
            quickPickEveryGame(run.sim, run.surface);
            playToWin(run.source, run.surface);
        };
    };
    const auto oneQuickPick = [](Game, Player& run) {
        quickPick(run.sim, *run.rules, run.source, run.surface);
        playToWin(run.source, run.surface);
    };
    static const std::vector<FastCase> cases{
        {"OneQuickPick", oneQuickPick},
        // Streams where, within the sanitizer build's tickets, a set redrawn past the
        // kernels' rounds reads on past the values in hand, and the generator refills its
        // buffer at the very address the old values had.
        {"OneQuickPickCascadeOverTheBufferEnd", oneQuickPick,
         std::array<std::uint64_t, 2>{1386, 1293}},
        {"EveryGameCascadeOverTheBufferEnd", everyGame("1"),
         std::array<std::uint64_t, 2>{46, 1293}},
        {"EveryGameOneAWeek", everyGame("1")},
        {"EveryGameTwoAWeek", everyGame("2")},
        {"EveryGameThreeAWeek", everyGame("3")},
        {"EveryGameHundredAWeek", everyGame("100")},
        // A pick that comes up: the jackpot stops the run inside a batch, and play goes on.
        {"EveryGameJackpot", everyGame("1"), std::array<std::uint64_t, 2>{55, 27}, true},
        {"EveryGameNoneAWeek", everyGame("0")},
        {"EveryGameEmptyBox", everyGame("")},
        {"OwnNumbers",
         [](Game, Player& run) {
             run.typeOwnNumbers({"3", "14", "22", "35", "40", "9"});
         }},
        {"OwnNumbersRepeatedAndOutOfRange",
         [](Game, Player& run) {
             run.typeOwnNumbers({"5", "5", "0", "99", "-3", "27"});
         }},
        {"OwnNumbersThatComeUp",
         [](Game game, Player& run) {
             run.typeOwnNumbers(numbersDrawnOnTicket(game, kWinningTicket));
         },
         std::nullopt, true},
    };
    return cases;
}

void expectSameSimulation(const Simulation& expected, const Simulation& actual)
{
    EXPECT_EQ(expected.everyGameMode, actual.everyGameMode);
    EXPECT_EQ(expected.pickCounter, actual.pickCounter);
    EXPECT_EQ(expected.pauseCounter, actual.pauseCounter);
    EXPECT_EQ(expected.weekTicketCounter, actual.weekTicketCounter);
    EXPECT_EQ(expected.ticketsPerWeek, actual.ticketsPerWeek);
    EXPECT_EQ(expected.ticketsPlayed, actual.ticketsPlayed);
    EXPECT_EQ(expected.totalWon, actual.totalWon);
    EXPECT_EQ(expected.weeks, actual.weeks);
    EXPECT_EQ(expected.years, actual.years);
    EXPECT_EQ(expected.playerNumbers, actual.playerNumbers);
    EXPECT_EQ(expected.drawnNumbers, actual.drawnNumbers);
    EXPECT_EQ(expected.mainMatches, actual.mainMatches);
    EXPECT_EQ(expected.tally, actual.tally);
    EXPECT_EQ(expected.megaMatched, actual.megaMatched);
    EXPECT_EQ(expected.megaTally, actual.megaTally);
    EXPECT_EQ(expected.ticketPrize, actual.ticketPrize);
    EXPECT_EQ(expected.outcomes.counts, actual.outcomes.counts);
}

void expectSameWindow(const RecordingSurface& expected, const RecordingSurface& actual)
{
    EXPECT_EQ(expected.texts, actual.texts);
    EXPECT_EQ(expected.captions, actual.captions);
    EXPECT_EQ(expected.timerEnabled, actual.timerEnabled);
    EXPECT_EQ(expected.beeps, actual.beeps);
}

using FastParam = std::tuple<Game, std::size_t>;

class FastBatchTest : public testing::TestWithParam<FastParam> {};

// Batches on the program's generator play every ticket as onTimerTick plays it: the same
// sets, outcomes, figures and values read after every batch, the run stopping on the
// jackpot ticket and not after it.
TEST_P(FastBatchTest, BatchesPlayWhatTicksPlay)
{
    const auto [game, caseIndex] = GetParam();
    const FastCase& fastCase = fastCases()[caseIndex];
    Player ticks(game);
    Player batches(game);
    for (Player* run : {&ticks, &batches}) {
        fastCase.start(game, *run);
        // Quick Pick and Play to Win seed from the clock.
        run->source = StdRandomSource(seedFor(fastCase, game));
    }
    constexpr std::array<std::int64_t, 9> kSizes{1, 2, 3, 5, 64, 1000, 4099, 65536, 262144};
    std::int64_t jackpots = 0;
    for (std::size_t b = 0; ticks.sim.ticketsPlayed < kTickets; ++b) {
        const std::int64_t played = playBatch(batches.sim, *batches.rules, batches.source,
                                              batches.surface, kSizes[b % kSizes.size()]);
        {
            // Single ticks, their figures kept until the end as the window keeps them.
            BatchSurface kept(ticks.surface);
            for (std::int64_t i = 0; i < played; ++i) {
                ASSERT_FALSE(kept.timerStopped()) << "a batch played past the jackpot";
                onTimerTick(ticks.sim, *ticks.rules, ticks.source, kept);
            }
            jackpots += kept.timerStopped() ? 1 : 0;
        }
        SCOPED_TRACE("after ticket " + std::to_string(ticks.sim.ticketsPlayed));
        expectSameSimulation(ticks.sim, batches.sim);
        expectSameWindow(ticks.surface, batches.surface);
        ASSERT_EQ(ticks.source.valuesRead(), batches.source.valuesRead());
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    if (fastCase.expectsJackpot) {
        EXPECT_GE(jackpots, 1) << "the numbers never came up";
        EXPECT_EQ(ticks.sim.outcomes(5, game == Game::Vantor), jackpots);
    }
}

std::vector<FastParam> fastParams()
{
    std::vector<FastParam> params;
    for (const Game game : {Game::Vantor, Game::Tindra}) {
        for (std::size_t i = 0; i < fastCases().size(); ++i) {
            params.emplace_back(game, i);
        }
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(GamesAndWays, FastBatchTest, testing::ValuesIn(fastParams()),
                         [](const testing::TestParamInfo<FastParam>& param) {
                             return std::string(std::get<0>(param.param) == Game::Vantor
                                                    ? "Vantor"
                                                    : "Tindra") +
                                    fastCases()[std::get<1>(param.param)].name;
                         });

// Both games go through the fast loops (the equality tests above would pass just as well on
// the slow path), and a game that leaves its prizes to evaluateTicket does not.
TEST(FastBatchTest, BothGamesPlayFast)
{
    for (const Game game : {Game::Vantor, Game::Tindra}) {
        const GameTraits& traits = rulesFor(game)->traits();
        EXPECT_TRUE(playsFast(traits)) << (game == Game::Vantor ? "Vantor" : "Tindra");
        GameTraits unpriced = traits;
        unpriced.outcomePrizes = {};
        EXPECT_FALSE(playsFast(unpriced));
    }
}

// A window that supplies only the tickets a week and hears only of the timer still gets
// whole batches, ended on the jackpot ticket.
TEST(FastBatchTest, ABareSurfaceServes)
{
    class BareSurface final : public WindowSurface {
    public:
        std::string getText(TextBox box) const override
        {
            return box == TextBox::txtText8 ? "1" : "";
        }
        void setText(TextBox, std::string_view) override {}
        void setCaption(Label, std::string_view) override {}
        void setTimerEnabled(bool enabled) override { stopped = stopped || !enabled; }
        void beep() override {}
        void messageBox(std::string_view) override {}
        bool stopped = false;
    };
    Player run(Game::Tindra);
    run.typeOwnNumbers(numbersDrawnOnTicket(Game::Tindra, kWinningTicket));
    BareSurface bare;
    std::int64_t played = 0;
    while (!bare.stopped && played < kTickets) {
        played += playBatch(run.sim, *run.rules, run.source, bare, std::int64_t{1} << 20);
    }
    EXPECT_TRUE(bare.stopped);
    EXPECT_LE(played, kWinningTicket);
    EXPECT_EQ(run.sim.ticketsPlayed, played);
    EXPECT_EQ(run.sim.outcomes(5, false), 1);
}

// Highway's way: each test of this fixture runs once for every target the kernels were
// built for that this processor runs (AVX-512 with and without VBMI both, on a processor
// that has VBMI), Highway's dispatch set to that target for the test.
class FastKernelTest : public hwy::TestWithParamTarget {};

// A clock that moves on a millisecond each time it is read.
struct SteppingClock {
    static inline int reads = 0;
    static BatchClock::time_point now()
    {
        return BatchClock::time_point{} + std::chrono::milliseconds(++reads);
    }
};

// A batch asked for far more tickets than its time allows ends once its clock passes the
// deadline, whatever the way of play: the window's Maximum speed stays responsive.
TEST(FastBatchTest, ABatchEndsAtItsDeadline)
{
    constexpr int kBudgetMs = 15;
    const BatchDeadline deadline{
        .at = BatchClock::time_point{} + std::chrono::milliseconds(kBudgetMs),
        .now = &SteppingClock::now};
    for (const Game game : {Game::Vantor, Game::Tindra}) {
        for (const char* way : {"OneQuickPick", "EveryGameThreeAWeek", "OwnNumbers"}) {
            SCOPED_TRACE(way);
            const auto fastCase = std::find_if(fastCases().begin(), fastCases().end(),
                                               [way](const FastCase& c) { return c.name == way; });
            ASSERT_NE(fastCase, fastCases().end());
            Player run(game);
            fastCase->start(game, run);
            run.source = StdRandomSource(kSeed);
            SteppingClock::reads = 0;
            const std::int64_t played =
                playBatch(run.sim, *run.rules, run.source, run.surface, 10'000'000, deadline);
            EXPECT_EQ(SteppingClock::reads, kBudgetMs);
            // The clock is read at least every kFastTicketsBetweenClockReads tickets.
            EXPECT_LE(played, (kBudgetMs + 1) * kFastTicketsBetweenClockReads);
            EXPECT_EQ(run.sim.ticketsPlayed, played);
        }
    }
}

// The vector kernels see every stream position as the scalar references do: the same
// outcome or set and the same values taken, or the same hand-over to the scalar draw.
TEST_P(FastKernelTest, VectorKernelMatchesTheScalarReference)
{
    const fast::Kernels kernels = fast::dispatchedKernels();
    ASSERT_EQ(kernels.target, GetParam());
    const fast::ClassifyBlock kernel = kernels.classify;
    const fast::DrawBlock drawKernel = kernels.draw;
    ASSERT_TRUE(kernel != nullptr && drawKernel != nullptr);
    const std::array<std::array<Number, kMaxElements>, 3> players{{
        {3, 14, 22, 35, 40, 9},
        {5, 5, 0, 99, -3, 27},
        {1, 2, 3, 4, 5, 6},
    }};
    for (const bool vantor : {true, false}) {
        const Formula formula = vantor ? Formula::VantorMain : Formula::Tindra;
        StdRandomSource source(kSeed);
        std::vector<std::uint32_t> stream(kTickets / 4);
        for (auto& value : stream) {
            value = source.nextBits();
        }
        // The colliding values reach the deeper cascades the kernel hands over.
        const std::array streams{stream, collidingValues(formula, 100'000)};
        for (const auto& values : streams) {
            for (std::size_t at = 0; at + fast::kBlockReach <= values.size();
                 at += fast::kLanes - 3) {
                fast::SetBlock expected{};
                fast::SetBlock actual{};
                fast::drawBlockScalar(vantor, values.data() + at, expected);
                drawKernel(vantor, values.data() + at, actual);
                ASSERT_EQ(expected.collides, actual.collides) << "block at " << at;
                for (std::size_t lane = 0; lane < fast::kLanes; ++lane) {
                    SCOPED_TRACE("lane " + std::to_string(lane) + " of block at " +
                                 std::to_string(at));
                    // A set handed over is settled from its elements and length too.
                    ASSERT_EQ(expected.lengths[lane], actual.lengths[lane]);
                    for (std::size_t k = 0; k < (vantor ? 6u : 5u); ++k) {
                        ASSERT_EQ(expected.elements[k][lane], actual.elements[k][lane]);
                    }
                }
            }
            for (const auto& player : players) {
                const fast::PlayerTables tables = fast::playerTables(vantor, player.data());
                for (std::size_t at = 0; at + fast::kBlockReach <= values.size();
                     at += fast::kLanes - 3) {
                    alignas(64) std::array<std::uint8_t, fast::kLanes> expected{};
                    alignas(64) std::array<std::uint8_t, fast::kLanes> actual{};
                    alignas(64) std::array<std::uint8_t, fast::kLanes> expectedLengths{};
                    alignas(64) std::array<std::uint8_t, fast::kLanes> actualLengths{};
                    std::uint8_t expectedElements[6][fast::kLanes]{};
                    std::uint8_t actualElements[6][fast::kLanes]{};
                    fast::classifyBlockScalar(vantor, values.data() + at, tables, expected.data(),
                                              expectedLengths.data(), expectedElements);
                    kernel(vantor, values.data() + at, tables, actual.data(), actualLengths.data(),
                           actualElements);
                    ASSERT_EQ(expected, actual) << "block at " << at;
                    ASSERT_EQ(expectedLengths, actualLengths) << "block at " << at;
                    // A set handed over is settled from where the kernel left it.
                    for (std::size_t lane = 0; lane < fast::kLanes; ++lane) {
                        if (expected[lane] != fast::kCollides) {
                            continue;
                        }
                        for (std::size_t k = 0; k < (vantor ? 6u : 5u); ++k) {
                            ASSERT_EQ(expectedElements[k][lane], actualElements[k][lane])
                                << "lane " << lane << " of block at " << at;
                        }
                    }
                }
            }
        }
    }
}

// Not HWY_TARGET_INSTANTIATE_TEST_SUITE_P: it lists this file's HWY_TARGETS, Highway's
// defaults, which leave out AVX-512 with VBMI and keep SSSE3 and SSE4, not the kernels'.
INSTANTIATE_TEST_SUITE_P(Targets, FastKernelTest, testing::ValuesIn(fast::vectorTargets()),
                         hwy::TestParamTargetName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FastKernelTest);

// Every target, Highway's one-lane fallback (the scalar reference) among them.
class FormulaTargetTest : public hwy::TestWithParamTarget {};

// Every target turns each of the 2^24 values into the integer formulas' number, for every
// formula: a rounding off by one value (a tie taken up instead of to even) shows here.
TEST_P(FormulaTargetTest, EveryValueGivesTheIntegerFormulasNumber)
{
    const fast::Kernels kernels = fast::dispatchedKernels();
    ASSERT_EQ(kernels.target, GetParam());
    constexpr std::uint32_t kChunk = 1u << 16;
    std::vector<std::uint32_t> values(kChunk);
    std::vector<std::uint8_t> numbers(kChunk);
    for (const Formula formula : {Formula::VantorMain, Formula::VantorMega, Formula::Tindra}) {
        for (std::uint32_t first = 0; first < (1u << 24); first += kChunk) {
            for (std::uint32_t i = 0; i < kChunk; ++i) {
                values[i] = first + i;
            }
            kernels.numbers(formula, values.data(), kChunk, numbers.data());
            for (std::uint32_t i = 0; i < kChunk; ++i) {
                if (numbers[i] != numberFromBits(formula, first + i)) {
                    FAIL() << "formula " << static_cast<int>(formula) << " at " << first + i << ": "
                           << int{numbers[i]} << ", not " << numberFromBits(formula, first + i);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FormulaTargetTest, testing::ValuesIn(fast::dispatchTargets()),
                         hwy::TestParamTargetName);

// The batch loops run the kernels of the target the environment names (the ctest runs name
// each narrower one), the best Highway target standing for it, and none for scalar.
TEST(FastBatchTest, TheLoopsRunTheTargetTheEnvironmentNames)
{
    const fast::Target target = fast::environmentTarget(fast::supportedTargets());
    const fast::Kernels& kernels = fast::activeKernels();
    SCOPED_TRACE(std::string(fast::targetName(target)));
    if (target == fast::Target::Scalar) {
        EXPECT_TRUE(kernels.classify == nullptr && kernels.draw == nullptr);
        return;
    }
    const auto built = fast::vectorTargets();
    const auto best = std::find_if(built.begin(), built.end(), [target](std::int64_t t) {
        return (t & fast::highwayTargets(target)) != 0;
    });
    ASSERT_NE(best, built.end());
    EXPECT_EQ(kernels.target, *best);
    EXPECT_TRUE(kernels.classify != nullptr && kernels.draw != nullptr);
}

// LOTTERY_TARGET forces a target the processor runs, LOTTERY_SCALAR stands for scalar, and a
// target the processor lacks or no target at all is refused for the widest one, with a reason.
TEST(TargetChoiceTest, TheEnvironmentForcesATargetTheProcessorRuns)
{
    using enum fast::Target;
    const std::vector<fast::Target> all{Scalar, Avx2, Avx512};
    const std::vector<fast::Target> noAvx512{Scalar, Avx2};
    struct Case {
        const char* target;
        const char* scalar;
        std::vector<fast::Target> supported;
        fast::Target chosen;
        bool refused;
    };
    const Case cases[] = {
        {nullptr, nullptr, all, Avx512, false},    {nullptr, nullptr, noAvx512, Avx2, false},
        {"scalar", nullptr, all, Scalar, false},   {"avx2", nullptr, all, Avx2, false},
        {"avx512", nullptr, all, Avx512, false},   {nullptr, "1", all, Scalar, false},
        {nullptr, "", all, Scalar, false},         {"avx2", "1", all, Avx2, false},
        {"avx512", nullptr, noAvx512, Avx2, true}, {"neon", nullptr, all, Avx512, true},
        {"", nullptr, noAvx512, Avx2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target ? c.target : "(unset)") + " / " +
                     (c.scalar ? c.scalar : "(unset)"));
        const fast::TargetChoice choice = fast::chooseTarget(c.target, c.scalar, c.supported);
        EXPECT_EQ(choice.target, c.chosen);
        EXPECT_EQ(choice.refusal.empty(), !c.refused) << choice.refusal;
    }
}

}  // namespace
