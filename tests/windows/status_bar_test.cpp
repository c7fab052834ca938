#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include <memory>
#include <vector>

#include "core/players.h"
#include "info/info_windows.h"
#include "tindra/tindra_window.h"
#include "ui/spoken_notice.h"
#include "ui/statistics_window.h"
#include "vantor/vantor_window.h"
#include "windows/fake_prompts.h"
#include "windows/repeating_source.h"
#include "windows/window_driver.h"

namespace {

QString part(const QWidget* window, const char* name)
{
    const auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label->isVisibleTo(label->parentWidget()) ? label->text() : QString();
}

void typeNumbers(const QWidget* window, const QStringList& boxes, const QStringList& numbers)
{
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        type(window, qPrintable(boxes[i]), numbers[i]);
    }
}

}  // namespace

class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    // The status bar says whether the game runs, at what speed and in which way of play.
    void statusFollowsTheRun()
    {
        const auto window =
            makeFrmTindra(std::make_unique<StdRandomSource>(5), std::make_unique<FakePrompts>());
        window->show();
        const auto status = [&window] {
            return QStringList{part(window.get(), "stsState"), part(window.get(), "stsSpeed"),
                               part(window.get(), "stsWay")};
        };
        QCOMPARE(status(), QStringList({"Stopped", "Speed: Normal", "one quick pick"}));
        click(window.get(), "cmdQuickPick");
        QCOMPARE(status(), QStringList({"Running", "Speed: Normal", "one quick pick"}));
        click(window.get(), "cmdPause");
        QCOMPARE(part(window.get(), "stsState"), QString("Paused"));
        click(window.get(), "cmdPause");
        QCOMPARE(part(window.get(), "stsState"), QString("Running"));
        window->findChild<QAction*>("mnuSpeedMaximum")->trigger();
        QCOMPARE(part(window.get(), "stsSpeed"), QString("Speed: Maximum"));
        click(window.get(), "chkQuickpickEveryGame");
        QCOMPARE(part(window.get(), "stsWay"), QString("a new quick pick every ticket, 1 a week"));
        type(window.get(), "txtText8", "3");
        QCOMPARE(part(window.get(), "stsWay"), QString("a new quick pick every ticket, 3 a week"));
        click(window.get(), "cmdClear");
        QCOMPARE(part(window.get(), "stsState"), QString("Stopped"));
        // Unchecking the box does not end the every-game mode: the status says what is played.
        click(window.get(), "chkQuickpickEveryGame");
        QCOMPARE(part(window.get(), "stsWay"), QString("a new quick pick every ticket, 3 a week"));

        const auto lucky = makeFrmTindra(std::make_unique<RepeatingSource>(tindraJackpotValues()),
                                         std::make_unique<FakePrompts>());
        lucky->show();
        click(lucky.get(), "cmdQuickPick");
        QTRY_COMPARE(part(lucky.get(), "stsState"), QString("Jackpot after 1 ticket"));
        // Pause still resumes after a jackpot.
        click(lucky.get(), "cmdPause");
        click(lucky.get(), "cmdPause");
        QCOMPARE(part(lucky.get(), "stsState"), QString("Running"));
    }

    // Own numbers that can never win, or that repeat, get a plain note; a quick pick
    // clears it.
    void ownNumbersGetANote()
    {
        const QStringList vantorBoxes{"txtFith", "txtText6", "txtSec", "txtThird", "txtFourth"};
        const QStringList tindraBoxes{"txtText6", "txtSec", "txtThird", "txtFourth", "txtFith"};
        const struct {
            bool vantor;
            QStringList numbers;
            QString note;
        } rows[] = {
            {true, {"3", "14", "22", "35", "41"}, {}},
            {true,
             {"3", "14", "22", "35", "48"},
             "48 is not a Vantor number: this ticket can never win the jackpot"},
            {true, {"3", "3", "22", "35", "41"}, QString::fromUtf8(kRepeatedNumberNote)},
            {false,
             {"0", "12", "41", "12", "40"},
             "0 and 41 are not Tindra numbers: this ticket can never win the jackpot; a number "
             "repeats on this ticket: each copy drawn counts as a match, so it wins far more "
             "often than any ticket a real lottery sells"},
            {false, {"1", "2", "3", "4", "40"}, {}},
        };
        for (const auto& row : rows) {
            const auto window = row.vantor ? makeFrmVantor(std::make_unique<StdRandomSource>(5),
                                                           std::make_unique<FakePrompts>())
                                           : makeFrmTindra(std::make_unique<StdRandomSource>(5),
                                                           std::make_unique<FakePrompts>());
            window->show();
            typeNumbers(window.get(), row.vantor ? vantorBoxes : tindraBoxes, row.numbers);
            if (row.vantor) {
                type(window.get(), "txtSix", "9");
            }
            click(window.get(), "cmdPlayown");
            QCOMPARE(part(window.get(), "stsWay"), QString("your numbers"));
            QCOMPARE(part(window.get(), "stsNote"), row.note);
            click(window.get(), "cmdQuickPick");
            QCOMPARE(part(window.get(), "stsWay"), QString("one quick pick"));
            QCOMPARE(part(window.get(), "stsNote"), QString());
        }
    }

    // A refused Play Own Numbers takes none of the numbers typed, yet ends the quick picks: the
    // run plays on what it held, and every window names that ticket. On a fresh window that is
    // 0 0 0 0 0, a ticket that can never win, not the fresh quick pick the next tick does not make.
    void refusedNumbersNameTheTicketHeld()
    {
        const QStringList vantorBoxes{"txtFith", "txtText6", "txtSec", "txtThird", "txtFourth"};
        const struct {
            const char* name;
            bool vantor;
            bool quickPickFirst;
            QString way;
            QString note;
            QString instructions;  // what the Instructions say of the ticket now, up to the pick
            QString csvWay;
        } rows[] = {
            {"fresh Vantor window, Mega 28", true, false, "no numbers chosen",
             "0 0 0 0 0 Mega 0 is played, the numbers held since the start or Clear: this ticket "
             "can never win the jackpot",
             "Your ticket now: 0 0 0 0 0 Mega 0 (no numbers chosen: the numbers held since the "
             "start or Clear, a ticket that can never win the jackpot).",
             "# way of play: no numbers chosen, a ticket that can never win"},
            {"Vantor after a quick pick",
             true,
             true,
             "one quick pick",
             {},
             "Your ticket now: ",
             "# way of play: one quick pick"},
        };
        for (const auto& row : rows) {
            const auto window = makeFrmVantor(std::make_unique<StdRandomSource>(5),
                                              std::make_unique<FakePrompts>());
            window->show();
            if (row.quickPickFirst) {
                click(window.get(), "cmdQuickPick");
                window->onTimerTick();
                click(window.get(), "cmdPause");
            }
            const Simulation before = window->simulation();
            typeNumbers(window.get(), vantorBoxes, {"3", "14", "22", "35", "99"});
            type(window.get(), "txtSix", "28");  // refused: no Mega number past 27
            click(window.get(), "cmdPlayown");
            QCOMPARE(part(window.get(), "stsWay"), row.way);
            QCOMPARE(part(window.get(), "stsNote"), row.note);
            QCOMPARE(part(window.get(), "stsState"),
                     QString(row.quickPickFirst ? "Paused" : "Stopped"));

            click(window.get(), "cmdPlay");
            for (int i = 0; i < 3; ++i) {
                window->onTimerTick();
            }
            QCOMPARE(window->simulation().playerNumbers, before.playerNumbers);
            QCOMPARE(part(window.get(), "stsWay"), row.way);

            window->infoWindows().showInstructions();
            const QString page = window->infoWindows()
                                     .instructionsWindow()
                                     ->findChild<QTextBrowser*>(QStringLiteral("Image1"))
                                     ->toPlainText();
            QVERIFY2(page.contains(row.instructions), row.name);
            QCOMPARE(page.contains(QStringLiteral("no numbers chosen")), !row.quickPickFirst);
            window->findChild<QAction*>(QStringLiteral("mnuHelpStatistics"))->trigger();
            auto* statistics = window->findChild<StatisticsWindow*>();
            QVERIFY(statistics);
            QVERIFY2(statistics->tableCsv().contains(row.csvWay.toUtf8()), row.name);
        }
    }

    // The tickets a week are said as the game plays them, never as a bare "0 a week": zero is
    // read as one, a negative number counts weeks backwards, and a number too large for the
    // game or no number at all is read as one, saying why.
    void ticketsAWeekToldTruthfully()
    {
        const struct {
            const char* typed;
            const char* said;
        } rows[] = {
            {"3", "a new quick pick every ticket, 3 a week"},
            {"", "a new quick pick every ticket, 1 a week"},
            {"0", "a new quick pick every ticket, 1 a week (0 is read as 1)"},
            {"-3",
             "a new quick pick every ticket, -3 a week: weeks count backwards, as the "
             "game's rule has it"},
            {"2.6", "a new quick pick every ticket, 3 a week (2.6 is read as 3)"},
            {"2147483648",
             "a new quick pick every ticket, 1 a week (2147483648 is more than the "
             "game can count, 2,147,483,647 at most)"},
            {"99999999999999999999",
             "a new quick pick every ticket, 1 a week "
             "(99999999999999999999 is more than the game can count, "
             "2,147,483,647 at most)"},
            {"-99999999999",
             "a new quick pick every ticket, 1 a week (-99999999999 is below the "
             "least the game can count, -2,147,483,648)"},
            {"lots", "a new quick pick every ticket, 1 a week (\"lots\" is not a number)"},
        };
        const auto window =
            makeFrmTindra(std::make_unique<StdRandomSource>(5), std::make_unique<FakePrompts>());
        window->show();
        click(window.get(), "chkQuickpickEveryGame");
        for (const auto& row : rows) {
            type(window.get(), "txtText8", QString::fromLatin1(row.typed));
            QCOMPARE(part(window.get(), "stsWay"), QString::fromLatin1(row.said));
        }
        // One quick pick: the weeks still come from the box, so an unusual number is said.
        click(window.get(), "cmdClear");
        const auto single =
            makeFrmTindra(std::make_unique<StdRandomSource>(5), std::make_unique<FakePrompts>());
        single->show();
        type(single.get(), "txtText8", QStringLiteral("0"));
        QCOMPARE(part(single.get(), "stsWay"),
                 QString("one quick pick; tickets 1 a week (0 is read as 1)"));
        type(single.get(), "txtText8", QStringLiteral("2"));
        QCOMPARE(part(single.get(), "stsWay"), QString("one quick pick"));
    }

    // The jackpot is spoken at once wherever the focus is, by a notification the window
    // tells of as shown (a name change alone a screen reader reads only on the focused
    // object); the focus stays put, and the notice takes no Tab stop. The next jackpot is
    // told by the same notice.
    void jackpotIsSpokenWhereverTheFocusIs()
    {
        const auto lucky = makeFrmTindra(std::make_unique<RepeatingSource>(tindraJackpotValues()),
                                         std::make_unique<FakePrompts>());
        lucky->show();
        QApplication::setActiveWindow(lucky.get());
        QWidget* figure = lucky->findChild<QWidget*>("txtTotalGames");
        lucky->setSpeed(MainWindow::Speed::Fast);
        QVERIFY(!spokenNoticeOf(lucky.get()));
        click(lucky.get(), "cmdQuickPick");
        figure->setFocus();  // the user moved on before the first tick
        QTRY_VERIFY(!lucky->timer()->isActive());
        QWidget* notice = spokenNoticeOf(lucky.get());
        QVERIFY(notice);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(reader->role(), QAccessible::Notification);
        QCOMPARE(reader->text(QAccessible::Name), QString("Jackpot after 1 ticket"));
        QCOMPARE(QApplication::focusWidget(), figure);
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        click(lucky.get(), "cmdClear");
        click(lucky.get(), "cmdQuickPick");
        figure->setFocus();
        QTRY_VERIFY(!lucky->timer()->isActive());
        QCOMPARE(QApplication::focusWidget(), figure);
        QCOMPARE(spokenNoticeOf(lucky.get()), notice);
        speakNotice(lucky.get(), QStringLiteral("Next"));
        QCOMPARE(reader->text(QAccessible::Name), QString("Next"));
    }

    // A screen reader reads each part by what it says now, not by a fixed name, so a change
    // of state is what it hears.
    void screenReadersReadTheState()
    {
        const auto window =
            makeFrmTindra(std::make_unique<StdRandomSource>(5), std::make_unique<FakePrompts>());
        window->show();
        click(window.get(), "cmdQuickPick");
        click(window.get(), "cmdPause");
        for (const char* name : {"stsState", "stsSpeed", "stsWay"}) {
            auto* label = window->findChild<QLabel*>(QLatin1String(name));
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(reader->text(QAccessible::Name), label->text());
            QVERIFY(!reader->text(QAccessible::Description).isEmpty());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QLabel*>("stsState"))
                     ->text(QAccessible::Name),
                 QString("Paused"));
    }
};

QTEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
