#include "ui/many_players_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "core/lifetime_law.h"
#include "core/number_text.h"
#include "core/players_law.h"
#include "core/weeks.h"

namespace {

// Points of each curve: smooth across the chart, quick to draw while players finish.
constexpr int kCurvePoints = 400;
// The exact curve runs to where this share of players have their jackpot.
constexpr double kChartShare = 0.99;
// The net chart leaves out at most this share of players on the ahead side (0 always shows),
// so that a few jackpot winners far ahead do not squeeze everyone else into one column. The
// behind side is bounded by the dollars spent, and shows whole.
constexpr double kNetChartTail = 0.02;

// The exact curve's pen in both modes: thin, dark and dashed, drawn over the players' band.
QPen exactPen()
{
    QPen pen(QColor(0x1f, 0x3a, 0x93), 2);
    pen.setStyle(Qt::DashLine);
    return pen;
}

// The net axis's title, in its unit: which side is ahead, which behind.
QString netAxisTitle(const QString& unit)
{
    return ManyPlayersChart::tr(
               "\u2190 ahead  \u00b7  net (%1) = spent \u2212 won  \u00b7  behind \u2192")
        .arg(unit);
}

}  // namespace

ManyPlayersChart::ManyPlayersChart(QWidget* parent) : QChartView(new QChart, parent)
{
    m_simulated = new QLineSeries;
    m_simulated->setName(tr("Players"));
    m_exact = new QLineSeries;
    m_exact->setName(tr("Exact odds"));
    chart()->setTitle(tr("Share of players with their jackpot"));
    m_zero = new QLineSeries;
    m_zero->setName(tr("Net 0: even"));
    QPen zeroPen(Qt::darkGray);
    zeroPen.setStyle(Qt::DotLine);
    zeroPen.setWidth(2);
    m_zero->setPen(zeroPen);
    chart()->addSeries(m_zero);
    // The exact curve last, so it is drawn over the players'.
    chart()->addSeries(m_simulated);
    chart()->addSeries(m_exact);
    // The players in the colour they have always had; the exact curve dashed and dark over
    // them, told apart by its style as well as its colour, in the legend too.
    m_playersColor = m_exact->color();
    m_exact->setPen(exactPen());
    chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    m_xAxis = new QValueAxis;
    m_xAxis->setLabelFormat(QStringLiteral("%g"));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    yAxis->setLabelFormat(QStringLiteral("%d%%"));
    yAxis->setTitleText(tr("Players"));
    chart()->addAxis(m_xAxis, Qt::AlignBottom);
    chart()->addAxis(yAxis, Qt::AlignLeft);
    for (QLineSeries* series : {m_zero, m_exact, m_simulated}) {
        series->attachAxis(m_xAxis);
        series->attachAxis(yAxis);
    }
    setObjectName(QStringLiteral("chtShare"));
    setRenderHint(QPainter::Antialiasing);
    // The chart fills its view: the room a frame around it took goes to the plot.
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setBackgroundRoundness(0);
    // The Save Chart button and the context menu serve the chart: Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(chart()->title());
    keepLeastPlotHeight();
}

QSize ManyPlayersChart::sizeHint() const
{
    return {600, minimumHeight()};
}

void ManyPlayersChart::keepLeastPlotHeight()
{
    // The room the title, legend and axes take is laid out on a trial height and kept free
    // of the plot's least; laid out again at the view's own size afterwards.
    constexpr qreal kTrialHeight = 600;
    chart()->resize(QSizeF(std::max(width(), 600), kTrialHeight));
    chart()->layout()->activate();
    const auto around = static_cast<int>(std::ceil(kTrialHeight - chart()->plotArea().height()));
    setMinimumHeight(around + kLeastPlotHeight + 2 * frameWidth());
    chart()->resize(QSizeF(viewport()->size()));
}

void ManyPlayersChart::setLifetime(bool lifetime)
{
    m_lifetime = lifetime;
    m_zero->setVisible(lifetime);
    chart()->setTitle(lifetime ? tr("Share of players whose net is at most so many dollars")
                               : tr("Share of players with their jackpot"));
    setAccessibleName(chart()->title());
    // A title of the mode's kind, so that its line is counted before any run gives the real one.
    m_xAxis->setTitleText(lifetime ? netAxisTitle(tr("$")) : tr("Tickets"));
    keepLeastPlotHeight();
}

void ManyPlayersChart::clearCurves()
{
    m_simulated->clear();
    m_exact->clear();
}

void ManyPlayersChart::showWaits(const JackpotLaw& law, const std::vector<double>& sortedTickets,
                                 std::int64_t playersInRun, std::int64_t ticketsPerWeek,
                                 bool inYears)
{
    m_exact->setVisible(true);
    inYears = inYears && ticketsPerWeek > 0;
    const double perUnit = inYears ? static_cast<double>(ticketsPerWeek * kWeeksAYear) : 1.0;
    // The axis ends where the exact odds give 99 % of players their jackpot, not at the
    // longest wait: waits spread over orders of magnitude, and the longest of many players is
    // several times the 99th percentile, which would crowd both curves into the axis's left
    // tenth. A linear axis keeps "half the players by so many tickets" readable as a length;
    // the few players beyond the edge are counted in the axis's title.
    const double largest = law.ticketsFor(kChartShare) / perUnit;
    const double divisor = largest >= 2e6 ? 1e6 : largest >= 2e3 ? 1e3 : 1.0;
    const QString unit = divisor == 1e6   ? tr(" (millions)")
                         : divisor == 1e3 ? tr(" (thousands)")
                                          : QString();
    m_xAxis->setRange(0, largest / divisor);
    m_xAxis->applyNiceNumbers();
    const double scale = 1.0 / (perUnit * divisor);
    const double top = m_xAxis->max() / scale;

    QList<QPointF> exact;
    for (int i = 0; i <= kCurvePoints; ++i) {
        const double tickets = top * i / kCurvePoints;
        exact.append({tickets * scale, 100 * law.within(tickets)});
    }
    m_exact->replace(exact);

    // A share of all the run's players: while it runs, the players still playing have not
    // had their jackpot, and the curve climbs to 100 % as they finish.
    QList<QPointF> simulated;
    const auto shown = static_cast<std::ptrdiff_t>(
        std::upper_bound(sortedTickets.begin(), sortedTickets.end(), top) - sortedTickets.begin());
    const auto n = static_cast<std::ptrdiff_t>(sortedTickets.size());
    const auto all = static_cast<double>(std::max<std::int64_t>(playersInRun, 1));
    if (n > 0) {
        simulated.append({0, 0});
        // Every player when they are few; evenly spaced ones otherwise.
        const std::ptrdiff_t step = std::max<std::ptrdiff_t>(1, shown / kCurvePoints);
        for (std::ptrdiff_t i = 0; i < shown; i += step) {
            const double x = sortedTickets[static_cast<std::size_t>(i)] * scale;
            simulated.append({x, 100.0 * static_cast<double>(i) / all});
            simulated.append({x, 100.0 * static_cast<double>(i + 1) / all});
        }
        simulated.append({shown < n ? m_xAxis->max() : sortedTickets.back() * scale,
                          100.0 * static_cast<double>(shown) / all});
    }
    m_simulated->replace(simulated);
    styleSimulated(n, playersInRun);

    QString title =
        (inYears ? tr("Years at %1 tickets a week").arg(ticketsPerWeek) : tr("Tickets")) + unit;
    if (shown < n) {
        const QString longest =
            QString::fromStdString(groupFixed(sortedTickets.back() * scale, divisor != 1.0 ? 2
                                                                            : inYears      ? 1
                                                                                           : 0));
        title += n - shown == 1 ? tr(" \u00b7 1 player waited longer, up to %1").arg(longest)
                                : tr(" \u00b7 %1 players waited longer, up to %2")
                                      .arg(QString::fromStdString(groupDigits(n - shown)), longest);
    }
    m_xAxis->setTitleText(title);
}

void ManyPlayersChart::styleSimulated(std::int64_t finished, std::int64_t playersInRun)
{
    // While players still play, the curve counts only those finished against all of them: a
    // floor the final curve can only rise from, drawn pale and named so.
    const bool soFar = finished < playersInRun;
    QColor color = m_playersColor;
    if (soFar) {
        color.setAlphaF(0.45F);
    }
    // The players lie so close to the exact curve that a line of theirs would hide under it:
    // they are drawn as a band, the exact curve dashed along it.
    QPen pen(color, m_lifetime ? 7 : 5);
    pen.setCapStyle(Qt::FlatCap);
    m_simulated->setPen(pen);
    m_simulated->setName(soFar ? tr("Players so far (%1 of %2)")
                                     .arg(QString::fromStdString(groupDigits(finished)),
                                          QString::fromStdString(groupDigits(playersInRun)))
                               : tr("Players"));
}

double ManyPlayersChart::showNets(const LifetimeLaw* law, const std::vector<double>& sortedNets,
                                  std::int64_t playersInRun)
{
    law = law && law->hasDistribution() ? law : nullptr;
    // The span every player but the tails falls in, by the players and by the law, and 0.
    double lo = 0;
    double hi = 0;
    const auto widen = [&](double value) {
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    };
    if (!sortedNets.empty()) {
        const auto last = static_cast<double>(sortedNets.size() - 1);
        widen(sortedNets[static_cast<std::size_t>(std::floor(kNetChartTail * last))]);
        widen(sortedNets.back());
    }
    if (law) {
        widen(static_cast<double>(law->quantile(kNetChartTail)));
        // Not the law's last value: a player who won nothing at all is too rare to show.
        widen(static_cast<double>(law->quantile(1 - 1e-4)));
    }
    // A margin, so that 0 and the curves' ends stand clear of the frame.
    const double margin = std::max(1.0, 0.04 * (hi - lo));
    lo -= margin;
    hi += margin;
    const double extent = std::max(-lo, hi);
    const double divisor = extent >= 2e6 ? 1e6 : extent >= 2e4 ? 1e3 : 1.0;
    const QString unit = divisor == 1e6   ? tr("millions of $")
                         : divisor == 1e3 ? tr("thousands of $")
                                          : tr("$");
    m_xAxis->setTitleText(netAxisTitle(unit));
    m_xAxis->setRange(lo / divisor, hi / divisor);
    m_xAxis->applyNiceNumbers();
    // The curves span the axis as its round numbers widened it, in its units.
    lo = m_xAxis->min() * divisor;
    hi = m_xAxis->max() * divisor;
    netCurve(sortedNets, playersInRun, lo, hi, 1 / divisor);
    lawCurve(law, lo, hi, 1 / divisor);
    m_zero->replace({{0, 0}, {0, 100}});
    return lo;
}

void ManyPlayersChart::netCurve(const std::vector<double>& sortedNets, std::int64_t playersInRun,
                                double lo, double hi, double scale)
{
    // Share of all the run's players whose net is at most x: a floor while some still play.
    QList<QPointF> simulated;
    const auto all = static_cast<double>(std::max<std::int64_t>(playersInRun, 1));
    if (!sortedNets.empty()) {
        const auto from = static_cast<std::size_t>(
            std::lower_bound(sortedNets.begin(), sortedNets.end(), lo) - sortedNets.begin());
        const auto to = static_cast<std::size_t>(
            std::upper_bound(sortedNets.begin(), sortedNets.end(), hi) - sortedNets.begin());
        simulated.append({lo * scale, 100.0 * static_cast<double>(from) / all});
        const std::size_t step = std::max<std::size_t>(1, (to - from) / kCurvePoints);
        for (std::size_t i = from; i < to; i += step) {
            const double x = sortedNets[i] * scale;
            simulated.append({x, 100.0 * static_cast<double>(i) / all});
            simulated.append({x, 100.0 * static_cast<double>(i + 1) / all});
        }
        simulated.append({hi * scale, 100.0 * static_cast<double>(to) / all});
    }
    m_simulated->replace(simulated);
    styleSimulated(static_cast<std::int64_t>(sortedNets.size()), playersInRun);
}

void ManyPlayersChart::lawCurve(const LifetimeLaw* law, double lo, double hi, double scale)
{
    // The law's staircase: every step within the span when they are few, else evenly spaced
    // ones, each at the exact share just before and at its value.
    QList<QPointF> exact;
    if (law) {
        const auto& values = law->netValues;
        const auto& chances = law->netChances;
        std::size_t j = 0;
        double below = 0;
        for (; j < values.size() && static_cast<double>(values[j]) < lo; ++j) {
            below += chances[j];
        }
        exact.append({lo * scale, 100 * below});
        std::size_t within = 0;
        while (j + within < values.size() && static_cast<double>(values[j + within]) <= hi) {
            ++within;
        }
        const std::size_t stride = std::max<std::size_t>(1, within / (2 * kCurvePoints));
        for (std::size_t k = 0; k < within; ++k, ++j) {
            const double before = below;
            below += chances[j];
            if (k % stride == 0 || k + 1 == within) {
                const double x = static_cast<double>(values[j]) * scale;
                exact.append({x, 100 * before});
                exact.append({x, 100 * below});
            }
        }
        exact.append({hi * scale, 100 * below});
    }
    m_exact->replace(exact);
    m_exact->setVisible(law != nullptr);
    m_exact->setName(tr("Exact odds"));
}
