#include "run_verdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// The usual rule for the chi-square approximation: no cell expected fewer than five times.
constexpr double kLeastExpected = 5.0;

// P(a, x) by its series; converges quickly for x < a + 1.
double lowerGammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 1000 && std::abs(term) > std::abs(sum) * 1e-16; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); converges quickly for x >= a + 1.
double upperGammaFraction(double a, double x)
{
    constexpr double kTiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        d = std::abs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::abs(c) < kTiny ? kTiny : c;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1.0) < 1e-16) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double chiSquareTail(double x, int degreesOfFreedom)
{
    if (x <= 0.0) {
        return 1.0;
    }
    const double a = degreesOfFreedom / 2.0;
    const double half = x / 2.0;
    return half < a + 1.0 ? 1.0 - lowerGammaSeries(a, half) : upperGammaFraction(a, half);
}

RunVerdict judgeRun(const OutcomeCounts& counts, const OutcomeOdds& odds,
                    std::int64_t ticketsPerDraw, double falseAlarm)
{
    const std::int64_t tickets =
        std::accumulate(counts.counts.begin(), counts.counts.end(), std::int64_t{0});
    std::array<std::size_t, kOutcomeCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return odds[a] < odds[b]; });

    struct Cell {
        double observed = 0;
        double expected = 0;
    };
    std::array<Cell, kOutcomeCount> cells{};
    std::size_t used = 0;
    Cell pending;
    for (const std::size_t outcome : order) {
        const auto observed = static_cast<double>(counts.counts[outcome]);
        if (odds[outcome] <= 0.0) {
            if (observed > 0) {
                return {RunVerdict::Kind::Unusual, 0.0, true};
            }
            continue;
        }
        pending.observed += observed;
        pending.expected += odds[outcome] * static_cast<double>(tickets);
        if (pending.expected >= kLeastExpected) {
            cells[used++] = pending;
            pending = {};
        }
    }
    // What is left over is too rare to stand alone; it joins the cell nearest in chance.
    if (used > 0) {
        cells[used - 1].observed += pending.observed;
        cells[used - 1].expected += pending.expected;
    }
    if (used < 2) {
        return {};
    }
    double statistic = 0.0;
    for (std::size_t i = 0; i < used; ++i) {
        const double gap = cells[i].observed - cells[i].expected;
        statistic += gap * gap / cells[i].expected;
    }
    statistic /= static_cast<double>(std::max<std::int64_t>(ticketsPerDraw, 1));
    const double chance = chiSquareTail(statistic, static_cast<int>(used) - 1);
    return {chance < falseAlarm ? RunVerdict::Kind::Unusual : RunVerdict::Kind::AsExpected, chance};
}
