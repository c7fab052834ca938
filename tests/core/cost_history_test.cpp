#include "core/cost_history.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// However long the run, the history keeps a bounded number of points spread over all of
// it, from the first sample to the latest.
TEST(CostHistoryTest, StaysBoundedAndSpreadOverTheWholeRun)
{
    CostHistory history(500);
    std::int64_t tickets = 0;
    std::uint64_t revision = history.revision();
    for (int sample = 0; sample < 2'000'000; ++sample) {
        // Samples arrive ever further apart, as a run speeds up.
        tickets += 1 + sample / 1000;
        history.add(tickets, tickets / 3 - (sample % 7));
        ASSERT_LE(history.points().size(), 500u);
        ASSERT_NE(history.revision(), revision);
        revision = history.revision();
    }
    const auto points = history.points();
    EXPECT_GE(points.size(), 200u);
    EXPECT_EQ(points.front().tickets, 1);
    EXPECT_EQ(points.back().tickets, tickets);
    EXPECT_EQ(points.back().cost, tickets / 3 - (1'999'999 % 7));
    // No stretch of the run is left out: a gap spans two of the thinning's stretches at most.
    std::int64_t widest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::int64_t gap = points[i].tickets - points[i - 1].tickets;
        ASSERT_GT(gap, 0);
        widest = std::max(widest, gap);
    }
    EXPECT_LE(widest, 2 * tickets / (500 / 8) + 1);
}

// Thinned hard, a long rising run keeps the top and bottom of its one large drop, its
// least and most, and its points in the order they came.
TEST(CostHistoryTest, ThinningKeepsEveryDropAndExtreme)
{
    constexpr std::int64_t kTickets = 1'000'000;
    constexpr std::int64_t kDropAt = 437'211;
    constexpr std::int64_t kDrop = 2'000'000;
    CostHistory history(40);
    std::int64_t cost = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;
    std::int64_t top = 0;
    for (std::int64_t t = 1; t <= kTickets; ++t) {
        if (t == kDropAt) {
            top = cost;
            cost -= kDrop;
        }
        // A small wobble, as small prizes make, on top of the cost of every ticket.
        cost += t % 17 == 0 ? -5 : 1;
        least = std::min(least, cost);
        most = std::max(most, cost);
        history.add(t, cost);
        ASSERT_LE(history.points().size(), 40u);
    }
    const auto points = history.points();
    const auto has = [&](std::int64_t tickets, std::int64_t c) {
        return std::any_of(points.begin(), points.end(),
                           [&](const CostPoint& p) { return p.tickets == tickets && p.cost == c; });
    };
    EXPECT_TRUE(has(kDropAt - 1, top)) << "the top of the drop";
    EXPECT_TRUE(has(kDropAt, top - kDrop + (kDropAt % 17 == 0 ? -5 : 1))) << "its bottom";
    EXPECT_TRUE(has(kTickets, cost)) << "the newest point";
    EXPECT_EQ(
        std::min_element(points.begin(), points.end(),
                         [](const CostPoint& a, const CostPoint& b) { return a.cost < b.cost; })
            ->cost,
        least);
    EXPECT_EQ(
        std::max_element(points.begin(), points.end(),
                         [](const CostPoint& a, const CostPoint& b) { return a.cost < b.cost; })
            ->cost,
        most);
    EXPECT_TRUE(std::is_sorted(
        points.begin(), points.end(),
        [](const CostPoint& a, const CostPoint& b) { return a.tickets < b.tickets; }));
}

// A sample with fewer tickets than the last one means Clear: the history starts over.
TEST(CostHistoryTest, StartsOverWhenTicketsGoBack)
{
    CostHistory history(100);
    for (std::int64_t t = 0; t <= 5000; t += 10) {
        history.add(t, t);
    }
    history.add(3, -2);
    ASSERT_EQ(history.points().size(), 1u);
    EXPECT_EQ(history.points().front().tickets, 3);
    EXPECT_EQ(history.points().front().cost, -2);
    history.clear();
    EXPECT_TRUE(history.points().empty());
}

}  // namespace
