#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "players_setup.h"
#include "simulation.h"

// What a fixed horizon of play does to a player's money, by the exact odds: the law a run of
// players with this setup samples. Money as money.h means it: net = spent - won, negative
// when ahead.
struct LifetimeLaw {
    // Tickets within the horizon: fixed for tickets, weeks and years, a mean for a budget
    // (free replays add tickets).
    double tickets = 0;
    // Expected figures; exact in every way of play (a sum of each ticket's expectation).
    double spent = 0;
    double won = 0;
    double net = 0;

    // The chance of at least one jackpot within the horizon, and whether it is exact (it is
    // not where quick picks every game share a week's draw; then `jackpotNote` says by how
    // much it may be off).
    double jackpotChance = 0;
    // The chance of more than one jackpot within the horizon, exact where jackpotChance is.
    double moreThanOneChance = 0;
    bool jackpotChanceExact = true;
    std::string jackpotNote;

    // The distribution of net, when computed: `netValues` ascending, `netChances` beside them,
    // summing to 1 less `dropped`: the far tails cut off to keep the work to the spread, and
    // nets less likely than 1e-20 each, below 1e-12 in all. Each chance is exact to the last
    // few bits of a double, short of what the cut tails would have added to it.
    // Empty when it cannot be computed in reasonable time or exactly (tickets sharing a
    // week's draw); `why` then says why, in a sentence a user reads.
    std::vector<std::int64_t> netValues;
    std::vector<double> netChances;
    double dropped = 0;
    std::string why;

    bool hasDistribution() const { return !netValues.empty(); }
    // The chance that net is at most this (for the chart's exact curve).
    double atMost(std::int64_t value) const;
    // The chance of ending ahead: net below 0.
    double chanceAhead() const { return atMost(-1); }
    // The least net that at least this share of players reach or stay under.
    std::int64_t quantile(double share) const;
};

// The law of a setup whose horizon is not the jackpot. Throws std::invalid_argument for a run
// until the jackpot and for a horizon horizonProblem refuses. Takes up to two threads and a
// second or two at most; past that it gives no distribution.
LifetimeLaw lifetimeLaw(const GameRules& rules, const PlayersSetup& setup);
