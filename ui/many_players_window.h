#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPen>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/lifetime_law.h"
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
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QValueAxis;
struct PlayersSummary;
struct Spread;

// frmManyPlayers: many players, each playing the main window's way of play from a fresh
// start to its own jackpot, on worker threads of the lowest priority so that the main window keeps
// its pace. Shows how many tickets, years and dollars the jackpots took, beside the exact
// odds, and where the main window's own run stands among them. For a lifetime, each player
// instead plays so many years (or until a budget is spent), and the window shows where their
// money ended: the share of players by net, beside the exact law where it has one.
class Prompts;

class ManyPlayersWindow final : public QDialog {
    Q_OBJECT

public:
    enum Row { kTickets, kExactTickets, kYears, kExactYears, kSpent, kWon, kNet, kRowCount };
    // The summary's rows for a lifetime of play.
    enum LifetimeRow {
        kLifeTickets,
        kLifeYears,
        kLifeSpent,
        kLifeWon,
        kLifeNet,
        kLifeExactNet,
        kLifeRowCount
    };
    // The players table's rows (a lifetime of play only), and its columns.
    enum ShareRow { kAhead, kWithJackpot, kMoreThanOne, kShareRowCount };
    enum ShareColumn { kSharePlayers, kShareOfAll, kShareExact, kShareColumnCount };

    // game: the name lottery-sim knows the game by ("vantor"), which the players' CSV names;
    // screenOrder: the main numbers' elements in the order the main window shows them, the
    // order every list of numbers here follows.
    // prompts: the main window's dialogs, asked where to save and told why a save failed.
    ManyPlayersWindow(const Simulation& sim, const GameRules& rules, Prompts& prompts,
                      QWidget* mainWindow, std::string game,
                      std::vector<std::size_t> screenOrder = {});
    ~ManyPlayersWindow() override;

    // Adds "Many Players" to the menu; the window is made on first use.
    static void install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                        const GameRules& rules, Prompts& prompts, std::string game,
                        std::vector<std::size_t> screenOrder = {});

    // The way the main window plays now, as the players will play it.
    PlayersSetup setupFromMainWindow() const;
    // How long each player of the next run plays, as the window's choice stands.
    Horizon chosenHorizon() const;
    // Whether the figures shown are those of a lifetime of play: the run shown, or before
    // any run, the choice.
    bool showsLifetime() const;

    void start();
    void stop();
    bool running() const;
    // Every player finished so far, in player order.
    std::vector<PlayerResult> results() const;

    QTableWidget* summaryTable() const { return m_summary; }
    QTableWidget* sharesTable() const { return m_shares; }
    // The lifetime's plain sentences, as the window shows them.
    QString lifetimeText() const;
    // The exact law of the lifetime run shown, once worked out.
    const std::optional<LifetimeLaw>& lifetimeLawShown() const { return m_lifetimeLaw; }
    // The whole summary as tab-separated lines under their headings: what Copy puts on the
    // clipboard.
    QString summaryAsText() const;
    // The summary as CSV of plain numbers, under "#" lines naming the program, the way of
    // play, the seed and the players.
    QByteArray summaryCsv() const;
    // One row a finished player, in player order, with the columns of lottery-sim --csv; the
    // numbers in screen order.
    QByteArray playersCsv() const;
    // A ticket's numbers as the main window shows them, left to right: "3 14 22 35 40".
    QString ticketText(const std::array<Number, kMaxElements>& numbers) const;
    QLineSeries* simulatedSeries() const { return m_simulated; }
    QLineSeries* exactSeries() const { return m_exact; }

public slots:
    // Escape closes the window as Ctrl+W and the window manager do: the run stops.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void poll();
    void showResults();
    void showChart();
    void showYourRun();
    void showLifetime(const PlayersSummary& summary);
    void showLifetimeChart();
    // The players' curve's pen and name: dashed while players still play, a band for a lifetime.
    void styleSimulated();
    // Fills a row of the summary with a spread's figures, in the columns shown.
    void fillRow(int row, const Spread& spread, QString (*format)(double));
    // Lays the summary (and the players table) out for the mode shown.
    void layOutTables();
    void showMode();
    void refreshWay();
    // What the status line says of the finished players: "played their 40 years".
    QString finishedText(bool past) const;
    // Works out the lifetime law of the run off the GUI thread; the answer comes back queued.
    void startLaw(const PlayersSetup& setup);
    void takeLaw(int generation, const std::shared_ptr<const LifetimeLaw>& law,
                 const QString& error);

    const Simulation& m_sim;
    const GameRules& m_rules;
    Prompts& m_prompts;
    QWidget* m_mainWindow;
    std::string m_game;
    std::vector<std::size_t> m_screenOrder;
    PlayersSetup m_setup;  // of the run shown
    std::unique_ptr<PlayersRun> m_run;
    std::optional<JackpotLaw> m_law;
    // The law of the main window's own run, and what it was worked out for.
    std::optional<JackpotLaw> m_runLaw;
    std::string m_runLawKey;
    std::int64_t m_ticketsPerWeek = 1;
    std::int64_t m_playersInRun = 0;
    std::vector<PlayerResult> m_finished;  // in the order players finished
    std::vector<double> m_sortedTickets;
    std::vector<double> m_sortedNets;
    // The lifetime law of the run shown; while it is worked out, m_lawPending.
    std::optional<LifetimeLaw> m_lifetimeLaw;
    QString m_lawError;
    bool m_lawPending = false;
    int m_lawGeneration = 0;
    // One thread a law under way, by generation; each is joined when its answer arrives, the
    // rest when the window goes (a law takes at most about a second).
    std::map<int, std::jthread> m_lawThreads;
    bool m_tablesLifetime = false;  // the mode the tables are laid out for
    double m_netChartFrom = 0;      // the net at the lifetime chart's left edge
    bool m_fresh = false;           // players finished since the figures were last shown
    QElapsedTimer m_sinceShown;
    qint64 m_showCost = 0;  // milliseconds the last redraw took

    QSpinBox* m_players = nullptr;
    QLineEdit* m_seed = nullptr;
    QLabel* m_way = nullptr;
    QRadioButton* m_untilJackpot = nullptr;
    QRadioButton* m_forYears = nullptr;
    QRadioButton* m_forBudget = nullptr;
    QSpinBox* m_years = nullptr;
    QSpinBox* m_budget = nullptr;
    QLabel* m_perWeek = nullptr;
    QPushButton* m_start = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QComboBox* m_measure = nullptr;
    QWidget* m_measureRow = nullptr;
    QChart* m_chart = nullptr;
    QWidget* m_chartView = nullptr;
    QLineSeries* m_simulated = nullptr;
    QLineSeries* m_exact = nullptr;
    QLineSeries* m_zero = nullptr;
    QPen m_exactPen;  // the theme's pen for the exact curve  // the line at net 0, between ahead
                      // and behind
    QValueAxis* m_xAxis = nullptr;
    QTableWidget* m_summary = nullptr;
    QLabel* m_lifetime = nullptr;
    QTableWidget* m_shares = nullptr;
    QLabel* m_yourRun = nullptr;
    QTimer* m_timer = nullptr;
};
