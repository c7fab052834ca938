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
    std::int64_t widest = 0;
    std::int64_t narrowest = tickets;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const std::int64_t gap = points[i].tickets - points[i - 1].tickets;
        ASSERT_GT(gap, 0);
        widest = std::max(widest, gap);
        narrowest = std::min(narrowest, gap);
    }
    EXPECT_LE(widest, 4 * narrowest);
    EXPECT_LE(widest, 4 * tickets / static_cast<std::int64_t>(points.size()));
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
