#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "info/info_windows.h"
#include "tindra/tindra_window.h"
#include "vantor/vantor_window.h"
#include "windows/window_driver.h"

// A whole session with each program as its main() starts it: real timer, real message
// boxes, both Help windows, then closing. Run in the asan build, it shows that none of
// it touches freed memory, reads garbage or leaks.
class GuiSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void session_data()
    {
        QTest::addColumn<bool>("vantor");
        QTest::newRow("vantor") << true;
        QTest::newRow("tindra") << false;
    }

    // Every command, a refused entry and both Help windows, then the window closes.
    void session()
    {
        QFETCH(bool, vantor);
        auto window = vantor ? makeFrmVantor(std::make_unique<StdRandomSource>())
                             : makeFrmTindra(std::make_unique<StdRandomSource>());
        window->load();
        QPointer<QDialog> greeting = window->infoWindows().aboutWindow();
        QVERIFY(greeting && greeting->isVisible());
        const auto played = [&] { return text(window.get(), "txtTotalGames").toLongLong(); };

        click(window.get(), "cmdQuickPick");
        QTRY_VERIFY(played() >= 5);
        click(window.get(), "cmdPause");
        QVERIFY(!window->timer()->isActive());
        click(window.get(), "cmdPause");
        QVERIFY(window->timer()->isActive());

        click(window.get(), "chkQuickpickEveryGame");
        type(window.get(), "txtText8", "3");
        const qint64 beforeEveryGame = played();
        QTRY_VERIFY(played() >= beforeEveryGame + 5);

        // A refused entry answers with a real message box, closed with its OK.
        type(window.get(), "txtText6", "12abc");
        for (const char* box : {"txtSec", "txtThird", "txtFourth", "txtFith"}) {
            type(window.get(), box, "7");
        }
        pressOkWhenModal("");
        click(window.get(), "cmdPlayown");
        QVERIFY(window->timer()->isActive());

        type(window.get(), "txtText6", "1");
        for (const char* box : {"txtSec", "txtThird", "txtFourth", "txtFith"}) {
            type(window.get(), box, QString::number(QString::fromLatin1(box).size() * 3));
        }
        if (vantor) {
            type(window.get(), "txtSix", "26.5");
        }
        click(window.get(), "cmdPlayown");
        QCOMPARE(caption(window.get(), "lblQuickPick"), QString("Numbers You Picked"));
        const qint64 beforeOwn = played();
        QTRY_VERIFY(played() >= beforeOwn + 5);

        click(window.get(), "cmdClear");
        QVERIFY(!window->timer()->isActive());
        QCOMPARE(text(window.get(), "txtTotalGames"), QString());
        click(window.get(), "cmdPlay");
        QTRY_VERIFY(played() >= 5);

        // Help > About blocks until its OK; it takes over the greeting window.
        pressOkWhenModal("cmdOK");
        window->findChild<QAction*>("mnuHelpAbout")->trigger();
        QTRY_VERIFY(!greeting);
        window->findChild<QAction*>("mnuHelpAboutInstructions")->trigger();
        QPointer<QDialog> instructions = window->infoWindows().instructionsWindow();
        QVERIFY(instructions && instructions->isVisible());
        click(instructions, "cmdReturn");
        QTRY_VERIFY(!instructions);

        // The faster speeds and the live Statistics window, until a jackpot or enough tickets.
        window->findChild<QAction*>("mnuHelpStatistics")->trigger();
        for (const char* speed : {"mnuSpeedFast", "mnuSpeedMaximum"}) {
            window->findChild<QAction*>(QLatin1String(speed))->trigger();
            if (!window->timer()->isActive()) {
                click(window.get(), "cmdPlay");  // after a jackpot
            }
            const qint64 before = played();
            QTRY_VERIFY(played() >= before + 2000 || !window->timer()->isActive());
        }
        window->findChild<QAction*>("mnuSpeedNormal")->trigger();

        click(window.get(), "cmdPause");
        window->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(GuiSessionTest)
#include "gui_session_test.moc"
