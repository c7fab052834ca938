#pragma once

#include <QString>

class QWidget;

// Tells a user whose window is in the background that the jackpot came: a desktop
// notification through the freedesktop notification service, and the taskbar entry asking
// for attention. With no session bus or no service listening, nothing happens.
namespace jackpot_notice {

inline constexpr const char* kService = "org.freedesktop.Notifications";
inline constexpr const char* kPath = "/org/freedesktop/Notifications";

// Does nothing while the window is active: the user sees the jackpot already.
void announce(QWidget* window, const QString& summary, const QString& body);

}  // namespace jackpot_notice
