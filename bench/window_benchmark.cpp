// Opens a main window, presses Play to Win and lets the real timer run for a while, then
// prints how many ticks arrived per second and what they cost in CPU time.
//
//   window_benchmark [vantor|tindra] [seconds]
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "tindra/tindra_window.h"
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

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
            QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
        });
    });
    QApplication::exec();

    const double wall = static_cast<double>(running.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuAtPlay;
    const auto ticks = static_cast<double>(window->simulation().ticketsPlayed - ticketsAtPlay);
    std::printf("program            %s\n", tindra ? "tindra" : "vantor");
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
