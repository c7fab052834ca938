#include "ui/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "core/count_range.h"
#include "ui/main_window.h"

namespace {

QLocale numberLocale()
{
    // Digit groups as the help page prints its odds: 1 in 41,416,353.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString grouped(std::int64_t n)
{
    return numberLocale().toString(static_cast<qlonglong>(n));
}

QString oneIn(double n)
{
    const QLocale locale = numberLocale();
    if (n >= 100) {
        return QStringLiteral("1 in %1").arg(
            locale.toString(static_cast<qlonglong>(std::llround(n))));
    }
    return QStringLiteral("1 in %1").arg(locale.toString(n, 'f', n < 10 ? 2 : 1));
}

QString outcomeName(int mainMatches, bool megaFound, bool hasMega)
{
    const QString mains =
        mainMatches == 0 ? QStringLiteral("None of 5") : QStringLiteral("%1 of 5").arg(mainMatches);
    return hasMega && megaFound ? mains + QStringLiteral(" and Mega") : mains;
}

// Tickets and dollars run into the millions; axes count in thousands or millions then.
struct AxisScale {
    double divisor;
    QString unit;
};

AxisScale scaleFor(double largest)
{
    if (largest >= 2e6) {
        return {1e6, QStringLiteral(" (millions)")};
    }
    if (largest >= 2e3) {
        return {1e3, QStringLiteral(" (thousands)")};
    }
    return {1.0, {}};
}

// Rescales the axis only when the values have outgrown it or shrunk well inside it: a new
// range lays the whole chart out again.
void fitRange(QValueAxis* axis, const QString& title, double low, double high)
{
    const AxisScale scale = scaleFor(std::max(std::abs(low), std::abs(high)));
    const double shownLow = axis->min() * scale.divisor;
    const double shownHigh = axis->max() * scale.divisor;
    const bool fits = axis->titleText() == title + scale.unit && low >= shownLow &&
                      high <= shownHigh && (high - low) * 2.5 >= shownHigh - shownLow;
    if (fits) {
        return;
    }
    axis->setTitleText(title + scale.unit);
    axis->setRange(low / scale.divisor, high / scale.divisor);
    axis->applyNiceNumbers();
}

}  // namespace

StatisticsWindow::StatisticsWindow(const Simulation& sim, const GameRules& rules,
                                   const CostHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_sim(sim),
      m_history(history),
      m_odds(drawModel(rules.traits().layout))
{
    setObjectName(QStringLiteral("frmStatistics"));
    // The main window's caption is long and carries the copyright; the program's own name
    // reads better here.
    const auto* mainWindow = qobject_cast<const MainWindow*>(parent);
    setWindowTitle(mainWindow ? tr("Statistics - %1").arg(mainWindow->programTitle())
                              : tr("Statistics"));
    const bool hasMega = m_odds.model().hasMega();
    for (int n = kMaxMainMatches; n >= 0; --n) {
        if (hasMega) {
            m_rows.push_back({n, true});
        }
        m_rows.push_back({n, false});
    }

    m_oddsFor = new QLabel(this);
    m_oddsFor->setObjectName(QStringLiteral("lblOddsFor"));
    m_tickets = new QLabel(this);
    m_tickets->setObjectName(QStringLiteral("lblTickets"));

    m_table = new QTableWidget(static_cast<int>(m_rows.size()), kColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblOutcomes"));
    m_table->setHorizontalHeaderLabels(
        {tr("Outcome"), tr("Tickets"), tr("Observed"), tr("Exact odds"), tr("Within 99%")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(c == kOutcome ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        m_table->item(r, kOutcome)->setText(outcomeName(row.mainMatches, row.megaFound, hasMega));
    }
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(kOutcome, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int tableHeight = m_table->horizontalHeader()->sizeHint().height() +
                            m_table->rowCount() * m_table->verticalHeader()->defaultSectionSize() +
                            2 * m_table->frameWidth();
    m_table->setFixedHeight(tableHeight);

    auto* note = new QLabel(
        tr("Counts cover every ticket since Clear. Within 99%: the count lies where 99 runs in "
           "100 would put it at the exact odds (tickets sharing a draw, at several tickets a "
           "week, spread more widely)."),
        this);
    note->setWordWrap(true);

    m_series = new QLineSeries;
    m_series->setName(tr("Total Cost To Play"));
    m_chart = new QChart;
    m_chart->setTitle(tr("Total Cost To Play"));
    m_chart->legend()->hide();
    m_chart->addSeries(m_series);
    m_ticketAxis = new QValueAxis;
    m_ticketAxis->setLabelFormat(QStringLiteral("%g"));
    m_ticketAxis->setTickCount(6);
    m_costAxis = new QValueAxis;
    m_costAxis->setLabelFormat(QStringLiteral("%g"));
    m_chart->addAxis(m_ticketAxis, Qt::AlignBottom);
    m_chart->addAxis(m_costAxis, Qt::AlignLeft);
    m_series->attachAxis(m_ticketAxis);
    m_series->attachAxis(m_costAxis);
    auto* chartView = new QChartView(m_chart, this);
    chartView->setObjectName(QStringLiteral("chtCost"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(260);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_oddsFor);
    layout->addWidget(m_tickets);
    layout->addWidget(m_table);
    layout->addWidget(note);
    layout->addWidget(chartView, 1);
    resize(640, 700);
}

const OutcomeOdds* StatisticsWindow::currentOdds()
{
    if (m_sim.everyGameMode) {
        m_oddsFor->setText(tr("Exact odds: the average over quick picks, a new ticket every game"));
        return &m_odds.forQuickPicks();
    }
    // Own numbers are in place from Play Own Numbers on; a quick pick from its first ticket.
    if (m_sim.ticketsPlayed == 0 && m_sim.pickCounter < 2) {
        m_oddsFor->setText(tr("Exact odds: shown from the first ticket on"));
        return nullptr;
    }
    const std::size_t elements = m_odds.model().weights.size();
    QStringList numbers;
    for (std::size_t i = 0; i < m_odds.model().mainElements; ++i) {
        numbers << QString::number(m_sim.playerNumbers[i]);
    }
    QString ticket = numbers.join(QLatin1Char(' '));
    if (m_odds.model().hasMega()) {
        ticket += tr(", Mega %1").arg(m_sim.playerMega());
    }
    m_oddsFor->setText(tr("Exact odds for the ticket %1").arg(ticket));
    return &m_odds.forTicket(std::span(m_sim.playerNumbers).first(elements));
}

void StatisticsWindow::setCell(int row, Column column, const QString& text)
{
    QTableWidgetItem* item = m_table->item(row, column);
    if (item->text() != text) {
        item->setText(text);
    }
}

void StatisticsWindow::refresh()
{
    const OutcomeOdds* odds = currentOdds();
    const std::int64_t tickets = m_sim.ticketsPlayed;
    m_tickets->setText(tr("Tickets played: %1").arg(grouped(tickets)));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        const std::int64_t count = m_sim.outcomes(row.mainMatches, row.megaFound);
        setCell(r, kCount, grouped(count));
        setCell(r, kObserved,
                count > 0 ? oneIn(static_cast<double>(tickets) / static_cast<double>(count))
                          : QString());
        if (!odds) {
            setCell(r, kExact, {});
            setCell(r, kWithin, {});
            continue;
        }
        const double chance = (*odds)[outcomeIndex(row.mainMatches, row.megaFound)];
        setCell(r, kExact, chance > 0 ? oneIn(1 / chance) : tr("never"));
        const bool within = likelyCounts(tickets, chance).contains(count);
        setCell(r, kWithin, tickets == 0 ? QString() : within ? tr("yes") : tr("no"));
        QTableWidgetItem* verdict = m_table->item(r, kWithin);
        const QBrush ink = within ? palette().text() : QBrush(Qt::red);
        if (verdict->foreground() != ink) {
            verdict->setForeground(ink);
        }
    }
    if (m_history.revision() != m_chartRevision) {
        refreshChart();
    }
}

void StatisticsWindow::refreshChart()
{
    m_chartRevision = m_history.revision();
    const auto points = m_history.points();
    double lastTickets = 10;
    double lowCost = 0;
    double highCost = 10;
    for (const CostPoint& p : points) {
        lastTickets = std::max(lastTickets, static_cast<double>(p.tickets));
        lowCost = std::min(lowCost, static_cast<double>(p.cost));
        highCost = std::max(highCost, static_cast<double>(p.cost));
    }
    fitRange(m_ticketAxis, tr("Tickets played"), 0, lastTickets);
    fitRange(m_costAxis, tr("Dollars"), lowCost, highCost);
    const double ticketUnit = scaleFor(lastTickets).divisor;
    const double costUnit = scaleFor(std::max(std::abs(lowCost), highCost)).divisor;
    QList<QPointF> shown;
    shown.reserve(static_cast<qsizetype>(points.size()));
    for (const CostPoint& p : points) {
        shown.append(
            {static_cast<double>(p.tickets) / ticketUnit, static_cast<double>(p.cost) / costUnit});
    }
    m_series->replace(shown);
}
