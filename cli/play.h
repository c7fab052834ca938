#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "core/players.h"

// lottery-sim's play: many players of a game, to the jackpot or for a horizon. Its options are
// the program's own, and it is what runs when no command is named.

struct PlayOptions {
    std::string game;
    PlayersSetup setup;
    std::int32_t ticketsPerWeek = 1;
    bool seedGiven = false;
    bool wayGiven = false;
    std::optional<std::vector<Number>> numbers;
    std::optional<std::string> csv;
    bool json = false;
    std::int64_t runPlayers = 0;  // --of: the whole run's players, 0 when not a shard
};

// The option group of the horizons (--years, --weeks, --tickets, --budget).
inline constexpr std::string_view kHorizonGroup = "horizon";

// Declares play's options on `app` and chooses play unless a command was named.
void setupPlay(CLI::App& app, Command& chosen);

// Plays with the options parsed; throws UsageError for options that do not go together.
int runPlay(PlayOptions options, const CliContext& context);

// Two horizons given, said as the user would read it ("--years excludes --weeks"), or nothing.
std::optional<std::string> horizonClash(const CLI::App& app);
