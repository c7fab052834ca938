/*
 * Sums up a run's players into a PlayersSummary. The spread of each measure is taken over the
 * players; the counts of players ahead and with one or more jackpots are tallied. Beside them go
 * the JackpotLaw's exact tickets and years at the same percentiles. spreadOf sorts the values and
 * interpolates linearly between neighbours. wilsonInterval gives a two-sided 95% score interval
 * for a counted share.
 */
#include "players_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// The "no figure" value that every medium shows its own way.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Needs a non-empty sorted vector; spreadOf ensures one.
double percentile(const std::vector<double>& sorted, double share)
{
    // Linear interpolation at share × (n − 1). For example, with 5 values and share 0.1, at = 0.4,
    // giving sorted[0] + 0.4 × (sorted[1] − sorted[0]).
    const double at = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // With a single value, or when `at` lands on the last index, there is no upper neighbour, so
    // the last value is returned.
    if (below + 1 >= sorted.size()) {
        return sorted.back();
    }
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

template <typename Figure>
Spread spreadOver(std::span<const PlayerResult> results, Figure figure)
{
    std::vector<double> values;
    values.reserve(results.size());
    for (const PlayerResult& result : results) {
        // Integer figures such as tickets become doubles, so the mean is not truncated.
        values.push_back(static_cast<double>(figure(result)));
    }
    return spreadOf(std::move(values));
}

}  // namespace

Spread spreadOf(std::vector<double> values)
{
    if (values.empty()) {
        // No players gives all eight figures as NaN.
        return {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    }
    std::sort(values.begin(), values.end());
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    return {.min = values.front(),
            .p1 = percentile(values, 0.01),
            .p10 = percentile(values, 0.1),
            .median = percentile(values, 0.5),
            .mean = sum / static_cast<double>(values.size()),
            .p90 = percentile(values, 0.9),
            .p99 = percentile(values, 0.99),
            .max = values.back()};
}

ShareInterval wilsonInterval(std::int64_t count, std::int64_t of)
{
    if (of <= 0) {
        return {kNone, kNone};
    }
    // The 97.5th percentile makes the interval two-sided at 95%.
    constexpr double z = 1.959963984540054;  // the normal law's 97.5th percentile
    const auto n = static_cast<double>(of);
    const double share = static_cast<double>(count) / n;
    const double spread = z * z / n;
    // Wilson's centre and half-width. For example, 0 of 100 gives spread 0.0384, centre 0.0185 and
    // half 0.0185, so the interval is [0, 0.037].
    const double centre = (share + spread / 2) / (1 + spread);
    const double half = z / (1 + spread) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
    // At a share of 0 or 1 the bound there is exact, not a rounding away from it.
    return {count == 0 ? 0.0 : std::max(0.0, centre - half),
            count == of ? 1.0 : std::min(1.0, centre + half)};
}

PlayersSummary summarize(std::span<const PlayerResult> results, const JackpotLaw& law,
                         std::int64_t ticketsPerWeek)
{
    PlayersSummary summary;
    summary.players = static_cast<std::int64_t>(results.size());
    summary.tickets = spreadOver(results, [](const PlayerResult& r) { return r.tickets; });
    summary.years = spreadOver(results, [](const PlayerResult& r) { return r.years; });
    summary.spent = spreadOver(results, [](const PlayerResult& r) { return r.money.spent; });
    summary.won = spreadOver(results, [](const PlayerResult& r) { return r.money.won; });
    summary.net = spreadOver(results, [](const PlayerResult& r) { return r.money.net; });
    for (const PlayerResult& r : results) {
        // Being ahead is a net below 0; a net of exactly 0 counts as neither ahead nor behind.
        summary.ahead += r.money.net < 0 ? 1 : 0;
        // A player with two jackpots counts in both withJackpot and moreThanOneJackpot.
        summary.withJackpot += r.jackpots >= 1 ? 1 : 0;
        summary.moreThanOneJackpot += r.jackpots > 1 ? 1 : 0;
    }
    summary.exact = law.exact();
    summary.ticketChance = law.ticketChance();

    const auto tickets = [&](double share) { return law.ticketsFor(share); };
    // The law supplies percentiles and a mean but no least or most, so those stay NaN.
    summary.exactTickets = {.min = kNone,
                            .p1 = tickets(0.01),
                            .p10 = tickets(0.1),
                            .median = tickets(0.5),
                            .mean = law.meanTickets(),
                            .p90 = tickets(0.9),
                            .p99 = tickets(0.99),
                            .max = kNone};
    // Years grow with tickets, so their percentiles are those of the tickets.
    const auto years = [&](double share) {
        // The percentile's ticket count is cut to a whole number before yearsAfter turns it into
        // years at ticketsPerWeek. The mean comes from the law directly, in double precision.
        return static_cast<double>(
            yearsAfter(static_cast<std::int64_t>(tickets(share)), ticketsPerWeek));
    };
    summary.exactYears = {.min = kNone,
                          .p1 = years(0.01),
                          .p10 = years(0.1),
                          .median = years(0.5),
                          .mean = law.meanYears(ticketsPerWeek),
                          .p90 = years(0.9),
                          .p99 = years(0.99),
                          .max = kNone};
    return summary;
}
