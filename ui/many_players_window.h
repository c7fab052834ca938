#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <vector>

#include "core/players.h"
#include "core/players_law.h"

class QChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QValueAxis;

// frmManyPlayers: many players, each playing the main window's way of play from a fresh
// start to its own jackpot, on worker threads of the lowest priority so that the main window keeps
// its pace. Shows how many tickets, years and dollars the jackpots took, beside the exact
// odds, and where the main window's own run stands among them.
class ManyPlayersWindow final : public QDialog {
    Q_OBJECT

public:
    enum Row { kTickets, kExactTickets, kYears, kExactYears, kSpent, kWon, kNet, kRowCount };

    ManyPlayersWindow(const Simulation& sim, const GameRules& rules, QWidget* mainWindow);
    ~ManyPlayersWindow() override;

    // Adds "Many Players" to the menu; the window is made on first use.
    static void install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                        const GameRules& rules);

    // The way the main window plays now, as the players will play it.
    PlayersSetup setupFromMainWindow() const;

    void start();
    void stop();
    bool running() const;
    // Every player finished so far, in player order.
    std::vector<PlayerResult> results() const;

    QTableWidget* summaryTable() const { return m_summary; }
    QLineSeries* simulatedSeries() const { return m_simulated; }
    QLineSeries* exactSeries() const { return m_exact; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void poll();
    void showResults();
    void showChart();
    void showYourRun();
    void setCell(int row, int column, const QString& text);

    const Simulation& m_sim;
    const GameRules& m_rules;
    QWidget* m_mainWindow;
    std::unique_ptr<PlayersRun> m_run;
    std::optional<JackpotLaw> m_law;
    // The law of the main window's own run, and what it was worked out for.
    std::optional<JackpotLaw> m_runLaw;
    std::string m_runLawKey;
    std::int64_t m_ticketsPerWeek = 1;
    std::int64_t m_playersInRun = 0;
    std::vector<PlayerResult> m_finished;  // in the order players finished
    std::vector<double> m_sortedTickets;
    bool m_fresh = false;  // players finished since the figures were last shown
    QElapsedTimer m_sinceShown;

    QSpinBox* m_players = nullptr;
    QLineEdit* m_seed = nullptr;
    QLabel* m_way = nullptr;
    QPushButton* m_start = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QComboBox* m_measure = nullptr;
    QChart* m_chart = nullptr;
    QWidget* m_chartView = nullptr;
    QLineSeries* m_simulated = nullptr;
    QLineSeries* m_exact = nullptr;
    QValueAxis* m_xAxis = nullptr;
    QTableWidget* m_summary = nullptr;
    QLabel* m_yourRun = nullptr;
    QTimer* m_timer = nullptr;
};
