#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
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

// Which players a file holds, said on the line after its header ("#first=0,players=1000,...")
// with the run they come from, so that a file without rows still names its run and a shard
// missing from either end of a run is named. Shards concatenated under one header keep each
// its own "#" line before its rows.
struct PlayersCsvRange {
    std::int64_t first = 0;
    std::int64_t players = 0;
    // The whole run is players 0 to runPlayers - 1 when the file is one shard of it; 0 when
    // the file does not say (the run is then the file's own players).
    std::int64_t runPlayers = 0;

    bool operator==(const PlayersCsvRange&) const = default;
};

// The longest line a reader takes: a row is some 200 bytes.
inline constexpr std::size_t kPlayersCsvMaxLine = 4096;

// The header line, with its newline; `elements` is the game's numbers a ticket (6 with a Mega
// number, else 5), `horizon` the run's.
std::string playersCsvHeader(std::size_t elements, HorizonKind horizon = HorizonKind::Jackpot);
// The header line and the "#" line of the players that follow, each with its newline.
std::string playersCsvHeader(std::size_t elements, const PlayersCsvRun& run,
                             const PlayersCsvRange& range);
// How many tickets a week a file says for a run played at `ticketsPerWeek` (as
// ticketsPerWeekOf reads the box): the tickets a week as played, an empty box or 0 playing as
// 1 (a draw every ticket, a week a ticket), a negative number as the game counts it.
std::int64_t playersCsvTicketsPerWeek(std::int64_t ticketsPerWeek);
// Appends one player's row, with its newline.
void appendPlayersCsvRow(std::string& out, std::size_t elements, const PlayersCsvRun& run,
                         const PlayerResult& result);

// One file's rows, read back.
struct PlayersCsv {
    PlayersCsvRun run;
    bool described = false;  // `run` is known: the file has a "#" line or a row
    std::size_t elements = 0;
    bool horizonColumns = false;          // the header is that of a run played for a horizon
    std::vector<PlayerResult> rows;       // in the file's order
    std::vector<PlayersCsvRange> ranges;  // of each "#" line, in the file's order
};

// Thrown when the stop flag given to readPlayersCsv was set while reading.
struct PlayersCsvStopped : std::exception {
    const char* what() const noexcept override { return "stopped"; }
};

// Reads a file written as above, or by earlier versions (no "#" line; before runs had
// horizons, each row then a player's one jackpot). It takes only what a run could have
// written: every field within its range, money and counts in 64-bit integers, net = spent -
// won, weeks and years as the tickets and the tickets a week make them, the horizon's
// tickets, each "#" line's players in order. A UTF-8 byte-order mark, CRLF line ends and
// empty lines at the end are taken, as files that passed through a spreadsheet have them.
// Throws std::runtime_error naming the line and what is wrong with it; PlayersCsvStopped
// once `*stop` is set.
PlayersCsv readPlayersCsv(std::istream& in, const std::atomic<bool>* stop = nullptr);
