#include "ui/statistics.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "ui/main_window.h"
#include "ui/statistics_window.h"

Statistics::Statistics(const Simulation& sim, const GameRules& rules, QWidget* mainWindow)
    : QObject(mainWindow),
      m_sim(sim),
      m_rules(rules),
      m_mainWindow(mainWindow),
      m_timer(new QTimer(this)),
      m_history(kChartPoints)
{
    setObjectName(QStringLiteral("statistics"));
    m_timer->setInterval(kRefreshMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &Statistics::sample);
    m_timer->start();
    sample();
}

Statistics* Statistics::install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                                const GameRules& rules)
{
    auto* statistics = new Statistics(sim, rules, mainWindow);
    QAction* action = menu->addAction(tr("&Statistics"));
    action->setObjectName(QStringLiteral("mnuHelpStatistics"));
    connect(action, &QAction::triggered, statistics, &Statistics::showWindow);
    // Clear from its button, the menu or its shortcut.
    if (auto* window = qobject_cast<MainWindow*>(mainWindow)) {
        connect(window, &MainWindow::cleared, statistics, &Statistics::startOver);
    }
    return statistics;
}

void Statistics::showWindow()
{
    if (!m_window) {
        m_window = new StatisticsWindow(m_sim, m_rules, m_history, m_mainWindow);
        m_window->refresh();
        // The game's controls fill the left of the main window; open at the right, clear
        // of them, where the screen allows.
        const QRect screen = m_mainWindow->screen()->availableGeometry();
        const int margin = m_window->style()->pixelMetric(QStyle::PM_LayoutRightMargin);
        m_window->move(
            std::max(screen.left(), screen.right() - m_window->width() - 2 * margin),
            screen.top() + margin);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

StatisticsWindow* Statistics::window() const
{
    return m_window;
}

void Statistics::sample()
{
    if (const auto netCost = m_rules.traits().netCost) {
        m_history.add(m_sim.ticketsPlayed, netCost(m_sim));
    }
    if (m_window && m_window->isVisible()) {
        m_window->refresh();
    }
}

void Statistics::startOver()
{
    m_history.clear();
    sample();
}
