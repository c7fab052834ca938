#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "core/players.h"
#include "core/players_law.h"
#include "tindra/tindra_rules.h"
#include "tindra/tindra_window.h"
#include "ui/command_line.h"
#include "ui/many_players_window.h"
#include "ui/statistics_window.h"
#include "vantor/vantor_window.h"
#include "window_driver.h"

namespace {

std::unique_ptr<MainWindow> makeWindow(bool vantor)
{
    auto source = std::make_unique<StdRandomSource>(99);
    auto window = vantor ? makeFrmVantor(std::move(source)) : makeFrmTindra(std::move(source));
    window->show();
    return window;
}

ManyPlayersWindow* openManyPlayers(MainWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("mnuHelpManyPlayers"))->trigger();
    return window.findChild<ManyPlayersWindow*>();
}

// Types own numbers into the main window and presses Play Own Numbers, the timer held off so
// that the main window's own run does not move under the test.
void playOwnNumbers(MainWindow& window, const QStringList& numbers)
{
    const char* boxes[] = {"txtText6", "txtSec", "txtThird", "txtFourth", "txtFith", "txtSix"};
    for (int i = 0; i < numbers.size(); ++i) {
        type(&window, boxes[i], numbers[i]);
    }
    click(&window, "cmdPlayown");
    window.timer()->stop();
}

void startPlayers(ManyPlayersWindow* players, int count, const QString& seed)
{
    players->findChild<QSpinBox*>(QStringLiteral("spnPlayers"))->setValue(count);
    players->findChild<QLineEdit*>(QStringLiteral("txtSeed"))->setText(seed);
    click(players, "cmdStart");
}

QString status(const ManyPlayersWindow* players)
{
    return caption(players, "lblStatus");
}

}  // namespace

class ManyPlayersWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Help has Many Players beside Statistics in both programs; it opens a titled dialog
    // that a screen reader announces as such.
    void menuItemOpensTheWindow()
    {
        for (const bool vantor : {true, false}) {
            const auto window = makeWindow(vantor);
            auto* statistics = window->findChild<QAction*>(QStringLiteral("mnuHelpStatistics"));
            auto* many = window->findChild<QAction*>(QStringLiteral("mnuHelpManyPlayers"));
            QVERIFY(statistics && many);
            const auto* help = window->findChild<QMenu*>(QStringLiteral("mnuHelp"));
            const auto actions = help->actions();
            QCOMPARE(actions.indexOf(many), actions.indexOf(statistics) + 1);

            ManyPlayersWindow* players = openManyPlayers(*window);
            QVERIFY(players && players->isVisible());
            QVERIFY(players->windowTitle().startsWith(QStringLiteral("Many Players - ")));
            QCOMPARE(players->findChild<QSpinBox*>(QStringLiteral("spnPlayers"))->value(), 100);
            QVERIFY(!players->findChild<QLineEdit*>(QStringLiteral("txtSeed"))->text().isEmpty());
            // A fresh window's tickets-a-week box is empty, which the game reads as one.
            QVERIFY(caption(players, "lblWay")
                        .endsWith(QStringLiteral("one quick pick, 1 ticket a week")));
            openManyPlayers(*window);
            QCOMPARE(window->findChildren<ManyPlayersWindow*>().size(), 1);
        }
    }

    // The players play the main window's own numbers from the chosen seed, and the window
    // shows exactly the engine's players, their spread, both curves and the main run's place.
    void playsTheMainWindowsWayOfPlay()
    {
        const auto window = makeWindow(false);
        playOwnNumbers(*window, {"12", "12", "12", "30", "30"});
        for (int i = 0; i < 30; ++i) {
            window->onTimerTick();
        }
        ManyPlayersWindow* players = openManyPlayers(*window);
        QVERIFY(
            caption(players, "lblWay").contains(QStringLiteral("12 12 12 30 30, 1 ticket a week")));
        startPlayers(players, 40, QStringLiteral("77"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 60000);

        PlayersSetup setup;
        setup.way = WayOfPlay::OwnNumbers;
        setup.ownNumbers = {12, 12, 12, 30, 30};
        setup.seed = 77;
        setup.players = 40;
        const TindraRules rules;
        PlayersRun run(rules, setup);
        run.wait();
        const auto expected = run.results();
        QVERIFY(players->results() == expected);

        QCOMPARE(players->findChild<QProgressBar*>(QStringLiteral("barProgress"))->value(), 40);
        const QTableWidget* summary = players->summaryTable();
        std::int64_t fewest = expected.front().tickets;
        std::int64_t sooner = 0;
        for (const PlayerResult& r : expected) {
            fewest = std::min(fewest, r.tickets);
            sooner += r.tickets < 30 ? 1 : 0;
        }
        QCOMPARE(summary->item(ManyPlayersWindow::kTickets, 0)->text(), QString::number(fewest));
        QVERIFY(!summary->item(ManyPlayersWindow::kExactTickets, 2)->text().isEmpty());
        // Every one of these Tindra players won the jackpot within a few dozen tickets: each
        // came out ahead, and the net (spent less won) says so with a minus.
        std::int64_t mostNet = expected.front().money.net;
        for (const PlayerResult& r : expected) {
            mostNet = std::max(mostNet, r.money.net);
        }
        QVERIFY(mostNet < 0);
        QCOMPARE(summary->item(ManyPlayersWindow::kNet, 5)->text(),
                 QLocale(QLocale::English, QLocale::UnitedStates).toString(mostNet));
        QVERIFY(players->simulatedSeries()->count() > 40);
        QVERIFY(players->exactSeries()->count() > 100);
        // The exact chance of a wait this long for the run's own ticket, the players' share out
        // of all of them as the chart counts, and a word on the repeated numbers.
        const double atLeast = JackpotLaw::ofRun(rules, setup, setup.ownNumbers).atLeast(30);
        QVERIFY(atLeast > 0.01 && atLeast < 1);
        QTRY_VERIFY(
            caption(players, "lblYourRun")
                .startsWith(QStringLiteral("Your run: 30 tickets — by the exact odds of its "
                                           "ticket and way of play, a wait at least this "
                                           "long comes with a chance of %1 %; ")
                                .arg(std::lround(100 * atLeast))));
        // The caption follows the players at the window's refresh pace, which a slow build
        // may not have reached since the last player finished.
        QTRY_VERIFY(
            caption(players, "lblYourRun")
                .contains(QStringLiteral("; %1 % of all 40 players won sooner. A number repeats")
                              .arg(std::lround(100.0 * static_cast<double>(sooner) / 40))));
    }

    // A ticket that can never win is refused with the reason, and no player starts; after
    // Clear the main window's next run is a quick pick, and so are the players'.
    void refusesAnImpossibleTicket()
    {
        const auto window = makeWindow(false);
        playOwnNumbers(*window, {"1", "2", "3", "4", "41"});
        ManyPlayersWindow* players = openManyPlayers(*window);
        startPlayers(players, 10, QStringLiteral("1"));
        QVERIFY(!players->running());
        QVERIFY(status(players).contains(QStringLiteral("41 is never drawn")));
        QCOMPARE(players->findChild<QProgressBar*>(QStringLiteral("barProgress"))->value(), 0);

        click(window.get(), "cmdClear");
        QCOMPARE(players->setupFromMainWindow().way, WayOfPlay::QuickPick);
    }

    // Quick picks every game at three a week share draws, which moves the exact curve by less
    // than the chart can show, so it is called exact; Stop ends the run and says how far it got.
    void everyGameAndStop()
    {
        const auto window = makeWindow(true);
        click(window.get(), "chkQuickpickEveryGame");
        type(window.get(), "txtText8", QStringLiteral("3"));
        ManyPlayersWindow* players = openManyPlayers(*window);
        QVERIFY(
            caption(players, "lblWay").contains(QStringLiteral("every game, 3 tickets a week")));
        startPlayers(players, 4, QStringLiteral("5"));
        QVERIFY(players->running());
        QCOMPARE(players->exactSeries()->name(), QStringLiteral("Exact odds"));
        QTest::qWait(300);
        click(players, "cmdStart");
        QVERIFY(!players->running());
        QVERIFY(status(players).startsWith(QStringLiteral("Stopped")));
        QCOMPARE(players->findChild<QPushButton*>(QStringLiteral("cmdStart"))->text(),
                 QStringLiteral("&Start"));
    }

    // Escape, Ctrl+W and the window manager's close all do the same: the window goes and the
    // run stops, and the window says so when it comes back.
    void everyWayOfClosingStopsTheRun()
    {
        const auto close = [](ManyPlayersWindow* players, int how) {
            if (how == 0) {
                QTest::keyClick(players, Qt::Key_Escape);
            } else if (how == 1) {
                players->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(players));
                QTest::keyClick(players, Qt::Key_W, Qt::ControlModifier);
            } else {
                players->close();
            }
        };
        for (int how = 0; how < 3; ++how) {
            const auto window = makeWindow(true);
            ManyPlayersWindow* players = openManyPlayers(*window);
            startPlayers(players, 50, QStringLiteral("3"));
            QVERIFY(players->running());
            close(players, how);
            QVERIFY2(!players->isVisible(), qPrintable(QString::number(how)));
            QVERIFY2(!players->running(), qPrintable(QString::number(how)));
            QVERIFY(status(players).startsWith(QStringLiteral("Stopped")));
        }
    }

    // A ticket's numbers read left to right as the main window shows them: in the way of
    // play, and in Save Players' n1..n5 (Vantor's fifth number stands first on its form).
    // Copy takes the whole summary; Save Table writes plain numbers under what they are.
    void numbersInScreenOrderAndSaves()
    {
        const auto window = makeWindow(true);
        const char* boxes[] = {"txtFith", "txtText6", "txtSec", "txtThird", "txtFourth", "txtSix"};
        const char* typed[] = {"3", "14", "22", "35", "40", "7"};
        for (int i = 0; i < 6; ++i) {
            type(window.get(), boxes[i], QString::fromLatin1(typed[i]));
        }
        click(window.get(), "cmdPlayown");
        window->timer()->stop();
        ManyPlayersWindow* players = openManyPlayers(*window);
        QVERIFY2(caption(players, "lblWay").contains(QStringLiteral("3 14 22 35 40, Mega 7")),
                 qPrintable(caption(players, "lblWay")));

        // Quick picks finish sooner than one fixed ticket; their numbers still follow the form.
        click(window.get(), "cmdClear");
        startPlayers(players, 2, QStringLiteral("11"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 120000);
        const auto results = players->results();
        QCOMPARE(results.size(), std::size_t{2});
        const QStringList rows =
            QString::fromUtf8(players->playersCsv()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].startsWith(QStringLiteral("player,n1,n2,n3,n4,n5,mega,tickets,")));
        for (std::size_t p = 0; p < results.size(); ++p) {
            const auto& n = results[p].numbers;
            const QStringList fields = rows[static_cast<int>(p) + 1].split(QLatin1Char(','));
            QCOMPARE(fields.mid(1, 6), (QStringList{QString::number(n[4]), QString::number(n[0]),
                                                    QString::number(n[1]), QString::number(n[2]),
                                                    QString::number(n[3]), QString::number(n[5])}));
            QCOMPARE(fields[7], QString::number(results[p].tickets));
        }

        players->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(players));
        QTest::keySequence(players, QKeySequence::Copy);
        const QStringList copied =
            QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), ManyPlayersWindow::kRowCount + 1);
        QVERIFY(copied[1].startsWith(QStringLiteral("Tickets\t")));

        QTemporaryDir folder;
        QString answer = folder.filePath(QStringLiteral("summary.csv"));
        StatisticsWindow::setSaveFileHook(
            [&](QWidget*, const QString&, const QString&, const QString&) { return answer; });
        click(players, "cmdSaveTable");
        QFile table(answer);
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines[0].startsWith(QStringLiteral("# Vantor")));
        QVERIFY(lines.contains(QStringLiteral("measure,least,p10,median,mean,p90,most")));
        const QString least = QString::number(std::min(results[0].tickets, results[1].tickets));
        QVERIFY(lines.filter(QStringLiteral("tickets,") + least + QLatin1Char(',')).size() == 1);

        answer = folder.filePath(QStringLiteral("players.csv"));
        click(players, "cmdSavePlayers");
        QFile saved(answer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), players->playersCsv());
        StatisticsWindow::setSaveFileHook(nullptr);
    }

    // Closing the main window while its players play stops them first: they play its rules.
    void closingTheMainWindowStopsThePlayers()
    {
        auto window = makeWindow(true);
        ManyPlayersWindow* players = openManyPlayers(*window);
        startPlayers(players, 50, QStringLiteral("3"));
        QVERIFY(players->running());
        QTest::qWait(100);
        window.reset();
    }

    // --seed takes a whole number within 64 bits; --help and --version are recognised; any
    // other argument is refused with a reason.
    void commandLine()
    {
        const ProgramOptions seeded =
            parseProgramArguments({"tindra", "--seed", "18446744073709551615"});
        QVERIFY(seeded.error.isEmpty());
        QCOMPARE(seeded.seed.value_or(0), 18446744073709551615ull);
        QVERIFY(parseProgramArguments({"vantor", "--help"}).help);
        QVERIFY(parseProgramArguments({"vantor", "--version"}).version);
        QVERIFY(!parseProgramArguments({"vantor"}).seed);
        for (const QStringList& bad : {QStringList{"vantor", "--seed", "-1"},
                                       {"vantor", "--seed", "x"},
                                       {"vantor", "--seed", "18446744073709551616"},
                                       {"vantor", "--seed"},
                                       {"vantor", "--speed", "2"},
                                       {"vantor", "extra"}}) {
            QVERIFY2(!parseProgramArguments(bad).error.isEmpty(), qPrintable(bad.join(' ')));
        }
        QVERIFY(parseProgramArguments({"vantor", "--help"}).helpText.contains("--seed <S>"));
    }
};

QTEST_MAIN(ManyPlayersWindowTest)
#include "many_players_window_test.moc"
