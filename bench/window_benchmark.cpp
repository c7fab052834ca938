// Opens a main window and lets the real timer run, as a user would see it.
//
//   window_benchmark [vantor|tindra] [seconds] [normal|fast|maximum]
//     presses Play to Win at the given speed and prints ticks and tickets per second, what
//     they cost in CPU time and how often the figures were repainted;
//   window_benchmark [vantor|tindra] jackpots [runs]
//     at Maximum, presses Quick Pick and times the run to its jackpot, over and over, and
//     prints the median time.
// With --statistics the Statistics window is open and live all the while; with --players the
// Many Players window plays players of the same game on every core all the while.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTimer>

#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "tindra/tindra_window.h"
#include "vantor/vantor_window.h"

namespace {

// Returns the user plus system CPU time the process has used so far, read with
// getrusage(RUSAGE_SELF), so it counts every thread of the process, the Many Players workers
// included; main takes the difference of two readings to cost only the stretch between them.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// ru_maxrss is the high-water mark of resident memory for the whole run, given in kilobytes on
// Linux; it is read once, at the end of main.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Counts the repaints of one box.
class PaintCounter final : public QObject {
public:
    // Counts each Paint event and then defers to the base filter, which does not swallow the
    // event, so the box still paints normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
    // Grows from zero once the filter is installed; main reads it at Play and at the end and
    // prints the difference per second.
    long paints = 0;
};

// Any name that is neither "fast" nor "maximum" gives Normal, so "normal", a misspelling or a
// number all run at Normal.
MainWindow::Speed speedNamed(const char* name)
{
    if (std::strcmp(name, "fast") == 0) {
        return MainWindow::Speed::Fast;
    }
    if (std::strcmp(name, "maximum") == 0) {
        return MainWindow::Speed::Maximum;
    }
    return MainWindow::Speed::Normal;
}

// Drives repeated runs through a 5 ms poll: whenever the window's timer has stopped, it records
// the run just ended, then presses Clear and Quick Pick to start the next, until `runs` times are
// in. It prints the median seconds and tickets.
int timeJackpots(QApplication& app, MainWindow& window, int runs)
{
    window.setSpeed(MainWindow::Speed::Maximum);
    std::vector<double> seconds;
    std::vector<double> tickets;
    QElapsedTimer run;
    const auto click = [&window](const char* name) {
        window.findChild<QAbstractButton*>(QLatin1String(name))->click();
    };
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        // The timer is still active, so the current run has not stopped yet.
        if (window.timer()->isActive()) {
            return;
        }
        // `run` is not valid until it is first started, so the first poll only starts a run and
        // records nothing.
        if (run.isValid()) {
            seconds.push_back(static_cast<double>(run.nsecsElapsed()) / 1e9);
            tickets.push_back(static_cast<double>(window.simulation().ticketsPlayed));
            std::printf("jackpot %2zu after %.2f s, %.0f tickets\n", seconds.size(), seconds.back(),
                        tickets.back());
            std::fflush(stdout);
        }
        if (static_cast<int>(seconds.size()) == runs) {
            app.quit();
            return;
        }
        click("cmdClear");
        // The clock restarts just before Quick Pick, so the time covers that click and the run it
        // starts.
        run.start();
        click("cmdQuickPick");
    });
    // The poll starts half a second into the event loop, giving the window time to show first;
    // qOverload picks the no-argument start slot.
    QTimer::singleShot(500, &poll, qOverload<>(&QTimer::start));
    QApplication::exec();

    std::sort(seconds.begin(), seconds.end());
    std::sort(tickets.begin(), tickets.end());
    const auto median = [](const std::vector<double>& sorted) {
        const std::size_t n = sorted.size();
        // With 15 values this takes element 7; with 4 values it averages elements 1 and 2.
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    };
    std::printf("median time to jackpot    %.2f s over %d runs\n", median(seconds), runs);
    std::printf("median tickets to jackpot %.0f\n", median(tickets));
    return 0;
}

struct Options {
    bool tindra = false;
    bool jackpots = false;  // time jackpots instead of a run of so many seconds
    int jackpotRuns = 15;
    int seconds = 30;
    // Stays null when no third positional argument was given, and is then printed as "normal".
    const char* speedName = nullptr;
    MainWindow::Speed speed = MainWindow::Speed::Normal;
    bool withStatistics = false;
    bool withPlayers = false;
};

// [vantor|tindra] [seconds|jackpots] [speed|runs] [--statistics] [--players]
Options optionsOf(int argc, char* argv[])
{
    // The two flags are removed wherever they appear before positions are read. "tindra 60 fast
    // --statistics" gives Tindra, 60 s, Fast; "vantor jackpots 20" gives 20 jackpot runs. Any
    // first argument except "tindra" gives Vantor, and the third argument fills both jackpotRuns
    // and speedName.
    Options o;
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--statistics") {
            o.withStatistics = true;
        } else if (std::string_view(argv[i]) == "--players") {
            o.withPlayers = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : nullptr; };
    o.tindra = arg(0) && std::strcmp(arg(0), "tindra") == 0;
    o.jackpots = arg(1) && std::strcmp(arg(1), "jackpots") == 0;
    o.seconds = arg(1) && !o.jackpots ? std::atoi(arg(1)) : 30;
    o.jackpotRuns = arg(2) ? std::atoi(arg(2)) : 15;
    o.speedName = arg(2);
    o.speed = arg(2) ? speedNamed(arg(2)) : MainWindow::Speed::Normal;
    return o;
}

void printMeasured(const Options& o, qint64 startupMs, double wall, double cpu, double tickets,
                   double ticked, double paints)
{
    std::printf("program            %s\n", o.tindra ? "tindra" : "vantor");
    std::printf("speed              %s%s%s\n", o.speedName ? o.speedName : "normal",
                o.withStatistics ? ", Statistics window open" : "",
                o.withPlayers ? ", Many Players playing" : "");
    std::printf("start-up           %lld ms (to the first event-loop turn)\n",
                static_cast<long long>(startupMs));
    std::printf("ran                %.1f s\n", wall);
    std::printf("ticks              %.0f\n", ticked);
    std::printf("ticks per second   %.2f\n", ticked / wall);
    std::printf("tickets per second %.0f\n", tickets / wall);
    // The share of one core can pass 100 % when other threads, such as Many Players, are busy.
    std::printf("CPU per 1000 ticks %.4f s (%.2f%% of one core)\n", cpu / ticked * 1000.0,
                cpu / wall * 100.0);
    std::printf("figure repaints    %.1f per second\n", paints / wall);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The clock starts before QApplication is built, so start-up also covers building the
    // application and loading the window.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const Options o = optionsOf(argc, argv);
    const auto window = o.tindra ? makeFrmTindra(std::make_unique<StdRandomSource>())
                                 : makeFrmVantor(std::make_unique<StdRandomSource>());
    window->load();
    if (o.withStatistics) {
        window->findChild<QAction*>(QStringLiteral("mnuHelpStatistics"))->trigger();
    }
    if (o.withPlayers) {
        window->findChild<QAction*>(QStringLiteral("mnuHelpManyPlayers"))->trigger();
        auto* players = window->findChild<QDialog*>(QStringLiteral("frmManyPlayers"));
        players->findChild<QSpinBox*>(QStringLiteral("spnPlayers"))->setValue(100'000);
        players->findChild<QAbstractButton*>(QStringLiteral("cmdStart"))->click();
    }
    if (o.jackpots) {
        return timeJackpots(app, *window, o.jackpotRuns);
    }
    window->setSpeed(o.speed);
    PaintCounter repaints;
    // Only the txtTotalGames box is watched, and its repaints stand for how often the figures are
    // redrawn.
    window->findChild<QLineEdit*>(QStringLiteral("txtTotalGames"))->installEventFilter(&repaints);
    long paintsAtPlay = 0;
    long ticksAtPlay = 0;
    long ticks = 0;
    // Every timeout of the window's own timer counts as a tick, including timeouts before Play;
    // the count taken at Play is subtracted later.
    QObject::connect(window->timer(), &QTimer::timeout, &app, [&ticks] { ++ticks; });
    qint64 startupMs = 0;
    double cpuAtPlay = 0;
    std::int64_t ticketsAtPlay = 0;
    QElapsedTimer running;

    // A zero-delay single shot first fires on the event loop's first turn, which marks the end of
    // start-up.
    QTimer::singleShot(0, window.get(), [&] {
        startupMs = sinceStart.elapsed();
        // Let the first paint settle before measuring.
        QTimer::singleShot(500, window.get(), [&] {
            // Baselines are taken at the moment of Play, so start-up and the settling delay are
            // left out of every figure.
            cpuAtPlay = cpuSeconds();
            ticketsAtPlay = window->simulation().ticketsPlayed;
            ticksAtPlay = ticks;
            paintsAtPlay = repaints.paints;
            running.start();
            auto* play = window->findChild<QAbstractButton*>(QStringLiteral("cmdPlay"));
            play->click();
            // A jackpot stops the run; press Play to Win again and carry on measuring.
            auto* replay = new QTimer(&app);
            // The replay timer is owned by the application, so it keeps checking every 5 ms until
            // exit.
            QObject::connect(replay, &QTimer::timeout, play, [&window, play] {
                if (!window->timer()->isActive()) {
                    play->click();
                }
            });
            replay->start(5);
            // The run ends the given number of seconds after Play, counted from Play rather than
            // from program start.
            QTimer::singleShot(o.seconds * 1000, &app, &QApplication::quit);
        });
    });
    QApplication::exec();

    // `running` started at Play, so this wall time matches the counted stretch that the rates are
    // divided by.
    const double wall = static_cast<double>(running.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuAtPlay;
    const auto tickets = static_cast<double>(window->simulation().ticketsPlayed - ticketsAtPlay);
    const auto ticked = static_cast<double>(ticks - ticksAtPlay);
    printMeasured(o, startupMs, wall, cpu, tickets, ticked,
                  static_cast<double>(repaints.paints - paintsAtPlay));
    std::printf("peak memory        %ld KiB\n", peakKilobytes());
    return 0;
}
