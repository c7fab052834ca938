#include "count_range.h"

#include <cmath>

namespace {

// Above this variance the normal approximation is within a hair of the binomial, and
// summing from zero would take too long (and underflow).
constexpr double kExactVarianceLimit = 100.0;

// The z with P(Z > z) = tail for a standard normal Z.
double upperQuantile(double tail)
{
    double low = 0.0;
    double high = 40.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (0.5 * std::erfc(mid / std::sqrt(2.0)) > tail ? low : high) = mid;
    }
    return high;
}

CountRange exactRange(std::int64_t tickets, double chance, double tail)
{
    const auto n = static_cast<double>(tickets);
    double pmf = std::exp(n * std::log1p(-chance));  // P(X = 0)
    double cdf = pmf;
    CountRange range{-1, tickets};
    for (std::int64_t x = 0; x < tickets; ++x) {
        if (range.low < 0 && cdf > tail) {
            range.low = x;
        }
        if (cdf >= 1.0 - tail) {
            range.high = x;
            break;
        }
        pmf *= (n - static_cast<double>(x)) / static_cast<double>(x + 1) * chance / (1.0 - chance);
        cdf += pmf;
    }
    if (range.low < 0) {
        range.low = range.high;
    }
    return range;
}

}  // namespace

CountRange likelyCounts(std::int64_t tickets, double chance, double level)
{
    if (tickets <= 0 || chance <= 0.0) {
        return {0, 0};
    }
    if (chance >= 1.0) {
        return {tickets, tickets};
    }
    if (chance > 0.5) {
        const CountRange misses = likelyCounts(tickets, 1.0 - chance, level);
        return {tickets - misses.high, tickets - misses.low};
    }
    const double tail = (1.0 - level) / 2;
    const auto n = static_cast<double>(tickets);
    const double variance = n * chance * (1.0 - chance);
    if (variance < kExactVarianceLimit) {
        return exactRange(tickets, chance, tail);
    }
    const double mean = n * chance;
    // Asked a dozen times a refresh, nearly always at the same level.
    thread_local double lastTail = -1;
    thread_local double lastZ = 0;
    if (tail != lastTail) {
        lastTail = tail;
        lastZ = upperQuantile(tail);
    }
    const double spread = lastZ * std::sqrt(variance);
    // Half a count of continuity correction either side.
    return {static_cast<std::int64_t>(std::floor(mean - spread + 0.5)),
            static_cast<std::int64_t>(std::ceil(mean + spread - 0.5))};
}
