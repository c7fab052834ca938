/*
 * Plays 200000 timer ticks of quick-picked tickets under each game's rules, then checks that the
 * outcome counts add up to the tickets played, agree with each match tally and the Mega tally, and
 * are emptied by clear.
 */
#include "core/outcome_counts.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/simulation.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// Every ticket lands in exactly one outcome, in step with the tallies and the Mega count
// the window shows, and Clear empties the outcomes with the tallies.
TEST(OutcomeCountsTest, EveryTicketCountsOnceAndClearEmptiesThem)
{
    const VantorRules vantor;
    const TindraRules tindra;
    for (const GameRules* rules :
         {static_cast<const GameRules*>(&vantor), static_cast<const GameRules*>(&tindra)}) {
        const std::string game = rules == &vantor ? "vantor" : "tindra";
        // Each game gets a fresh simulation and a source seeded with 77, so every run draws the
        // same tickets.
        Simulation sim;
        NullSurface surface;
        StdRandomSource source(77);
        quickPickEveryGame(sim, surface);
        for (int i = 0; i < 200000; ++i) {
            onTimerTick(sim, *rules, source, surface);
        }
        const auto& counts = sim.outcomes.counts;
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}), sim.ticketsPlayed)
            << game;
        std::int64_t megaFound = 0;
        // Zero matches is left out of the tally comparison, but its Mega outcomes still count
        // toward megaFound.
        for (int n = 0; n <= kMaxMainMatches; ++n) {
            megaFound += sim.outcomes(n, true);
            if (n >= 1) {
                EXPECT_EQ(sim.outcomes(n, false) + sim.outcomes(n, true),
                          sim.tally[static_cast<std::size_t>(n)])
                    << game << ", " << n << " matches";
            }
        }
        EXPECT_EQ(megaFound, sim.megaTally) << game;
        EXPECT_GT(sim.outcomes(0, false), 0) << game;
        EXPECT_GT(sim.outcomes(3, false), 0) << game;

        clear(sim, *rules, surface);
        // Cleared counts must equal a default-built OutcomeCounts.
        EXPECT_EQ(sim.outcomes.counts, OutcomeCounts{}.counts) << game;
    }
}

}  // namespace
