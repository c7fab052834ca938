#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

#include "core/players_report.h"

// The Many Players window's two tables as models: the summary of the players' spreads, and
// (for a lifetime) the players ahead and with jackpots. The views, Copy and the CSV all read
// them; each cell's text is what the view shows, its Qt::UserRole the plain number.

// The summary: a spread a row, in the columns of the mode shown.
class SummaryTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Lays the table out for a lifetime of play or the jackpot, empty.
    void setLifetime(bool lifetime);
    bool lifetime() const { return m_lifetime; }
    // The figures, in the rows summaryRows gives for the mode laid out.
    void setRows(std::vector<SpreadRow> rows);
    const std::vector<SpreadRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool m_lifetime = false;
    std::vector<SpreadRow> m_rows;  // empty before the first figures
};

// The players ahead, with a jackpot and with more than one, beside their exact chances.
class SharesTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<ShareRow> rows);
    const std::vector<ShareRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ShareRow> m_rows;
};

// A table as tab-separated lines under its headings, as the view shows them: for a
// spreadsheet.
QStringList tableLines(const QAbstractItemModel& model);
// The summary's rows as CSV lines of plain numbers under their measure ("tickets_exact_odds").
QStringList summaryCsvLines(const SummaryTableModel& model);
// The shares' rows as CSV lines: "players,count,share,exact_chance" and a line a row.
QStringList sharesCsvLines(const SharesTableModel& model);
