// Opens a main window, presses Play to Win and lets the real timer run for a while, then
// prints how many ticks arrived per second and what they cost in CPU time; with
// --statistics the Statistics window is open and live all the while.
//
// With --flat-out it plays tickets as fast as the core allows instead, in slices between
// which the event loop runs, and compares tickets per second with the Statistics window
// closed and open, in alternating rounds.
//
//   window_benchmark [vantor|tindra] [seconds] [--statistics | --flat-out]
#include <sys/resource.h>
#include <time.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "tindra/tindra_window.h"
#include "ui/statistics.h"
#include "ui/statistics_window.h"
#include "vantor/vantor_rules.h"
#include "vantor/vantor_window.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU time of the calling (UI) thread alone: what the simulation and the windows share,
// whatever else the machine is busy with.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool hasFlag(int argc, char* argv[], const char* flag)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) {
            return true;
        }
    }
    return false;
}

// Tickets per second with the Statistics window closed and open, measured in alternating
// rounds so that drift in the machine's speed hits both alike.
int flatOut(bool tindra, int seconds)
{
    const VantorRules vantor;
    const TindraRules tindraRules;
    const GameRules& rules = tindra ? static_cast<const GameRules&>(tindraRules) : vantor;
    Simulation sim;
    NullSurface surface;
    StdRandomSource source(2024);
    quickPickEveryGame(sim, surface);

    QWidget host;
    host.setWindowTitle(tindra ? QStringLiteral("Tindra") : QStringLiteral("Vantor"));
    host.resize(400, 300);
    host.show();
    Statistics statistics(sim, rules, &host);

    // A slice of tickets per event-loop turn, as a batch of ticks would run. The UI thread's
    // time outside the slices is what the windows and the event loop take from the run.
    QTimer player;
    player.setInterval(0);
    double playingCpu = 0;
    QObject::connect(&player, &QTimer::timeout, [&] {
        const double before = threadCpuSeconds();
        QElapsedTimer slice;
        slice.start();
        do {
            for (int i = 0; i < 1024; ++i) {
                onTimerTick(sim, rules, source, surface);
            }
        } while (slice.nsecsElapsed() < 5'000'000);
        playingCpu += threadCpuSeconds() - before;
    });
    player.start();

    constexpr int kRounds = 4;
    const int roundMs = std::max(500, seconds * 1000 / (2 * kRounds));
    std::vector<double> rates[2];
    std::vector<double> cpuRates[2];
    std::vector<double> overheads[2];  // share of the UI thread's time spent not playing
    double playingAtStart = 0;
    int phase = 0;
    std::int64_t ticketsAtStart = 0;
    double cpuAtStart = 0;
    QElapsedTimer phaseTimer;
    const auto startPhase = [&] {
        const bool open = phase % 2 == 1;
        if (open) {
            statistics.showWindow();
        } else if (statistics.window()) {
            statistics.window()->hide();
        }
        ticketsAtStart = sim.ticketsPlayed;
        cpuAtStart = threadCpuSeconds();
        playingAtStart = playingCpu;
        phaseTimer.start();
    };
    QTimer phases;
    phases.setInterval(roundMs);
    QObject::connect(&phases, &QTimer::timeout, [&] {
        const double wall = static_cast<double>(phaseTimer.nsecsElapsed()) / 1e9;
        const auto tickets = static_cast<double>(sim.ticketsPlayed - ticketsAtStart);
        rates[phase % 2].push_back(tickets / wall);
        const double cpu = threadCpuSeconds() - cpuAtStart;
        cpuRates[phase % 2].push_back(tickets / cpu);
        overheads[phase % 2].push_back(1 - (playingCpu - playingAtStart) / cpu);
        if (++phase == 2 * kRounds) {
            QApplication::quit();
            return;
        }
        startPhase();
    });
    // Let the first paint settle before measuring.
    QTimer::singleShot(500, [&] {
        startPhase();
        phases.start();
    });
    QApplication::exec();

    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (const double v : values) {
            sum += v;
        }
        return sum / static_cast<double>(values.size());
    };
    std::printf("program                 %s\n", tindra ? "tindra" : "vantor");
    std::printf("rounds                  %d of %.1f s each way\n", kRounds, roundMs / 1000.0);
    for (int round = 0; round < kRounds; ++round) {
        const auto r = static_cast<std::size_t>(round);
        std::printf(
            "round %d                 closed %.3g/s (%.3g/CPU s), open %.3g/s (%.3g/CPU s)\n",
            round + 1, rates[0][r], cpuRates[0][r], rates[1][r], cpuRates[1][r]);
    }
    std::printf("tickets per second      closed %.4g, open %.4g: %.2f%% slower\n", mean(rates[0]),
                mean(rates[1]), (1 - mean(rates[1]) / mean(rates[0])) * 100);
    std::printf("per UI-thread CPU s     closed %.4g, open %.4g: %.2f%% slower\n",
                mean(cpuRates[0]), mean(cpuRates[1]),
                (1 - mean(cpuRates[1]) / mean(cpuRates[0])) * 100);
    const double closedOverhead = mean(overheads[0]);
    const double openOverhead = mean(overheads[1]);
    std::printf("UI thread not playing   closed %.2f%%, open %.2f%%: the window takes %.2f%%\n",
                closedOverhead * 100, openOverhead * 100,
                (openOverhead - closedOverhead) / (1 - closedOverhead) * 100);
    std::printf("chart points            %zu\n", statistics.history().points().size());

    // What one refresh of the open window costs on the UI thread, and its repaint.
    StatisticsWindow* window = statistics.window();
    window->show();
    constexpr int kRepeats = 50;
    QElapsedTimer cost;
    cost.start();
    for (int i = 0; i < kRepeats; ++i) {
        for (int t = 0; t < 1000; ++t) {
            onTimerTick(sim, rules, source, surface);
        }
        statistics.sample();
    }
    const double refreshMs = static_cast<double>(cost.nsecsElapsed()) / 1e6 / kRepeats;
    cost.restart();
    for (int i = 0; i < kRepeats; ++i) {
        window->grab();
    }
    const double paintMs = static_cast<double>(cost.nsecsElapsed()) / 1e6 / kRepeats;
    std::printf("one refresh             %.2f ms, its repaint %.2f ms, every %d ms\n", refreshMs,
                paintMs, Statistics::kRefreshMilliseconds);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const bool tindra = argc > 1 && std::strcmp(argv[1], "tindra") == 0;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    if (hasFlag(argc, argv, "--flat-out")) {
        return flatOut(tindra, seconds);
    }
    const bool withStatistics = hasFlag(argc, argv, "--statistics");

    const auto window = tindra ? makeFrmTindra(std::make_unique<StdRandomSource>())
                               : makeFrmVantor(std::make_unique<StdRandomSource>());
    window->load();
    qint64 startupMs = 0;
    double cpuAtPlay = 0;
    std::int64_t ticketsAtPlay = 0;
    QElapsedTimer running;

    QTimer::singleShot(0, window.get(), [&] {
        startupMs = sinceStart.elapsed();
        // Let the first paint settle before measuring.
        QTimer::singleShot(500, window.get(), [&] {
            cpuAtPlay = cpuSeconds();
            ticketsAtPlay = window->simulation().ticketsPlayed;
            running.start();
            window->findChild<QAbstractButton*>(QStringLiteral("cmdPlay"))->click();
            if (withStatistics) {
                window->findChild<QAction*>(QStringLiteral("mnuHelpStatistics"))->trigger();
            }
            QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
        });
    });
    QApplication::exec();

    const double wall = static_cast<double>(running.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuAtPlay;
    const auto ticks = static_cast<double>(window->simulation().ticketsPlayed - ticketsAtPlay);
    std::printf("program            %s%s\n", tindra ? "tindra" : "vantor",
                withStatistics ? ", Statistics window open" : "");
    std::printf("start-up           %lld ms (to the first event-loop turn)\n",
                static_cast<long long>(startupMs));
    std::printf("ran                %.1f s\n", wall);
    std::printf("ticks              %.0f\n", ticks);
    std::printf("ticks per second   %.2f\n", ticks / wall);
    std::printf("CPU per 1000 ticks %.4f s (%.2f%% of one core)\n", cpu / ticks * 1000.0,
                cpu / wall * 100.0);
    std::printf("peak memory        %ld KiB\n", peakKilobytes());
    return 0;
}
