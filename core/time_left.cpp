/*
 * Estimates how long a run has left from its progress so far, and writes a span of seconds as
 * clock text for a progress line.
 */
#include "core/time_left.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

double secondsLeft(double elapsedSeconds, std::int64_t done, std::int64_t total)
{
    if (done <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    if (done >= total) {
        return 0;
    }
    // Example: 30 seconds for 10 of 40 players gives 30 * 30 / 10 = 90 seconds.
    return elapsedSeconds * static_cast<double>(total - done) / static_cast<double>(done);
}

std::string clockText(double seconds)
{
    // A span beyond a long long's seconds is not one a progress line needs to read.
    if (!std::isfinite(seconds) || seconds >= 9e18) {
        return "?";
    }
    const auto s = static_cast<long long>(std::max(seconds, 0.0));
    std::ostringstream text;
    if (s >= 3600) {
        // Example: 3723 seconds gives 1 hour, 62 % 60 = 2 minutes and 3 seconds, "1:02:03".
        text << s / 3600 << ':' << std::setw(2) << std::setfill('0') << s / 60 % 60;
    } else {
        text << s / 60;
    }
    text << ':' << std::setw(2) << std::setfill('0') << s % 60;
    return text.str();
}
