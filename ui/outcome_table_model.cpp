/*
 * Keeps a fixed grid of strings under the given headings and serves it to Qt views. The
 * constructor sizes every row to the heading count. data answers display text, alignment and the
 * quiet column's brush. setText is the only way a cell changes, and it tells the views only when
 * the text really differs.
 */
#include "ui/outcome_table_model.h"

#include <utility>

// m_headings is declared before m_cells, so it is already filled when each of the rows is given
// one empty cell per heading.
OutcomeTableModel::OutcomeTableModel(std::vector<Heading> headings, int rows, int quietColumn,
                                     QBrush quiet, QObject* parent)
    : QAbstractTableModel(parent),
      m_headings(std::move(headings)),
      m_cells(static_cast<std::size_t>(rows), std::vector<QString>(m_headings.size())),
      m_quietColumn(quietColumn),
      m_quiet(std::move(quiet))
{
}

int OutcomeTableModel::rowCount(const QModelIndex& parent) const
{
    // A table model has no child rows: any valid parent gets zero.
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

int OutcomeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headings.size());
}

QVariant OutcomeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::TextAlignmentRole:
            // Column 0 is left-aligned and every other column right-aligned, all centred
            // vertically; for example, column 2 gives AlignRight | AlignVCenter.
            return QVariant::fromValue(Qt::Alignment(
                (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
        case Qt::ForegroundRole:
            // A quietColumn outside the columns, such as -1, matches no index, so no cell gets the
            // brush.
            return index.column() == m_quietColumn ? QVariant(m_quiet) : QVariant();
        default:
            return {};
    }
}

QVariant OutcomeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections past the last heading fall back to the base class's answer.
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(m_headings.size())) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Heading& heading = m_headings[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
            return heading.text;
        case Qt::ToolTipRole:
            return heading.toolTip;
        default:
            return {};
    }
}

const QString& OutcomeTableModel::text(int row, int column) const
{
    // The row and column must lie inside the grid the constructor built, because the vectors are
    // indexed without a check.
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void OutcomeTableModel::setText(int row, int column, const QString& text)
{
    QString& cell = m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // Equal text returns without a signal, so the views neither repaint nor re-read the cell.
    if (cell == text) {
        return;
    }
    cell = text;
    const QModelIndex changed = index(row, column);
    // Only DisplayRole changes, because alignment and brush depend on the column alone.
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}
