#pragma once

#include <QString>

class QWidget;

// Has a screen reader speak a short text at once, wherever the keyboard focus is: the
// jackpot, the end of a long run, a save's result. The text should be on the screen as well
// (the status bar, the window's own status line) for those who read it there.
//
// Qt's AT-SPI bridge (6.4) drops a QAccessible::Alert event, and a label whose name changes
// is read out only while it has the focus. What Orca and other screen readers do speak at
// once is a notification being shown: the window's notice, an object with the notification
// role, is named by the text and told as shown.
void speakNotice(QWidget* window, const QString& text);

// The object speakNotice tells of in window, once it has spoken; null before.
QWidget* spokenNoticeOf(const QWidget* window);
