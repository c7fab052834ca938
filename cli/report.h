#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifetime_law.h"
#include "core/players.h"
#include "core/players_summary.h"

// What a table or JSON summary reports: a run just played, or one summed up from its shards.
struct Report {
    std::string game;
    std::size_t elements = 0;
    PlayersSetup setup;  // way, numbers, tickets a week, seed, first and players
    std::int64_t ticketsPerWeek = 1;
    std::int64_t ticketsPlayed = 0;
    unsigned threads = 0;   // of a run played
    double seconds = 0;     // of a run played
    std::size_t files = 0;  // of a summary of files
};

std::unique_ptr<GameRules> rulesOf(std::string_view game);

// The net result's spread by the exact odds: the percentiles where the law gives the
// distribution, the mean always; NaN for the rest.
Spread exactNet(const LifetimeLaw& law);

// The shares of players a lifetime run counts, each with its exact chance where the law has one.
struct LifetimeShare {
    const char* name;
    std::int64_t players;
    double exact;  // NaN where the law gives none
};

std::vector<LifetimeShare> lifetimeShares(const PlayersSummary& summary, const LifetimeLaw& law);

// The summary of a run's players, as the table or (`json`) as JSON.
void printSummary(std::ostream& out, bool json, const Report& report,
                  std::span<const PlayerResult> rows);
