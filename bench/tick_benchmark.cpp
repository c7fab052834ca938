// Nanoseconds per ticket for each game and way of playing: one tick at a time, through the
// batch path of the faster speeds, and a bare loop that only draws and matches, as the
// floor the batch path is measured against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/batch.h"
#include "core/simulation.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

enum class Way { OneQuickPick, EveryGame, OwnNumbers };

void start(Simulation& sim, const GameRules& rules, RandomSource& source, WindowSurface& surface,
           Way way)
{
    switch (way) {
    case Way::OneQuickPick: quickPick(sim, rules, source, surface); break;
    case Way::EveryGame: quickPickEveryGame(sim, surface); break;
    case Way::OwnNumbers:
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
        played += playBatch(sim, rules, source, surface, kBatch);
    }
    state.SetItemsProcessed(played);
}

// Draws and matches, nothing else: no simulation state, no figures, no window.
template <typename Rules>
void bareLoop(benchmark::State& state, Way way)
{
    const Rules rules;
    const auto layout = rules.traits().layout;
    const auto mains = layout.size() == kMaxElements ? layout.size() - 1 : layout.size();
    StdRandomSource source(12345);
    std::array<Number, kMaxElements> player{3, 14, 22, 35, 40, 9};
    std::array<Number, kMaxElements> drawn{};
    const auto picked = std::span(player).first(layout.size());
    const auto draw = std::span(drawn).first(layout.size());
    if (way == Way::OneQuickPick) {
        drawDistinct(source, layout, picked);
    }
    for (auto _ : state) {
        if (way == Way::EveryGame) {
            drawDistinct(source, layout, picked);
        }
        drawDistinct(source, layout, draw);
        int matches = 0;
        for (std::size_t i = 0; i < mains; ++i) {
            matches += std::find(draw.begin(), draw.end(), player[i]) != draw.end() ? 1 : 0;
        }
        bool bonus = false;
        if (mains < layout.size()) {
            bonus = std::find(draw.begin(), draw.end(), player[mains]) != draw.end();
        }
        benchmark::DoNotOptimize(matches);
        benchmark::DoNotOptimize(bonus);
    }
    state.SetItemsProcessed(state.iterations());
}

using Measure = void (*)(benchmark::State&, Way);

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
    registerAll("bare_loop", bareLoop<VantorRules>, bareLoop<TindraRules>);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
