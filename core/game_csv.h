#pragma once

#include <atomic>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "game_players.h"
#include "lottery_game.h"
#include "players_csv.h"

// The per-player CSV of a file game's run, as lottery-sim writes it with --game and --csv:
// the header line, a "#" line naming the run (way, tickets a week, seed, horizon, own numbers,
// the players it holds and the game file's digest), the game file itself on "#|" lines, so
// that a summary of the shards plays by the same rules without the file at hand, then a row a
// player. Shards of one run concatenate (one header kept) as the built-in games' do.

// A well-known 64-bit hash of a text (FNV-1a): it tells two game files apart, it does not
// protect one.
std::uint64_t fnv1a64(std::string_view text);
// A game file's digest: the hash of its lines, each ended by a line feed, CRLF read as LF;
// 16 hex digits.
std::string gameDigest(std::string_view gameText);

// The run a file game's CSV holds.
struct GameCsvRun {
    std::string gameText;  // the game file's lines, each ended by "\n"
    LotteryGame game;
    GamePlayersSetup setup;  // way, tickets a week, seed, horizon and own ticket
};

inline constexpr std::string_view kGameCsvHeader =
    "game_player,tickets,weeks,draws,spent_cents,won_cents,net_cents,jackpots,tier_counts";

// The header, the run's "#" line and the game's "#|" lines, each ending in a newline.
std::string gameCsvHeader(const GameCsvRun& run, const PlayersCsvRange& range);
void appendGameCsvRow(std::string& out, const GamePlayerResult& result);

// One file read back: the run, the players as the shards' merge reads any run's rows (money
// in cents, their own ticket left out), and the file game's own figures beside them.
struct GameCsv {
    GameCsvRun run;
    PlayersCsv players;
    std::vector<GamePlayerResult> results;
};

// Whether a file's first line is that of a file game's CSV (a byte-order mark and CR allowed).
bool isGameCsvHeader(std::string_view line);

// Reads a file written as above, taking only what a run could have written: the game file as
// the game file reader takes it, its digest, every field an integer within its range, money
// and tier counts as the game's prices and prizes make them, the horizon's tickets. Throws
// std::runtime_error naming the line and what is wrong; PlayersCsvStopped once `*stop` is set.
GameCsv readGameCsv(std::istream& in, const std::atomic<bool>* stop = nullptr);
