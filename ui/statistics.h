#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

#include "core/cost_history.h"
#include "core/simulation.h"
#include "ui/control_table.h"
#include "ui/statistics_window.h"

class QMenu;
class QTimer;

// The main numbers' elements in the order the form shows their boxes, left to right.
std::vector<std::size_t> screenOrder(const FormTable& table, std::span<const TextBox> boxes);

// Watches one main window's simulation: keeps the history of its net (money.h) from the start
// of the run and refreshes its Statistics window. It wakes only while the window is open
// and the run is going; otherwise it samples when the run starts or stops, on Clear and
// when the window opens. The simulation itself never waits on any of it.
class Statistics final : public QObject {
    Q_OBJECT

public:
    // How often the history is sampled and the open window refreshed while the run goes.
    static constexpr int kRefreshMilliseconds = 250;
    // Enough for a smooth line across the chart's width; few enough to draw in no time.
    static constexpr std::size_t kChartPoints = 500;

    // prompts: the main window's dialogs, which its Statistics window shares.
    Statistics(const Simulation& sim, const GameRules& rules, Prompts& prompts,
               const FormTable& table, QWidget* mainWindow);

    // Adds "Statistics" to the menu.
    static Statistics* install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                               const GameRules& rules, Prompts& prompts, const FormTable& table);

    // Opens the one Statistics window, or brings it forward.
    void showWindow();
    StatisticsWindow* window() const;
    const CostHistory& history() const { return m_history; }
    const RunRecord& run() const { return m_run; }
    const QTimer* refreshTimer() const { return m_timer; }

    // One refresh, as the timer does it.
    void sample();
    // After Clear: the run starts over.
    void startOver();
    // The main window's run started or stopped.
    void setRunning(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followTimer();
    void watchTicket();

    const Simulation& m_sim;
    const GameRules& m_rules;
    Prompts& m_prompts;
    const FormTable& m_table;
    QWidget* m_mainWindow;
    QTimer* m_timer;
    CostHistory m_history;
    RunRecord m_run;
    bool m_running = false;
    // The ticket (or every-game mode) the run's counts were first seen with.
    std::vector<Number> m_runTicket;
    QPointer<StatisticsWindow> m_window;
};
