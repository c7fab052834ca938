#pragma once

#include <cstdint>

// The counts of an outcome that a run of a given length lands within at a given level of
// confidence, when each ticket has the outcome with a known chance independently.
struct CountRange {
    std::int64_t low = 0;
    std::int64_t high = 0;

    bool contains(std::int64_t count) const { return count >= low && count <= high; }
};

// Each tail outside the range holds at most (1 - level) / 2 of the binomial distribution;
// exact for small variances, by the normal approximation for large ones.
CountRange likelyCounts(std::int64_t tickets, double chance, double level = 0.99);
