/*
 * Plays a game described by a file, then writes its CSV and summary. playFileGame reads and parses
 * the file, reads its text a second time to keep in the CSV, and refuses to go on if that text
 * parses to a different game. It checks the setup and the CSV target, runs the players, and writes
 * the CSV before the summary. A signal before or during the CSV stops the run with 128 + the
 * signal. printFileGameSummary adds up each tier's count over all players. It also picks the
 * jackpot law from the way of play and tickets a week, and a lifetime law for horizons other than
 * the jackpot.
 */
#include "cli/file_game.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include "cli/report.h"
#include "cli/text_report.h"
#include "core/game_csv.h"
#include "core/game_file.h"
#include "core/game_law.h"
#include "core/game_odds.h"
#include "core/output_file.h"
#include "core/players_report.h"
#include "core/words.h"

namespace {

GamePlayersSetup setupOf(const PlayOptions& options)
{
    GamePlayersSetup setup;
    setup.run = options.setup;
    setup.ticketsAWeek = options.ticketsPerWeek;
    // Own numbers are copied only for the own-numbers way, and a missing second set becomes empty.
    if (options.setup.way == WayOfPlay::OwnNumbers && options.numbers) {
        setup.own.main = *options.numbers;
        setup.own.second = options.secondNumbers.value_or(std::vector<Number>{});
    }
    return setup;
}

// The wait for the jackpot by the exact odds: each ticket a trial of its own where no draw
// holds two of a player's fixed tickets, or each is a fresh quick pick. Where a fixed ticket's
// copies share a draw they win together, and a week's chance is spread over its tickets: the
// mean wait is then near, not exact, off by less than a week's tickets.
JackpotLaw jackpotLawOf(const LotteryGame& game, const GamePlayersSetup& setup)
{
    const double chance = ticketNetOf(game).jackpot;
    // Here each ticket meets its own draw, so the single ticket's jackpot chance is the exact
    // chance per trial; true marks the law as exact.
    if (setup.run.way == WayOfPlay::EveryGame || setup.ticketsAWeek <= game.drawsPerWeek) {
        return JackpotLaw({{1.0, chance}}, true);
    }
    const double drawsATicket =
        static_cast<double>(game.drawsPerWeek) / static_cast<double>(setup.ticketsAWeek);
    // The chance is 1 - (1 - p)^(draws per ticket), computed with expm1 and log1p so that tiny p
    // keeps its digits. For example, 2 draws a week and 4 tickets give 0.5 draws a ticket. False
    // marks the law as approximate.
    return JackpotLaw({{1.0, -std::expm1(drawsATicket * std::log1p(-chance))}}, false);
}

bool writeGameCsv(const PlayOptions& options, const FileGameRun& fileGame,
                  std::span<const GamePlayerResult> results, const CliContext& context)
{
    const GameCsvRun run{fileGame.gameText, fileGame.game, fileGame.setup};
    const std::string header =
        gameCsvHeader(run, {options.setup.first, options.setup.players, options.runPlayers});
    return writeCsvFile(*options.csv, context, [&](const CsvWrite& write) {
        return writeChunked(header, results, context, write, appendGameCsvRow);
    });
}

}  // namespace

void printFileGameSummary(std::ostream& out, bool json, const Report& report,
                          std::span<const GamePlayerResult> results)
{
    // The file-game run is copied so its tierCounts can be refilled for this summary. For example,
    // players with counts {0,3} and {1,2} sum to {1,5}.
    FileGameRun run = *report.fileGame;
    run.tierCounts.assign(run.game.tiers.size(), 0);
    for (const GamePlayerResult& result : results) {
        for (std::size_t i = 0; i < result.totals.tierCounts.size(); ++i) {
            run.tierCounts[i] += result.totals.tierCounts[i];
        }
    }
    Report counted = report;
    // counted points at the local copy, which lives only until this function returns.
    counted.fileGame = &run;
    std::vector<PlayerResult> rows;
    rows.reserve(results.size());
    for (const GamePlayerResult& result : results) {
        rows.push_back(playerResultOf(result));
    }
    PlayersSummary summary =
        summarize(rows, jackpotLawOf(run.game, run.setup), report.ticketsPerWeek);
    yearsFromWeeks(summary, rows, report.ticketsPerWeek);
    std::optional<LifetimeLaw> lifetime;
    // A run until the jackpot gets no lifetime law, and printReport then receives null.
    if (report.setup.horizon.kind != HorizonKind::Jackpot) {
        lifetime = gameLifetimeLaw(run.game, run.setup);
    }
    printReport(out, json, counted, summary, lifetime ? &*lifetime : nullptr);
}

int playFileGame(const PlayOptions& options, const CliContext& context)
{
    const GameRead read = readGameFile(*options.gameFile);
    if (!read.game) {
        context.err << "lottery-sim: " << printableName(read.error) << '\n';
        return kExitUsage;
    }
    // The text again, for the CSV to carry: the same game, unless the file changed meanwhile.
    std::string text;
    {
        std::ifstream file(*options.gameFile, std::ios::binary);
        // The read asks for one byte more than kMaxGameFileBytes, and the string is then cut to
        // what gcount says arrived.
        text.resize(kMaxGameFileBytes + 1);
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(file.gcount()));
    }
    const GameRead again = parseGameText(text, printableName(*options.gameFile));
    // Parsing the kept text again and comparing it to the played game ties the CSV's text to what
    // was played.
    if (!again.game || *again.game != *read.game) {
        // TRANSLATORS: %1 a file's name.
        context.err << "lottery-sim: "
                    << filled(words("FileGame", "%1 changed while it was read"),
                              {printableName(*options.gameFile)})
                    << '\n';
        return kExitUsage;
    }
    FileGameRun fileGame{text, *read.game, setupOf(options), {}};
    if (const auto problem = gameSetupProblem(fileGame.game, fileGame.setup)) {
        // A setup that does not fit the game is a usage error, so it ends with the usage lines and
        // status 2.
        throw UsageError(*problem);
    }
    if (options.csv) {
        // The CSV target is checked before any player starts, so a bad path costs no play; the run
        // then ends with status 1.
        if (const auto problem = outputFileProblem(*options.csv)) {
            context.err << "lottery-sim: " << *problem << '\n';
            return kExitFailure;
        }
    }
    // The zeros include ticketsPlayed and seconds, which are filled in after the run.
    Report report{fileGame.game.name,
                  0,
                  options.setup,
                  fileGame.setup.ticketsAWeek,
                  0,
                  threadsFor(options.setup),
                  0,
                  0};
    report.fileGame = &fileGame;
    // The header goes to standard error and is flushed before play starts.
    context.err << runHeader(report) << std::flush;

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    GamePlayersRun run(fileGame.game, fileGame.setup);
    waitForPlayers(run, options.setup.players, context, elapsed);
    // Once interrupted, the run writes no CSV and prints no summary.
    if (run.cancelled() || interrupted(context)) {
        reportInterrupted(context, run.playersDone(), options);
        return interruptedStatus(context);
    }
    const std::vector<GamePlayerResult> results = run.results();
    const bool written = !options.csv || writeGameCsv(options, fileGame, results, context);
    // A signal that arrives while the CSV is written is reported the same way as one during play.
    if (interrupted(context)) {
        reportInterrupted(context, run.playersDone(), options);
        return interruptedStatus(context);
    }
    report.ticketsPlayed = run.ticketsPlayed();
    report.seconds = elapsed();
    // When the CSV rows go to standard output ("-"), the summary goes to standard error so the
    // rows stay alone there.
    const bool rowsOnOut = options.csv == "-";
    report.headerShown = rowsOnOut || context.oneScreen;
    printFileGameSummary(rowsOnOut ? context.err : context.out, options.json, report, results);
    // A failed CSV write still prints the summary, but the exit status is 1.
    return written ? kExitOk : kExitFailure;
}
