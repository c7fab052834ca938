#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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
    // After a '+' in --numbers: a file game's second drum's numbers.
    std::optional<std::vector<Number>> secondNumbers;
    std::optional<std::string> gameFile;  // --game: a game file played in place of vantor or tindra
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

// Shows how far a run has come on standard error's terminal line.
void showProgress(std::ostream& err, std::int64_t players, std::int64_t done, std::int64_t tickets,
                  double seconds);

// Waits for a run of players to end, showing its progress where standard error is a terminal
// and cancelling it on a signal. `elapsed` gives the seconds since it started.
template <typename Run>
void waitForPlayers(Run& run, std::int64_t players, const CliContext& context,
                    const std::function<double()>& elapsed)
{
    while (!run.done()) {
        if (interrupted(context)) {
            run.cancel();
            break;
        }
        if (context.progressBar) {
            showProgress(context.err, players, run.playersDone(), run.ticketsPlayed(), elapsed());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    run.wait();
    if (context.progressBar) {
        context.err << "\r\x1b[K" << std::flush;
    }
}

// Where a CSV's chunks go: false once it fails.
using CsvWrite = std::function<bool(std::string_view)>;

// Writes a CSV to `target` ("-" standard output) from `rows`, which hands its chunks to the
// write it is given: a regular file through a temporary one renamed over it when complete.
// False with the reason on standard error when it cannot, or when `rows` gives up.
bool writeCsvFile(const std::string& target, const CliContext& context,
                  const std::function<bool(const CsvWrite&)>& rows);

// A header and one line a row into `write`, a megabyte at a time; false once `write` fails or
// a signal came.
template <typename Row, typename Append>
bool writeChunked(std::string chunk, std::span<const Row> rows, const CliContext& context,
                  const CsvWrite& write, Append append)
{
    for (const Row& row : rows) {
        append(chunk, row);
        if (chunk.size() >= (std::size_t{1} << 20)) {
            if (interrupted(context) || !write(chunk)) {
                return false;
            }
            chunk.clear();
        }
    }
    return !interrupted(context) && write(chunk);
}

// The command that plays the run again, the same to the last figure.
std::string replayCommand(const PlayOptions& options);

// That a run was stopped before its end, and how to play it again.
void reportInterrupted(const CliContext& context, std::int64_t done, const PlayOptions& options);

// Two horizons given, said as the user would read it ("--years excludes --weeks"), or nothing.
std::optional<std::string> horizonClash(const CLI::App& app);
