#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/lifetime_law.h"
#include "core/players.h"
#include "core/players_csv.h"
#include "core/players_law.h"
#include "core/players_summary.h"
#include "fake_prompts.h"
#include "tindra/tindra_rules.h"
#include "tindra/tindra_window.h"
#include "ui/command_line.h"
#include "ui/many_players_chart.h"
#include "ui/many_players_window.h"
#include "ui/players_run_model.h"
#include "vantor/vantor_window.h"
#include "window_driver.h"

namespace {

std::unique_ptr<MainWindow> makeWindow(bool vantor)
{
    auto source = std::make_unique<StdRandomSource>(99);
    auto prompts = std::make_unique<FakePrompts>();
    auto window = vantor ? makeFrmVantor(std::move(source), std::move(prompts))
                         : makeFrmTindra(std::move(source), std::move(prompts));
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

QString grouped(double value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(static_cast<qlonglong>(std::llround(value)));
}

// Chooses how long each player plays: until the jackpot, years, or a budget in dollars.
void chooseHorizon(ManyPlayersWindow* players, Horizon horizon)
{
    switch (horizon.kind) {
        case HorizonKind::Years:
            click(players, "optForYears");
            players->findChild<QSpinBox*>(QStringLiteral("spnYears"))
                ->setValue(static_cast<int>(horizon.amount));
            break;
        case HorizonKind::Budget:
            click(players, "optForBudget");
            players->findChild<QSpinBox*>(QStringLiteral("spnBudget"))
                ->setValue(static_cast<int>(horizon.amount));
            break;
        default:
            click(players, "optUntilJackpot");
            break;
    }
}

// Plays a finished lifetime run again in the engine: the players the window should show.
std::vector<PlayerResult> enginePlayers(const GameRules& rules, const PlayersSetup& setup)
{
    PlayersRun run(rules, setup);
    run.wait();
    return run.results();
}

// A cell's text as the table shows it.
QString cell(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

QStringList rowTexts(const QTableView* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        texts << cell(table, row, c);
    }
    return texts;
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
        const QTableView* summary = players->summaryTable();
        std::int64_t fewest = expected.front().tickets;
        std::int64_t sooner = 0;
        for (const PlayerResult& r : expected) {
            fewest = std::min(fewest, r.tickets);
            sooner += r.tickets < 30 ? 1 : 0;
        }
        QCOMPARE(cell(summary, ManyPlayersWindow::kTickets, 0), QString::number(fewest));
        QVERIFY(!cell(summary, ManyPlayersWindow::kExactTickets, 2).isEmpty());
        // Every one of these Tindra players won the jackpot within a few dozen tickets: each
        // came out ahead, and the net (spent less won) says so with a minus.
        std::int64_t mostNet = expected.front().money.net;
        for (const PlayerResult& r : expected) {
            mostNet = std::max(mostNet, r.money.net);
        }
        QVERIFY(mostNet < 0);
        QCOMPARE(cell(summary, ManyPlayersWindow::kNet, 5),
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

    // Escape (from the window or from within a table), Ctrl+W, the Close button and the window
    // manager's close all do the same: the window goes and the run stops, and the window says
    // so when it comes back.
    void everyWayOfClosingStopsTheRun()
    {
        constexpr int kWays = 5;
        const auto close = [](ManyPlayersWindow* players, int how) {
            if (how == 0) {
                QTest::keyClick(players, Qt::Key_Escape);
            } else if (how == 1) {
                players->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(players));
                QTest::keyClick(players, Qt::Key_W, Qt::ControlModifier);
            } else if (how == 2) {
                players->close();
            } else if (how == 3) {
                click(players, "cmdClose");
            } else {
                players->summaryTable()->setFocus();
                QTest::keyClick(players->summaryTable(), Qt::Key_Escape);
            }
        };
        for (int how = 0; how < 2 * kWays; ++how) {
            const auto window = makeWindow(true);
            ManyPlayersWindow* players = openManyPlayers(*window);
            // A lifetime run stops the same way, its exact law maybe still being worked out.
            if (how >= kWays) {
                chooseHorizon(players, {HorizonKind::Budget, 100'000'000});
            }
            startPlayers(players, 50, QStringLiteral("3"));
            QVERIFY(players->running());
            close(players, how % kWays);
            QVERIFY2(!players->isVisible(), qPrintable(QString::number(how)));
            QVERIFY2(!players->running(), qPrintable(QString::number(how)));
            QVERIFY(status(players).startsWith(QStringLiteral("Stopped")));
        }
    }

    // Tab from the first control takes every control once in reading order (top to bottom,
    // left to right within a line) and comes back round: each button once, Close among them,
    // and each table as one stop, never walking its cells.
    void tabWalksEveryControlOnceInReadingOrder()
    {
        for (const bool lifetime : {false, true}) {
            const auto window = makeWindow(false);
            ManyPlayersWindow* players = openManyPlayers(*window);
            if (lifetime) {
                chooseHorizon(players, {HorizonKind::Years, 40});
            }
            players->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(players));
            QWidget* first = players->findChild<QSpinBox*>(QStringLiteral("spnPlayers"));
            first->setFocus();
            QList<QWidget*> walk{first};
            const auto* scrolled = players->findChild<QScrollArea*>(QStringLiteral("scrResults"));
            for (int press = 0; press < 60; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (now == first) {
                    break;
                }
                walk.append(now);
                // A stop among the scrolled results is scrolled into view.
                if (scrolled->widget()->isAncestorOf(now)) {
                    QVERIFY2(scrolled->viewport()->rect().contains(
                                 now->mapTo(scrolled->viewport(), QPoint(0, 0))),
                             qPrintable(now->objectName()));
                }
            }
            QStringList names;
            for (const QWidget* stop : walk) {
                names << stop->objectName();
            }
            QVERIFY2(QApplication::focusWidget() == first,
                     qPrintable(QStringLiteral("Tab never came back round: ") +
                                names.join(QLatin1Char(' '))));
            for (const QWidget* stop : walk) {
                QVERIFY2(walk.count(stop) == 1, qPrintable(stop->objectName()));
            }
            for (QPushButton* button : players->findChildren<QPushButton*>()) {
                if (button->isVisibleTo(players) && button->isEnabled()) {
                    QVERIFY2(walk.count(button) == 1,
                             qPrintable(button->objectName() + QStringLiteral(" in ") +
                                        names.join(QLatin1Char(' '))));
                }
            }
            QVERIFY(names.contains(QStringLiteral("cmdClose")));
            // Shift+Tab walks the same stops the other way.
            QList<QWidget*> back;
            for (qsizetype press = 0; press < walk.size(); ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                back.prepend(QApplication::focusWidget());
            }
            QCOMPARE(back, walk);
            QCOMPARE(walk.count(players->summaryTable()), 1);
            QCOMPARE(walk.count(players->sharesTable()), lifetime ? 1 : 0);
            // Where a stop stands beside another: within the scrolled results, where it stands
            // among them; else where it, or the results as a whole, stand in the window.
            const auto place = [&](const QWidget* w, const QWidget* other) {
                const QWidget* results = scrolled->widget();
                if (results->isAncestorOf(w) && results->isAncestorOf(other)) {
                    return w->mapTo(results, w->rect().center());
                }
                const QWidget* shown = results->isAncestorOf(w) ? scrolled : w;
                return shown->mapTo(players, shown->rect().center());
            };
            for (qsizetype i = 1; i < walk.size(); ++i) {
                const QPoint a = place(walk[i - 1], walk[i]);
                const QPoint b = place(walk[i], walk[i - 1]);
                const bool sameLine = std::abs(a.y() - b.y()) <= 5;
                QVERIFY2(sameLine ? a.x() < b.x() : a.y() < b.y(),
                         qPrintable(names.mid(i - 1, 2).join(QStringLiteral(" before "))));
            }
        }
    }

    // The progress bar counts the players with their digits grouped and, while players still
    // play, says about how long the rest will take.
    void progressCountsGroupedWithTheTimeLeft()
    {
        const auto window = makeWindow(false);
        ManyPlayersWindow* players = openManyPlayers(*window);
        const auto* bar = players->findChild<QProgressBar*>(QStringLiteral("barProgress"));
        chooseHorizon(players, {HorizonKind::Years, 1});
        startPlayers(players, 2500, QStringLiteral("4"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 60000);
        QCOMPARE(bar->text(), QStringLiteral("2,500 of 2,500 players"));

        chooseHorizon(players, {HorizonKind::Years, 100});
        startPlayers(players, 1'000'000, QStringLiteral("4"));
        const QRegularExpression counting(
            QStringLiteral("^[1-9][0-9,]* of 1,000,000 players, about ([0-9]+:)?[0-9]+:[0-9]{2} "
                           "left$"));
        QTRY_VERIFY2_WITH_TIMEOUT(counting.match(bar->text()).hasMatch(), qPrintable(bar->text()),
                                  30000);
        players->stop();
        QVERIFY(!bar->text().contains(QStringLiteral("left")));
    }

    // The window takes its size once, when it opens: neither choosing a mode nor a run's
    // figures, sentences or end move or resize it.
    void theWindowKeepsItsSizeAndPlace()
    {
        const auto window = makeWindow(false);
        ManyPlayersWindow* players = openManyPlayers(*window);
        QVERIFY(QTest::qWaitForWindowExposed(players));
        // At its least, as on a small screen: no room to spare that a change of size could hide in.
        players->resize(players->minimumSize());
        QTRY_COMPARE(players->size(), players->minimumSize());
        const QRect opened = players->geometry();
        const Horizon horizons[] = {{HorizonKind::Years, 2}, {}, {HorizonKind::Budget, 300}};
        for (const Horizon& horizon : horizons) {
            chooseHorizon(players, horizon);
            startPlayers(players, 30, QStringLiteral("8"));
            QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"),
                                     60000);
            QTest::qWait(50);
            QCOMPARE(players->geometry(), opened);
        }
    }

    // At its least size, all a 1024 by 768 screen with a taskbar may leave it, the window keeps
    // the chart's plot area its least height, so that every axis label stands whole, and every
    // column of its tables whole; the exact curve is told from the players' by its dashes.
    void fitsA1024By768Screen()
    {
        // A title bar and a taskbar, as large as common desktops make them.
        constexpr int kTitleAndTaskbar = 32 + 48;
        for (const bool lifetime : {false, true}) {
            const auto window = makeWindow(false);
            ManyPlayersWindow* players = openManyPlayers(*window);
            QVERIFY(players->minimumWidth() <= 1024);
            QVERIFY2(players->minimumHeight() + kTitleAndTaskbar <= 768,
                     qPrintable(QString::number(players->minimumHeight())));
            if (lifetime) {
                chooseHorizon(players, {HorizonKind::Budget, 5000});
            }
            startPlayers(players, 60, QStringLiteral("9"));
            QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"),
                                     60000);
            players->resize(players->minimumSize());
            const auto* chart = players->findChild<QChartView*>(QStringLiteral("chtShare"));
            QTRY_COMPARE(chart->height(), chart->minimumHeight());
            QTRY_VERIFY2(chart->chart()->plotArea().height() >= ManyPlayersChart::kLeastPlotHeight,
                         qPrintable(QString::number(chart->chart()->plotArea().height())));
            for (const QTableView* table : {players->summaryTable(), players->sharesTable()}) {
                if (!table->isVisibleTo(players)) {
                    continue;
                }
                // Each column as wide as its widest figure, and within the view's width.
                for (int c = 0; c < table->model()->columnCount(); ++c) {
                    for (int r = 0; r < table->model()->rowCount(); ++r) {
                        QVERIFY2(table->fontMetrics().horizontalAdvance(cell(table, r, c)) + 4 <=
                                     table->columnWidth(c),
                                 qPrintable(cell(table, r, c)));
                    }
                    QVERIFY(table->columnViewportPosition(c) + table->columnWidth(c) <=
                            table->viewport()->width());
                }
                // The whole table within the results, or the results scroll across to it.
                const auto* scrolled =
                    players->findChild<QScrollArea*>(QStringLiteral("scrResults"));
                const QPoint right = table->viewport()->mapTo(
                    scrolled->viewport(), QPoint(table->viewport()->width() - 1, 0));
                QVERIFY(right.x() < scrolled->viewport()->width() ||
                        scrolled->horizontalScrollBar()->isVisible());
            }
            QCOMPARE(players->exactSeries()->pen().style(), Qt::DashLine);
            QCOMPARE(players->simulatedSeries()->pen().style(), Qt::SolidLine);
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
        QString& answer = fakePrompts(*window).answer;
        answer = folder.filePath(QStringLiteral("summary.csv"));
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
    }

    // The choice of how long players play: the game's own question shows the wait's table and
    // chart; a lifetime shows the net's, with the players ahead and with jackpots; each amount
    // box is usable only with its choice; years need a ticket a week, and say so.
    void switchingModes()
    {
        const auto window = makeWindow(false);
        ManyPlayersWindow* players = openManyPlayers(*window);
        auto* years = players->findChild<QSpinBox*>(QStringLiteral("spnYears"));
        auto* budget = players->findChild<QSpinBox*>(QStringLiteral("spnBudget"));
        const QTableView* summary = players->summaryTable();
        const auto shownAs = [&](bool lifetime) {
            QCOMPARE(players->showsLifetime(), lifetime);
            QCOMPARE(summary->model()->columnCount(), lifetime ? 8 : 6);
            QCOMPARE(summary->model()->rowCount(), lifetime ? int{ManyPlayersWindow::kLifeRowCount}
                                                            : int{ManyPlayersWindow::kRowCount});
            QStringList headings;
            for (int c = 0; c < summary->model()->columnCount(); ++c) {
                headings << summary->model()->headerData(c, Qt::Horizontal).toString();
            }
            const QStringList expected =
                lifetime ? QStringList{"Least", "1%", "10%", "Median", "Mean", "90%", "99%", "Most"}
                         : QStringList{"Least", "10%", "Median", "Mean", "90%", "Most"};
            QCOMPARE(headings, expected);
            QCOMPARE(players->sharesTable()->isVisibleTo(players), lifetime);
            QCOMPARE(
                players->findChild<QLabel*>(QStringLiteral("lblLifetime"))->isVisibleTo(players),
                lifetime);
            QCOMPARE(
                players->findChild<QComboBox*>(QStringLiteral("cboMeasure"))->isVisibleTo(players),
                !lifetime);
        };
        QVERIFY(players->findChild<QRadioButton*>(QStringLiteral("optUntilJackpot"))->isChecked());
        QCOMPARE(players->chosenHorizon(), Horizon{});
        QVERIFY(!years->isEnabled() && !budget->isEnabled());
        shownAs(false);

        chooseHorizon(players, {HorizonKind::Years, 1});
        QVERIFY(years->isEnabled() && !budget->isEnabled());
        QCOMPARE(years->suffix(), QStringLiteral(" year"));
        QCOMPARE(players->chosenHorizon(), (Horizon{HorizonKind::Years, 1}));
        shownAs(true);
        chooseHorizon(players, {HorizonKind::Budget, 250});
        QVERIFY(!years->isEnabled() && budget->isEnabled());
        QCOMPARE(players->chosenHorizon(), (Horizon{HorizonKind::Budget, 250}));
        shownAs(true);

        // Years at no tickets a week play nothing: refused with the reason, nothing started.
        type(window.get(), "txtText8", QStringLiteral("0"));
        chooseHorizon(players, {HorizonKind::Years, 40});
        QCOMPARE(years->suffix(), QStringLiteral(" years"));
        QTRY_VERIFY(caption(players, "lblPerWeek").contains(QStringLiteral("needs at least 1")));
        startPlayers(players, 10, QStringLiteral("1"));
        QVERIFY(!players->running());
        QVERIFY2(status(players).contains(QStringLiteral("at least 1 ticket a week")),
                 qPrintable(status(players)));

        // A run's figures stay in their own mode until the next run, whatever is chosen.
        type(window.get(), "txtText8", QStringLiteral("2"));
        startPlayers(players, 10, QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 60000);
        QCOMPARE(status(players), QStringLiteral("Done: all 10 players have played their 40 "
                                                 "years; 41,600 tickets played"));
        chooseHorizon(players, {});
        shownAs(true);
        startPlayers(players, 3, QStringLiteral("1"));
        shownAs(false);
        players->stop();
    }

    // A lifetime run shows exactly the engine's players, played for the horizon chosen: the
    // sentences say how many ended behind and ahead, what the median player lost and how many
    // won a jackpot, each with the word its number calls for; the table has the run's spread.
    void lifetimeRunSentencesAndTable()
    {
        struct Case {
            Horizon horizon;
            int players;
            const char* opening;
        };
        const Case cases[] = {
            {{HorizonKind::Years, 1},
             300,
             "Of 300 players who played 3 tickets a week for 1 year, "},
            {{HorizonKind::Budget, 100},
             40,
             "Of 40 players who played 3 tickets a week until they had spent $100, "},
            {{HorizonKind::Years, 2}, 1, "1 player played 3 tickets a week for 2 years and "},
        };
        for (const Case& c : cases) {
            const auto window = makeWindow(false);
            type(window.get(), "txtText8", QStringLiteral("3"));
            ManyPlayersWindow* players = openManyPlayers(*window);
            chooseHorizon(players, c.horizon);
            startPlayers(players, c.players, QStringLiteral("21"));
            QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"),
                                     60000);

            PlayersSetup setup;
            setup.ticketsPerWeek = "3";
            setup.seed = 21;
            setup.players = c.players;
            setup.horizon = c.horizon;
            const TindraRules rules;
            const auto expected = enginePlayers(rules, setup);
            QVERIFY(players->results() == expected);
            const PlayersSummary summary = summarize(expected, JackpotLaw::of(rules, setup), 3);

            const QString text = caption(players, "lblLifetime");
            QVERIFY2(text.startsWith(QLatin1String(c.opening)), qPrintable(text));
            std::int64_t behind = 0;
            for (const PlayerResult& r : expected) {
                behind += r.money.net > 0 ? 1 : 0;
            }
            if (c.players == 1) {
                const auto net = static_cast<double>(expected.front().money.net);
                QVERIFY2(
                    text.contains(
                        net > 0 ? QStringLiteral("and lost $%1;").arg(grouped(net))
                                : QStringLiteral("and came out $%1 ahead;").arg(grouped(-net))),
                    qPrintable(text));
                QVERIFY(text.contains(expected.front().jackpots == 0
                                          ? QStringLiteral("they won no jackpot")
                                          : QStringLiteral("they won a jackpot")));
            } else {
                QVERIFY2(
                    behind == 0 || text.contains(QStringLiteral(", %1 ended behind")
                                                     .arg(grouped(static_cast<double>(behind)))),
                    qPrintable(text));
                QVERIFY2(summary.ahead == 0 ||
                             text.contains(QStringLiteral(" %1 ahead").arg(summary.ahead)),
                         qPrintable(text));
                const double median = summary.net.median;
                QVERIFY2(
                    median > 0.5 &&
                        text.contains(
                            QStringLiteral("; the median player lost $%1;").arg(grouped(median))),
                    qPrintable(text));
                QVERIFY2(text.contains(
                             summary.withJackpot == 0
                                 ? QStringLiteral("; none won a jackpot")
                                 : QStringLiteral("; %1 won a jackpot").arg(summary.withJackpot)),
                         qPrintable(text));
            }

            const QTableView* table = players->summaryTable();
            const Spread& net = summary.net;
            QCOMPARE(rowTexts(table, ManyPlayersWindow::kLifeNet),
                     (QStringList{grouped(net.min), grouped(net.p1), grouped(net.p10),
                                  grouped(net.median), grouped(net.mean), grouped(net.p90),
                                  grouped(net.p99), grouped(net.max)}));
            QCOMPARE(cell(table, ManyPlayersWindow::kLifeSpent, 7), grouped(summary.spent.max));
            if (c.horizon.kind == HorizonKind::Years) {
                // Every player played the same tickets: 52 weeks a year at 3 a week.
                QCOMPARE(cell(table, ManyPlayersWindow::kLifeTickets, 0),
                         grouped(156.0 * static_cast<double>(c.horizon.amount)));
                QCOMPARE(cell(table, ManyPlayersWindow::kLifeYears, 7),
                         QStringLiteral("%1.0").arg(c.horizon.amount));
            } else {
                // A budget is spent to the dollar: free replays add tickets, not dollars.
                QCOMPARE(cell(table, ManyPlayersWindow::kLifeSpent, 0),
                         grouped(static_cast<double>(c.horizon.amount)));
            }
            const QTableView* shares = players->sharesTable();
            QCOMPARE(cell(shares, ManyPlayersWindow::kAhead, ManyPlayersWindow::kSharePlayers),
                     grouped(static_cast<double>(summary.ahead)));
            QCOMPARE(
                cell(shares, ManyPlayersWindow::kWithJackpot, ManyPlayersWindow::kSharePlayers),
                grouped(static_cast<double>(summary.withJackpot)));
        }
    }

    // Where the exact law of a lifetime has the distribution of net, the chart draws it over
    // the players' curve, the table gives its percentiles and the sentences its chances; where
    // it has none, the window says why and draws no exact curve.
    void lifetimeExactLaw()
    {
        struct Case {
            bool vantor;
            bool everyGame;  // three a week share a draw: no exact spread, an "about" chance
        };
        for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
            const auto window = makeWindow(c.vantor);
            if (c.everyGame) {
                click(window.get(), "chkQuickpickEveryGame");
            }
            type(window.get(), "txtText8", QStringLiteral("3"));
            ManyPlayersWindow* players = openManyPlayers(*window);
            chooseHorizon(players, {HorizonKind::Years, 2});
            startPlayers(players, 100, QStringLiteral("5"));
            QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"),
                                     60000);
            QTRY_VERIFY_WITH_TIMEOUT(players->lifetimeLawShown().has_value(), 30000);
            const LifetimeLaw& law = *players->lifetimeLawShown();
            QCOMPARE(law.hasDistribution(), !c.everyGame);
            QCOMPARE(law.jackpotChanceExact, !c.everyGame);
            const QString text = caption(players, "lblLifetime");
            const QTableView* table = players->summaryTable();
            QVERIFY(players->simulatedSeries()->count() > 10);
            QCOMPARE(players->simulatedSeries()->at(0).y(), 0.0);
            if (law.hasDistribution()) {
                QVERIFY(players->exactSeries()->isVisible());
                QVERIFY(players->exactSeries()->count() > 10);
                // The exact curve climbs to every player within the chart's span.
                QVERIFY(players->exactSeries()->points().constLast().y() > 99.9);
                QCOMPARE(cell(table, ManyPlayersWindow::kLifeExactNet, 3),
                         grouped(static_cast<double>(law.quantile(0.5))));
                QVERIFY2(text.contains(QStringLiteral("the chance of ending ahead is ")),
                         qPrintable(text));
            } else {
                QVERIFY(!players->exactSeries()->isVisible());
                QVERIFY2(text.contains(QString::fromStdString(law.why)), qPrintable(text));
                QCOMPARE(cell(table, ManyPlayersWindow::kLifeExactNet, 3), QStringLiteral("–"));
            }
            if (law.tickets > 0) {
                QVERIFY2(
                    text.contains(law.jackpotChanceExact ? QStringLiteral("(the exact chance: ")
                                                         : QStringLiteral("(by the odds about ")),
                    qPrintable(text));
                QCOMPARE(cell(table, ManyPlayersWindow::kLifeExactNet, 4), grouped(law.net));
            }
        }
    }

    // Save Players in lifetime mode writes the core's CSV with the horizon in every row, and
    // reads back to exactly the players shown; Save Table and Copy carry the lifetime's rows.
    void lifetimeSaves()
    {
        const auto window = makeWindow(true);
        type(window.get(), "txtText8", QStringLiteral("2"));
        ManyPlayersWindow* players = openManyPlayers(*window);
        chooseHorizon(players, {HorizonKind::Years, 1});
        startPlayers(players, 30, QStringLiteral("8"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 60000);

        QTemporaryDir folder;
        QString& answer = fakePrompts(*window).answer;
        answer = folder.filePath(QStringLiteral("players.csv"));
        click(players, "cmdSavePlayers");
        std::ifstream in(answer.toStdString());
        const PlayersCsv read = readPlayersCsv(in);
        QCOMPARE(read.run.game, std::string("vantor"));
        QCOMPARE(read.run.horizon, (Horizon{HorizonKind::Years, 1}));
        QCOMPARE(read.run.ticketsPerWeek, std::int64_t{2});
        QCOMPARE(read.run.seed, std::uint64_t{8});
        QCOMPARE(read.rows.size(), std::size_t{30});
        // The window writes the numbers as its form shows them; the rest is the players'.
        const auto shown = players->results();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            PlayerResult row = read.rows[i];
            row.numbers = shown[i].numbers;
            QVERIFY(row == shown[i]);
        }

        answer = folder.filePath(QStringLiteral("summary.csv"));
        click(players, "cmdSaveTable");
        QFile table(answer);
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("# each player played 2 tickets a week for 1 year")));
        QVERIFY(lines.contains(QStringLiteral("measure,least,p1,p10,median,mean,p90,p99,most")));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^net_exact_odds,"))).size(), 1);
        QVERIFY(lines.contains(QStringLiteral("players,count,share,exact_chance")));
        const auto ahead = std::count_if(shown.begin(), shown.end(),
                                         [](const PlayerResult& r) { return r.money.net < 0; });
        QCOMPARE(lines.filter(QStringLiteral("ahead,%1,").arg(ahead)).size(), 1);

        QApplication::clipboard()->clear();
        players->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(players));
        QTest::keySequence(players, QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(caption(players, "lblLifetime")));
        QVERIFY(copied.contains(QStringLiteral("\nNet ($)\t")));
        QVERIFY(copied.contains(QStringLiteral("\nEnded ahead\t%1\t").arg(ahead)));
    }

    // Closing the main window while its players play stops them first: they play its rules.
    void closingTheMainWindowStopsThePlayers()
    {
        auto window = makeWindow(true);
        ManyPlayersWindow* players = openManyPlayers(*window);
        startPlayers(players, 50, QStringLiteral("3"));
        QVERIFY(players->running());
        // Held here, the run outlives the windows: only stopping it ends it.
        const std::shared_ptr<const PlayersRun> run = players->runModel()->run();
        QVERIFY(run && !run->done());
        QTest::qWait(100);
        window.reset();
        QVERIFY(run->done());
        QVERIFY(run->cancelled());
        const std::int64_t played = run->ticketsPlayed();
        QTest::qWait(50);
        QCOMPARE(run->ticketsPlayed(), played);
    }

    // A refused Play Own Numbers leaves the main window playing the numbers it holds, which
    // were never chosen and can never win: Many Players names that ticket, refuses it until the
    // jackpot with the reason, and plays exactly it within a horizon.
    void playsTheTicketTheMainWindowPlays()
    {
        const auto window = makeWindow(false);
        playOwnNumbers(*window, {"1", "2", "3", "4", "x"});
        QCOMPARE(fakePrompts(*window).messages.size(), 1);
        click(window.get(), "cmdPlay");
        window->onTimerTick();
        window->timer()->stop();
        QVERIFY(window->simulation().pickCounter >= 2);

        ManyPlayersWindow* players = openManyPlayers(*window);
        const QString way = caption(players, "lblWay");
        QVERIFY2(way.contains(QStringLiteral("the main window's numbers 0 0 0 0 0, which were "
                                             "never chosen, 1 ticket a week")),
                 qPrintable(way));
        // Numbers never drawn win nothing, though they repeat: no word of repeats winning more.
        QTRY_VERIFY(caption(players, "lblYourRun").startsWith(QStringLiteral("Your run: ")));
        QVERIFY(!caption(players, "lblYourRun").contains(QStringLiteral("repeats")));
        startPlayers(players, 4, QStringLiteral("6"));
        QVERIFY(!players->running());
        QVERIFY2(status(players).startsWith(
                     QStringLiteral("This ticket can never win the jackpot: 0 is never drawn")),
                 qPrintable(status(players)));

        chooseHorizon(players, {HorizonKind::Budget, 100});
        startPlayers(players, 4, QStringLiteral("6"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 60000);
        const auto played = players->results();
        QCOMPARE(played.size(), std::size_t{4});
        for (const PlayerResult& r : played) {
            QCOMPARE((std::array<Number, 5>{r.numbers[0], r.numbers[1], r.numbers[2], r.numbers[3],
                                            r.numbers[4]}),
                     (std::array<Number, 5>{}));
            QCOMPARE(r.jackpots, std::int64_t{0});
        }
        QVERIFY(caption(players, "lblWay").contains(QStringLiteral("never chosen")));
    }

    // Save Players writes the tickets a week the game played (an empty box or 0 plays one a
    // week, a negative number counts its weeks below 0), and lottery-sim reads the window's
    // own file back.
    void savedPlayersReadBackAtAnyTicketsAWeek()
    {
        for (const char* perWeek : {"0", "-3", "", "2"}) {
            const auto window = makeWindow(false);
            type(window.get(), "txtText8", QString::fromLatin1(perWeek));
            ManyPlayersWindow* players = openManyPlayers(*window);
            chooseHorizon(players, {HorizonKind::Budget, 50});
            startPlayers(players, 3, QStringLiteral("4"));
            QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"),
                                     60000);
            QTemporaryDir folder;
            const QString answer = folder.filePath(QStringLiteral("players.csv"));
            fakePrompts(*window).answer = answer;
            click(players, "cmdSavePlayers");
            std::ifstream in(answer.toStdString());
            PlayersCsv read;
            try {
                read = readPlayersCsv(in);
            } catch (const std::exception& refused) {
                QFAIL(qPrintable(QStringLiteral("%1 a week: %2").arg(perWeek, refused.what())));
            }
            // Negative, the game counts its weeks below 0, and the file says so.
            const std::int64_t played = std::string_view(perWeek) == "2"    ? 2
                                        : std::string_view(perWeek) == "-3" ? -3
                                                                            : 1;
            QCOMPARE(read.run.ticketsPerWeek, played);
            QCOMPARE(read.rows.size(), std::size_t{3});
        }
    }

    // The window's timers run only while there is something to follow: shut, it wakes the
    // program no more, whether a run was going or not.
    void timersIdleWhileTheWindowIsShut()
    {
        const auto active = [](const ManyPlayersWindow* players) {
            const auto timers = players->findChildren<QTimer*>();
            return std::count_if(timers.begin(), timers.end(),
                                 [](const QTimer* timer) { return timer->isActive(); });
        };
        const auto window = makeWindow(false);
        ManyPlayersWindow* players = openManyPlayers(*window);
        QVERIFY(active(players) > 0);
        players->close();
        QCOMPARE(active(players), 0);
        openManyPlayers(*window);
        chooseHorizon(players, {HorizonKind::Budget, 100'000'000});
        startPlayers(players, 50, QStringLiteral("3"));
        QVERIFY(players->running());
        QVERIFY(active(players) > 0);
        players->close();
        QCOMPARE(active(players), 0);
        openManyPlayers(*window);
        QVERIFY(active(players) > 0);
        players->hide();
        QCOMPARE(active(players), 0);
    }

    // Players a worker was still handing over when the run ended are taken all the same:
    // taking them as they finish may miss some, never the end of the run.
    void theLastPlayersAreNeverLost()
    {
        const auto window = makeWindow(false);
        ManyPlayersWindow* players = openManyPlayers(*window);
        // The worst a worker busy handing a player over can do: every look comes back empty.
        players->runModel()->setTakeFinished(
            [](PlayersRun&) { return std::vector<PlayerResult>{}; });
        chooseHorizon(players, {HorizonKind::Budget, 200});
        startPlayers(players, 6, QStringLiteral("9"));
        QTRY_VERIFY_WITH_TIMEOUT(!players->running() && status(players).startsWith("Done"), 60000);
        PlayersSetup setup;
        setup.seed = 9;
        setup.players = 6;
        setup.horizon = {HorizonKind::Budget, 200};
        QVERIFY(players->results() == enginePlayers(TindraRules(), setup));
        QCOMPARE(players->findChild<QProgressBar*>(QStringLiteral("barProgress"))->value(), 6);
        QVERIFY(status(players).startsWith(
            QStringLiteral("Done: all 6 players have spent their $200; ")));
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
