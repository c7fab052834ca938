#include <gtest/gtest.h>
#include <hwy/tests/hwy_gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/fair_draw.h"
#include "core/fast_kernels.h"
#include "core/game_play.h"
#include "core/random_source.h"
#include "example_games.h"

namespace {

// A game made up for its shape: the jackpot for every number matched, and a tier a number
// short of it (with and without the bonus ball, where there is one).
LotteryGame madeUpGame(const char* name, GameShape shape)
{
    LotteryGame game;
    game.name = name;
    game.shape = shape;
    game.priceCents = 250;
    game.drawsPerWeek = 3;
    game.jackpotCents = 1'000'000;
    const int second = shape.second ? shape.second->pick : 0;
    game.tiers.push_back({shape.main.pick, second, std::nullopt, true, game.jackpotCents, 1});
    if (shape.main.pick > 1 && shape.bonusBall) {
        game.tiers.push_back({shape.main.pick - 1, second, true, false, 5000, 2});
        game.tiers.push_back({shape.main.pick - 1, second, false, false, 700, 3});
    } else if (shape.main.pick > 1) {
        game.tiers.push_back({shape.main.pick - 1, second, std::nullopt, false, 700, 2});
    }
    if (second > 0) {
        game.tiers.push_back({0, second - 1, std::nullopt, false, 30, 4});
    }
    return game;
}

// Every shape the fast path has a case for, its edges (a drum of 1, a drum of 64 and its
// number 64, a bonus ball that is the drum's last) and games that take the plain path.
std::vector<LotteryGame> differentialGames()
{
    std::vector<LotteryGame> games;
    for (const char* file :
         {"six-of-49.toml", "five-of-50-plus-two-of-12.toml", "six-of-45-bonus-ball.toml",
          "seven-of-35.toml", "five-of-90.toml", "five-of-69-plus-one-of-26.toml"}) {
        games.push_back(exampleGame(file));
    }
    games.push_back(madeUpGame("1 of 1", {{1, 1}, std::nullopt, false}));
    games.push_back(madeUpGame("64 of 64", {{64, 64}, std::nullopt, false}));
    games.push_back(madeUpGame("63 of 64 + bonus ball", {{63, 64}, std::nullopt, true}));
    games.push_back(madeUpGame("2 of 5 + bonus ball", {{2, 5}, std::nullopt, true}));
    games.push_back(madeUpGame("3 of 64 + 2 of 64", {{3, 64}, Drum{2, 64}, false}));
    games.push_back(madeUpGame("2 of 3 + 1 of 1", {{2, 3}, Drum{1, 1}, false}));
    games.push_back(madeUpGame("4 of 65", {{4, 65}, std::nullopt, false}));
    return games;
}

// The ticket of the drums' highest numbers: the number 64 where a drum has it.
GameTicket highestTicket(const GameShape& shape)
{
    GameTicket ticket;
    for (int n = shape.main.of - shape.main.pick + 1; n <= shape.main.of; ++n) {
        ticket.main.push_back(static_cast<Number>(n));
    }
    if (shape.second) {
        for (int n = shape.second->of - shape.second->pick + 1; n <= shape.second->of; ++n) {
            ticket.second.push_back(static_cast<Number>(n));
        }
    }
    return ticket;
}

// Calls of odd lengths, so that calls end inside a kernel's block and inside a draw's tickets.
constexpr std::array<std::int64_t, 8> kChunks{1, 2, 63, 64, 65, 7, 1000, 333};

// Each test of this fixture runs once for every target Highway's dispatch has kernels for on
// this processor, the one-lane fallback (the scalar kernel) among them.
class GameFastTest : public hwy::TestWithParamTarget {};

// The fast path plays what the reference plays, call for call: the same tickets, draws,
// money, tier counts and last ticket, jackpot stops included, for every game shape, way of
// play, seed and tickets a week.
TEST_P(GameFastTest, FastPathPlaysTheReferencesDraws)
{
    const fast::GameBlock kernel = fast::dispatchedKernels().game;
    ASSERT_NE(kernel, nullptr);
    for (const LotteryGame& game : differentialGames()) {
        for (const WayOfPlay way : {WayOfPlay::QuickPick, WayOfPlay::OwnNumbers}) {
            for (const std::int64_t ticketsAWeek : {1, 3, 8}) {
                for (const std::uint64_t seed : {1u, 20261214u}) {
                    for (const bool stop : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << game.name << ", way " << static_cast<int>(way) << ", "
                                     << ticketsAWeek << " a week, seed " << seed
                                     << (stop ? ", stopping at jackpots" : ""));
                        const GameTicket own = highestTicket(game.shape);
                        GamePlayer reference(game, way, ticketsAWeek, own, seed);
                        GamePlayer player(game, way, ticketsAWeek, own, seed);
                        player.useKernel(kernel);
                        for (std::size_t call = 0; call < 24; ++call) {
                            const std::int64_t chunk = kChunks[call % kChunks.size()];
                            ASSERT_EQ(player.play(chunk, stop),
                                      reference.playReference(chunk, stop))
                                << "call " << call;
                            ASSERT_EQ(player.totals(), reference.totals()) << "call " << call;
                        }
                    }
                }
            }
        }
    }
}

// Words of the generator, counted: the reference then says how many words its draws took.
class CountedWords final : public WordSource {
public:
    explicit CountedWords(std::uint64_t seed) : m_source(seed) {}
    unsigned bits() const override { return 24; }
    std::uint32_t next() override
    {
        ++m_taken;
        return m_source.nextBits();
    }
    std::int64_t taken() const { return m_taken; }

private:
    StdRandomSource m_source;
    std::int64_t m_taken = 0;
};

// Over long runs the generator gives words that uniformBelow rejects (a few in a million
// draws): the fast path hands those draws to FairDraw and takes up its blocks after them.
TEST_P(GameFastTest, DrawsWithARejectedWordPlayAsTheReferences)
{
    const fast::GameBlock kernel = fast::dispatchedKernels().game;
    constexpr std::int64_t kTickets = 1'500'000;
    for (const char* file : {"six-of-49.toml", "five-of-50-plus-two-of-12.toml"}) {
        SCOPED_TRACE(file);
        const LotteryGame game = exampleGame(file);
        const std::int64_t steps =
            game.shape.main.pick + (game.shape.second ? game.shape.second->pick : 0);
        CountedWords words(77);
        GamePlayer reference(game, WayOfPlay::QuickPick, 1, {}, words);
        GamePlayer player(game, WayOfPlay::QuickPick, 1, {}, 77);
        player.useKernel(kernel);
        std::int64_t played = 0;
        for (std::size_t call = 0; played < kTickets; ++call) {
            const std::int64_t chunk = kChunks[call % kChunks.size()] * 97;
            played += reference.playReference(chunk, false);
            ASSERT_EQ(player.play(chunk, false), chunk);
        }
        EXPECT_EQ(player.totals(), reference.totals());
        // The quick pick and the draws took more words than their steps: some were rejected.
        EXPECT_GT(words.taken(), (played + 1) * steps);
    }
}

// The kernel of each target gives every draw's result code, or hands it over, as the scalar
// kernel does: on the generator's words and on words that uniformBelow rejects (0 is one
// wherever 2^24 mod bound is not 0), for blocks of every length.
TEST_P(GameFastTest, KernelMatchesTheScalarKernel)
{
    const fast::GameBlock kernel = fast::dispatchedKernels().game;
    std::mt19937 random(5);
    std::vector<std::uint32_t> words(fast::kGameLanes * fast::kGameMaxSteps);
    for (const LotteryGame& game : differentialGames()) {
        if (game.shape.main.of > fast::kGameMaskNumbers ||
            (game.shape.second && game.shape.second->of > fast::kGameMaskNumbers)) {
            continue;
        }
        SCOPED_TRACE(game.name);
        for (const std::size_t draws : {std::size_t{1}, std::size_t{7}, fast::kGameLanes}) {
            for (int round = 0; round < 20; ++round) {
                for (auto& word : words) {
                    word = random() % 40 == 0 ? 0 : random() & 0xFFFFFFu;
                }
                const fast::GamePlan plan = *fast::gamePlan(game.shape, highestTicket(game.shape));
                std::array<std::uint32_t, fast::kGameLanes> expected{};
                std::array<std::uint32_t, fast::kGameLanes> actual{};
                fast::gameBlockScalar(plan, words.data(), draws, expected.data());
                kernel(plan, words.data(), draws, actual.data());
                ASSERT_TRUE(std::equal(expected.begin(), expected.begin() + draws, actual.begin()))
                    << draws << " draws, round " << round;
            }
        }
    }
}

// Not HWY_TARGET_INSTANTIATE_TEST_SUITE_P: it lists this file's HWY_TARGETS, Highway's
// defaults, not the kernels'.
INSTANTIATE_TEST_SUITE_P(Targets, GameFastTest, testing::ValuesIn(fast::dispatchTargets()),
                         hwy::TestParamTargetName);

}  // namespace
