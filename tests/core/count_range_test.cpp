#include "core/count_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// P(X = x) for a binomial X, in log space so that huge runs stay exact enough.
long double binomialPmf(std::int64_t n, double p, std::int64_t x)
{
    const auto nn = static_cast<long double>(n);
    const auto xx = static_cast<long double>(x);
    return std::exp(std::lgamma(nn + 1) - std::lgamma(xx + 1) - std::lgamma(nn - xx + 1) +
                    xx * std::log(static_cast<long double>(p)) +
                    (nn - xx) * std::log1p(-static_cast<long double>(p)));
}

// P(from <= X <= to), skipping terms too far out to matter.
long double binomialMass(std::int64_t n, double p, std::int64_t from, std::int64_t to)
{
    const double mean = static_cast<double>(n) * p;
    const double sd = std::sqrt(mean * (1 - p));
    const auto reach = static_cast<std::int64_t>(15 * sd + 50);
    from = std::max({from, std::int64_t{0}, static_cast<std::int64_t>(mean) - reach});
    to = std::min({to, n, static_cast<std::int64_t>(mean) + reach});
    long double mass = 0;
    for (std::int64_t x = from; x <= to; ++x) {
        mass += binomialPmf(n, p, x);
    }
    return mass;
}

// The 99% range leaves at most half a per cent of the binomial on either side, and is no
// wider than that needs: one count narrower on a side would leave more out.
TEST(CountRangeTest, LeavesHalfAPerCentEachSide)
{
    struct Case {
        std::int64_t tickets;
        double chance;
        double slack;  // what the normal approximation may be off by, for large variances
    };
    const Case cases[] = {
        {10, 0.3, 0},
        {1000, 0.001, 0},
        {1'000'000, 2.4e-8, 0},
        {5000, 0.0132, 0},
        {200, 0.9, 0},
        {1'000'000, 0.02, 0.0005},
        {300'000'000, 1.3e-4, 0.0005},
        {1'000'000'000, 0.4, 0.0005},
        {20'000, 0.6, 0.0005},
    };
    for (const Case& c : cases) {
        const CountRange range = likelyCounts(c.tickets, c.chance);
        const long double below = binomialMass(c.tickets, c.chance, 0, range.low - 1);
        const long double above = binomialMass(c.tickets, c.chance, range.high + 1, c.tickets);
        EXPECT_LE(below, 0.005 + c.slack) << c.tickets << " at " << c.chance;
        EXPECT_LE(above, 0.005 + c.slack) << c.tickets << " at " << c.chance;
        EXPECT_GT(below + binomialPmf(c.tickets, c.chance, range.low), 0.005 - c.slack)
            << c.tickets << " at " << c.chance << ": low end could be higher";
        EXPECT_GT(above + binomialPmf(c.tickets, c.chance, range.high), 0.005 - c.slack)
            << c.tickets << " at " << c.chance << ": high end could be lower";
    }
}

// Certain and impossible outcomes, and a run not yet started, allow just one count.
TEST(CountRangeTest, CertainOutcomesAllowOneCount)
{
    EXPECT_EQ(likelyCounts(500, 0.0).low, 0);
    EXPECT_EQ(likelyCounts(500, 0.0).high, 0);
    EXPECT_EQ(likelyCounts(500, 1.0).low, 500);
    EXPECT_EQ(likelyCounts(500, 1.0).high, 500);
    EXPECT_EQ(likelyCounts(0, 0.5).high, 0);
}

}  // namespace
