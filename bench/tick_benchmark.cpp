#include <benchmark/benchmark.h>

#include "core/simulation.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

enum class Way { OneQuickPick, EveryGame, OwnNumbers };

template <typename Rules>
void ticks(benchmark::State& state, Way way)
{
    const Rules rules;
    Simulation sim;
    NullSurface surface;
    StdRandomSource source(12345);
    switch (way) {
    case Way::OneQuickPick: quickPick(sim, rules, source, surface); break;
    case Way::EveryGame: quickPickEveryGame(sim, surface); break;
    case Way::OwnNumbers:
        sim.playerNumbers = {3, 14, 22, 35, 40, 9};
        sim.pickCounter = 2;
        break;
    }
    for (auto _ : state) {
        onTimerTick(sim, rules, source, surface);
        benchmark::DoNotOptimize(sim.ticketsPlayed);
        // A jackpot only stops the window's timer; keep playing here.
    }
    state.SetItemsProcessed(state.iterations());
}

void vantorTicks(benchmark::State& state, Way way)
{
    ticks<VantorRules>(state, way);
}

void tindraTicks(benchmark::State& state, Way way)
{
    ticks<TindraRules>(state, way);
}

BENCHMARK_CAPTURE(vantorTicks, one_quick_pick, Way::OneQuickPick);
BENCHMARK_CAPTURE(vantorTicks, every_game, Way::EveryGame);
BENCHMARK_CAPTURE(vantorTicks, own_numbers, Way::OwnNumbers);
BENCHMARK_CAPTURE(tindraTicks, one_quick_pick, Way::OneQuickPick);
BENCHMARK_CAPTURE(tindraTicks, every_game, Way::EveryGame);
BENCHMARK_CAPTURE(tindraTicks, own_numbers, Way::OwnNumbers);

}  // namespace

BENCHMARK_MAIN();
