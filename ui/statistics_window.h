#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/cost_history.h"
#include "core/exact_odds.h"
#include "core/run_verdict.h"
#include "core/simulation.h"
#include "core/ticket_in_play.h"

class Prompts;
class QChart;
class QChartView;
class QDialogButtonBox;
class QLabel;
class QLineSeries;
class OutcomeTableModel;
class QTableView;
class QValueAxis;

// What the Statistics window knows of the run beyond its counts, kept since the last Clear.
struct RunRecord {
    // The ticket played (or quick picks every game) changed during the run, so its counts
    // mix tickets with different odds and no one set of odds can judge them.
    bool mixed = false;
    // The most tickets seen sharing one draw: quick picks every game, several a week.
    std::int64_t ticketsPerDraw = 1;
    // Judges the run look after look, so that however long it is watched a sound run is
    // called unusual at most once in a hundred runs.
    RunWatch watch;
};

// frmStatistics: every outcome of the run so far beside its exact odds, a verdict on the
// whole run, and the Total Cost To Play against tickets played. A modeless dialog, so that
// screen readers announce it as a window; Statistics refreshes it while it is open.
class StatisticsWindow final : public QDialog {
    Q_OBJECT

public:
    enum Column { kOutcome, kCount, kSoFar, kExpected, kUsual, kColumnCount };

    // Everything the window shows comes from here; it outlives the window.
    struct Source {
        const Simulation& sim;
        const GameRules& rules;
        Prompts& prompts;  // the main window's dialogs
        const CostHistory& history;
        RunRecord& run;
        QString programTitle;
        // The main numbers' elements in the order the main window shows them.
        std::vector<std::size_t> screenOrder;
    };

    StatisticsWindow(Source source, QWidget* parent = nullptr);

    void refresh();

    // The selected cells, or the whole table when none are, as tab-separated lines under
    // their headings: what Copy puts on the clipboard.
    QString selectionAsText() const;
    // The table as CSV: a few "#" lines saying which program, ticket, way of play and run it
    // is, then one row an outcome of plain numbers.
    QByteArray tableCsv();
    // Save the table or the chart (PNG, or SVG by the path's suffix); on failure, error says
    // why, with the system's reason, and the file there is left as it was.
    bool saveTable(const QString& path, QString* error = nullptr);
    bool saveChart(const QString& path, QString* error = nullptr) const;

    QTableView* table() const { return m_table; }
    // The width that shows every column whole, with room for the figures to grow a good way
    // into a run; the window opens at least as wide where the screen allows.
    int wholeTableWidth() const { return m_wholeTableWidth; }
    const OutcomeTableModel& model() const { return *m_model; }
    QLineSeries* costSeries() const { return m_series; }

private:
    struct Row {
        int mainMatches;
        bool megaFound;
    };

    // The constructor's parts: the labels above the table, the table, the chart, and the
    // Copy and Save commands with the buttons that show them.
    void buildLabels();
    void buildTable(bool hasMega);
    void buildChart();
    QDialogButtonBox* buildCommands();
    // The exact odds that hold for the tickets being played; none before the first ticket.
    const OutcomeOdds* currentOdds();
    void showVerdict(const OutcomeOdds* odds);
    // The CSV's way of play: the ticket the next tick plays.
    QString wayOfPlay(const Simulation& sim) const;
    // Says which odds the table shows; the CSV says the same without reading the label.
    void showOddsFor(const QString& text);
    void setCell(int row, Column column, const QString& text);
    void refreshChart();
    void fitTableHeight();
    // Every column as wide as its widest text or heading.
    int tableWidth() const;
    void fixLeastSize();
    void copy() const;

    Source m_source;
    OddsCache m_odds;
    // How shared weekly draws spread the counts; worked out the first time a run needs it.
    std::optional<SharedDraws> m_sharedDraws;
    std::vector<Row> m_rows;
    QLabel* m_oddsFor = nullptr;
    QString m_oddsForText;
    QLabel* m_tickets = nullptr;
    QLabel* m_verdict = nullptr;
    OutcomeTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
    QLineSeries* m_series = nullptr;
    QValueAxis* m_ticketAxis = nullptr;
    QValueAxis* m_costAxis = nullptr;
    std::uint64_t m_chartRevision = 0;
    int m_wholeTableWidth = 0;
};
