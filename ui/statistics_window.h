#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "core/cost_history.h"
#include "core/exact_odds.h"
#include "core/simulation.h"

class QChart;
class QLabel;
class QLineSeries;
class QTableWidget;
class QValueAxis;

// frmStatistics: every outcome of the run so far beside its exact odds, and the Total
// Cost To Play against tickets played. Modeless; Statistics refreshes it a few times a
// second while it is open.
class StatisticsWindow final : public QWidget {
    Q_OBJECT

public:
    enum Column { kOutcome, kCount, kObserved, kExact, kWithin, kColumnCount };

    StatisticsWindow(const Simulation& sim, const GameRules& rules, const CostHistory& history,
                     QWidget* parent = nullptr);

    void refresh();

    QTableWidget* table() const { return m_table; }
    QLineSeries* costSeries() const { return m_series; }

private:
    struct Row {
        int mainMatches;
        bool megaFound;
    };

    // The exact odds that hold for the tickets being played; none before the first ticket.
    const OutcomeOdds* currentOdds();
    void setCell(int row, Column column, const QString& text);
    void refreshChart();

    const Simulation& m_sim;
    const CostHistory& m_history;
    OddsCache m_odds;
    std::vector<Row> m_rows;
    QLabel* m_oddsFor = nullptr;
    QLabel* m_tickets = nullptr;
    QTableWidget* m_table = nullptr;
    QChart* m_chart = nullptr;
    QLineSeries* m_series = nullptr;
    QValueAxis* m_ticketAxis = nullptr;
    QValueAxis* m_costAxis = nullptr;
    std::uint64_t m_chartRevision = 0;
};
