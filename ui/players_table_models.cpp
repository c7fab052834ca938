/*
 * Two Qt table models for the Many Players window, plus helpers that export them as tab-separated
 * text and as CSV. Each model's shape depends only on its mode. The summary's row count and
 * headings come from summaryRows run on an empty summary, and its column count from spreadColumns
 * run on an empty Spread. So the table keeps its size before any figures arrive, and setRows only
 * has to signal dataChanged. The shares model always has three rows in kShareKinds order and three
 * columns. Every cell gives display text, and under Qt::UserRole the plain number. tableLines
 * copies the display text, while the CSV functions write the plain numbers.
 */
#include "ui/players_table_models.h"

#include <cmath>

#include "core/number_text.h"

namespace {

// An unknown figure shows as a dash in the window; lottery-sim's tables, plain ASCII, use "-".
QString windowFigure(double value)
{
    // NaN marks a figure that is not known yet; it shows as an en dash.
    return std::isnan(value) ? QStringLiteral("–") : QString::fromStdString(groupRounded(value));
}

// Years are shown with one decimal, and other figures rounded.
QString windowYears(double value)
{
    return std::isnan(value) ? QStringLiteral("–") : QString::fromStdString(groupFixed(value, 1));
}

QString windowShare(double share)
{
    return std::isnan(share) ? QStringLiteral("–")
                             : QString::fromStdString(sharePercentText(share));
}

// A plain number for a CSV: empty where there is none.
QString csvNumber(double value)
{
    // Twelve significant digits; an unknown figure leaves the field empty.
    return std::isnan(value) ? QString() : QString::number(value, 'g', 12);
}

QString rowHeading(const SpreadRow& row)
{
    // The exact-odds heading is indented so it reads as belonging to the measure row above it;
    // tableLines trims the indent off.
    if (row.exact) {
        return SummaryTableModel::tr("  exact odds");
    }
    switch (row.measure) {
        case Measure::Tickets:
            return SummaryTableModel::tr("Tickets");
        case Measure::Years:
            return SummaryTableModel::tr("Years");
        case Measure::Spent:
            return SummaryTableModel::tr("Spent ($)");
        case Measure::Won:
            return SummaryTableModel::tr("Won ($)");
        // Net breaks out to the final return, so that return also covers any value the switch does
        // not name.
        case Measure::Net:
            break;
    }
    return SummaryTableModel::tr("Net ($)");
}

QString rowToolTip(const SpreadRow& row, bool lifetime)
{
    if (row.exact) {
        // Of the exact rows, only the lifetime net row has a tooltip; for the others the empty
        // string makes headerData return no tooltip at all.
        return lifetime && row.measure == Measure::Net
                   ? SummaryTableModel::tr(
                         "The net by the exact odds of this way of play: the "
                         "share of all players at or below each figure, and "
                         "the mean.")
                   : QString();
    }
    switch (row.measure) {
        case Measure::Spent:
            return SummaryTableModel::tr(
                "Dollars paid for tickets; a free replay is a ticket not paid for.");
        case Measure::Won:
            return SummaryTableModel::tr(
                "Prize dollars won, Vantor's dollar for each Mega number found included.");
        case Measure::Net:
            return SummaryTableModel::tr(
                "Spent less won: what a player is out of pocket, "
                "negative for one who came out ahead.");
        case Measure::Tickets:
        case Measure::Years:
            break;
    }
    return {};
}

// The rows a mode lays out, their figures unknown: what the headings are read from.
std::vector<SpreadRow> layoutRows(bool lifetime)
{
    // An empty summary has no figures, but it gives the row layout for the mode, which is all that
    // counting rows and naming headings need.
    return summaryRows(PlayersSummary{}, nullptr, lifetime);
}

QString shareHeading(ShareKind kind)
{
    switch (kind) {
        case ShareKind::Ahead:
            return SharesTableModel::tr("Ended ahead");
        case ShareKind::WithJackpot:
            return SharesTableModel::tr("With a jackpot");
        case ShareKind::MoreThanOne:
            break;
    }
    return SharesTableModel::tr("With more than one");
}

constexpr ShareKind kShareKinds[] = {ShareKind::Ahead, ShareKind::WithJackpot,
                                     ShareKind::MoreThanOne};

}  // namespace

void SummaryTableModel::setLifetime(bool lifetime)
{
    // A reset is needed because the row and column counts change with the mode, and clearing the
    // rows keeps the other mode's figures from showing in the new layout.
    beginResetModel();
    m_lifetime = lifetime;
    m_rows.clear();
    endResetModel();
}

void SummaryTableModel::setRows(std::vector<SpreadRow> rows)
{
    // The rows are expected to follow the layout already set, so the shape does not change and a
    // dataChanged over the whole table is enough.
    m_rows = std::move(rows);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SummaryTableModel::rowCount(const QModelIndex& parent) const
{
    // The row count comes from the mode's layout, not from m_rows, so the rows are there before
    // the figures are.
    return parent.isValid() ? 0 : static_cast<int>(layoutRows(m_lifetime).size());
}

int SummaryTableModel::columnCount(const QModelIndex& parent) const
{
    // Counted from an empty Spread; headerData names six columns, or eight for a lifetime.
    return parent.isValid() ? 0 : static_cast<int>(spreadColumns(Spread{}, m_lifetime).size());
}

QVariant SummaryTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    const auto row = static_cast<std::size_t>(index.row());
    // A row that has no figures yet shows empty text; roles other than display and UserRole get
    // nothing.
    if (row >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::UserRole)) {
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    const SpreadRow& figures = m_rows[row];
    // The column picks one value from the row's spread; under UserRole it goes out raw, NaN
    // included.
    const double value =
        spreadColumns(figures.spread, m_lifetime)[static_cast<std::size_t>(index.column())];
    if (role == Qt::UserRole) {
        return value;
    }
    return figures.measure == Measure::Years ? windowYears(value) : windowFigure(value);
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole) {
            return {};
        }
        QStringList columns{tr("Least"), tr("10%"), tr("Median"),
                            tr("Mean"),  tr("90%"), tr("Most")};
        // After Least, 1%, 10%, Median, Mean, 90%, Most, inserting at 6 puts 99% between 90% and
        // Most.
        if (m_lifetime) {
            columns.insert(1, tr("1%"));
            columns.insert(6, tr("99%"));
        }
        // A section beyond the list gives an empty string.
        return columns.value(section);
    }
    const std::vector<SpreadRow> rows = layoutRows(m_lifetime);
    if (section < 0 || static_cast<std::size_t>(section) >= rows.size()) {
        return {};
    }
    const SpreadRow& row = rows[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return rowHeading(row);
    }
    if (role == Qt::ToolTipRole) {
        const QString tip = rowToolTip(row, m_lifetime);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return {};
}

void SharesTableModel::setRows(std::vector<ShareRow> rows)
{
    m_rows = std::move(rows);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SharesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::size(kShareKinds));
}

int SharesTableModel::columnCount(const QModelIndex& parent) const
{
    // The columns are the player count, their share, and the exact chance.
    return parent.isValid() ? 0 : 3;
}

QVariant SharesTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::UserRole)) {
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    const ShareRow& share = m_rows[row];
    // Column 0 is the count (a qlonglong under UserRole), column 1 the share, and any other column
    // the exact chance.
    switch (index.column()) {
        case 0:
            return role == Qt::UserRole
                       ? QVariant(static_cast<qlonglong>(share.players))
                       : QVariant(QString::fromStdString(groupDigits(share.players)));
        case 1:
            return role == Qt::UserRole ? QVariant(share.share)
                                        : QVariant(windowShare(share.share));
        default:
            break;
    }
    if (role == Qt::UserRole) {
        return share.exact;
    }
    // An approximate exact chance is shown with "about" in front, but not when it is unknown,
    // which shows just the dash.
    return share.exactIsApproximate && !std::isnan(share.exact)
               ? tr("about ") + windowShare(share.exact)
               : windowShare(share.exact);
}

QVariant SharesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const QStringList columns{tr("Players"), tr("Share"), tr("Exact odds")};
        return role == Qt::DisplayRole ? QVariant(columns.value(section)) : QVariant();
    }
    // rowCount() with no parent is always the three kinds.
    if (section < 0 || section >= rowCount()) {
        return {};
    }
    const ShareKind kind = kShareKinds[section];
    if (role == Qt::DisplayRole) {
        return shareHeading(kind);
    }
    // Only the ahead and jackpot rows have tooltips.
    if (role == Qt::ToolTipRole && kind == ShareKind::Ahead) {
        return tr("Players whose net is below 0: they won more than they spent.");
    }
    if (role == Qt::ToolTipRole && kind == ShareKind::WithJackpot) {
        return tr("Players who won at least one jackpot; they played on after it.");
    }
    return {};
}

QStringList tableLines(const QAbstractItemModel& model)
{
    QStringList lines;
    // The first heading cell is left empty, above the row headings.
    QStringList fields{QString()};
    for (int c = 0; c < model.columnCount(); ++c) {
        fields << model.headerData(c, Qt::Horizontal).toString();
    }
    lines << fields.join(QLatin1Char('\t'));
    for (int r = 0; r < model.rowCount(); ++r) {
        // Trimmed, so the indented exact-odds heading starts flush in the copied text.
        fields = {model.headerData(r, Qt::Vertical).toString().trimmed()};
        for (int c = 0; c < model.columnCount(); ++c) {
            // data() defaults to the display role, so the copy holds exactly what the view shows,
            // dashes included.
            fields << model.index(r, c).data().toString();
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines;
}

QStringList summaryCsvLines(const SummaryTableModel& model)
{
    QStringList lines;
    for (const SpreadRow& row : model.rows()) {
        // The measure key names the row, and an exact row gets a suffix, as in
        // "tickets_exact_odds".
        QString name = QString::fromLatin1(measureKey(row.measure).data(),
                                           static_cast<qsizetype>(measureKey(row.measure).size()));
        if (row.exact) {
            name += QStringLiteral("_exact_odds");
        }
        QStringList fields{name};
        // Unlike the shares CSV, no header line is written; each line is the name followed by the
        // mode's columns.
        for (const double value : spreadColumns(row.spread, model.lifetime())) {
            fields << csvNumber(value);
        }
        lines << fields.join(QLatin1Char(','));
    }
    return lines;
}

QStringList sharesCsvLines(const SharesTableModel& model)
{
    // The header line comes first, and each row adds one line under it.
    QStringList lines{QStringLiteral("players,count,share,exact_chance")};
    for (const ShareRow& row : model.rows()) {
        // Any kind other than the first two is written as more_than_one_jackpot.
        const char* name = row.kind == ShareKind::Ahead         ? "ahead"
                           : row.kind == ShareKind::WithJackpot ? "with_jackpot"
                                                                : "more_than_one_jackpot";
        // A run with no player finished has a share of none of them: 0, as the count.
        const double share = std::isnan(row.share) ? 0 : row.share;
        // Each chained arg fills the lowest placeholder still open: the name goes to %1, the count
        // to %2, and the share and exact chance to %3 and %4.
        lines << QStringLiteral("%1,%2,%3,%4")
                     .arg(QLatin1String(name))
                     .arg(row.players)
                     .arg(csvNumber(share), csvNumber(row.exact));
    }
    return lines;
}
