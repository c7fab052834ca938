#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_players.h"
#include "core/lifetime_law.h"
#include "core/players.h"
#include "core/players_summary.h"

// A file game's run, beside what every run reports: the game, its way of play, and what its
// tiers paid. Its money is in cents wherever a summary or a law holds money.
struct FileGameRun {
    std::string gameText;  // the game file as read
    LotteryGame game;
    GamePlayersSetup setup;
    // Tickets that paid each tier over all players: printFileGameSummary sums them.
    std::vector<std::int64_t> tierCounts;
};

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
    // Set for a file game; `game` is then its name.
    const FileGameRun* fileGame = nullptr;
};

// A summary worked out, as the table or (`json`) as JSON; `law` for a run played for a horizon.
void printReport(std::ostream& out, bool json, const Report& report, const PlayersSummary& summary,
                 const LifetimeLaw* law);

// Money as a report shows it: dollars as they are for the built-in games, a file game's cents
// as its units.
double moneyUnits(const Report& report, double money);
Spread inUnits(const Report& report, Spread money);
// How many decimals a report gives money: a file game's cents where its price has them.
int moneyDecimals(const Report& report);

std::unique_ptr<GameRules> rulesOf(std::string_view game);

// The summary of a run's players, as the table or (`json`) as JSON.
void printSummary(std::ostream& out, bool json, const Report& report,
                  std::span<const PlayerResult> rows);
