#pragma once

#include <QObject>
#include <QPointer>

#include "core/cost_history.h"
#include "core/simulation.h"

class QMenu;
class QTimer;
class StatisticsWindow;

// Watches one main window's simulation a few times a second: keeps the history of its net
// cost from the start of the run and, while it is open, refreshes its Statistics window.
// The simulation itself never waits on any of it.
class Statistics final : public QObject {
    Q_OBJECT

public:
    // How often the history is sampled and the window refreshed.
    static constexpr int kRefreshMilliseconds = 250;
    // Enough for a smooth line across the chart's width; few enough to draw in no time.
    static constexpr std::size_t kChartPoints = 500;

    Statistics(const Simulation& sim, const GameRules& rules, QWidget* mainWindow);

    // Adds "Statistics" to the menu, and has Clear on the main window empty the window.
    static Statistics* install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                               const GameRules& rules);

    // Opens the one Statistics window, or brings it forward.
    void showWindow();
    StatisticsWindow* window() const;
    const CostHistory& history() const { return m_history; }

    // One refresh, as the timer does it.
    void sample();
    // After Clear: the run starts over.
    void startOver();

private:
    const Simulation& m_sim;
    const GameRules& m_rules;
    QWidget* m_mainWindow;
    QTimer* m_timer;
    CostHistory m_history;
    QPointer<StatisticsWindow> m_window;
};
