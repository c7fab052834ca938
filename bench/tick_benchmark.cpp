// Nanoseconds per ticket for each game and way of playing: one tick at a time, through the
// batch path of the faster speeds, and a plain loop that makes the same draws, as the
// floor the batch path is measured against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/batch.h"
#include "core/fast_draws.h"
#include "core/fast_kernels.h"
#include "core/simulation.h"
#include "game_play_benchmark.h"
#include "plain_loop.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// The three ways each game is measured in; each is registered under its own name suffix for every
// kind of measure.
enum class Way { OneQuickPick, EveryGame, OwnNumbers };

// Puts a fresh simulation into the given way before timing starts. Only the quick-pick way reads
// the generator here; every-game takes neither rules nor source, and own numbers are written
// straight into the simulation.
void start(Simulation& sim, const GameRules& rules, RandomSource& source, WindowSurface& surface,
           Way way)
{
    switch (way) {
        case Way::OneQuickPick:
            quickPick(sim, rules, source, surface);
            break;
        case Way::EveryGame:
            quickPickEveryGame(sim, surface);
            break;
        case Way::OwnNumbers:
            // The same six numbers the plain loop and the part benchmarks use, so own-number
            // figures compare across kinds.
            sim.playerNumbers = {3, 14, 22, 35, 40, 9};
            sim.pickCounter = 2;
            break;
    }
}

template <typename Rules>
void ticks(benchmark::State& state, Way way)
{
    const Rules rules;
    Simulation sim;
    NullSurface surface;
    StdRandomSource source(12345);
    start(sim, rules, source, surface, way);
    // One timer tick per iteration, so the items counted are ticks, not batches.
    for (auto _ : state) {
        onTimerTick(sim, rules, source, surface);
        benchmark::DoNotOptimize(sim.ticketsPlayed);
        // A jackpot only stops the window's timer; keep playing here.
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename Rules>
void batches(benchmark::State& state, Way way)
{
    constexpr std::int64_t kBatch = 100'000;
    const Rules rules;
    Simulation sim;
    NullSurface surface;
    StdRandomSource source(12345);
    start(sim, rules, source, surface, way);
    std::int64_t played = 0;
    for (auto _ : state) {
        // playBatch's returned count is summed rather than kBatch per iteration, so the
        // items-per-second figure is the tickets actually played.
        played += playBatch(sim, rules, source, surface, kBatch);
    }
    state.SetItemsProcessed(played);
    // Generator values read per ticket played: for example, 300,000 values over 100,000 tickets
    // reports 3, the factor that turns the generator's per-value time into a per-ticket cost.
    state.counters["values_per_ticket"] =
        static_cast<double>(source.valuesRead()) / static_cast<double>(played);
}

// The parts of a batch ticket, each alone, per ticket of the one-quick-pick way: the
// generator (per value: multiply by values_per_ticket), the draws with their cascades, the
// draws and the matching, and the vector kernels (per block of fast::kLanes positions).
constexpr std::size_t kPartValues = std::size_t{1} << 18;

// Fills kPartValues values plus fast::kBlockReach more, so a block that starts near the end of the
// ring can read past kPartValues without leaving the vector. kPartValues is a power of two (2^18),
// which is what lets every offset wrap with a mask.
std::vector<std::uint32_t> partValues()
{
    StdRandomSource source(12345);
    std::vector<std::uint32_t> values(kPartValues + fast::kBlockReach);
    for (auto& value : values) {
        value = source.nextBits();
    }
    return values;
}

// Each iteration takes a whole generator state's worth of values, keeping only the first in a sum
// so the work is not dropped. Items are multiplied by kStateSize, so the figure is per value.
void generatorPart(benchmark::State& state)
{
    StdRandomSource source(12345);
    std::uint64_t sum = 0;
    for (auto _ : state) {
        const auto unread = source.unread(Mt19937Block::kStateSize);
        sum += unread[0];
        source.consume(Mt19937Block::kStateSize);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Mt19937Block::kStateSize);
}

// Values from memory, wrapping round, for the draws alone.
class RingValues {
public:
    // Holds a reference, so the vector must outlive the ring, as the caller's local values does.
    // ensure is a no-op because every value is already in memory.
    explicit RingValues(const std::vector<std::uint32_t>& values) : m_values(values) {}
    void ensure(std::size_t) {}
    // The mask wraps the position back to the start after 2^18 values, reading only the first
    // kPartValues entries.
    std::uint32_t next() { return m_values[m_at++ & (kPartValues - 1)]; }

private:
    const std::vector<std::uint32_t>& m_values;
    std::size_t m_at = 0;
};

// Times one drawSet per iteration over the ring, optionally with matching folded into a running
// total that keeps the result live.
template <fast::Game game, bool match>
void drawsPart(benchmark::State& state)
{
    const auto values = partValues();
    RingValues ring(values);
    std::array<Number, kMaxElements> drawn{};
    // The player's numbers, used as bit positions in the drawn set's mask.
    constexpr std::array<std::uint8_t, kMaxElements> kBits{3, 14, 22, 35, 40, 9};
    std::int64_t total = 0;
    for (auto _ : state) {
        const std::uint64_t mask = fast::drawSet<game>(ring, drawn);
        if constexpr (match) {
            // Five main hits add one each, and the sixth number adds eight: a mask holding bits 3
            // and 9 adds 1 + 8 = 9.
            for (std::size_t i = 0; i < 5; ++i) {
                total += static_cast<std::int64_t>((mask >> kBits[i]) & 1);
            }
            total += static_cast<std::int64_t>((mask >> kBits[5]) & 1) * 8;
        } else {
            // Without matching, the mask's low byte alone is added, enough to keep the draw from
            // being dropped.
            total += static_cast<std::int64_t>(mask & 0xFF);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations());
}

// The kernel alone, or (walks) the kernel and the walk through its tickets with their
// counts, blocks following one another as the batch path takes them; a ticket whose set
// still collides is stepped over without being settled.
template <bool vantor, bool walks>
void kernelPart(benchmark::State& state)
{
    const fast::ClassifyBlock kernel = fast::activeKernels().classify;
    // Without a vector kernel for this target the benchmark reports an error and measures nothing.
    if (kernel == nullptr) {
        state.SkipWithError("no vector kernel on this target");
        return;
    }
    const auto values = partValues();
    const std::array<Number, kMaxElements> player{3, 14, 22, 35, 40, 9};
    const fast::PlayerTables tables = fast::playerTables(vantor, player.data());
    alignas(64) std::array<std::uint8_t, fast::kLanes> outcomes{};
    alignas(64) std::array<std::uint8_t, fast::kLanes> lengths{};
    alignas(64) std::uint8_t elements[kMaxElements][fast::kLanes]{};
    std::array<std::int64_t, 256> counts{};
    std::size_t block = 0;
    std::size_t at = 0;
    for (auto _ : state) {
        kernel(vantor, values.data() + block, tables, outcomes.data(), lengths.data(), elements);
        if constexpr (walks) {
            // Tickets can span blocks: at jumps by each ticket's length, and what overshoots
            // kLanes carries into the next block. If the last ticket starts at kLanes - 2 with
            // length 5, at ends at kLanes + 3 and the next block's walk starts at 3.
            for (; at < fast::kLanes; at += lengths[at]) {
                counts[outcomes[at]] += 1;
            }
            at -= fast::kLanes;
        } else {
            benchmark::DoNotOptimize(outcomes);
        }
        // Advances one block of positions and wraps within the ring by mask.
        block = (block + fast::kLanes) & (kPartValues - 1);
    }
    benchmark::DoNotOptimize(counts);
    state.SetItemsProcessed(state.iterations());
    if constexpr (walks) {
        std::int64_t tickets = 0;
        for (const std::int64_t n : counts) {
            tickets += n;
        }
        const auto perBlock = [&state](std::int64_t n) {
            return static_cast<double>(n) / static_cast<double>(state.iterations());
        };
        state.counters["tickets_per_block"] = perBlock(tickets);
        // Tickets whose sets still collide land in counts[fast::kCollides]; this reports how many
        // per block were stepped over unsettled.
        state.counters["still_colliding_per_block"] = perBlock(counts[fast::kCollides]);
    }
}

// The every-game kernel, per block of fast::kLanes positions.
template <bool vantor>
void drawKernelPart(benchmark::State& state)
{
    const fast::DrawBlock kernel = fast::activeKernels().draw;
    if (kernel == nullptr) {
        state.SkipWithError("no vector kernel on this target");
        return;
    }
    const auto values = partValues();
    fast::SetBlock sets{};
    std::size_t at = 0;
    for (auto _ : state) {
        // Each iteration fills one SetBlock of drawn sets from the next kLanes positions.
        kernel(vantor, values.data() + at, sets);
        benchmark::DoNotOptimize(sets);
        at = (at + fast::kLanes) & (kPartValues - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

// The floor the batch path is measured against (see plain_loop.h).
template <typename Rules>
void plainLoop(benchmark::State& state, Way way)
{
    PlainLoop<std::is_same_v<Rules, VantorRules>> loop(12345);
    std::array<Number, kMaxElements> player{3, 14, 22, 35, 40, 9};
    // One quick pick drawn once and kept, as the one-quick-pick way plays it; own numbers keep the
    // literal six.
    if (way == Way::OneQuickPick) {
        loop.draw(player);
    }
    for (auto _ : state) {
        if (way == Way::EveryGame) {
            // Every game redraws the player's numbers inside the timed loop, so that draw's cost
            // is counted per ticket.
            loop.draw(player);
        }
        loop.play(player);
    }
    benchmark::DoNotOptimize(loop.outcomes());
    state.SetItemsProcessed(state.iterations());
}

using Measure = void (*)(benchmark::State&, Way);

// Registers six benchmarks per call, named kind/game_way, for example "batches/tindra_every_game".
void registerAll(const char* kind, Measure vantor, Measure tindra)
{
    const std::pair<const char*, Way> ways[] = {{"one_quick_pick", Way::OneQuickPick},
                                                {"every_game", Way::EveryGame},
                                                {"own_numbers", Way::OwnNumbers}};
    for (const auto& [game, measure] : {std::pair{"vantor", vantor}, std::pair{"tindra", tindra}}) {
        for (const auto& [wayName, way] : ways) {
            const std::string name = std::string(kind) + "/" + game + "_" + wayName;
            benchmark::RegisterBenchmark(name.c_str(), measure, way);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    registerAll("ticks", ticks<VantorRules>, ticks<TindraRules>);
    registerAll("batches", batches<VantorRules>, batches<TindraRules>);
    registerAll("plain_loop", plainLoop<VantorRules>, plainLoop<TindraRules>);
    benchmark::RegisterBenchmark("part/generator_per_value", generatorPart);
    benchmark::RegisterBenchmark("part/vantor_draws", drawsPart<fast::Game::Vantor, false>);
    benchmark::RegisterBenchmark("part/vantor_draws_and_matching",
                                 drawsPart<fast::Game::Vantor, true>);
    benchmark::RegisterBenchmark("part/tindra_draws", drawsPart<fast::Game::Tindra, false>);
    benchmark::RegisterBenchmark("part/tindra_draws_and_matching",
                                 drawsPart<fast::Game::Tindra, true>);
    benchmark::RegisterBenchmark("part/vantor_kernel_per_block", kernelPart<true, false>);
    benchmark::RegisterBenchmark("part/tindra_kernel_per_block", kernelPart<false, false>);
    benchmark::RegisterBenchmark("part/vantor_kernel_and_walk_per_block", kernelPart<true, true>);
    benchmark::RegisterBenchmark("part/tindra_kernel_and_walk_per_block", kernelPart<false, true>);
    benchmark::RegisterBenchmark("part/vantor_every_game_kernel_per_block", drawKernelPart<true>);
    benchmark::RegisterBenchmark("part/tindra_every_game_kernel_per_block", drawKernelPart<false>);
    // Adds the file games' benchmarks to the same run, so one filter and one report cover all of
    // them.
    registerGamePlayBenchmarks();
    // Registration comes first so the command-line flags Initialize reads, such as a benchmark
    // filter, apply to every benchmark registered above.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
