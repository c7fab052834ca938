#include "ui/remembered_windows.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <algorithm>

#include "look/window_look.h"
#include "ui/settings.h"
#include "ui/window_placement.h"

RememberedWindows::RememberedWindows(QWidget* mainWindow, Settings& settings)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_settings(settings)
{
    // Installed after the windows that close along with the main window: filters run newest
    // first, so the open windows are noted before anything closes them.
    m_mainWindow->installEventFilter(this);
}

void RememberedWindows::add(const QString& key, QAction* opener, std::function<QWidget*()> window)
{
    m_rows.push_back({key, opener, std::move(window), {}});
    const std::size_t index = m_rows.size() - 1;
    // Connected after the opener's own work, so the window exists by then.
    connect(opener, &QAction::triggered, this, [this, index] { track(m_rows[index]); });
}

void RememberedWindows::reopen()
{
    m_sinceReopened.start();
    for (Row& row : m_rows) {
        if (m_settings.windowOpen(row.key)) {
            row.opener->trigger();
            if (row.tracked) {
                m_reopened.emplace_back(row.tracked);
            }
        }
    }
}

void RememberedWindows::keepInFront(QWidget* front)
{
    m_front = front;
    if (m_front) {
        m_front->raise();
        m_front->activateWindow();
    }
}

void RememberedWindows::saveAll()
{
    for (const Row& row : m_rows) {
        if (row.tracked) {
            save(row, row.tracked->isVisible());
        }
    }
}

void RememberedWindows::track(Row& row)
{
    QWidget* window = row.window();
    if (!window || window == row.tracked) {
        return;
    }
    row.tracked = window;
    // Clamped to this screen and beside the form, whatever was stored.
    placeRestored(window, m_mainWindow, m_settings.windowGeometry(row.key));
    addCloseKeys(window);
    window->installEventFilter(this);
    save(row, true);
}

void RememberedWindows::save(const Row& row, bool open)
{
    m_settings.setWindow(row.key, row.tracked->saveGeometry(), open);
}

bool RememberedWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow) {
        if (event->type() == QEvent::Close) {
            saveAll();
            m_closing = true;
        }
        return QObject::eventFilter(watched, event);
    }
    // A window reopened at start that the window manager activates after the front window
    // (it maps windows in its own time) hands the focus back.
    constexpr int kStartMilliseconds = 3000;
    if (event->type() == QEvent::WindowActivate && m_front && m_front->isVisible() &&
        !m_sinceReopened.hasExpired(kStartMilliseconds)) {
        const auto reopened = std::find(m_reopened.begin(), m_reopened.end(), watched);
        if (reopened != m_reopened.end()) {
            m_reopened.erase(reopened);
            m_front->raise();
            m_front->activateWindow();
        }
    }
    // Closed by the user: noted as closed. Closed because the program ends: left as noted.
    if (event->type() == QEvent::Hide && !m_closing) {
        for (const Row& row : m_rows) {
            if (row.tracked == watched) {
                save(row, false);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
