// The players engine against the batch path of one window, in the same run: tickets a second
// on one thread and on two, the wall time of a whole run, how soon a cancel is answered, and
// the peak memory. Then, per core, players played for a lifetime (40 years at 3 tickets a
// week, and one year) against players played until the jackpot and a plain loop making the
// same draws. Usage: players_benchmark [tindra|vantor] [players for the whole run] [run|per-core]
// ("run": the whole run alone; "per-core": the per-core rates alone).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include "core/batch.h"
#include "core/players.h"
#include "plain_loop.h"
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

// Tickets a second on this thread through the engine's own playPlayer, players one after
// another as a worker plays them.
double playerRate(const GameRules& rules, const PlayersSetup& setup)
{
    std::atomic<std::int64_t> tickets{0};
    std::int64_t player = 0;
    for (const auto warm = Clock::now(); Clock::now() - warm < kWarmUp;) {
        playPlayer(rules, setup, player++, {}, tickets);
    }
    tickets = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < kMeasure) {
        playPlayer(rules, setup, player++, {}, tickets);
    }
    return static_cast<double>(tickets.load()) / seconds(Clock::now() - start);
}

template <typename Rules>
double plainRate()
{
    PlainLoop<std::is_same_v<Rules, VantorRules>> loop(12345);
    std::array<Number, kMaxElements> player{};
    loop.draw(player);  // one quick pick, played on every ticket
    constexpr std::int64_t kBetweenClockReads = 1 << 16;
    std::int64_t played = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < kMeasure) {
        for (std::int64_t i = 0; i < kBetweenClockReads; ++i) {
            loop.play(player);
        }
        played += kBetweenClockReads;
    }
    const double rate = static_cast<double>(played) / seconds(Clock::now() - start);
    std::int64_t counted = 0;
    for (const std::int64_t n : loop.outcomes()) {
        counted += n;
    }
    return counted == played ? rate : 0.0;
}

// Per core, quick picks: a lifetime of play against play until the jackpot, and both against
// the plain loop.
void measurePerCore(const GameRules& rules, double plain)
{
    const auto years = [](std::int64_t count) {
        PlayersSetup setup;
        setup.ticketsPerWeek = std::string(1, '3');
        setup.seed = 7;
        setup.horizon = {HorizonKind::Years, count};
        return setup;
    };
    PlayersSetup untilTheJackpot;
    untilTheJackpot.seed = 7;
    const double untilJackpot = playerRate(rules, untilTheJackpot);
    const double lifetime = playerRate(rules, years(40));
    const double oneYear = playerRate(rules, years(1));
    std::printf("  per core, quick picks:\n");
    std::printf("  plain loop                   %8.2f M tickets/s\n", plain / 1e6);
    std::printf("  until the jackpot            %8.2f M tickets/s  (%.2f x the plain loop)\n",
                untilJackpot / 1e6, untilJackpot / plain);
    for (const auto& [name, rate] :
         {std::pair{"40 years, 3 a week", lifetime}, std::pair{"1 year, 3 a week", oneYear}}) {
        std::printf(
            "  %-28s %8.2f M tickets/s  (%.2f x the plain loop, %.2f x until the "
            "jackpot)\n",
            name, rate / 1e6, rate / plain, rate / untilJackpot);
    }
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
    const std::string_view only = argc > 3 ? argv[3] : "";
    if (only.empty()) {
        measureRates(*rules);
    }
    if (only.empty() || only == "per-core") {
        measurePerCore(*rules,
                       game == "vantor" ? plainRate<VantorRules>() : plainRate<TindraRules>());
    }
    if (only == "per-core") {
        return 0;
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
