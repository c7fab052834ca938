#include "cli/summary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "cli/report.h"
#include "cli/text_report.h"
#include "core/players_csv.h"

namespace {

struct SummaryOptions {
    bool json = false;
    std::vector<std::string> files;
    std::string playOption;  // an option of play given with the command, if any
};

std::string describe(const PlayersCsv& file)
{
    const std::string horizon = file.run.horizon.kind == HorizonKind::Jackpot
                                    ? std::string()
                                    : ", " + horizonPhrase(file.run.horizon);
    return file.run.game + ", " + std::string(wayName(file.run.way)) + ", " +
           std::to_string(file.run.ticketsPerWeek) + " a week" + horizon + ", seed " +
           std::to_string(file.run.seed);
}

int summarizeFiles(const SummaryOptions& options, const CliContext& context)
{
    struct Player {
        std::int64_t number;
        std::size_t file;
        std::size_t row;
    };
    std::vector<PlayersCsv> files;
    std::vector<Player> players;
    for (const std::string& name : options.files) {
        const std::string shown = printableName(name);
        std::ifstream opened;
        if (name != "-") {
            opened.open(name);
            if (!opened) {
                context.err << "lottery-sim: cannot read " << shown << ": " << std::strerror(errno)
                            << '\n';
                return kExitFailure;
            }
        }
        try {
            files.push_back(readPlayersCsv(name == "-" ? std::cin : opened));
        } catch (const std::runtime_error& error) {
            context.err << "lottery-sim: " << shown << ": " << error.what() << '\n';
            return kExitFailure;
        }
        const PlayersCsv& file = files.back();
        if (!file.rows.empty() && !files.front().rows.empty() &&
            (file.run != files.front().run || file.elements != files.front().elements)) {
            context.err << "lottery-sim: " << shown << " is from another run (" << describe(file)
                        << ") than " << printableName(options.files.front()) << " ("
                        << describe(files.front()) << ")\n";
            return kExitFailure;
        }
        for (std::size_t row = 0; row < file.rows.size(); ++row) {
            players.push_back({file.rows[row].player, files.size() - 1, row});
        }
    }
    const auto firstFull = std::find_if(files.begin(), files.end(),
                                        [](const PlayersCsv& f) { return !f.rows.empty(); });
    if (firstFull == files.end()) {
        context.err << "lottery-sim: the files hold no players\n";
        return kExitFailure;
    }
    std::sort(players.begin(), players.end(),
              [](const Player& a, const Player& b) { return a.number < b.number; });
    const auto nameOf = [&](const Player& p) { return printableName(options.files[p.file]); };
    for (std::size_t i = 1; i < players.size(); ++i) {
        const Player& a = players[i - 1];
        const Player& b = players[i];
        if (b.number == a.number) {
            context.err << "lottery-sim: player " << a.number << " is in " << nameOf(a)
                        << (a.file == b.file ? " twice" : " and in " + nameOf(b)) << '\n';
            return kExitFailure;
        }
        if (b.number != a.number + 1) {
            context.err << "lottery-sim: "
                        << (b.number == a.number + 2
                                ? "player " + std::to_string(a.number + 1) + " is"
                                : "players " + std::to_string(a.number + 1) + " to " +
                                      std::to_string(b.number - 1) + " are")
                        << " missing, between " << nameOf(a) << " and " << nameOf(b) << '\n';
            return kExitFailure;
        }
    }
    std::vector<PlayerResult> rows;
    rows.reserve(players.size());
    for (const Player& p : players) {
        rows.push_back(files[p.file].rows[p.row]);
    }
    Report report;
    report.game = firstFull->run.game;
    report.elements = firstFull->elements;
    if ((report.game == "vantor") != (report.elements > kMegaElement)) {
        context.err << "lottery-sim: " << printableName(options.files[players.front().file])
                    << ": the numbers are not " << report.game << "'s\n";
        return kExitFailure;
    }
    report.setup.way = firstFull->run.way;
    report.setup.seed = firstFull->run.seed;
    report.setup.horizon = firstFull->run.horizon;
    report.setup.first = rows.front().player;
    report.setup.players = static_cast<std::int64_t>(rows.size());
    report.ticketsPerWeek = firstFull->run.ticketsPerWeek;
    report.setup.ticketsPerWeek = std::to_string(report.ticketsPerWeek);
    report.files = options.files.size();
    if (report.setup.way == WayOfPlay::OwnNumbers) {
        report.setup.ownNumbers = rows.front().numbers;
        const auto other = std::find_if(rows.begin(), rows.end(), [&](const PlayerResult& r) {
            return r.numbers != rows.front().numbers;
        });
        if (other != rows.end()) {
            context.err << "lottery-sim: player " << other->player
                        << " played other own numbers than player " << rows.front().player << '\n';
            return kExitFailure;
        }
    }
    for (const PlayerResult& r : rows) {
        report.ticketsPlayed += r.tickets;
    }
    printSummary(context.out, options.json, report, rows);
    return kExitOk;
}

}  // namespace

void setupSummary(CLI::App& app, Command& chosen)
{
    const auto options = std::make_shared<SummaryOptions>();
    CLI::App* summary = app.add_subcommand("summary", "the summary of a run's CSV shards");
    summary->formatter(app.get_formatter());
    summary->allow_extras();
    summary->add_flag("--json", options->json, "the summary as JSON");
    summary
        ->add_option("FILE", options->files, "CSV files of one run's shards, - for standard input")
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
                throw UsageError("summary takes files and --json only, not " + options->playOption);
            }
            if (options->files.empty()) {
                throw UsageError("summary of which files?");
            }
            return summarizeFiles(*options, context);
        };
    });
}
