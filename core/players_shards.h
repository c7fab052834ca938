#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "players_csv.h"

// A run summed up again from the CSV files of its shards (runs of one seed made with
// different first players): the rows of the whole run, checked to be exactly one run's.

// One file as read, with the name messages give it.
struct PlayersShard {
    std::string name;
    PlayersCsv csv;
};

// The players of one run, in player order.
struct MergedPlayers {
    PlayersCsvRun run;
    std::size_t elements = 0;
    std::vector<PlayerResult> rows;
    std::int64_t ticketsPlayed = 0;
};

// How a message names a run ("tindra, quick-pick, 1 a week, seed 7"): the caller's words.
using RunDescription = std::function<std::string(const PlayersCsvRun&)>;

// The rows of `shards` as one run. Throws std::runtime_error, one line naming the file and
// the reason, when they are not one run's: another game, way of play, tickets a week, seed or
// horizon (a file without rows included), a player missing or repeated, players missing
// before the first shard or after the last of a run whose files say how many players it has,
// other own numbers, or more tickets than 64 bits count.
MergedPlayers mergePlayersShards(std::span<const PlayersShard> shards,
                                 const RunDescription& describe);
