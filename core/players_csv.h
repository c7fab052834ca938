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
// tickets a week, seed, and the horizon of a run played for one), so that shards of one run,
// made with different first players, concatenate (one header kept) to exactly the rows of the
// whole run and can be checked and summed up again. A run played until the jackpot writes the
// columns it always has; one played for a horizon adds its players' jackpots and the horizon.

// The run a row comes from.
struct PlayersCsvRun {
    std::string game;  // "vantor" or "tindra"
    WayOfPlay way = WayOfPlay::QuickPick;
    std::int64_t ticketsPerWeek = 1;
    std::uint64_t seed = 0;
    Horizon horizon{};  // until the jackpot unless given

    bool operator==(const PlayersCsvRun&) const = default;
};

// How a way of play is named on the command line and in files.
std::string_view wayName(WayOfPlay way);
std::optional<WayOfPlay> wayNamed(std::string_view name);
// How a horizon is named in files: "jackpot", "tickets", "weeks", "years" or "budget".
std::string_view horizonName(HorizonKind kind);
std::optional<HorizonKind> horizonNamed(std::string_view name);

// The header line, with its newline; `elements` is the game's numbers a ticket (6 with a Mega
// number, else 5), `horizon` the run's.
std::string playersCsvHeader(std::size_t elements, HorizonKind horizon = HorizonKind::Jackpot);
// Appends one player's row, with its newline.
void appendPlayersCsvRow(std::string& out, std::size_t elements, const PlayersCsvRun& run,
                         const PlayerResult& result);

// One file's rows, read back.
struct PlayersCsv {
    PlayersCsvRun run;
    std::size_t elements = 0;
    std::vector<PlayerResult> rows;  // in the file's order
};

// Reads a file written as above, or before runs had horizons (each row then a player's one
// jackpot). Throws std::runtime_error naming the line and what is wrong with it (an unknown
// header, a bad field, rows of different runs).
PlayersCsv readPlayersCsv(std::istream& in);
