// How long the exact lifetime law takes for the horizons the window and lottery-sim ask for,
// each beside a plain loop of 10^8 multiply-adds timed in the same run (the machine is shared,
// so the ratio is the figure to compare). Wall and processor time: the law shares its kinds
// of ticket out between two threads. Build with the release preset.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/lifetime_law.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

struct Timing {
    double wall;
    double processor;
};

template <typename Work>
Timing timed(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t clockStart = std::clock();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            static_cast<double>(std::clock() - clockStart) / CLOCKS_PER_SEC};
}

// 10^8 multiply-adds over arrays that stay in the cache, as the law's convolutions run.
double plainLoop()
{
    std::vector<double> x(4096, 1e-3);
    std::vector<double> y(4096, 0.0);
    const Timing t = timed([&] {
        for (int round = 0; round < 100'000'000 / 4096; ++round) {
            const double a = 1.0 + 1e-9 * round;
            for (std::size_t j = 0; j < x.size(); ++j) {
                y[j] += a * x[j];
            }
        }
    });
    std::printf("plain loop: 10^8 multiply-adds in %.3f s (checksum %g)\n", t.wall, y[7]);
    return t.wall;
}

}  // namespace

int main()
{
    const TindraRules tindra;
    const VantorRules vantor;
    // The exact odds' first use counts the formulas' 2^24 values; keep it out of the figures.
    lifetimeLaw(tindra, PlayersSetup{.horizon = {HorizonKind::Tickets, 1}});
    lifetimeLaw(vantor, PlayersSetup{.horizon = {HorizonKind::Tickets, 1}});
    const double plain = plainLoop();

    struct Way {
        const char* name;
        const GameRules* rules;
        WayOfPlay way;
        std::array<Number, kMaxElements> numbers;
    };
    const Way ways[] = {
        {"Tindra, own numbers", &tindra, WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}},
        {"Tindra, one quick pick", &tindra, WayOfPlay::QuickPick, {}},
        {"Vantor, own numbers", &vantor, WayOfPlay::OwnNumbers, {3, 11, 19, 30, 40, 7}},
        {"Vantor, one quick pick", &vantor, WayOfPlay::QuickPick, {}},
    };
    struct Span {
        const char* name;
        Horizon horizon;
        const char* perWeek;
    };
    const Span spans[] = {
        {"10^4 tickets", {HorizonKind::Tickets, 10'000}, "1"},
        {"40 years x 3", {HorizonKind::Years, 40}, "3"},
        {"40 years x 10", {HorizonKind::Years, 40}, "10"},
        {"$5,000 budget", {HorizonKind::Budget, 5000}, "1"},
        {"10^6 tickets", {HorizonKind::Tickets, 1'000'000}, "1"},
    };
    std::printf("%-24s %-14s %9s %9s %9s %9s %10s %s\n", "way of play", "horizon", "wall s",
                "cpu s", "x plain", "values", "dropped", "");
    for (const Way& way : ways) {
        for (const Span& span : spans) {
            PlayersSetup setup;
            setup.way = way.way;
            setup.ownNumbers = way.numbers;
            setup.horizon = span.horizon;
            setup.ticketsPerWeek = span.perWeek;
            LifetimeLaw law;
            const Timing t = timed([&] { law = lifetimeLaw(*way.rules, setup); });
            std::printf("%-24s %-14s %9.3f %9.3f %9.2f %9zu %10.2g %s\n", way.name, span.name,
                        t.wall, t.processor, t.wall / plain, law.netValues.size(), law.dropped,
                        law.hasDistribution() ? "" : "(no distribution: too long)");
        }
    }
}
