#include "ui/remembered_windows.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include "info/window_look.h"
#include "ui/settings.h"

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
    for (const Row& row : m_rows) {
        if (m_settings.windowOpen(row.key)) {
            row.opener->trigger();
        }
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
    const QByteArray geometry = m_settings.windowGeometry(row.key);
    if (!geometry.isEmpty()) {
        window->restoreGeometry(geometry);
    }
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
