/*
 * Alerts the user to a jackpot only while the window is inactive: it first has the taskbar entry
 * ask for attention, then, if a session bus is connected, sends a Notify call without waiting for
 * a reply.
 */
#include "ui/jackpot_notice.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>
#include <QWidget>

namespace jackpot_notice {

void announce(QWidget* window, const QString& summary, const QString& body)
{
    if (window->isActiveWindow()) {
        return;
    }
    QApplication::alert(window);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage notify =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kService), QStringLiteral("Notify"));
    // The desktop entry is sent as the icon and, only when non-empty, as a hint.
    const QString desktopEntry = QApplication::desktopFileName();
    QVariantMap hints;
    if (!desktopEntry.isEmpty()) {
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    }
    constexpr int kServerDefaultTimeout = -1;
    // Notify takes these in order: application name, replaced id (0 for a new notice), icon,
    // summary, body, actions, hints and timeout.
    notify << QApplication::applicationDisplayName() << 0u << desktopEntry << summary << body
           << QStringList() << hints << kServerDefaultTimeout;
    // Sent without waiting for an answer: the game never stalls on the desktop.
    bus.asyncCall(notify);
}

}  // namespace jackpot_notice
