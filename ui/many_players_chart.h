#pragma once

#include <QChartView>
#include <QPen>

#include <cstdint>
#include <vector>

class JackpotLaw;
class QLineSeries;
class QValueAxis;
struct LifetimeLaw;

// The Many Players window's chart: the share of players with their jackpot by so many tickets
// (or years), or for a lifetime the share whose net is at most so many dollars, the players'
// curve beside the exact odds'.
class ManyPlayersChart final : public QChartView {
    Q_OBJECT

public:
    // The least height of the plot area: every tick label of the percent axis (0 % to 100 % by
    // quarters) stands whole, and the axis labels and titles are never cut to "…".
    static constexpr int kLeastPlotHeight = 140;

    explicit ManyPlayersChart(QWidget* parent = nullptr);

    // Its least: the window gives the chart what the results below it leave.
    QSize sizeHint() const override;

    QLineSeries* simulatedSeries() const { return m_simulated; }
    QLineSeries* exactSeries() const { return m_exact; }

    // Titles the chart for a lifetime of play or the jackpot; a lifetime marks net 0.
    void setLifetime(bool lifetime);
    void clearCurves();
    // The players' waits, sorted, beside the law's, in tickets or in years at this many
    // tickets a week; `playersInRun` counts the players still playing.
    void showWaits(const JackpotLaw& law, const std::vector<double>& sortedTickets,
                   std::int64_t playersInRun, std::int64_t ticketsPerWeek, bool inYears);
    // The players' nets, sorted, beside the law's where it has their distribution. Returns the
    // net at the chart's left edge: players further ahead are left out.
    double showNets(const LifetimeLaw* law, const std::vector<double>& sortedNets,
                    std::int64_t playersInRun);

private:
    // The players' curve's pen and name: a solid band, pale while players still play.
    void styleSimulated(std::int64_t finished, std::int64_t playersInRun);
    // Keeps the plot area at least kLeastPlotHeight high, whatever the titles and labels
    // around it take.
    void keepLeastPlotHeight();
    // Each curve from net lo to hi, x scaled to the axis's units.
    void netCurve(const std::vector<double>& sortedNets, std::int64_t playersInRun, double lo,
                  double hi, double scale);
    void lawCurve(const LifetimeLaw* law, double lo, double hi, double scale);

    bool m_lifetime = false;
    QLineSeries* m_simulated = nullptr;
    QLineSeries* m_exact = nullptr;
    QLineSeries* m_zero = nullptr;  // the line at net 0, between ahead and behind
    QColor m_playersColor;          // the theme's colour for the players' curve
    QValueAxis* m_xAxis = nullptr;
};
