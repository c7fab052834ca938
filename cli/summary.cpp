#include "cli/summary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/file_game.h"
#include "cli/report.h"
#include "cli/text_report.h"
#include "core/game_csv.h"
#include "core/players_shards.h"
#include "core/words.h"

namespace {

struct SummaryOptions {
    bool json = false;
    std::vector<std::string> files;
    std::string playOption;  // an option of play given with the command, if any
};

std::string describe(const PlayersCsvRun& run)
{
    const std::string perWeek = std::to_string(run.ticketsPerWeek);
    const std::string seed = std::to_string(run.seed);
    // TRANSLATORS: a run of a CSV file: %1 the game, %2 the way of play, %3 tickets a week, %4
    // how long each player played ("for 40 years"), %5 the seed.
    return run.horizon.kind == HorizonKind::Jackpot
               ? filled(words("Summary", "%1, %2, %3 a week, seed %4"),
                        {run.game, wayName(run.way), perWeek, seed})
               : filled(words("Summary", "%1, %2, %3 a week, %4, seed %5"),
                        {run.game, wayName(run.way), perWeek, horizonPhrase(run.horizon), seed});
}

// One file as read: a built-in game's players, or a file game's with its game.
struct ReadShard {
    PlayersShard shard;
    std::optional<GameCsv> game;
};

// One file, "-" standard input, as read; std::runtime_error with the message when it cannot
// be read or is not one a run writes. Its first line tells a file game's from a built-in
// game's; the file is then read from its start again (standard input from a copy of it).
ReadShard readShard(const std::string& name, const CliContext& context)
{
    const std::string shown = printableName(name);
    std::ifstream opened;
    std::stringstream copied;
    if (name != "-") {
        opened.open(name, std::ios::binary);
        if (!opened) {
            const std::string why = std::strerror(errno);  // before the catalogue is read
            // TRANSLATORS: %1 a file's name, %2 why it cannot be read.
            throw std::runtime_error(filled(words("Summary", "cannot read %1: %2"), {shown, why}));
        }
    } else {
        copied << std::cin.rdbuf();
        copied.clear();
    }
    std::istream& in = name == "-" ? static_cast<std::istream&>(copied) : opened;
    try {
        std::string first;
        for (int c = 0; first.size() <= kPlayersCsvMaxLine &&
                        (c = in.rdbuf()->sbumpc()) != std::char_traits<char>::eof() && c != '\n';) {
            first.push_back(static_cast<char>(c));
        }
        in.clear();
        in.seekg(0);
        if (isGameCsvHeader(first)) {
            GameCsv game = readGameCsv(in, context.interrupted);
            PlayersShard shard{shown, game.players};
            return {std::move(shard), std::move(game)};
        }
        return {{shown, readPlayersCsv(in, context.interrupted)}, std::nullopt};
    } catch (const PlayersCsvStopped&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(shown + ": " + error.what());
    }
}

Report reportOf(const MergedPlayers& merged, std::size_t files)
{
    Report report;
    report.game = merged.run.game;
    report.elements = merged.elements;
    report.setup.way = merged.run.way;
    report.setup.seed = merged.run.seed;
    report.setup.horizon = merged.run.horizon;
    report.setup.first = merged.rows.front().player;
    report.setup.players = static_cast<std::int64_t>(merged.rows.size());
    report.ticketsPerWeek = merged.run.ticketsPerWeek;
    report.setup.ticketsPerWeek = std::to_string(report.ticketsPerWeek);
    if (report.setup.way == WayOfPlay::OwnNumbers) {
        report.setup.ownNumbers = merged.rows.front().numbers;
    }
    report.ticketsPlayed = merged.ticketsPlayed;
    report.files = files;
    return report;
}

int runSummary(const SummaryOptions& options, const CliContext& context)
{
    try {
        std::vector<PlayersShard> shards;
        std::optional<FileGameRun> fileGame;
        std::vector<GamePlayerResult> results;
        for (const std::string& name : options.files) {
            ReadShard read = readShard(name, context);
            shards.push_back(std::move(read.shard));
            if (read.game) {
                fileGame = FileGameRun{
                    read.game->run.gameText, read.game->run.game, read.game->run.setup, {}};
                results.insert(results.end(), read.game->results.begin(), read.game->results.end());
            }
        }
        const MergedPlayers merged = mergePlayersShards(shards, describe);
        shards.clear();
        if (interrupted(context)) {
            throw PlayersCsvStopped();
        }
        Report report = reportOf(merged, options.files.size());
        if (!fileGame) {
            printSummary(context.out, options.json, report, merged.rows);
            return kExitOk;
        }
        // The merge found every file of one game and run, each player once.
        std::sort(results.begin(), results.end(),
                  [](const GamePlayerResult& a, const GamePlayerResult& b) {
                      return a.player < b.player;
                  });
        report.game = fileGame->game.name;
        report.fileGame = &*fileGame;
        printFileGameSummary(context.out, options.json, report, results);
        return kExitOk;
    } catch (const PlayersCsvStopped&) {
        context.err << "lottery-sim: " << words("Summary", "interrupted; nothing summed up")
                    << '\n';
        return interruptedStatus(context);
    } catch (const std::runtime_error& error) {
        context.err << "lottery-sim: " << error.what() << '\n';
        return kExitFailure;
    }
}

}  // namespace

void setupSummary(CLI::App& app, Command& chosen)
{
    const auto options = std::make_shared<SummaryOptions>();
    CLI::App* summary =
        app.add_subcommand("summary", words("Help", "the summary of a run's CSV shards"));
    summary->group(words("Help", "Subcommands"));
    summary->formatter(app.get_formatter());
    summary->allow_extras();
    summary->add_flag("--json", options->json, words("Help", "the summary as JSON"));
    summary
        ->add_option("FILE", options->files,
                     words("Help", "CSV files of one run's shards, - for standard input"))
        ->type_name("")
        ->expected(-1);
    summary->callback([&app, &chosen, options] {
        // --json may come before the command too; no other option of play goes with it.
        for (const CLI::Option* option : optionsOf(app)) {
            if (option->count() > 0 && option->get_name() != "--json" &&
                options->playOption.empty()) {
                options->playOption = option->get_name();
            }
        }
        options->json = options->json || app.count("--json") > 0;
        chosen = [options](const CliContext& context) {
            if (!options->playOption.empty()) {
                // TRANSLATORS: %1 an option ("--years").
                throw UsageError(
                    filled(words("Summary", "summary takes files and --json only, not %1"),
                           {options->playOption}));
            }
            if (options->files.empty()) {
                throw UsageError(words("Summary", "summary of which files?"));
            }
            return runSummary(*options, context);
        };
    });
}
