#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QtTest>

#include <memory>

#include "tindra/tindra_window.h"
#include "ui/jackpot_notice.h"
#include "windows/repeating_source.h"
#include "windows/window_driver.h"

// Stands in for the desktop's notification service and keeps every notice it is sent.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notice {
        QString app;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Notice> notices;

public slots:
    uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& hints,
                int /*timeout*/)
    {
        notices.push_back({app, icon, summary, body, hints});
        return static_cast<uint>(notices.size());
    }
};

class JackpotNoticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A session bus of the test's own, so no real desktop sees the notices.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is missing: scripts/setup.sh installs it");
        QVERIFY(m_bus.waitForReadyRead());
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QApplication::setDesktopFileName(QStringLiteral("org.dunmere.tindra"));

        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("service"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerObject(QLatin1String(jackpot_notice::kPath), &m_fake,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QLatin1String(jackpot_notice::kService)));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    void init()
    {
        m_fake.notices.clear();
        m_elsewhere = std::make_unique<QWidget>();
        m_elsewhere->show();
    }

    // A jackpot in a window behind another sends the desktop one notice that names the
    // program and the tickets it took.
    void backgroundJackpotSendsANotice()
    {
        const auto window = luckyWindow();
        lookElsewhere();
        QVERIFY(!window->isActiveWindow());
        click(window.get(), "cmdQuickPick");
        QTRY_COMPARE(m_fake.notices.size(), 1);
        const FakeNotifications::Notice& notice = m_fake.notices.front();
        QCOMPARE(notice.summary, QString("Jackpot!"));
        QCOMPARE(notice.body, QString("Tindra Lottery Simulator: Jackpot after 1 ticket"));
        QCOMPARE(notice.icon, QString("org.dunmere.tindra"));
        QCOMPARE(notice.hints.value("desktop-entry").toString(), QString("org.dunmere.tindra"));
    }

    // The user looking at the window needs no notice.
    void activeWindowSendsNone()
    {
        const auto watched = luckyWindow();
        watched->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(watched.get()));
        click(watched.get(), "cmdQuickPick");
        QTRY_VERIFY(!watched->timer()->isActive());

        // Notices from one program arrive in order: once this one is in, none came before.
        const auto behind = luckyWindow();
        lookElsewhere();
        click(behind.get(), "cmdQuickPick");
        QTRY_COMPARE(m_fake.notices.size(), 1);
    }

    // With no service answering, the jackpot ends the run as ever and nothing waits.
    void noServiceChangesNothing()
    {
        QDBusConnection service(QStringLiteral("service"));
        QVERIFY(service.unregisterService(QLatin1String(jackpot_notice::kService)));
        const auto window = luckyWindow();
        lookElsewhere();
        click(window.get(), "cmdQuickPick");
        QTRY_VERIFY(!window->timer()->isActive());
        QCOMPARE(caption(window.get(), "lbl5Times"), QString(" You Won!!"));
        click(window.get(), "cmdClear");
        QCOMPARE(text(window.get(), "txtTotalGames"), QString());
        QVERIFY(service.registerService(QLatin1String(jackpot_notice::kService)));
        QVERIFY(m_fake.notices.isEmpty());
    }

private:
    static std::unique_ptr<MainWindow> luckyWindow()
    {
        auto window = makeFrmTindra(std::make_unique<RepeatingSource>(tindraJackpotValues()));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qWarning("the window was never shown");
        }
        return window;
    }

    // The user turns to another window, as one does while a run goes on for hours.
    void lookElsewhere()
    {
        m_elsewhere->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_elsewhere.get()));
    }

    QProcess m_bus;
    FakeNotifications m_fake;
    std::unique_ptr<QWidget> m_elsewhere;
};

QTEST_MAIN(JackpotNoticeTest)
#include "jackpot_notice_test.moc"
