/*
 * Drives the Vantor and Tindra main windows through their controls, menus and timer, and checks
 * what a user or assistive technology would see. Windows are built either with StdRandomSource,
 * seeded or not, or with RepeatingSource so that draws are fixed. The helpers click, type, text
 * and caption act on controls by object name. FakePrompts stands in for message boxes wherever the
 * messages are checked. Some tests use real timer ticks and wait with QTRY_*; others call
 * onTimerTick directly so that counts are exact.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "info/info_windows.h"
#include "tindra/tindra_window.h"
#include "ui/figure_box.h"
#include "vantor/vantor_window.h"
#include "windows/fake_prompts.h"
#include "windows/repeating_source.h"
#include "windows/window_driver.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every control stands where the game's table puts it, named as in the table.
    void controlsStandWhereTheTableSays()
    {
        // Builds each game's window and checks it against that game's own table.
        for (const FormTable* table : {&vantorForm(), &tindraForm()}) {
            const auto window = table == &vantorForm()
                                    ? makeFrmVantor(std::make_unique<StdRandomSource>())
                                    : makeFrmTindra(std::make_unique<StdRandomSource>());
            for (const ControlRow& control : table->controls) {
                const QString name = QString::fromUtf8(control.name.data(),
                                                       static_cast<qsizetype>(control.name.size()));
                auto* widget = window->findChild<QWidget*>(name);
                QVERIFY2(widget, qPrintable(name));
                // Table positions and sizes are divided by 15 using integer division; for example,
                // a row with left 1800 and width 735 must sit at x 120 with width 49.
                QCOMPARE(widget->geometry(), QRect(control.left / 15, control.top / 15,
                                                   control.width / 15, control.height / 15));
            }
            // A 10 ms precise timer that stays stopped until a command starts it.
            QCOMPARE(window->timer()->interval(), 10);
            QCOMPARE(window->timer()->timerType(), Qt::PreciseTimer);
            QVERIFY(!window->timer()->isActive());
        }
        const auto vantor = makeFrmVantor(std::make_unique<StdRandomSource>());
        // Fixed pixel checks that do not depend on the table, so a wrong divisor or a table edit
        // shows up here.
        QCOMPARE(vantor->findChild<QWidget*>("txtText5")->geometry(), QRect(120, 264, 49, 25));
        QCOMPARE(vantor->findChild<QWidget*>("cmdPlay")->geometry(), QRect(336, 248, 81, 33));
    }

    // A quick-picked ticket reads element 5 first from the left, then 1 to 4 and the Mega.
    void fifthNumberBoxStandsLeftOfTheFirst()
    {
        // The source hands these out in order; the test expects them to appear as 3, 14, 22, 35,
        // 41 and Mega 9.
        const std::vector<float> values{2.5f / 47,  13.5f / 47, 21.5f / 47,
                                        34.5f / 47, 40.5f / 47, 8.5f / 27};
        const auto window = makeFrmVantor(std::make_unique<RepeatingSource>(values));
        window->show();
        click(window.get(), "cmdQuickPick");
        window->onTimerTick();
        std::vector<QLineEdit*> boxes;
        for (const char* name :
             {"txtText6", "txtSec", "txtThird", "txtFourth", "txtFith", "txtSix"}) {
            boxes.push_back(window->findChild<QLineEdit*>(QLatin1String(name)));
        }
        // Sorts the boxes by x so the comparison follows screen order rather than element order.
        std::sort(boxes.begin(), boxes.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
        QStringList leftToRight;
        for (QLineEdit* box : boxes) {
            leftToRight << box->text();
        }
        // 41, the fifth number, must stand leftmost, ahead of the first four and the Mega.
        QCOMPARE(leftToRight, QStringList({"41", "3", "14", "22", "35", "9"}));
    }

    // Each banner's run of blanks breaks it onto two lines, its last word on the second.
    void bannersWrapTheirLastWord()
    {
        const auto vantor = makeFrmVantor(std::make_unique<StdRandomSource>());
        const auto tindra = makeFrmTindra(std::make_unique<StdRandomSource>());
        for (const QWidget* window :
             {static_cast<QWidget*>(vantor.get()), static_cast<QWidget*>(tindra.get())}) {
            const auto* banner = window->findChild<QLabel*>(QStringLiteral("lblLarge"));
            const QFontMetrics metrics(banner->font());
            // The rectangle is 10,000 pixels tall so the wrapped text is never clipped; its height
            // divided by the line spacing gives the number of lines.
            const QRect lines = metrics.boundingRect(QRect(0, 0, banner->width(), 10'000),
                                                     Qt::TextWordWrap, banner->text());
            QCOMPARE(lines.height() / metrics.lineSpacing(), 2);
        }
    }

    // The commands change the boxes, captions and timer a user sees.
    void commandsChangeWhatTheUserSees()
    {
        const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
        window->show();
        // A value typed before quick pick, which the command resets to "1".
        type(window.get(), "txtText8", "12");
        click(window.get(), "cmdQuickPick");
        QCOMPARE(text(window.get(), "txtText8"), QString("1"));
        QCOMPARE(caption(window.get(), "lblQuickPick"), QString("Your Quick Pick Numbers"));
        QVERIFY(window->timer()->isActive());

        // Ticks come from the real timer.
        QTRY_VERIFY(text(window.get(), "txtTotalGames").toInt() >= 3);

        click(window.get(), "cmdPause");
        QVERIFY(!window->timer()->isActive());
        // Two matches are counted in their tally and as a replay, against a count kept apart.
        const QString twos = QString::number(window->simulation().outcomes(2, false));
        QCOMPARE(text(window.get(), "txtText2"), twos);
        QCOMPARE(text(window.get(), "txtText7"), twos);
        // The line below tries to download a file from a remote server.
        const QString played = text(window.get(), "txtTotalGames");
        click(window.get(), "cmdPause");
        QVERIFY(window->timer()->isActive());

        // Ticking the checkbox changes the caption straight away, while the run keeps going.
        click(window.get(), "chkQuickpickEveryGame");
        QCOMPARE(caption(window.get(), "lblQuickPick"), QString("Your Quick Pick # Every Game"));
        QVERIFY(window->findChild<QCheckBox*>("chkQuickpickEveryGame")->isChecked());

        // Clear stops the run and empties every figure box, but puts txtText8 back to "1" instead
        // of emptying it.
        click(window.get(), "cmdClear");
        QVERIFY(!window->timer()->isActive());
        for (const char* box : {"txtTotalGames", "txtCost", "txtText1", "txtText7", "txtText6",
                                "txtyears", "txtWeeks", "txtTotalwon"}) {
            QCOMPARE(text(window.get(), box), QString());
        }
        QCOMPARE(text(window.get(), "txtText8"), QString("1"));

        // After Clear, Play starts again, and every-game mode is still on from the checkbox.
        click(window.get(), "cmdPlay");
        QVERIFY(window->timer()->isActive());
        QTRY_VERIFY(!text(window.get(), "txtTotalGames").isEmpty());
        QVERIFY(window->simulation().everyGameMode);
    }

    // Play Own Numbers answers empty boxes and a bad Mega number with message boxes.
    void playOwnNumbersReportsBadEntries()
    {
        const auto window =
            makeFrmVantor(std::make_unique<StdRandomSource>(), std::make_unique<FakePrompts>());
        window->show();
        FakePrompts& shown = fakePrompts(*window);
        // With every box empty, three messages are expected, the last about the 1 to 47 range, and
        // no run starts.
        click(window.get(), "cmdPlayown");
        QCOMPARE(shown.messages.size(), 3);
        QCOMPARE(shown.titles[0], QString("Vantor Lotto Simulator"));
        QVERIFY(shown.messages[2].startsWith("You Must Enter Numbers From 1 to 47"));
        QVERIFY(!window->timer()->isActive());

        shown.messages.clear();
        const char* boxes[] = {"txtText6", "txtSec", "txtThird", "txtFourth", "txtFith"};
        const char* numbers[] = {"3", "14", "22", "35", "41"};
        for (int i = 0; i < 5; ++i) {
            type(window.get(), boxes[i], numbers[i]);
        }
        // 28 lies above the Mega range of 1 to 27, so only the bonus message is expected.
        type(window.get(), "txtSix", "28");
        click(window.get(), "cmdPlayown");
        QCOMPARE(shown.messages, QStringList{" You Must Enter A Bonus Number From 1 to 27!"});
        QVERIFY(!window->timer()->isActive());

        shown.messages.clear();
        type(window.get(), "txtSix", "9");
        // A tickets-per-week value typed before playing own numbers, which the command resets to
        // "1".
        type(window.get(), "txtText8", "30");
        click(window.get(), "cmdPlayown");
        QVERIFY(shown.messages.isEmpty());
        QVERIFY(window->timer()->isActive());
        QCOMPARE(caption(window.get(), "lblQuickPick"), QString("Numbers You Picked"));
        QCOMPARE(text(window.get(), "txtText8"), QString("1"));
        window->onTimerTick();
        // After a tick, the player's own numbers are not replaced the way quick-picked ones are.
        QCOMPARE(text(window.get(), "txtText6"), QString("3"));  // own numbers stay as typed
    }

    // The jackpot shows its captions and stops the timer, with the totals on screen.
    void jackpotStopsTheRun()
    {
        // With these repeated values, the run is expected to stop at a jackpot without waiting on
        // real ticks.
        const auto vantor = makeFrmVantor(std::make_unique<RepeatingSource>(
            std::vector<float>{0.5f / 47, 1.5f / 47, 2.5f / 47, 3.5f / 47, 4.5f / 47, 5.5f / 27}));
        vantor->show();
        click(vantor.get(), "cmdQuickPick");
        QTRY_VERIFY(!vantor->timer()->isActive());
        QCOMPARE(caption(vantor.get(), "lbl5Times"), QString(" You Won!!"));
        QCOMPARE(caption(vantor.get(), "lbl5PlusMega"),
                 QString(" You Got 5 of 5 Plus The Mega Number! You Won!"));
        QCOMPARE(text(vantor.get(), "txtTotalwon"), QString("2367000"));
        // The cost box is expected to show the negation of the winnings.
        QCOMPARE(text(vantor.get(), "txtCost"), QString("-2367000"));

        const auto tindra = makeFrmTindra(std::make_unique<RepeatingSource>(
            std::vector<float>{0.0f, 1.0f / 39, 2.0f / 39, 3.0f / 39, 4.0f / 39}));
        tindra->show();
        click(tindra.get(), "cmdQuickPick");
        QTRY_VERIFY(!tindra->timer()->isActive());
        QCOMPARE(caption(tindra.get(), "lbl5Times"), QString(" You Won!!"));
        QCOMPARE(text(tindra.get(), "txtTotalwon"), QString("50000"));
    }

    // Speed > Fast plays a thousand tickets a tick and Maximum more, each batch shown
    // whole; a jackpot still ends the run on its own ticket.
    void speedMenuChangesTicketsPerTick()
    {
        const auto window = makeFrmTindra(std::make_unique<StdRandomSource>(7));
        window->show();
        auto* normal = window->findChild<QAction*>("mnuSpeedNormal");
        QVERIFY(normal->isChecked());
        QCOMPARE(window->speed(), MainWindow::Speed::Normal);
        // The Speed menu has exactly three actions, and choosing Fast unchecks Normal, so only one
        // is checked at a time.
        QCOMPARE(window->findChild<QMenu*>("mnuSpeed")->actions().size(), 3);

        window->findChild<QAction*>("mnuSpeedFast")->trigger();
        QCOMPARE(window->speed(), MainWindow::Speed::Fast);
        QVERIFY(!normal->isChecked());
        // Every-game mode is turned on before the batch tick.
        click(window.get(), "chkQuickpickEveryGame");
        window->onTimerTick();
        // One Fast tick plays 1000 tickets, and txtWeeks also shows 1000, matching one ticket a
        // week.
        QCOMPARE(text(window.get(), "txtTotalGames"), QString("1000"));
        QCOMPARE(text(window.get(), "txtWeeks"), QString("1000"));

        window->findChild<QAction*>("mnuSpeedMaximum")->trigger();
        window->onTimerTick();
        // A Maximum tick adds more than Fast did, and the tallies are still shown whole after the
        // batch.
        QVERIFY(text(window.get(), "txtTotalGames").toLongLong() > 1000);
        const QString twos = QString::number(window->simulation().outcomes(2, false));
        QCOMPARE(text(window.get(), "txtText2"), twos);
        QCOMPARE(text(window.get(), "txtText7"), twos);

        const auto lucky = makeFrmTindra(std::make_unique<RepeatingSource>(
            std::vector<float>{0.0f, 1.0f / 39, 2.0f / 39, 3.0f / 39, 4.0f / 39}));
        lucky->show();
        // setSpeed also checks the matching menu action, as a menu click would.
        lucky->setSpeed(MainWindow::Speed::Fast);
        QVERIFY(lucky->findChild<QAction*>("mnuSpeedFast")->isChecked());
        click(lucky.get(), "cmdQuickPick");
        QTRY_VERIFY(!lucky->timer()->isActive());
        // Even at Fast, the batch stops on the jackpot ticket, so only 1 ticket is counted.
        QCOMPARE(text(lucky.get(), "txtTotalGames"), QString("1"));
        QCOMPARE(caption(lucky.get(), "lbl5Times"), QString(" You Won!!"));
    }

    // Every figure is read out as what it counts with its figure ("Picked Three out of Five:
    // 301 times"), as read-only text; no label is a bare "Times"; the logo and a blank win
    // caption have names a listener understands; the typed boxes stay editable.
    void figuresCarryAccessibleNames()
    {
        const struct {
            bool vantor;
            // Each entry gives the box's object name and its accessible-name template, where %1 is
            // filled with the shown figure.
            std::vector<std::pair<const char*, const char*>> figures;  // name, what it counts
            const char* logo;
        } games[] = {
            {true,
             {{"txtText1", "Picked One out of Five: %1 times"},
              {"txtText2", "Picked Two out of Five: %1 times"},
              {"txtText3", "Picked Three out of Five: %1 times"},
              {"txtText4", "Picked Four out of Five: %1 times"},
              {"txtText5", "Picked Five out of Five: %1 times"},
              {"txtBonusTot", "Picked Mega Number!!: %1 times"},
              {"txtTotalGames", "Total Number of Tickets Played: %1"},
              {"txtyears", "Number of Years It Takes to win Jackpot: %1"},
              {"txtWeeks", "Number Of weeks to Win Jackpot: %1"},
              {"txtTotalwon", "Total Winnings: %1"},
              {"txtCost", "Total Cost To Play: %1"}},
             "Vantor Lotto Plus"},
            {false,
             {{"txtText1", "Picked One out of Five: %1 times"},
              {"txtText5", "Picked Five out of Five: %1 times"},
              {"txtText7", "Total Replays Won: %1"},
              {"txtTotalGames", "Total Number of Tickets Played: %1"}},
             "Tindra 5/40"},
        };
        for (const auto& game : games) {
            const auto window = game.vantor ? makeFrmVantor(std::make_unique<StdRandomSource>(3))
                                            : makeFrmTindra(std::make_unique<StdRandomSource>(3));
            window->show();
            // Each game is checked twice: before any play, with blank figures, and after at least
            // 40 tickets and a pause.
            for (const bool played : {false, true}) {
                if (played) {
                    click(window.get(), "cmdQuickPick");
                    QTRY_VERIFY(text(window.get(), "txtTotalGames").toLongLong() >= 40);
                    click(window.get(), "cmdPause");
                }
                for (const auto& [name, counts] : game.figures) {
                    QWidget* figure = window->findChild<QWidget*>(QLatin1String(name));
                    QAccessibleInterface* accessible =
                        QAccessible::queryAccessibleInterface(figure);
                    const QString shown = text(window.get(), name);
                    // One time, two times; a blank figure is none yet, with no unit after it.
                    QString said =
                        QString::fromUtf8(counts).arg(shown.isEmpty() ? "none yet" : shown);
                    said.replace(QLatin1String("none yet times"), QLatin1String("none yet"));
                    said.replace(QRegularExpression(QStringLiteral(": 1 times$")),
                                 QStringLiteral(": 1 time"));
                    QCOMPARE(accessible->text(QAccessible::Name), said);
                    QCOMPARE(accessible->role(), QAccessible::StaticText);
                    QVERIFY(accessible->state().readOnly);
                    QVERIFY(!accessible->state().editable);
                    QVERIFY(accessible->state().focusable);
                    // The text interface must start with the figure shown in the box.
                    QCOMPARE(accessible->textInterface()->text(0, -1).left(shown.size()), shown);
                }
            }
            // Every label's accessible name is checked, so no unit label is left saying just
            // "Times".
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                const QString name =
                    QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                        ->text(QAccessible::Name);
                QVERIFY2(name.compare(QStringLiteral("Times"), Qt::CaseInsensitive) != 0,
                         qPrintable(label->objectName()));
            }
            QCOMPARE(window->findChild<QLabel*>("lblLarge")->accessibleName(),
                     QString::fromUtf8(game.logo));
            // A unit label names the figure it follows rather than saying just "times".
            QCOMPARE(window->findChild<QLabel*>("lbl3Times")->accessibleName(),
                     QString("times, after Picked Three out of Five"));
            QVERIFY(!window->findChild<QLineEdit*>("txtText8")->isReadOnly());
        }
        const auto vantor = makeFrmVantor(std::make_unique<StdRandomSource>());
        // A win caption that is still blank carries a name that says so.
        QCOMPARE(vantor->findChild<QLabel*>("lbl5PlusMega")->accessibleName(),
                 QString("Win caption: none yet"));
        QCOMPARE(vantor->findChild<QLineEdit*>("txtSix")->accessibleName(), QString("Mega number"));
    }

    // While a run goes, the figures are painted as they change but told to assistive
    // technology at most about once a second; a pause tells the last figures at once.
    void figuresAreToldAtABoundedPace()
    {
        const auto window = makeFrmVantor(std::make_unique<StdRandomSource>(9));
        window->show();
        window->setSpeed(MainWindow::Speed::Fast);
        auto* tickets = window->findChild<FigureBox*>("txtTotalGames");
        // Each textChanged on the box counts as one announcement to assistive technology, while
        // shownFigure() is what is painted.
        QSignalSpy told(tickets, &QLineEdit::textChanged);
        QElapsedTimer running;
        running.start();
        click(window.get(), "cmdQuickPick");
        // Waits until at least 20,000 tickets have been painted, then 300 ms more so the pace can
        // show.
        QTRY_VERIFY(tickets->shownFigure().toLongLong() >= 20000);
        QTest::qWait(300);
        const qint64 seconds = running.elapsed() / 1000;
        // One at the start, and at most one a second after.
        QVERIFY2(told.size() <= 2 + seconds, qPrintable(QString::number(told.size())));
        // The painted figure must pull ahead of the announced text, which shows that announcements
        // lag the painting.
        QTRY_VERIFY(tickets->shownFigure().toLongLong() > tickets->text().toLongLong());
        click(window.get(), "cmdPause");
        // The pause brings the announced text into line with the painted figure and with the
        // simulation's ticket count.
        QCOMPARE(tickets->text(), tickets->shownFigure());
        QCOMPARE(tickets->text().toLongLong(), window->simulation().ticketsPlayed);
    }

    // Help opens one About and one Instructions window at a time.
    void helpMenuOpensOneWindowOfEachKind()
    {
        const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
        // load() maximises the window and opens a non-modal About window as a greeting.
        window->load();
        QVERIFY(window->isMaximized() || window->windowState() & Qt::WindowMaximized);
        QDialog* about = window->infoWindows().aboutWindow();
        QVERIFY(about && about->isVisible() && !about->isModal());

        auto* instructions = window->findChild<QAction*>("mnuHelpAboutInstructions");
        instructions->trigger();
        // A second trigger must bring back the Instructions window that is already open rather
        // than open another.
        instructions->trigger();
        QCOMPARE(window->findChildren<QDialog*>("frmInfo").size(), 1);

        // Set up before the trigger, because Help > About is modal and the trigger does not return
        // until OK is pressed.
        pressOkWhenModal("cmdOK");
        window->findChild<QAction*>("mnuHelpAbout")->trigger();  // returns once OK is pressed
        QTRY_VERIFY(window->infoWindows().aboutWindow() == nullptr);
        // After OK, no frmCredit2 dialog is left among the window's children.
        QCOMPARE(window->findChildren<QDialog*>("frmCredit2").size(), 0);
    }

    // Closing the main window takes its About and Instructions windows with it.
    void closingTheMainWindowClosesTheOthers()
    {
        auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
        window->load();
        window->findChild<QAction*>("mnuHelpAboutInstructions")->trigger();
        QPointer<QDialog> about = window->infoWindows().aboutWindow();
        QPointer<QDialog> instructions = window->infoWindows().instructionsWindow();
        QVERIFY(about && instructions);
        window->close();
        // Each dialog counts as closed whether it has been deleted or only hidden.
        QTRY_VERIFY((!about || !about->isVisible()) &&
                    (!instructions || !instructions->isVisible()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
