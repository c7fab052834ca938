#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QString>

#include <vector>

// The Statistics window's table as text, one row an outcome: what its view shows, Copy puts
// on the clipboard and a screen reader reads, cell by cell. The window writes the figures;
// nothing is read back out of a widget.
class OutcomeTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Heading {
        QString text;
        QString toolTip;
    };

    // quietColumn's figures are drawn in the quiet brush; column 0 is aligned left, the
    // figures right.
    OutcomeTableModel(std::vector<Heading> headings, int rows, int quietColumn, QBrush quiet,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QString& text(int row, int column) const;
    // Tells the views only when the text changes.
    void setText(int row, int column, const QString& text);

private:
    std::vector<Heading> m_headings;
    std::vector<std::vector<QString>> m_cells;
    int m_quietColumn;
    QBrush m_quiet;
};
