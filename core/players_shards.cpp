/*
 * Rebuilds one run from the CSV files of its shards, or throws a one-line std::runtime_error
 * naming the first mismatch found. mergePlayersShards runs three checks in a fixed order. sameRun
 * picks the first file whose run is described as the reference and compares every file against it.
 * seats gathers every row as a (player, file, row) seat, sorts by player, and rejects repeats and
 * gaps. wholeRun checks the run size the files state against the first and last players. Only then
 * are the rows copied in player order, with own numbers compared and tickets summed.
 */
#include "players_shards.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "words.h"

namespace {

// A player's row: which file, which row.
struct Seat {
    // Indices into the shards and their rows, so a row is only copied once, when it is merged.
    std::int64_t player;
    std::size_t file;
    std::size_t row;
};

// Returns the exception instead of throwing it; every caller writes `throw fault(...)`.
std::runtime_error fault(const std::string& what)
{
    return std::runtime_error(what);
}

// Where players are missing: between two files, before the first or after the last.
enum class Gap : std::uint8_t { Between, Before, After };

// "player 4 is missing, between a.csv and b.csv", or "players 4 to 9 are missing, ...".
std::string missing(std::int64_t from, std::int64_t to, Gap gap, const std::string& file,
                    const std::string& next = {})
{
    const std::string first = std::to_string(from);
    const std::string last = std::to_string(to);
    // A gap of one player, such as from 4 to 4, takes the singular message: "player 4 is missing".
    const bool one = from == to;
    switch (gap) {
        case Gap::Between:
            return one ? filled(words("Shards", "player %1 is missing, between %2 and %3"),
                                {first, file, next})
                       : filled(words("Shards", "players %1 to %2 are missing, between %3 and %4"),
                                {first, last, file, next});
        case Gap::Before:
            return one ? filled(words("Shards", "player %1 is missing, before %2"), {first, file})
                       : filled(words("Shards", "players %1 to %2 are missing, before %3"),
                                {first, last, file});
        case Gap::After:
            // After leaves the switch for the return below, which also serves any value the cases
            // do not list.
            break;
    }
    return one ? filled(words("Shards", "player %1 is missing, after %2"), {first, file})
               : filled(words("Shards", "players %1 to %2 are missing, after %3"),
                        {first, last, file});
}

// Every file is of the run of the first that names one; a file without rows or "#" line
// still has its game's and horizon's columns.
const PlayersShard& sameRun(std::span<const PlayersShard> shards, const RunDescription& describe)
{
    // The reference is the first file with a "#" description; if no file has one, the files are
    // treated as holding no players.
    const auto named = std::find_if(shards.begin(), shards.end(),
                                    [](const PlayersShard& s) { return s.csv.described; });
    if (named == shards.end()) {
        throw fault(words("Shards", "the files hold no players"));
    }
    const PlayersCsv& run = named->csv;
    for (const PlayersShard& shard : shards) {
        const PlayersCsv& csv = shard.csv;
        // Both the element count and the horizon columns must match, whether or not the file is
        // described.
        const bool columns =
            csv.elements == run.elements && csv.horizonColumns == run.horizonColumns;
        // A described file must also name the same run. For example, seed 7 against seed 8 reports
        // both files with their described runs.
        if (csv.described && (csv.run != run.run || !columns)) {
            throw fault(filled(words("Shards", "%1 is from another run (%2) than %3 (%4)"),
                               {shard.name, describe(csv.run), named->name, describe(run.run)}));
        }
        // Reached by an undescribed file, such as one without rows, whose columns differ; it has
        // no run of its own to name.
        if (!columns) {
            throw fault(filled(
                words("Shards", "%1 holds the columns of another game or horizon than %2 (%3)"),
                {shard.name, named->name, describe(run.run)}));
        }
    }
    return *named;
}

// The players in order, none repeated and none missing between the first and the last.
std::vector<Seat> seats(std::span<const PlayersShard> shards)
{
    std::vector<Seat> all;
    for (std::size_t file = 0; file < shards.size(); ++file) {
        const std::vector<PlayerResult>& rows = shards[file].csv.rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Every row of every file, in file order and then row order.
            all.push_back({rows[row].player, file, row});
        }
    }
    if (all.empty()) {
        throw fault(words("Shards", "the files hold no players"));
    }
    // A stable sort keeps equal players in file order, so a repeat names the earlier file first.
    std::stable_sort(all.begin(), all.end(),
                     [](const Seat& a, const Seat& b) { return a.player < b.player; });
    const auto name = [&](const Seat& s) { return shards[s.file].name; };
    for (std::size_t i = 1; i < all.size(); ++i) {
        const Seat& a = all[i - 1];
        const Seat& b = all[i];
        // Repeats are tested before gaps, since two equal players would also fail the step-of-one
        // test.
        if (b.player == a.player) {
            const std::string player = std::to_string(a.player);
            throw fault(a.file == b.file
                            ? filled(words("Shards", "player %1 is in %2 twice"), {player, name(a)})
                            : filled(words("Shards", "player %1 is in %2 and in %3"),
                                     {player, name(a), name(b)}));
        }
        // Sorted neighbours must differ by exactly one. For example, 3 followed by 7 reports
        // "players 4 to 6 are missing" between the files holding 3 and 7.
        if (b.player != a.player + 1) {
            throw fault(missing(a.player + 1, b.player - 1, Gap::Between, name(a), name(b)));
        }
    }
    return all;
}

// A run whose files say how many players it has is all there, from its first to its last.
void wholeRun(std::span<const PlayersShard> shards, const std::vector<Seat>& all)
{
    // A players count of 0 means no range has stated the run's size yet; ranges stating 0 are
    // ignored.
    std::int64_t players = 0;
    const PlayersShard* sayer = nullptr;
    for (const PlayersShard& shard : shards) {
        for (const PlayersCsvRange& range : shard.csv.ranges) {
            // Once some range has set `players`, `sayer` is that range's file, so the message can
            // name both files.
            if (range.runPlayers != 0 && players != 0 && range.runPlayers != players) {
                throw fault(
                    filled(words("Shards", "%1 is a shard of a run of %2 players, %3 of %4"),
                           {shard.name, std::to_string(range.runPlayers), sayer->name,
                            std::to_string(players)}));
            }
            if (range.runPlayers != 0) {
                players = range.runPlayers;
                sayer = &shard;
            }
        }
    }
    // `all` is never empty here, because seats throws on no rows.
    const Seat& first = all.front();
    const Seat& last = all.back();
    // A run of known size starts at player 0. For example, a first player of 5 reports players 0
    // to 4 missing before its file.
    if (players != 0 && first.player != 0) {
        throw fault(missing(0, first.player - 1, Gap::Before, shards[first.file].name));
    }
    // A run of known size ends at players - 1. For example, 10 players with 7 last reports players
    // 8 to 9 missing after 7's file.
    if (players != 0 && last.player != players - 1) {
        throw fault(missing(last.player + 1, players - 1, Gap::After, shards[last.file].name));
    }
}

}  // namespace

MergedPlayers mergePlayersShards(std::span<const PlayersShard> shards,
                                 const RunDescription& describe)
{
    // The order matters. A file of another run is reported before any gap it causes, and wholeRun
    // relies on seats having thrown on an empty run.
    const PlayersCsv& named = sameRun(shards, describe).csv;
    const std::vector<Seat> all = seats(shards);
    wholeRun(shards, all);
    // The run and element count come from the reference file; rows start empty and tickets at 0.
    MergedPlayers merged{named.run, named.elements, {}, 0};
    merged.rows.reserve(all.size());
    for (const Seat& seat : all) {
        const PlayerResult& row = shards[seat.file].csv.rows[seat.row];
        // Each row's own numbers are compared with the first merged row's, which belongs to the
        // lowest player.
        if (merged.run.way == WayOfPlay::OwnNumbers && !merged.rows.empty() &&
            row.numbers != merged.rows.front().numbers) {
            throw fault(
                filled(words("Shards", "player %1 played other own numbers than player %2"),
                       {std::to_string(row.player), std::to_string(merged.rows.front().player)}));
        }
        // On overflow, __builtin_add_overflow returns true and the throw happens before the row is
        // added.
        if (__builtin_add_overflow(merged.ticketsPlayed, row.tickets, &merged.ticketsPlayed)) {
            throw fault(filled(words("Shards", "the files' tickets add up to more than %1"),
                               {std::to_string(std::numeric_limits<std::int64_t>::max())}));
        }
        merged.rows.push_back(row);
    }
    return merged;
}
