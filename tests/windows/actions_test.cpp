/*
 * Drives real Tindra and Vantor windows through Qt Test as a user would: shortcut keys, clicks on
 * buttons and the check box, Tab, Enter and Space, mouse focus, accessibility queries and screen
 * grabs. Most tests build their window with activeWindow, which shows and activates it so that key
 * events and focus reach it. They find controls by object name with control and send keys to
 * wherever the focus sits with press. Results are read from the QAction objects that menus,
 * buttons and keys share, the window's timer and simulation, the FakePrompts messages and the
 * visible texts. Each test owns its window through a unique_ptr, so nothing carries over from one
 * test to the next.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

#include "info/info_windows.h"
#include "tindra/tindra_window.h"
#include "ui/figure_box.h"
#include "ui/statistics.h"
#include "ui/statistics_window.h"
#include "vantor/vantor_window.h"
#include "windows/fake_prompts.h"
#include "windows/window_driver.h"

namespace {

// Builds the chosen game with a StdRandomSource made from a fixed argument and FakePrompts, shows
// it and makes it the active window, so that focus changes and key clicks are delivered.
std::unique_ptr<MainWindow> activeWindow(bool vantor)
{
    auto window =
        vantor
            ? makeFrmVantor(std::make_unique<StdRandomSource>(3), std::make_unique<FakePrompts>())
            : makeFrmTindra(std::make_unique<StdRandomSource>(3), std::make_unique<FakePrompts>());
    window->show();
    QApplication::setActiveWindow(window.get());
    // A window that never activates only logs a warning; later focus or key checks then report the
    // failure.
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the window never became active");
    }
    return window;
}

QWidget* control(const QWidget* window, const char* name)
{
    // findChild searches all descendants by object name and returns null when none matches.
    return window->findChild<QWidget*>(QLatin1String(name));
}

// Presses a key where the keyboard focus is, as a user does.
void press(QWidget* window, QKeyCombination key)
{
    // Sending to the focused widget lets Qt resolve shortcuts from where the focus is, as with a
    // real key press; with no focused widget the key goes to the window.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

}  // namespace

class ActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Every command sits in its menu with the shortcut the README lists, in both programs,
    // and no two actions share a key (an ambiguous key does nothing at all).
    void menusShowEveryCommandWithItsShortcut()
    {
        // An empty key means the action has no shortcut; it is compared against an empty portable
        // string.
        const struct {
            const char* action;
            const char* menu;
            const char* key;
        } rows[] = {
            {"actPlayToWin", "mnuGame", "F5"},
            {"actQuickPick", "mnuGame", "Ctrl+1"},
            {"actQuickPickEveryGame", "mnuGame", "Ctrl+2"},
            {"actPlayOwnNumbers", "mnuGame", "Ctrl+3"},
            {"actPause", "mnuGame", "F6"},
            {"actClear", "mnuGame", "Ctrl+L"},
            {"actQuit", "mnuGame", "Ctrl+Q"},
            {"actZoomIn", "mnuView", "Ctrl+="},
            {"actZoomOut", "mnuView", "Ctrl+-"},
            {"actActualSize", "mnuView", "Ctrl+0"},
            {"actFitToWindow", "mnuView", "Ctrl+9"},
            {"mnuHelpAboutInstructions", "mnuHelp", "F1"},
            {"mnuHelpStatistics", "mnuHelp", ""},
            {"mnuHelpAbout", "mnuHelp", ""},
            {"mnuSpeedNormal", "mnuSpeed", ""},
        };
        for (const bool vantor : {true, false}) {
            // These windows are never shown; menus, actions and shortcuts are checked from the
            // object tree alone.
            const auto window = vantor ? makeFrmVantor(std::make_unique<StdRandomSource>(),
                                                       std::make_unique<FakePrompts>())
                                       : makeFrmTindra(std::make_unique<StdRandomSource>(),
                                                       std::make_unique<FakePrompts>());
            for (const auto& row : rows) {
                auto* action = window->findChild<QAction*>(QLatin1String(row.action));
                QVERIFY2(action, row.action);
                auto* menu = window->findChild<QMenu*>(QLatin1String(row.menu));
                QVERIFY2(menu && menu->actions().contains(action), row.action);
                // PortableText gives fixed names such as "Ctrl+L" whatever the platform.
                QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), QString(row.key));
            }
            // Collects every shortcut of every action in the window, primary and alternate, so a
            // key given to two actions fails the insert on its second use.
            std::set<QString> keys;
            for (const QAction* action : window->findChildren<QAction*>()) {
                for (const QKeySequence& key : action->shortcuts()) {
                    QVERIFY2(keys.insert(key.toString()).second, qPrintable(key.toString()));
                }
            }
        }
    }

    // The keys run the commands while the focus is in the tickets-a-week box.
    void shortcutsRunTheCommands()
    {
        // A Tindra window is used here; the focus is put in a line edit, so each shortcut must
        // work while that box has the keys.
        const auto window = activeWindow(false);
        control(window.get(), "txtText8")->setFocus();
        const QTimer* timer = window->timer();

        press(window.get(), Qt::Key_F5);
        QVERIFY(timer->isActive());
        press(window.get(), Qt::Key_F6);
        QVERIFY(!timer->isActive());
        // The Pause key toggles the game just as F6 does, so it resumes the timer.
        press(window.get(), Qt::Key_Pause);
        QVERIFY(timer->isActive());
        // QTRY_VERIFY keeps waiting until a timer tick has written the games played.
        QTRY_VERIFY(!text(window.get(), "txtTotalGames").isEmpty());
        // Clear both stops the timer and blanks the totals.
        press(window.get(), Qt::CTRL | Qt::Key_L);
        QVERIFY(!timer->isActive());
        QCOMPARE(text(window.get(), "txtTotalGames"), QString());

        // Ctrl+2 checks the every-game box and changes the quick-pick caption.
        press(window.get(), Qt::CTRL | Qt::Key_2);
        QVERIFY(
            qobject_cast<QCheckBox*>(control(window.get(), "chkQuickpickEveryGame"))->isChecked());
        QCOMPARE(caption(window.get(), "lblQuickPick"), QString("Your Quick Pick # Every Game"));
        press(window.get(), Qt::CTRL | Qt::Key_1);
        QVERIFY(timer->isActive());
        // Quick pick brings the caption back, yet the check box stays checked.
        QCOMPARE(caption(window.get(), "lblQuickPick"), QString("Your Quick Pick Numbers"));
        // The check box keeps its state whatever the mode.
        QVERIFY(
            qobject_cast<QCheckBox*>(control(window.get(), "chkQuickpickEveryGame"))->isChecked());
        // Clearing here empties the number boxes the quick pick filled, so Play Own Numbers then
        // finds them empty.
        press(window.get(), Qt::CTRL | Qt::Key_L);

        press(window.get(), Qt::CTRL | Qt::Key_3);
        // Play Own Numbers with empty boxes shows a message through FakePrompts and does not start
        // the timer.
        QVERIFY(!fakePrompts(*window).messages.isEmpty());  // the number boxes are empty
        QVERIFY(!timer->isActive());
    }

    // A button or the check box runs its command through the same action as the menu.
    void buttonsTriggerTheMenuActions()
    {
        const auto window = activeWindow(true);
        const struct {
            const char* button;
            const char* action;
        } rows[] = {{"cmdQuickPick", "actQuickPick"},
                    {"cmdPause", "actPause"},
                    {"cmdPlay", "actPlayToWin"},
                    {"cmdClear", "actClear"},
                    {"cmdPlayown", "actPlayOwnNumbers"},
                    {"chkQuickpickEveryGame", "actQuickPickEveryGame"}};
        // A fresh spy per row counts only that click's trigger.
        for (const auto& row : rows) {
            QSignalSpy triggered(window->findChild<QAction*>(QLatin1String(row.action)),
                                 &QAction::triggered);
            click(window.get(), row.button);
            QCOMPARE(triggered.size(), 1);
        }
        // The loop clicked the check box once, so it starts here checked, and its action agrees.
        auto* box = qobject_cast<QCheckBox*>(control(window.get(), "chkQuickpickEveryGame"));
        auto* everyGame = window->findChild<QAction*>("actQuickPickEveryGame");
        QVERIFY(box->isChecked() && everyGame->isChecked());
        // Triggering the action unchecks the box, so the link between them works in both
        // directions.
        everyGame->trigger();
        QVERIFY(!box->isChecked() && !everyGame->isChecked());
        click(window.get(), "chkQuickpickEveryGame");
        QVERIFY(box->isChecked() && everyGame->isChecked());
        // The state reaches the simulation, not just the widgets.
        QVERIFY(window->simulation().everyGameMode);
    }

    // Enter and Space press the focused button or check box.
    void enterAndSpacePressTheFocusedControl()
    {
        const auto window = activeWindow(true);
        const struct {
            const char* control;
            Qt::Key key;
        } rows[] = {{"cmdQuickPick", Qt::Key_Return},
                    {"cmdPause", Qt::Key_Enter},
                    {"cmdPause", Qt::Key_Space},
                    {"cmdClear", Qt::Key_Return}};
        // Expected timer state after each row in turn: Return on quick pick starts the timer,
        // Enter on pause stops it, Space on pause starts it again and Return on clear stops it.
        const bool runningAfter[] = {true, false, true, false};
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            QWidget* target = control(window.get(), rows[i].control);
            target->setFocus();
            QTest::keyClick(target, rows[i].key);
            QCOMPARE(window->timer()->isActive(), runningAfter[i]);
        }
        auto* box = qobject_cast<QCheckBox*>(control(window.get(), "chkQuickpickEveryGame"));
        box->setFocus();
        // The box starts unchecked, so Return checks it and Space then unchecks it.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->isChecked());
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
    }

    // Tab walks what a user changes in reading order, then the figures down the left column
    // and down the right, as a table is read, and comes round again; a figure takes the focus
    // from the mouse too, for copying.
    void tabWalksInputsButtonsAndFiguresInReadingOrder()
    {
        // The button group sits between the number boxes and the figures in both games.
        const QStringList buttons{"cmdQuickPick", "chkQuickpickEveryGame",
                                  "cmdPlay",      "cmdPause",
                                  "cmdClear",     "cmdPlayown"};
        const struct {
            bool vantor;
            QStringList order;
        } games[] = {
            {true, QStringList{"txtText8", "txtFith", "txtText6", "txtSec", "txtThird", "txtFourth",
                               "txtSix"} +
                       buttons +
                       QStringList{"txtText1", "txtText2", "txtText3", "txtText4", "txtText5",
                                   "txtBonusTot", "txtTotalGames", "txtyears", "txtWeeks",
                                   "txtTotalwon", "txtCost"}},
            {false,
             QStringList{"txtText8", "txtText6", "txtSec", "txtThird", "txtFourth", "txtFith"} +
                 buttons +
                 QStringList{"txtText1", "txtText2", "txtText3", "txtText4", "txtText5", "txtText7",
                             "txtTotalGames", "txtyears", "txtWeeks", "txtTotalwon", "txtCost"}},
        };
        for (const auto& game : games) {
            const auto window = activeWindow(game.vantor);
            control(window.get(), "txtText8")->setFocus();
            QStringList walked{QApplication::focusWidget()->objectName()};
            // Pressing Tab once per listed control walks the whole ring, so the last step must
            // come back round to txtText8.
            for (qsizetype i = 1; i <= game.order.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(walked, game.order + QStringList{"txtText8"});

            auto* figure = window->findChild<FigureBox*>("txtTotalGames");
            // The focus is moved elsewhere first, so the figure has to take it from the mouse
            // click.
            control(window.get(), "cmdPlay")->setFocus();
            QTest::mouseClick(figure, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), figure);
        }
    }

    // A figure's name says its count as a person would: one time, two times, and none yet
    // while the box is blank, with no unit after it.
    void figuresSayTheirCountsInPlainWords()
    {
        const auto window = activeWindow(true);
        auto* count = window->findChild<FigureBox*>("txtText3");
        auto* total = window->findChild<FigureBox*>("txtTotalGames");
        // A blank box says "none yet"; a count of 1 says "time" and any other count says "times".
        // The shown text is repeated as it stands, commas included. The total of tickets played
        // takes no unit.
        const struct {
            FigureBox* figure;
            const char* shown;
            const char* said;
        } cases[] = {
            {count, "", "Picked Three out of Five: none yet"},
            {count, "1", "Picked Three out of Five: 1 time"},
            {count, "2", "Picked Three out of Five: 2 times"},
            {count, "11", "Picked Three out of Five: 11 times"},
            {count, "1,001", "Picked Three out of Five: 1,001 times"},
            {total, "", "Total Number of Tickets Played: none yet"},
            {total, "1", "Total Number of Tickets Played: 1"},
        };
        for (const auto& c : cases) {
            c.figure->setText(QString::fromUtf8(c.shown));
            QCOMPARE(QAccessible::queryAccessibleInterface(c.figure)->text(QAccessible::Name),
                     QString::fromUtf8(c.said));
        }
    }

    // The check box and the menu item follow each other however the box changes: the mouse,
    // the keyboard, a program or assistive technology's Toggle; each change runs the command
    // once, so every-game play is on and the status bar says so.
    void checkBoxFollowsItsStateWithoutAClick()
    {
        // Toggles through the accessibility action interface, the way assistive technology would.
        // The check fails when the box offers no action interface.
        const auto toggleAccessibly = [](QWidget* box) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        };
        const auto setDirectly = [](QWidget* box) {
            auto* check = static_cast<QCheckBox*>(box);
            check->setChecked(!check->isChecked());
        };
        const auto pressSpace = [](QWidget* box) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        };
        // std::function lets one array hold the three differently typed lambdas.
        const std::function<void(QWidget*)> ways[] = {toggleAccessibly, setDirectly, pressSpace};
        for (const auto& change : ways) {
            // A new window for each way, so each change starts from an unchecked box and a fresh
            // spy.
            const auto window = activeWindow(true);
            auto* box = static_cast<QCheckBox*>(control(window.get(), "chkQuickpickEveryGame"));
            QAction* item = window->findChild<QAction*>("actQuickPickEveryGame");
            QSignalSpy runs(item, &QAction::triggered);
            change(box);
            QVERIFY(box->isChecked());
            QVERIFY(item->isChecked());
            // A count of exactly one means the command is not run a second time, for example once
            // by the box and once by the action.
            QCOMPARE(runs.size(), 1);
            QVERIFY(window->simulation().everyGameMode);
            // The status bar label stsWay names the new mode.
            QVERIFY(window->findChild<QLabel*>("stsWay")->text().startsWith(
                QStringLiteral("a new quick pick every ticket")));
            // The menu item back again: the box follows, and the command runs once more.
            item->trigger();
            QVERIFY(!box->isChecked());
            QCOMPARE(runs.size(), 2);
        }
    }

    // Each kind of control draws a plain mark while it has the keyboard focus.
    void focusedControlsShowAMark()
    {
        const auto window = activeWindow(true);
        for (const char* name :
             {"txtText8", "txtFith", "cmdPlay", "chkQuickpickEveryGame", "txtTotalGames"}) {
            QWidget* widget = control(window.get(), name);
            // Focus first goes to another button (cmdPlay when the widget is cmdClear), so the
            // grab below shows the widget without focus.
            control(window.get(), name == QLatin1String("cmdClear") ? "cmdPlay" : "cmdClear")
                ->setFocus();
            const QImage without = widget->grab().toImage();
            widget->setFocus();
            QCOMPARE(QApplication::focusWidget(), widget);
            const QImage with = widget->grab().toImage();
            // Equal sizes are needed so the pixel-by-pixel comparison lines up.
            QCOMPARE(with.size(), without.size());
            int changed = 0;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
                }
            }
            // At least a line round the control.
            QVERIFY2(changed >= with.width() + with.height(), name);
        }
        // The mark takes nothing of the check box's own colour.
        QWidget* box = control(window.get(), "chkQuickpickEveryGame");
        // The pixel 6 in from the bottom-right corner must be 0x00C000 whether or not the box has
        // focus.
        for (const bool focused : {false, true}) {
            (focused ? box : control(window.get(), "cmdPlay"))->setFocus();
            const QImage image = box->grab().toImage();
            QCOMPARE(QColor(image.pixel(image.width() - 6, image.height() - 6)),
                     QColor(0x00, 0xC0, 0x00));
        }
    }

    // Every box a user types into or reads says what it is for, in its own game's terms:
    // Total Cost To Play means something different in each.
    void everyBoxSaysWhatItCounts()
    {
        // Index 0 holds the Vantor tooltip and index 1 the Tindra one.
        QString costTips[2];
        for (const bool vantor : {true, false}) {
            const auto window = vantor ? makeFrmVantor(std::make_unique<StdRandomSource>(),
                                                       std::make_unique<FakePrompts>())
                                       : makeFrmTindra(std::make_unique<StdRandomSource>(),
                                                       std::make_unique<FakePrompts>());
            for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
                // Every line edit needs a tooltip longer than 20 characters, which rules out a
                // one-word label.
                QVERIFY2(box->toolTip().size() > 20, qPrintable(box->objectName()));
            }
            const auto* form = window->findChild<QWidget*>("form");
            // Only buttons inside the widget named form are checked.
            for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            }
            costTips[vantor ? 0 : 1] = window->findChild<QLineEdit*>("txtCost")->toolTip();
        }
        // Each game's cost tip names its own rule: the Mega number for Vantor, replays for Tindra.
        QVERIFY(costTips[0].contains("Mega") && !costTips[0].contains("replay"));
        QVERIFY(costTips[1].contains("replays") && !costTips[1].contains("Mega"));
    }

    // Ctrl+Q quits; F1 opens the Instructions; Escape and Ctrl+W close secondary windows.
    void keysOpenAndCloseTheWindows()
    {
        const auto window = activeWindow(true);
        QTest::keyClick(window.get(), Qt::Key_F1);
        // QPointer becomes null when the dialog is deleted, so the checks below pass whether
        // closing deletes or hides it.
        QPointer<QDialog> instructions = window->infoWindows().instructionsWindow();
        QVERIFY(instructions && instructions->isVisible());
        QApplication::setActiveWindow(instructions);
        QVERIFY(QTest::qWaitForWindowActive(instructions));
        QTest::keyClick(instructions, Qt::Key_W, Qt::ControlModifier);
        // QTRY_VERIFY waits, because closing may finish after the key event returns.
        QTRY_VERIFY(!instructions || !instructions->isVisible());

        QTest::keyClick(window.get(), Qt::Key_F1);
        instructions = window->infoWindows().instructionsWindow();
        QTest::keyClick(instructions, Qt::Key_Escape);
        QTRY_VERIFY(!instructions || !instructions->isVisible());

        // Both closing keys are tried on the statistics window, which is reopened each time from
        // the menu action.
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
            window->findChild<QAction*>("mnuHelpStatistics")->trigger();
            // window() climbs from the Statistics widget up to its top-level window.
            QWidget* statistics = window->findChild<Statistics*>()->window();
            QVERIFY(statistics && statistics->isVisible());
            QApplication::setActiveWindow(statistics);
            QVERIFY(QTest::qWaitForWindowActive(statistics));
            QTest::keyClick(statistics, key.key(), key.keyboardModifiers());
            // Unlike the dialogs, the statistics window must be hidden as soon as the key returns.
            QVERIFY(!statistics->isVisible());
        }

        window->infoWindows().showAboutModeless();
        QPointer<QDialog> about = window->infoWindows().aboutWindow();
        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!about || !about->isVisible());

        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Ctrl+Q is sent after the main window is active again; quitting is checked as the window
        // no longer being visible.
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ActionsTest)
#include "actions_test.moc"
