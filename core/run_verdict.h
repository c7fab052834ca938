#pragma once

#include <cstdint>

#include "exact_odds.h"
#include "outcome_counts.h"

// Whether a run's outcome counts, all together, lie where a sound draw would put them.
struct RunVerdict {
    enum class Kind : std::uint8_t {
        TooFewTickets,  // not yet two outcomes with enough tickets expected to compare
        AsExpected,
        Unusual,
    };
    Kind kind = Kind::TooFewTickets;
    // The chance that a sound run lies at least this far from the odds; 1 with too few
    // tickets. It may round to 0 for a run very far off.
    double chance = 1.0;
    // An outcome came up that the odds say never can.
    bool impossible = false;
};

// One chi-square test over every outcome together, so that a sound run is called unusual
// with the chance falseAlarm however many outcomes there are. Outcomes expected fewer than
// five times are pooled, rarest first, for the test's approximation to hold.
//
// Tickets that share a draw win and lose together, which spreads the counts more widely
// than independent tickets would; with up to ticketsPerDraw tickets on one draw the
// statistic is divided by that many. That never raises a false alarm more often (the
// spread grows by at most that factor), but then a real bias must be larger to be seen.
RunVerdict judgeRun(const OutcomeCounts& counts, const OutcomeOdds& odds,
                    std::int64_t ticketsPerDraw = 1, double falseAlarm = 0.01);

// The chance that a chi-square variable with the given degrees of freedom exceeds x.
double chiSquareTail(double x, int degreesOfFreedom);
