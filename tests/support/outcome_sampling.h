#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "core/exact_odds.h"
#include "core/outcome_counts.h"

// Counts of a run of independent tickets at the given odds: a multinomial draw, taken as a
// binomial per outcome of the tickets left.
inline OutcomeCounts sampleRun(const OutcomeOdds& odds, std::int64_t tickets,
                               std::mt19937_64& engine)
{
    OutcomeCounts counts;
    double chanceLeft = 1.0;
    std::int64_t ticketsLeft = tickets;
    for (std::size_t k = 0; k < kOutcomeCount && ticketsLeft > 0; ++k) {
        const double share = chanceLeft > 0 ? std::clamp(odds[k] / chanceLeft, 0.0, 1.0) : 0.0;
        counts.counts[k] = std::binomial_distribution<std::int64_t>(ticketsLeft, share)(engine);
        ticketsLeft -= counts.counts[k];
        chanceLeft -= odds[k];
    }
    return counts;
}
