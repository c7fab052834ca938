// Tickets a second of a file game's one-quick-pick player: the fast path (the kernels of the
// target LOTTERY_TARGET names), the reference it equals, and a plain loop that makes the same
// draws as the floor both are measured against.
#include "game_play_benchmark.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "core/fast_kernels.h"
#include "core/game_file.h"
#include "core/game_play.h"
#include "core/random_source.h"

namespace {

constexpr std::int64_t kBatch = 100'000;
constexpr std::uint64_t kSeed = 12345;

LotteryGame exampleGame(const std::string& file)
{
    const GameRead read = readGameFile(std::string(LOTTERY_GAMES_DIR) + "/" + file);
    if (!read.game) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        std::exit(1);
    }
    return *read.game;
}

void player(benchmark::State& state, const LotteryGame& game, bool reference)
{
    GamePlayer one(game, WayOfPlay::QuickPick, 1, {}, kSeed);
    std::int64_t played = 0;
    for (auto _ : state) {
        played += reference ? one.playReference(kBatch, false) : one.play(kBatch, false);
    }
    benchmark::DoNotOptimize(one.totals().wonCents);
    state.SetItemsProcessed(played);
}

// The floor: the generator's words, a partial Fisher-Yates shuffle of a fresh drum by
// Lemire's multiply-and-reject, the numbers matched as masks and each result counted, with no
// tiers, money or weeks.
class GamePlainLoop {
public:
    explicit GamePlainLoop(const GameShape& shape) : m_shape(shape), m_source(kSeed)
    {
        m_ticket = drawn(m_shape.main, 0);
        m_secondTicket = m_shape.second ? drawn(*m_shape.second, 0) : 0;
    }

    void play()
    {
        std::uint64_t bonus = 0;
        const std::uint64_t main = drawn(m_shape.main, m_shape.bonusBall ? 1 : 0, &bonus);
        const std::uint64_t second = m_shape.second ? drawn(*m_shape.second, 0) : 0;
        const int code =
            (std::popcount(main & m_ticket) * 100 + std::popcount(second & m_secondTicket)) * 2 +
            ((bonus & m_ticket) != 0);
        m_counts[static_cast<std::size_t>(code)] += 1;
    }

    const std::vector<std::int64_t>& counts() const { return m_counts; }

private:
    std::uint64_t drawn(const Drum& drum, int extra, std::uint64_t* extraBalls = nullptr)
    {
        const auto of = static_cast<std::uint32_t>(drum.of);
        std::iota(m_drum.begin(), m_drum.begin() + of, std::uint8_t{0});
        std::uint64_t balls = 0;
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(drum.pick + extra); ++i) {
            const std::uint32_t bound = of - i;
            std::uint64_t product = std::uint64_t{m_source.nextBits()} * bound;
            while ((product & 0xFFFFFFu) < ((1u << 24) - bound) % bound) {
                product = std::uint64_t{m_source.nextBits()} * bound;
            }
            std::swap(m_drum[i], m_drum[i + (product >> 24)]);
            (i < static_cast<std::uint32_t>(drum.pick) ? balls : *extraBalls) |= std::uint64_t{1}
                                                                                 << m_drum[i];
        }
        return balls;
    }

    GameShape m_shape;
    StdRandomSource m_source;
    std::array<std::uint8_t, 64> m_drum{};
    std::uint64_t m_ticket = 0;
    std::uint64_t m_secondTicket = 0;
    std::vector<std::int64_t> m_counts = std::vector<std::int64_t>(65 * 100 * 2);
};

void plainLoop(benchmark::State& state, const LotteryGame& game)
{
    GamePlainLoop loop(game.shape);
    for (auto _ : state) {
        loop.play();
    }
    benchmark::DoNotOptimize(loop.counts());
    state.SetItemsProcessed(state.iterations());
}

// The kernel alone (the target's, or the scalar one), per draw: blocks of fast::kGameLanes
// draws one after another over the generator's values.
void kernelPart(benchmark::State& state, const LotteryGame& game)
{
    const fast::GameBlock active = fast::activeKernels().game;
    const fast::GameBlock kernel = active != nullptr ? active : &fast::gameBlockScalar;
    GameTicket ticket;
    for (int n = 1; n <= game.shape.main.pick; ++n) {
        ticket.main.push_back(static_cast<Number>(n));
    }
    const fast::GamePlan plan = *fast::gamePlan(game.shape, ticket);
    const std::size_t block = fast::kGameLanes * plan.steps;
    StdRandomSource source(kSeed);
    std::vector<std::uint32_t> values(64 * block);
    for (auto& value : values) {
        value = source.nextBits();
    }
    alignas(64) std::array<std::uint32_t, fast::kGameLanes> codes{};
    std::size_t at = 0;
    for (auto _ : state) {
        kernel(plan, values.data() + at, fast::kGameLanes, codes.data());
        benchmark::DoNotOptimize(codes);
        at = (at + block) % values.size();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fast::kGameLanes));
}

}  // namespace

void registerGamePlayBenchmarks()
{
    for (const char* file :
         {"six-of-49.toml", "five-of-50-plus-two-of-12.toml", "six-of-45-bonus-ball.toml",
          "seven-of-35.toml", "five-of-90.toml", "five-of-69-plus-one-of-26.toml"}) {
        const LotteryGame game = exampleGame(file);
        std::string name(file);
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        name += "_one_quick_pick";
        benchmark::RegisterBenchmark(("game_fast/" + name).c_str(), player, game, false);
        benchmark::RegisterBenchmark(("game_reference/" + name).c_str(), player, game, true);
        // Drums past 64 numbers have no mask: the plain loop there is the reference's own.
        if (game.shape.main.of <= 64 && (!game.shape.second || game.shape.second->of <= 64)) {
            benchmark::RegisterBenchmark(("game_plain_loop/" + name).c_str(), plainLoop, game);
            benchmark::RegisterBenchmark(("part/game_kernel_per_draw/" + name).c_str(), kernelPart,
                                         game);
        }
    }
}
