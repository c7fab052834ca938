#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players.h"

// The per-player CSV that lottery-sim and the Many Players window write: a header line, then
// one row a player in player order. Every row names the run it comes from (game, way of play,
// tickets a week, seed), so that shards of one run, made with different first players,
// concatenate (one header kept) to exactly the rows of the whole run and can be checked and
// summed up again.

// The run a row comes from.
struct PlayersCsvRun {
    std::string game;  // "vantor" or "tindra"
    WayOfPlay way = WayOfPlay::QuickPick;
    std::int64_t ticketsPerWeek = 1;
    std::uint64_t seed = 0;

    bool operator==(const PlayersCsvRun&) const = default;
};

// How a way of play is named on the command line and in files.
std::string_view wayName(WayOfPlay way);
std::optional<WayOfPlay> wayNamed(std::string_view name);

// The header line, with its newline; `elements` is the game's numbers a ticket (6 with a Mega
// number, else 5).
std::string playersCsvHeader(std::size_t elements);
// Appends one player's row, with its newline.
void appendPlayersCsvRow(std::string& out, std::size_t elements, const PlayersCsvRun& run,
                         const PlayerResult& result);

// One file's rows, read back.
struct PlayersCsv {
    PlayersCsvRun run;
    std::size_t elements = 0;
    std::vector<PlayerResult> rows;  // in the file's order
};

// Reads a file written as above. Throws std::runtime_error naming the line and what is wrong
// with it (an unknown header, a bad field, rows of different runs).
PlayersCsv readPlayersCsv(std::istream& in);
