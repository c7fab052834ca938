/*
 * Turns parsed options into a played run: setupPlay declares every option on the CLI11 app and,
 * once parsing ends, hands a copy of the options to runPlay, which checks them together, draws a
 * seed if none was given, and plays either a game file or a built-in game. play checks the setup
 * and the CSV target, starts the players, waits for them while showing progress and watching for
 * signals, then writes the CSV through writeCsvFile and prints the figures. An interrupted run
 * writes nothing and prints replayCommand's command, so the same seed and options can be played
 * again.
 */
#include "cli/play.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <thread>
#include <tuple>

#include "cli/file_game.h"
#include "cli/report.h"
#include "cli/text_report.h"
#include "core/output_file.h"
#include "core/players_csv.h"
#include "core/players_law.h"
#include "core/time_left.h"
#include "core/words.h"

namespace {

// Splits one comma list and parses each part. integerProblem checks every part against Number's
// whole range before stoi sees it, so stoi only gets text that passed. The last part runs to the
// end because substr with npos takes the rest: "1,2,3" gives "1", "2" and "3", and the list is
// returned once no comma follows.
std::vector<Number> numberList(std::string_view text)
{
    std::vector<Number> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma - start);
        const std::string problem =
            integerProblem<Number>("--numbers", part, std::numeric_limits<Number>::min(),
                                   std::numeric_limits<Number>::max());
        if (!problem.empty()) {
            throw UsageError(problem);
        }
        numbers.push_back(static_cast<Number>(std::stoi(std::string(part))));
        if (comma == std::string_view::npos) {
            return numbers;
        }
        start = comma + 1;
    }
}

// --numbers: the main numbers, and after one '+' a second drum's ("1,2,3,4,5+7,9").
std::pair<std::vector<Number>, std::optional<std::vector<Number>>> numberLists(
    std::string_view text)
{
    // Only the first '+' divides the lists; any later '+' stays in the second part and meets
    // numberList's check.
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos) {
        return {numberList(text), std::nullopt};
    }
    return {numberList(text.substr(0, plus)), numberList(text.substr(plus + 1))};
}

// The JSON writes the seed as a string, so that no parser rounds it to a double; `jq .seed`
// gives it in its quotes, and `--seed "$(jq .seed run.json)"` plays the same run.
std::string unquotedSeed(std::string& text)
{
    // Only a pair of quotes around the whole text is removed: "\"42\"" becomes "42", while "42" or
    // a lone quote is left for the seed's own check. The empty string returned tells CLI11 the
    // text passed.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return {};
}

// The options that play each player for a horizon instead of until the jackpot; at most one.
void declareHorizons(CLI::App& app, PlayOptions& o)
{
    struct HorizonOption {
        HorizonKind kind;
        const char* value;
        const char* help;
    };
    constexpr HorizonOption kOptions[] = {
        {HorizonKind::Years, "Y",
         WORDS_NOOP("Help", "play each player for Y years, jackpots or not")},
        {HorizonKind::Weeks, "W",
         WORDS_NOOP("Help", "play each player for W weeks, jackpots or not")},
        {HorizonKind::Tickets, "N",
         WORDS_NOOP("Help", "play each player for N tickets, jackpots or not")},
        {HorizonKind::Budget, "D",
         WORDS_NOOP("Help", "play each player until D dollars are spent on tickets")},
    };
    constexpr auto kLow = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHigh = std::numeric_limits<std::int64_t>::max();
    // The option declared last so far, so that a HelpFormatter can list the horizon group right
    // after it in the help.
    const CLI::Option* before = app.get_options().back();
    CLI::Option_group* group = app.add_option_group(std::string(kHorizonGroup));
    // Zero or one horizon; with none, each player plays until the jackpot.
    group->require_option(0, 1);
    if (const auto help = std::dynamic_pointer_cast<HelpFormatter>(app.get_formatter())) {
        help->listAfter(before, group);
    }
    for (const HorizonOption& option : kOptions) {
        const std::string name = horizonOption(option.kind);
        const HorizonKind kind = option.kind;
        // Any whole number parses; horizonProblem says what a horizon cannot be.
        const auto parses = [name](std::string& text) {
            // from_chars is tried only to tell a number too large for int64 from other bad text;
            // integerProblem then judges the text with the full int64 range.
            std::int64_t value{};
            const auto end = text.data() + text.size();
            if (std::from_chars(text.data(), end, value).ec == std::errc::result_out_of_range) {
                return name + " is too large, not " + printableName(text);
            }
            return integerProblem<std::int64_t>(name, text, kLow, kHigh);
        };
        group
            ->add_option_function<std::string>(
                name,
                [&o, kind](const std::string& amount) {
                    // stoll gets text the check above has already accepted as an int64.
                    o.setup.horizon = {kind, std::stoll(amount)};
                },
                words("Help", option.help))
            ->option_text(option.value)
            ->check(CLI::Validator(parses, ""));
    }
}

// What no single option's check can see: the options together, and the game they need.
void checkTogether(PlayOptions& o)
{
    // A game file and the positional game name are two ways to name the game; exactly one must be
    // given.
    if (o.gameFile && !o.game.empty()) {
        throw UsageError(filled(
            words("Usage", "--game plays a game file in place of vantor or tindra, not with %1"),
            {typed(o.game)}));
    }
    if (o.game.empty() && !o.gameFile) {
        throw UsageError(words("Usage", "which game: vantor or tindra?"));
    }
    PlayersSetup& setup = o.setup;
    // The setup carries tickets a week as text; play and replayCommand read it from there.
    setup.ticketsPerWeek = std::to_string(o.ticketsPerWeek);
    // Written as a subtraction so that the test itself cannot overflow: first plus players must
    // fit in int64 before the sum below is taken.
    if (setup.first > std::numeric_limits<std::int64_t>::max() - setup.players) {
        throw UsageError(words("Usage", "--first plus --players is too large"));
    }
    // For a shard, the last player number, first + players - 1, must be below --of: --first 90
    // --players 20 --of 100 is refused as players 90 to 109.
    if (o.runPlayers > 0 && setup.first + setup.players > o.runPlayers) {
        throw UsageError(
            filled(words("Usage", "players %1 to %2 are not among the --of %3"),
                   {std::to_string(setup.first), std::to_string(setup.first + setup.players - 1),
                    std::to_string(o.runPlayers)}));
    }
    // --numbers alone implies --way own; a --way given explicitly is kept and checked below.
    if (o.numbers && !o.wayGiven) {
        setup.way = WayOfPlay::OwnNumbers;
    }
    // A file game's count of numbers depends on its shape, so only the pairing of --way own with
    // --numbers is checked on this path, and horizonProblem is not reached from it.
    if (o.gameFile) {
        // The game file's shape checks the numbers, once the file is read.
        if (setup.way == WayOfPlay::OwnNumbers && !o.numbers) {
            throw UsageError(words("Usage", "--way own needs --numbers"));
        }
        if (setup.way != WayOfPlay::OwnNumbers && o.numbers) {
            throw UsageError(words("Usage", "--numbers goes with --way own only"));
        }
        return;
    }
    // The built-in games have one drum, so a second list is refused.
    if (o.secondNumbers) {
        throw UsageError(
            filled(words("Usage", "%1 has no second drum: --numbers takes no '+'"), {o.game}));
    }
    if (setup.way == WayOfPlay::OwnNumbers) {
        // Six numbers for vantor, five for the other built-in game.
        const std::size_t wanted = o.game == "vantor" ? 6 : 5;
        if (!o.numbers) {
            throw UsageError(words("Usage", "--way own needs --numbers"));
        }
        if (o.numbers->size() != wanted) {
            throw UsageError(
                filled(words("Usage", "--numbers takes %1 numbers for %2, not %3"),
                       {std::to_string(wanted), o.game, std::to_string(o.numbers->size())}));
        }
        // Copied only after the count has matched the game's.
        std::copy(o.numbers->begin(), o.numbers->end(), setup.ownNumbers.begin());
    } else if (o.numbers) {
        throw UsageError(words("Usage", "--numbers goes with --way own only"));
    }
    // Runs last, once the way and the numbers are settled, so a bad horizon is reported only for
    // options that are otherwise valid.
    if (const auto problem = horizonProblem(setup)) {
        throw UsageError(*problem);
    }
}

// `text` as one word of a POSIX shell command.
std::string shellWord(std::string_view text)
{
    // Text made only of these characters needs no quoting and is returned as it is; empty text
    // always gets quotes, '', so that it stays one word.
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789,._/:=+-") == std::string_view::npos) {
        return std::string(text);
    }
    // Single quotes keep everything literal except a quote itself, which is written as close,
    // escaped quote, reopen: it's becomes 'it'\''s'.
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

}  // namespace

// Rebuilds the run from the options after runPlay has filled in the seed, so a random seed is
// printed as drawn. Every setting that changes the results is written out, defaults included, and
// file names pass through shellWord.
std::string replayCommand(const PlayOptions& options)
{
    const PlayersSetup& setup = options.setup;
    const std::string game =
        options.gameFile ? "--game " + shellWord(printableName(*options.gameFile)) : options.game;
    std::string command = "lottery-sim " + game + " --way " + std::string(wayName(setup.way));
    // Numbers are written only for own numbers, from the lists as parsed, with the second drum's
    // after a '+'.
    if (setup.way == WayOfPlay::OwnNumbers) {
        const auto listOf = [](const std::vector<Number>& numbers) {
            std::string list;
            for (const Number n : numbers) {
                list += (list.empty() ? "" : ",") + std::to_string(n);
            }
            return list;
        };
        command += " --numbers " + listOf(*options.numbers);
        if (options.secondNumbers) {
            command += "+" + listOf(*options.secondNumbers);
        }
    }
    // A jackpot run needs no horizon option, since that is the default.
    if (setup.horizon.kind != HorizonKind::Jackpot) {
        command +=
            " " + horizonOption(setup.horizon.kind) + " " + std::to_string(setup.horizon.amount);
    }
    // --of appears only for a shard; 0 means the run is whole.
    const std::string of =
        options.runPlayers > 0 ? " --of " + std::to_string(options.runPlayers) : "";
    command += " --per-week " + setup.ticketsPerWeek + " --first " + std::to_string(setup.first) +
               of + " --players " + std::to_string(setup.players) + " --seed " +
               std::to_string(setup.seed);
    // The CSV target is kept so that the replay writes the same file; --json likewise keeps the
    // summary's form.
    if (options.csv) {
        command += " --csv " + shellWord(printableName(*options.csv));
    }
    if (options.json) {
        command += " --json";
    }
    return command;
}

// That a run was stopped before its end, and how to play it again.
void reportInterrupted(const CliContext& context, std::int64_t done, const PlayOptions& options)
{
    // TRANSLATORS: %1 players done of %2.
    context.err << "lottery-sim: "
                << filled(words("Run", "interrupted after %1 of %2 players; nothing written"),
                          {std::to_string(done), std::to_string(options.setup.players)})
                << '\n'
                << "lottery-sim: "
                << filled(words("Run", "to play it again: %1"), {replayCommand(options)}) << '\n';
}

namespace {

// Writes the players' rows; false with the reason on standard error when it cannot.
bool writeCsv(const PlayOptions& options, const Report& report, std::span<const PlayerResult> rows,
              const CliContext& context)
{
    // The run's fixed values, given both to the header and to every row.
    const PlayersCsvRun run{report.game, report.setup.way, report.ticketsPerWeek, report.setup.seed,
                            report.setup.horizon};
    // The header also records which players of the whole run this file holds.
    const std::string header = playersCsvHeader(
        report.elements, run, {report.setup.first, report.setup.players, options.runPlayers});
    // writeChunked batches the rows into chunks for whichever sink writeCsvFile provides: standard
    // output or the temporary file.
    return writeCsvFile(*options.csv, context, [&](const CsvWrite& write) {
        return writeChunked(header, rows, context, write,
                            [&](std::string& out, const PlayerResult& row) {
                                appendPlayersCsvRow(out, report.elements, run, row);
                            });
    });
}

// Plays a built-in game. The setup is checked against the rules and the CSV target is tried before
// any player starts, so a bad option or an unwritable path fails at once instead of after the run.
int play(const PlayOptions& options, const CliContext& context)
{
    // options.game is vantor or tindra here: runPlay sends game files elsewhere, and the
    // positional check admits no other name.
    const std::unique_ptr<GameRules> rules = rulesOf(options.game);
    if (const auto reason = impossibleSetup(*rules, options.setup)) {
        throw UsageError(*reason);
    }
    // A bad target fails before hours of work; the file itself is written at the end.
    if (options.csv) {
        if (const auto problem = outputFileProblem(*options.csv)) {
            context.err << "lottery-sim: " << *problem << '\n';
            return kExitFailure;
        }
    }
    // The zero fields are filled in after the run, among them tickets played and seconds.
    Report report{options.game,
                  rules->traits().layout.size(),
                  options.setup,
                  ticketsPerWeekOf(options.setup.ticketsPerWeek),
                  0,
                  threadsFor(options.setup),
                  0,
                  0};
    // Named before the first player starts, so that an interrupted run can be repeated.
    context.err << runHeader(report) << std::flush;

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    // The run starts its players here; waitForPlayers returns only after they have stopped,
    // whether they all finished or a signal cancelled them.
    PlayersRun run(*rules, options.setup);
    waitForPlayers(run, options.setup.players, context, elapsed);
    // A cancelled run's partial results are dropped, so nothing is written from them.
    const std::vector<PlayerResult> rows =
        run.cancelled() ? std::vector<PlayerResult>{} : run.results();
    report.ticketsPlayed = run.ticketsPlayed();
    report.seconds = elapsed();
    // Short-circuits: a cancelled run, or one without --csv, writes nothing and counts as written.
    const bool written =
        run.cancelled() || !options.csv || writeCsv(options, report, rows, context);
    // Checked again after writing, because a signal can arrive during the CSV write: writeChunked
    // then stops, the file is left as it was, and the run is reported as interrupted even if every
    // player finished.
    if (run.cancelled() || interrupted(context)) {
        reportInterrupted(context, run.playersDone(), options);
        return interruptedStatus(context);
    }
    // The figures are printed even when the file could not be written: the work is not lost.
    // Rows on standard output leave it to them alone, the figures going to standard error.
    const bool rowsOnOut = options.csv == "-";
    // Where the figures go to the screen or stream that shows the header already, once is
    // enough (JSON names its run in its own fields and is whole either way).
    report.headerShown = rowsOnOut || context.oneScreen;
    printSummary(rowsOnOut ? context.err : context.out, options.json, report, rows);
    // A failed CSV still prints the figures but ends with kExitFailure.
    return written ? kExitOk : kExitFailure;
}

}  // namespace

// The options live in a shared PlayOptions that the final callback keeps alive; each option's
// lambda writes into it by reference while CLI11 parses.
void setupPlay(CLI::App& app, Command& chosen)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const auto options = std::make_shared<PlayOptions>();
    PlayOptions& o = *options;
    app.add_option("game", o.game, words("Help", "the game: vantor or tindra"))
        ->type_name("")
        ->check(checkedBy(
            [](const std::string& game) {
                // Checked during parsing, so a misspelt game is a usage error; rulesOf relies on
                // only these two names reaching it.
                if (game != "vantor" && game != "tindra") {
                    throw UsageError(filled(words("Usage", "the game is vantor or tindra, not %1"),
                                            {typed(game)}));
                }
            },
            ""));
    // kMaxPlayers bounds --players because every player's result is kept until the end.
    app.add_option("--players", o.setup.players,
                   words("Help", "how many players, 1 to 10,000,000 (default 100)"))
        ->type_name("N")
        ->check(wholeNumber<std::int64_t>("--players", 1, kMaxPlayers));
    app.add_option("--first", o.setup.first,
                   words("Help", "number of the first player (default 0)"))
        ->type_name("K")
        ->check(wholeNumber<std::int64_t>("--first", 0, kMax));
    app.add_option("--of", o.runPlayers,
                   words("Help", "players of the whole run, when this is a shard of it"))
        ->type_name("T")
        ->check(wholeNumber<std::int64_t>("--of", 1, kMax));
    // The seed spans all 64 bits; the transform strips the quotes the JSON writes around it.
    app.add_option("--seed", o.setup.seed, words("Help", "seed of the run (default: a random one)"))
        ->type_name("S")
        ->check(wholeNumber<std::uint64_t>("--seed", 0, std::numeric_limits<std::uint64_t>::max()))
        ->transform(CLI::Validator(unquotedSeed, ""));
    app.add_option("--threads", o.setup.threads,
                   words("Help", "worker threads, 1 to 4096 (default: one a core)"))
        ->type_name("T")
        ->check(wholeNumber<unsigned>("--threads", 1, 4096));
    app.add_option_function<std::string>(
           "--way",
           [&o](const std::string& way) {
               // The check below refuses unknown names, so the fallback only gives value_or a
               // value.
               o.setup.way = wayNamed(way).value_or(WayOfPlay::QuickPick);
           },
           words("Help", "quick-pick (default), every-game or own"))
        ->type_name("W")
        ->check(checkedBy(
            [](const std::string& way) {
                if (!wayNamed(way)) {
                    throw UsageError(
                        filled(words("Usage", "--way is quick-pick, every-game or own, not %1"),
                               {typed(way)}));
                }
            },
            ""));
    // Held as int32 here; checkTogether passes it to the setup as text.
    app.add_option("--per-week", o.ticketsPerWeek,
                   words("Help", "tickets a week, 1 to 2,147,483,647 (default 1)"))
        ->type_name("N")
        ->check(
            wholeNumber<std::int32_t>("--per-week", 1, std::numeric_limits<std::int32_t>::max()));
    // The check parses the list and discards the result, so a bad number is reported during
    // parsing; the callback parses it again to store it.
    app.add_option_function<std::string>(
           "--numbers",
           [&o](const std::string& list) {
               std::tie(o.numbers, o.secondNumbers) = numberLists(list);
           },
           words("Help", "own numbers: five, and Vantor's Mega number sixth"))
        ->type_name("LIST")
        ->check(checkedBy([](const std::string& list) { numberLists(list); }, ""));
    app.add_option_function<std::string>(
           "--game", [&o](const std::string& path) { o.gameFile = path; },
           words("Help", "play the game a game file describes, in place of vantor or tindra"))
        ->type_name("FILE")
        ->check(checkedBy(
            [](const std::string& path) {
                if (path.empty()) {
                    throw UsageError(words("Usage", "--game needs a file name"));
                }
            },
            ""));
    app.add_option_function<std::string>(
           "--csv", [&o](const std::string& path) { o.csv = path; },
           words("Help", "one row a player, written at the end; - for standard output"))
        ->type_name("FILE")
        ->check(checkedBy(
            [](const std::string& path) {
                if (path.empty()) {
                    throw UsageError(words("Usage", "--csv needs a file name"));
                }
            },
            ""));
    // Declared after --csv, which becomes the option the horizon group is listed after in the
    // help.
    declareHorizons(app, o);
    app.add_flag("--json", o.json, words("Help", "the summary as JSON"));
    // Play is what runs when no command was named; a command's own callback has run first.
    app.callback([&app, &chosen, options] {
        // count tells an option that was given from one left at its default: runPlay draws a seed
        // only when none was given, and --numbers implies own only without --way.
        options->seedGiven = app.count("--seed") > 0;
        options->wayGiven = app.count("--way") > 0;
        // A chosen command means another command's callback has already claimed the run.
        if (!chosen) {
            // The lambda holds the shared options, so they outlive setupPlay and the parse.
            chosen = [options](const CliContext& context) { return runPlay(*options, context); };
        }
    });
}

// Takes the options by value: checkTogether and the seed change this copy only.
int runPlay(PlayOptions options, const CliContext& context)
{
    checkTogether(options);
    if (!options.seedGiven) {
        std::random_device entropy;
        // Two 32-bit draws make a 64-bit seed: the first is shifted into the high half and the
        // second is XORed into the low half.
        options.setup.seed = (std::uint64_t{entropy()} << 32) ^ entropy();
    }
    // A game file takes its own path, where its shape checks the numbers that checkTogether left
    // alone.
    if (options.gameFile) {
        return playFileGame(options, context);
    }
    return play(options, context);
}

bool writeCsvFile(const std::string& target, const CliContext& context,
                  const std::function<bool(const CsvWrite&)>& rows)
{
    // Standard output has no temporary file: each chunk goes straight to context.out, and a failed
    // write makes rows stop.
    if (target == "-") {
        // Checked as every other output: a failure ends in checkedOutput's message.
        return rows([&](std::string_view chunk) {
            return static_cast<bool>(
                context.out.write(chunk.data(), static_cast<std::streamsize>(chunk.size())));
        });
    }
    OutputFile file(target);
    // Rows are written only if the file opened, and the file is committed only after every chunk
    // was written; any false skips the steps after it.
    const bool ok = file.open() &&
                    rows([&](std::string_view chunk) { return file.write(chunk); }) &&
                    file.commit();
    // A message is printed only when the file reports a failure of its own; when rows alone
    // returned false, nothing is said here.
    if (!ok && file.failed()) {
        context.err << "lottery-sim: " << file.error() << '\n';
    }
    return ok;  // an interrupted output is left unfinished: the file stays as it was
}

void showProgress(std::ostream& err, std::int64_t players, std::int64_t done, std::int64_t tickets,
                  double seconds)
{
    // The rate divides by at least a nanosecond, so an update at zero seconds does not divide by
    // zero; \r returns to the start of the line and \x1b[K clears whatever an earlier, longer line
    // left.
    constexpr int kWidth = 24;
    // Filled share of the 24-character bar: 50 players done of 200 gives 24 * 50 / 200 = 6 '#'
    // followed by 18 '.'.
    const auto bar = static_cast<int>(kWidth * done / players);
    // TRANSLATORS: %1 players done of %2, at %3 million tickets a second, %4 the time left.
    err << "\r[" << std::string(static_cast<std::size_t>(bar), '#')
        << std::string(static_cast<std::size_t>(kWidth - bar), '.') << "] "
        << filled(words("Run", "%1/%2 players, %3 M tickets/s, %4 left"),
                  {std::to_string(done), std::to_string(players),
                   fixed(static_cast<double>(tickets) / std::max(seconds, 1e-9) / 1e6, 1),
                   clockText(secondsLeft(seconds, done, players))})
        << "\x1b[K" << std::flush;
}

// Goes through the horizon group's options in their order and names the first two that were given;
// fewer than two gives nothing.
std::optional<std::string> horizonClash(const CLI::App& app)
{
    std::vector<std::string> given;
    for (const CLI::Option* option :
         app.get_option_group(std::string(kHorizonGroup))->get_options()) {
        if (option->count() > 0) {
            given.push_back(option->get_name());
        }
    }
    if (given.size() < 2) {
        return std::nullopt;
    }
    return filled(words("Usage", "%1 excludes %2"), {given[0], given[1]});
}
