// The players engine against the batch path of one window, in the same run: tickets a second
// on one thread and on two, the wall time of a whole run, how soon a cancel is answered, and
// the peak memory. Usage: players_benchmark [tindra|vantor] [players for the whole run] [run]
// ("run": the whole run alone).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "core/batch.h"
#include "core/players.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWarmUp = std::chrono::milliseconds(500);
constexpr auto kMeasure = std::chrono::seconds(3);

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One window at Maximum: a quick pick played batch after batch on this thread.
double batchRate(const GameRules& rules)
{
    Simulation sim;
    NullSurface surface;
    StdRandomSource source(12345);
    quickPick(sim, rules, source, surface);
    const auto start = Clock::now();
    std::int64_t played = 0;
    while (Clock::now() - start < kMeasure) {
        played += playBatch(sim, rules, source, surface, std::int64_t{1} << 20,
                            Clock::now() + std::chrono::milliseconds(15));
    }
    return static_cast<double>(played) / seconds(Clock::now() - start);
}

// The engine's tickets a second with this many threads, counted after a warm-up while
// every thread has players left to play.
double engineRate(const GameRules& rules, unsigned threads)
{
    PlayersSetup setup;
    setup.seed = 1;
    setup.players = 10'000;  // far more than the measurement can finish
    setup.threads = threads;
    PlayersRun run(rules, setup);
    std::this_thread::sleep_for(kWarmUp);
    const std::int64_t before = run.ticketsPlayed();
    const auto start = Clock::now();
    std::this_thread::sleep_for(kMeasure);
    const std::int64_t after = run.ticketsPlayed();
    const double rate = static_cast<double>(after - before) / seconds(Clock::now() - start);
    run.cancel();
    return rate;
}

double cancelMilliseconds(const GameRules& rules)
{
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        PlayersSetup setup;
        setup.players = 10'000;
        setup.seed = static_cast<std::uint64_t>(i);
        PlayersRun run(rules, setup);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto asked = Clock::now();
        run.cancel();
        run.wait();
        worst = std::max(worst, 1000 * seconds(Clock::now() - asked));
    }
    return worst;
}

void measureRates(const GameRules& rules)
{
    const double batch = batchRate(rules);
    const double one = engineRate(rules, 1);
    const double two = engineRate(rules, 2);
    std::printf("  batch path, one window       %8.2f M tickets/s\n", batch / 1e6);
    std::printf("  engine, 1 thread             %8.2f M tickets/s  (%.2f x the batch path)\n",
                one / 1e6, one / batch);
    std::printf("  engine, 2 threads            %8.2f M tickets/s  (%.2f x 1 thread)\n", two / 1e6,
                two / one);
    std::printf("  cancel answered within       %8.1f ms (worst of 5)\n",
                cancelMilliseconds(rules));
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string game = argc > 1 ? argv[1] : "tindra";
    const std::int64_t players = argc > 2 ? std::atoll(argv[2]) : 1000;
    std::unique_ptr<GameRules> rules;
    if (game == "vantor") {
        rules = std::make_unique<VantorRules>();
    } else {
        rules = std::make_unique<TindraRules>();
    }
    const unsigned cores = std::thread::hardware_concurrency();

    std::printf("%s quick pick, %u cores\n", game.c_str(), cores);
    if (argc <= 3 || std::string(argv[3]) != "run") {
        measureRates(*rules);
    }
    PlayersSetup setup;
    setup.seed = 2026;
    setup.players = players;
    const auto start = Clock::now();
    PlayersRun run(*rules, setup);
    run.wait();
    const double wall = seconds(Clock::now() - start);
    std::printf("  %lld players to their jackpots  %8.1f s wall, %.2f M tickets/s, %u threads\n",
                static_cast<long long>(players), wall,
                static_cast<double>(run.ticketsPlayed()) / wall / 1e6, run.threads());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  peak memory                  %8.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
}
