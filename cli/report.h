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
    // The run's header already stands where the table goes (said on standard error before
    // the first player), so the table leaves it out.
    bool headerShown = false;
};

std::unique_ptr<GameRules> rulesOf(std::string_view game);

// The summary of a run's players, as the table or (`json`) as JSON.
void printSummary(std::ostream& out, bool json, const Report& report,
                  std::span<const PlayerResult> rows);
