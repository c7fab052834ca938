#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

#include "info/info_windows.h"
#include "tindra/tindra_window.h"
#include "ui/form_zoom.h"
#include "ui/many_players_window.h"
#include "ui/settings.h"
#include "ui/statistics.h"
#include "ui/statistics_window.h"
#include "ui/window_placement.h"
#include "vantor/vantor_window.h"
#include "windows/window_driver.h"

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // As main() names them; the settings land in a folder of this run's own.
        QCoreApplication::setOrganizationName(QStringLiteral("Dunmere"));
        QCoreApplication::setApplicationName(QStringLiteral("settings_tests"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

    void init() { QSettings().clear(); }

    // Speed and zoom chosen in one run are there at the next start; the run itself starts
    // empty and stopped, as always.
    void speedAndZoomCarryOver()
    {
        {
            const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
            window->findChild<QAction*>("mnuSpeedFast")->trigger();
            window->actions().zoomIn->trigger();
            window->actions().zoomIn->trigger();
            QCOMPARE(window->zoom().percent(), 125);
            click(window.get(), "cmdQuickPick");
        }
        {
            const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
            QCOMPARE(window->speed(), MainWindow::Speed::Fast);
            QVERIFY(window->findChild<QAction*>("mnuSpeedFast")->isChecked());
            QCOMPARE(window->zoom().percent(), 125);
            QVERIFY(!window->timer()->isActive());
            QCOMPARE(text(window.get(), "txtTotalGames"), QString());
            window->actions().fitToWindow->trigger();
        }
        const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
        QVERIFY(window->zoom().fitsWindow());
        QVERIFY(window->actions().fitToWindow->isChecked());
    }

    // A secondary window left open comes back where it was and as large; one the user closed
    // stays closed; the About window still greets on top.
    void secondaryWindowsCarryOver()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect place(screen.left() + 60, screen.top() + 40, screen.width() - 100,
                          screen.height() - 60);
        {
            const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
            window->load();
            window->findChild<QAction*>("mnuHelpStatistics")->trigger();
            QWidget* statistics = window->findChild<Statistics*>()->window();
            statistics->setGeometry(place);
            window->findChild<QAction*>("mnuHelpAboutInstructions")->trigger();
            window->infoWindows().instructionsWindow()->close();
            window->close();
        }
        const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
        window->load();
        QWidget* statistics = window->findChild<Statistics*>()->window();
        QVERIFY(statistics && statistics->isVisible());
        QCOMPARE(statistics->geometry(), place);
        QVERIFY(window->infoWindows().instructionsWindow() == nullptr);
        QDialog* about = window->infoWindows().aboutWindow();
        QVERIFY(about && about->isVisible());
        QVERIFY(window->isMaximized() || window->windowState() & Qt::WindowMaximized);

        // Closed by the user this time: not reopened.
        statistics->close();
        window->close();
        const auto next = makeFrmVantor(std::make_unique<StdRandomSource>());
        next->load();
        QVERIFY(next->findChild<Statistics*>()->window() == nullptr);
    }

    // Any stored place, however wrong, reopens a window wholly on the screen, no smaller than
    // it can be and no larger than the screen: huge sizes, negative and INT_MIN corners, a
    // place on a larger screen, and bytes that are no geometry at all.
    void badStoredPlacesGiveSaneWindows()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        constexpr int kLeast = std::numeric_limits<int>::min();
        const QRect places[] = {
            {0, 0, 99999, 99999},
            {-500, -400, 600, 400},
            {kLeast, kLeast, 700, 500},
            {kLeast, 10, 99999, 99999},
            {5000, 3000, 640, 480},
            {screen.right() - 20, screen.bottom() - 20, 3840, 2160},
            {10, 10, 1, 1},
        };
        const auto blobOf = [](const QRect& place) {
            QWidget probe;
            probe.setAttribute(Qt::WA_DontShowOnScreen);
            probe.setGeometry(place);
            return probe.saveGeometry();
        };
        std::vector<QByteArray> blobs;
        for (const QRect& place : places) {
            blobs.push_back(blobOf(place));
        }
        blobs.push_back(QByteArray("not a geometry at all"));
        for (const QByteArray& blob : blobs) {
            {
                Settings settings;
                settings.setWindow(QStringLiteral("statistics"), blob, true);
                settings.setWindow(QStringLiteral("manyPlayers"), blob, true);
            }
            const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
            window->load();
            QWidget* statistics = window->findChild<Statistics*>()->window();
            QWidget* players = window->findChild<ManyPlayersWindow*>();
            for (QWidget* opened : {statistics, players}) {
                QVERIFY(opened && opened->isVisible());
                const QRect place = opened->frameGeometry();
                QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("%1 %2,%3 %4x%5")
                                                                .arg(opened->objectName())
                                                                .arg(place.x())
                                                                .arg(place.y())
                                                                .arg(place.width())
                                                                .arg(place.height())));
                QVERIFY(opened->width() >= opened->minimumSizeHint().width() ||
                        opened->width() == screen.width());
            }
            window->close();
        }

        // A place that fits this screen but was left on a larger one opens beside the form.
        const QRect small(screen.left() + 10, screen.top() + 10, 600, 500);
        QByteArray fromLarger = blobOf(small);
        // Qt keeps the screen's width after its magic, versions, two places, screen and flags.
        constexpr int kScreenWidthAt = 4 + 2 + 2 + 16 + 16 + 4 + 1 + 1;
        QDataStream patch(&fromLarger, QIODevice::ReadWrite);
        patch.device()->seek(kScreenWidthAt);
        patch << qint32(3840);
        {
            Settings settings;
            settings.setWindow(QStringLiteral("statistics"), blobOf(small), true);
            settings.setWindow(QStringLiteral("manyPlayers"), fromLarger, true);
        }
        const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
        window->load();
        const QPoint left = storedPlace(blobOf(small)).place.topLeft();
        QCOMPARE(window->findChild<Statistics*>()->window()->geometry().topLeft(), left);
        QVERIFY(window->findChild<ManyPlayersWindow*>()->geometry().topLeft() != left);
    }

    // Values edited by hand into nonsense count as never set.
    void badValuesFallBackToTheDefaults()
    {
        QSettings settings;
        settings.setValue("game/speed", "warp");
        settings.setValue("view/zoomPercent", "large");
        settings.setValue("view/fitToWindow", "perhaps");
        settings.sync();
        const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
        QCOMPARE(window->speed(), MainWindow::Speed::Normal);
        QCOMPARE(window->zoom().percent(), 100);
        QVERIFY(!window->zoom().fitsWindow());

        settings.setValue("view/zoomPercent", 5000);
        settings.sync();
        const auto huge = makeFrmTindra(std::make_unique<StdRandomSource>());
        QCOMPARE(huge->zoom().percent(), FormZoom::kSteps.back());
    }

    // What an earlier release kept under its old names is there at the first start under the
    // new ones, and the old file is gone; settings already kept under the new names win.
    void earlierSettingsMoveOver()
    {
        const QString organisation = QStringLiteral("Dunmere");
        const QString former = QStringLiteral("Tindra Lottery Simulator");
        const QByteArray geometry("\x01\x02geometry", 10);
        QString formerFile;
        {
            QSettings old(organisation, former);
            old.setValue("game/speed", "fast");
            old.setValue("windows/statistics/geometry", geometry);
            old.setValue("windows/statistics/open", true);
            formerFile = old.fileName();
        }
        QVERIFY(QFile::exists(formerFile));
        Settings::moveFrom(organisation, former);
        QVERIFY(!QFile::exists(formerFile));
        {
            const Settings settings;
            QCOMPARE(settings.value(Settings::Key::Speed).toString(), QString("fast"));
            QCOMPARE(settings.windowGeometry("statistics"), geometry);
            QVERIFY(settings.windowOpen("statistics"));
        }
        const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
        QCOMPARE(window->speed(), MainWindow::Speed::Fast);

        QSettings(organisation, former).setValue("game/speed", "maximum");
        Settings::moveFrom(organisation, former);
        QCOMPARE(Settings().value(Settings::Key::Speed).toString(), QString("fast"));
    }

    // A program that names no organisation neither reads nor writes settings.
    void withoutAnOrganisationNothingIsKept()
    {
        QSettings().setValue("game/speed", "maximum");
        QCoreApplication::setOrganizationName(QString());
        {
            const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
            QCOMPARE(window->speed(), MainWindow::Speed::Normal);
            window->findChild<QAction*>("mnuSpeedFast")->trigger();
        }
        QCoreApplication::setOrganizationName(QStringLiteral("Dunmere"));
        QCOMPARE(QSettings().value("game/speed").toString(), QString("maximum"));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
