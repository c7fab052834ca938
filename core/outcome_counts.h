#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "number_draws.h"

// A ticket's outcome: how many of its main numbers were drawn, and whether its Mega
// number was found (always no in a game without one).
inline constexpr int kMaxMainMatches = static_cast<int>(kMainElements);
inline constexpr std::size_t kOutcomeCount = 2 * (kMaxMainMatches + 1);

constexpr std::size_t outcomeIndex(int mainMatches, bool megaFound)
{
    return static_cast<std::size_t>(mainMatches) * 2 + (megaFound ? 1 : 0);
}

// Tickets by outcome, kept beside the displayed tallies for the Statistics window. Adding
// one is a single increment, cheap enough for every ticket at full speed.
struct OutcomeCounts {
    std::array<std::int64_t, kOutcomeCount> counts{};

    void add(int mainMatches, bool megaFound) { counts[outcomeIndex(mainMatches, megaFound)] += 1; }
    std::int64_t operator()(int mainMatches, bool megaFound) const
    {
        return counts[outcomeIndex(mainMatches, megaFound)];
    }
};
