#include "core/time_left.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The time left scales the time taken so far by the players still to finish, and is not
// known before the first one has finished.
TEST(TimeLeftTest, ScalesTheTimeSoFarByThePlayersLeft)
{
    const struct {
        double elapsed;
        std::int64_t done;
        std::int64_t total;
        double left;
    } cases[] = {
        {10, 1, 4, 30}, {10, 3, 4, 10.0 / 3}, {42, 5839, 10000, 42.0 * 4161 / 5839},
        {10, 4, 4, 0},  {0, 7, 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(secondsLeft(c.elapsed, c.done, c.total), c.left) << c.done;
    }
    EXPECT_TRUE(std::isinf(secondsLeft(10, 0, 4)));
}

// A span reads as a clock: minutes and seconds under an hour, hours beyond; a span not
// known reads "?".
TEST(TimeLeftTest, ReadsAsAClock)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},
        {0.9, "0:00"},
        {42, "0:42"},
        {725, "12:05"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3723, "1:02:03"},
        {360000, "100:00:00"},
        {std::numeric_limits<double>::infinity(), "?"},
        {std::numeric_limits<double>::quiet_NaN(), "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
