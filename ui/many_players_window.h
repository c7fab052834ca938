#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifetime_law.h"
#include "core/players.h"
#include "core/players_law.h"
#include "ui/many_players.h"

class ManyPlayersChart;
class PlayersRunModel;
class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableView;
class QTimer;
class QVBoxLayout;
class SharesTableModel;
class SummaryTableModel;
struct PlayersSummary;

// frmManyPlayers: many players, each playing the main window's way of play from a fresh
// start to its own jackpot, on worker threads of the lowest priority so that the main window keeps
// its pace. Shows how many tickets, years and dollars the jackpots took, beside the exact
// odds, and where the main window's own run stands among them. For a lifetime, each player
// instead plays so many years (or until a budget is spent), and the window shows where their
// money ended: the share of players by net, beside the exact law where it has one. The run
// lives in a PlayersRunModel and the tables in their models; the window lays them out.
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

    // What the main window plays, pushed whenever it changes: the next run plays the same.
    void setMainWindowPlay(const MainWindowPlay& play);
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
    PlayersRunModel* runModel() const { return m_model; }

    QTableView* summaryTable() const { return m_summary; }
    QTableView* sharesTable() const { return m_shares; }
    // The exact law of the lifetime run shown, once worked out.
    const std::optional<LifetimeLaw>& lifetimeLawShown() const;
    // The whole summary as tab-separated lines under their headings: what Copy puts on the
    // clipboard.
    QString summaryAsText();
    // The summary as CSV of plain numbers, under "#" lines naming the program, the way of
    // play, the seed and the players.
    QByteArray summaryCsv();
    // One row a finished player, in player order, with the columns of lottery-sim --csv; the
    // numbers in screen order.
    QByteArray playersCsv() const;
    // A ticket's numbers as the main window shows them, left to right: "3 14 22 35 40".
    QString ticketText(const std::array<Number, kMaxElements>& numbers) const;
    QLineSeries* simulatedSeries() const;
    QLineSeries* exactSeries() const;
    // Follows the main window's run while the window is shown, and idles while it is not.
    QTimer* refreshTimer() const { return m_timer; }

public slots:
    // Escape closes the window as Ctrl+W and the window manager do: the run stops.
    void reject() override;

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Each makes a part of the window, in reading order.
    void makeRunControls(QVBoxLayout* layout);
    QWidget* makeHorizon();
    void makeMeasure();
    void makeTables();
    // The sentences, tables and the main window's run under the chart, scrolled where the
    // screen is too small for them all.
    QWidget* makeResults();
    QWidget* makeSaves();
    // Tab takes the controls in reading order, each once, round again from the last; a table
    // is one stop.
    void setReadingOrder();
    // Shows the parts of the window a mode has: the lifetime's sentences and players table,
    // or the measure and the main window's run.
    void showPartsOf(bool lifetime);
    // The window's least size, enough for either mode, and its opening size, both set once:
    // the window never changes its size or place on its own afterwards.
    void sizeOnce();
    // The progress bar's words: "5,839 of 10,000 players, about 0:42 left".
    void showCount();
    void refresh();
    void showProgress(bool fresh);
    void showEnded();
    void showResults();
    void showChart();
    void showYourRun();
    void showLifetime(const PlayersSummary& summary);
    // Lays the summary (and the players table) out for the mode shown.
    void layOutTables();
    void showMode();
    void refreshWay();
    // What the status line says of the finished players: "played their 40 years".
    QString finishedText(bool past) const;
    // The way a run plays, as its lines begin: "Each player plays one quick pick, ...".
    QString wayText(const PlayersSetup& setup, bool numbersChosen) const;

    const Simulation& m_sim;
    const GameRules& m_rules;
    Prompts& m_prompts;
    QWidget* m_mainWindow;
    std::string m_game;
    std::vector<std::size_t> m_screenOrder;
    MainWindowPlay m_play;
    bool m_wayChosen = true;  // the run shown plays numbers chosen, or none yet
    PlayersRunModel* m_model = nullptr;
    SummaryTableModel* m_summaryModel = nullptr;
    SharesTableModel* m_sharesModel = nullptr;
    // The law of the main window's own run, and what it was worked out for.
    std::optional<JackpotLaw> m_runLaw;
    std::string m_runLawKey;
    bool m_tablesLifetime = false;  // the mode the tables are laid out for
    bool m_fresh = false;           // players finished since the figures were last shown
    QElapsedTimer m_sinceShown;
    QElapsedTimer m_runClock;  // since the run shown started
    qint64 m_showCost = 0;     // milliseconds the last redraw took

    QSpinBox* m_players = nullptr;
    QLineEdit* m_seed = nullptr;
    QPushButton* m_newSeed = nullptr;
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
    ManyPlayersChart* m_chart = nullptr;
    QTableView* m_summary = nullptr;
    QLabel* m_lifetime = nullptr;
    QTableView* m_shares = nullptr;
    QLabel* m_yourRun = nullptr;
    QScrollArea* m_results = nullptr;
    QList<QPushButton*> m_commands;  // Copy, the saves and Close, left to right
    QList<QWidget*> m_readingOrder;  // the controls Tab takes, in order
    QTimer* m_timer = nullptr;
};
