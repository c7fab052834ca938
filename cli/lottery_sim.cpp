#include "cli/lottery_sim.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "core/conversions.h"
#include "core/players.h"
#include "core/players_law.h"
#include "core/players_summary.h"
#include "core/version.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

constexpr std::string_view kUsage =
    "usage: lottery-sim vantor|tindra [--players N] [--first K] [--seed S] [--threads T]\n"
    "                   [--way quick-pick|every-game|own] [--per-week N]\n"
    "                   [--numbers a,b,c,d,e[,mega]] [--csv FILE] [--json]\n"
    "       lottery-sim --help | --version\n";

constexpr std::string_view kHelp =
    "Plays many players of a lottery game, each until its own jackpot, and sums up how many\n"
    "tickets, years and dollars a jackpot took, beside what the exact odds say.\n"
    "\n"
    "  vantor|tindra       the game\n"
    "  --players N         how many players (default 100)\n"
    "  --first K           number of the first player (default 0); shards of one seed\n"
    "                      together give exactly the rows of one big run\n"
    "  --seed S            seed of the run (default: a random one, printed)\n"
    "  --threads T         worker threads (default: one a core)\n"
    "  --way W             quick-pick (default): one quick pick played every ticket;\n"
    "                      every-game: a new quick pick every ticket; own: --numbers\n"
    "  --per-week N        tickets a week (default 1); every-game tickets of one week\n"
    "                      share its draws, as in the windows\n"
    "  --numbers LIST      own numbers: five, and Vantor's Mega number sixth\n"
    "  --csv FILE          one row a player, written when the run is complete\n"
    "  --json              the summary as JSON\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 done, 1 failed, 2 bad arguments, 130 interrupted (nothing written).\n";

constexpr std::array<std::string_view, 8> kValued = {
    "--players", "--first", "--seed", "--threads", "--way", "--per-week", "--numbers", "--csv"};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string game;
    PlayersSetup setup;
    bool seedGiven = false;
    bool wayGiven = false;
    bool numbersGiven = false;
    std::optional<std::string> csv;
    bool json = false;
    bool help = false;
    bool version = false;
};

template <typename T>
T integerArgument(std::string_view option, std::string_view text, T low, T high)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool number = !text.empty() && end == text.data() + text.size();
    // A negative number for an unsigned option, or one beyond the type, is out of range.
    const bool negative = text.starts_with('-') && text.size() > 1 &&
                          text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (error == std::errc::result_out_of_range || (error != std::errc{} && negative)) {
        throw UsageError(std::string(option) + " must be from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not " + std::string(text));
    }
    if (error != std::errc{} || !number) {
        throw UsageError(std::string(option) + " takes a whole number, not '" + std::string(text) +
                         "'");
    }
    if (value < low || value > high) {
        throw UsageError(std::string(option) + " must be from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not " + std::string(text));
    }
    return value;
}

std::vector<Number> numberList(std::string_view text)
{
    std::vector<Number> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        numbers.push_back(integerArgument<Number>("--numbers", text.substr(start, comma - start),
                                                  std::numeric_limits<Number>::min(),
                                                  std::numeric_limits<Number>::max()));
        if (comma == std::string_view::npos) {
            return numbers;
        }
        start = comma + 1;
    }
}

WayOfPlay wayNamed(std::string_view name)
{
    if (name == "quick-pick") {
        return WayOfPlay::QuickPick;
    }
    if (name == "every-game") {
        return WayOfPlay::EveryGame;
    }
    if (name == "own") {
        return WayOfPlay::OwnNumbers;
    }
    throw UsageError("--way is quick-pick, every-game or own, not '" + std::string(name) + "'");
}

std::string_view wayName(WayOfPlay way)
{
    switch (way) {
        case WayOfPlay::QuickPick:
            return "quick-pick";
        case WayOfPlay::EveryGame:
            return "every-game";
        case WayOfPlay::OwnNumbers:
            return "own";
    }
    return {};
}

Options parse(std::span<const std::string> args)
{
    Options options;
    std::vector<Number> numbers;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            if (!options.game.empty()) {
                throw UsageError("one game only, not '" + std::string(arg) + "' as well");
            }
            if (arg != "vantor" && arg != "tindra") {
                throw UsageError("the game is vantor or tindra, not '" + std::string(arg) + "'");
            }
            options.game = arg;
            continue;
        }
        // --option value or --option=value.
        std::string_view option = arg;
        std::string_view value;
        const auto equals = arg.find('=');
        if (equals != std::string_view::npos) {
            option = arg.substr(0, equals);
        }
        if (std::find(kValued.begin(), kValued.end(), option) == kValued.end()) {
            throw UsageError("unknown option " + std::string(option));
        }
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError(std::string(option) + " needs a value");
        }
        PlayersSetup& setup = options.setup;
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        if (option == "--players") {
            setup.players = integerArgument<std::int64_t>(option, value, 1, kMax);
        } else if (option == "--first") {
            setup.first = integerArgument<std::int64_t>(option, value, 0, kMax);
        } else if (option == "--seed") {
            setup.seed = integerArgument<std::uint64_t>(option, value, 0,
                                                        std::numeric_limits<std::uint64_t>::max());
            options.seedGiven = true;
        } else if (option == "--threads") {
            setup.threads = integerArgument<unsigned>(option, value, 1, 4096);
        } else if (option == "--way") {
            setup.way = wayNamed(value);
            options.wayGiven = true;
        } else if (option == "--per-week") {
            integerArgument<std::int32_t>(option, value, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
            setup.ticketsPerWeek = value;
        } else if (option == "--numbers") {
            numbers = numberList(value);
            options.numbersGiven = true;
        } else if (option == "--csv") {
            if (value.empty()) {
                throw UsageError("--csv needs a file name");
            }
            options.csv = value;
        }
    }
    if (options.help || options.version) {
        return options;
    }
    if (options.game.empty()) {
        throw UsageError("which game: vantor or tindra?");
    }
    PlayersSetup& setup = options.setup;
    if (setup.first > std::numeric_limits<std::int64_t>::max() - setup.players) {
        throw UsageError("--first plus --players is too large");
    }
    if (options.numbersGiven && !options.wayGiven) {
        setup.way = WayOfPlay::OwnNumbers;
    }
    if (setup.way == WayOfPlay::OwnNumbers) {
        const std::size_t wanted = options.game == "vantor" ? 6 : 5;
        if (!options.numbersGiven) {
            throw UsageError("--way own needs --numbers");
        }
        if (numbers.size() != wanted) {
            throw UsageError("--numbers takes " + std::to_string(wanted) + " numbers for " +
                             options.game + ", not " + std::to_string(numbers.size()));
        }
        std::copy(numbers.begin(), numbers.end(), setup.ownNumbers.begin());
    } else if (options.numbersGiven) {
        throw UsageError("--numbers goes with --way own only");
    }
    return options;
}

std::string grouped(double value)
{
    if (std::isnan(value)) {
        return "-";
    }
    const auto whole = static_cast<long long>(std::llround(value));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return (whole < 0 ? "-" : "") + digits;
}

std::string fixed(double value, int decimals)
{
    if (std::isnan(value)) {
        return "-";
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string jsonNumber(double value)
{
    if (!std::isfinite(value)) {
        return "null";
    }
    std::ostringstream text;
    text << std::setprecision(15) << value;
    return text.str();
}

std::string ticketText(const GameRules& rules, const std::array<Number, kMaxElements>& numbers)
{
    const std::size_t elements = rules.traits().layout.size();
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(elements, kMegaElement); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += std::to_string(numbers[i]);
    }
    if (elements > kMegaElement) {
        text += ", Mega " + std::to_string(numbers[kMegaElement]);
    }
    return text;
}

struct RunFigures {
    std::int64_t tickets = 0;
    double seconds = 0;
    unsigned threads = 0;
};

void printTable(std::ostream& out, const Options& options, const GameRules& rules,
                const PlayersSummary& summary, const RunFigures& run)
{
    const PlayersSetup& setup = options.setup;
    out << "lottery-sim " << kReleaseVersion << ": " << options.game << ", " << wayName(setup.way);
    if (setup.way == WayOfPlay::OwnNumbers) {
        out << " (" << ticketText(rules, setup.ownNumbers) << ")";
    }
    out << ", " << setup.ticketsPerWeek << (setup.ticketsPerWeek == "1" ? " ticket" : " tickets")
        << " a week\n";
    out << "players " << setup.first << " to " << setup.first + setup.players - 1 << " of seed "
        << setup.seed << ", " << run.threads << (run.threads == 1 ? " thread\n" : " threads\n");
    out << "exact wait for the jackpot: mean " << grouped(summary.exactTickets.mean)
        << " tickets, median " << grouped(summary.exactTickets.median) << " tickets"
        << (setup.way == WayOfPlay::QuickPick ? " (each quick pick with its own odds)\n" : "\n");
    if (!summary.exact) {
        out << "the exact-odds rows take the tickets of one week, which share its draw, as "
               "independent: no share of players moves by 1 in 10 million\n";
    }
    if (setup.way == WayOfPlay::OwnNumbers && repeatsANumber(rules, setup.ownNumbers)) {
        out << kRepeatedNumberNote << '\n';
    }
    out << '\n';
    constexpr int kName = 14;
    constexpr int kColumn = 13;
    out << std::left << std::setw(kName) << "" << std::right;
    for (const char* heading : {"min", "10%", "median", "mean", "90%", "max"}) {
        out << std::setw(kColumn) << heading;
    }
    out << '\n';
    const auto row = [&](std::string_view name, const Spread& s, auto format) {
        out << std::left << std::setw(kName) << name << std::right;
        for (const double value : {s.min, s.p10, s.median, s.mean, s.p90, s.max}) {
            out << std::setw(kColumn) << format(value);
        }
        out << '\n';
    };
    const auto years = [](double v) { return fixed(v, 1); };
    row("tickets", summary.tickets, grouped);
    row("  exact odds", summary.exactTickets, grouped);
    row("years", summary.years, years);
    row("  exact odds", summary.exactYears, years);
    row("spent $", summary.spent, grouped);
    row("won $", summary.won, grouped);
    row("net $", summary.net, grouped);
    out << '\n'
        << grouped(static_cast<double>(run.tickets)) << " tickets in " << fixed(run.seconds, 1)
        << " s (" << fixed(static_cast<double>(run.tickets) / std::max(run.seconds, 1e-9) / 1e6, 1)
        << " million a second)\n";
}

void printJson(std::ostream& out, const Options& options, const GameRules& rules,
               const PlayersSummary& summary, const RunFigures& run)
{
    const PlayersSetup& setup = options.setup;
    const auto spread = [](const Spread& s, const Spread& exact, bool hasExact) {
        std::string text = "{\"min\": " + jsonNumber(s.min) + ", \"p10\": " + jsonNumber(s.p10) +
                           ", \"median\": " + jsonNumber(s.median) +
                           ", \"mean\": " + jsonNumber(s.mean) + ", \"p90\": " + jsonNumber(s.p90) +
                           ", \"max\": " + jsonNumber(s.max);
        if (hasExact) {
            text += ", \"exact\": {\"p10\": " + jsonNumber(exact.p10) +
                    ", \"median\": " + jsonNumber(exact.median) +
                    ", \"mean\": " + jsonNumber(exact.mean) +
                    ", \"p90\": " + jsonNumber(exact.p90) + "}";
        }
        return text + "}";
    };
    out << "{\n  \"version\": \"" << kReleaseVersion << "\",\n  \"game\": \"" << options.game
        << "\",\n  \"way\": \"" << wayName(setup.way) << "\",\n";
    if (setup.way == WayOfPlay::OwnNumbers) {
        out << "  \"numbers\": [";
        for (std::size_t i = 0; i < rules.traits().layout.size(); ++i) {
            out << (i ? ", " : "") << setup.ownNumbers[i];
        }
        out << "],\n";
    }
    out << "  \"ticketsPerWeek\": " << setup.ticketsPerWeek << ",\n  \"seed\": " << setup.seed
        << ",\n  \"first\": " << setup.first << ",\n  \"players\": " << summary.players
        << ",\n  \"threads\": " << run.threads
        << ",\n  \"ticketChance\": " << jsonNumber(summary.ticketChance)
        << ",\n  \"exactOddsApproximate\": " << (summary.exact ? "false" : "true")
        << ",\n  \"tickets\": " << spread(summary.tickets, summary.exactTickets, true)
        << ",\n  \"years\": " << spread(summary.years, summary.exactYears, true)
        << ",\n  \"spent\": " << spread(summary.spent, {}, false)
        << ",\n  \"won\": " << spread(summary.won, {}, false)
        << ",\n  \"net\": " << spread(summary.net, {}, false)
        << ",\n  \"ticketsPlayed\": " << run.tickets
        << ",\n  \"seconds\": " << jsonNumber(run.seconds) << "\n}\n";
}

void writeCsv(std::ostream& csv, const GameRules& rules, const std::vector<PlayerResult>& rows)
{
    const bool mega = rules.traits().layout.size() > kMegaElement;
    csv << "player,n1,n2,n3,n4,n5" << (mega ? ",mega" : "")
        << ",tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,tally5"
        << (mega ? ",mega_tally" : "") << '\n';
    const std::size_t elements = rules.traits().layout.size();
    for (const PlayerResult& r : rows) {
        csv << r.player;
        for (std::size_t i = 0; i < elements; ++i) {
            csv << ',' << r.numbers[i];
        }
        csv << ',' << r.tickets << ',' << r.weeks << ',' << FigureText(r.years).view() << ','
            << r.money.spent << ',' << r.money.won << ',' << r.money.net;
        for (std::size_t n = 1; n <= 5; ++n) {
            csv << ',' << r.tally[n];
        }
        if (mega) {
            csv << ',' << r.megaTally;
        }
        csv << '\n';
    }
}

std::string clock(double seconds)
{
    if (!std::isfinite(seconds)) {
        return "?";
    }
    const auto s = static_cast<long long>(seconds);
    std::ostringstream text;
    if (s >= 3600) {
        text << s / 3600 << ':' << std::setw(2) << std::setfill('0') << s / 60 % 60;
    } else {
        text << s / 60;
    }
    text << ':' << std::setw(2) << std::setfill('0') << s % 60;
    return text.str();
}

void showProgress(std::ostream& err, const PlayersRun& run, double seconds)
{
    constexpr int kWidth = 24;
    const auto players = run.setup().players;
    const auto done = run.playersDone();
    const auto filled = static_cast<int>(kWidth * done / players);
    const double left =
        done > 0 ? seconds * static_cast<double>(players - done) / static_cast<double>(done)
                 : std::numeric_limits<double>::infinity();
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << done << '/'
        << players << " players, "
        << fixed(static_cast<double>(run.ticketsPlayed()) / std::max(seconds, 1e-9) / 1e6, 1)
        << " M tickets/s, " << clock(left) << " left\x1b[K" << std::flush;
}

int play(const Options& options, const CliContext& context)
{
    std::unique_ptr<GameRules> rules;
    if (options.game == "vantor") {
        rules = std::make_unique<VantorRules>();
    } else {
        rules = std::make_unique<TindraRules>();
    }
    if (const auto reason = impossibleSetup(*rules, options.setup)) {
        throw UsageError(*reason);
    }
    // The file is opened before the run, so a bad path fails before hours of work; the rows
    // go to a neighbour that is renamed over it once all are written.
    std::ofstream csv;
    std::filesystem::path partial;
    if (options.csv) {
        partial = *options.csv + ".part";
        csv.open(partial, std::ios::trunc);
        if (!csv) {
            context.err << "lottery-sim: cannot write " << partial.string() << '\n';
            return kExitFailure;
        }
    }

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    PlayersRun run(*rules, options.setup);
    while (!run.done()) {
        if (context.interrupted && context.interrupted->load()) {
            run.cancel();
            break;
        }
        if (context.progressBar) {
            showProgress(context.err, run, elapsed());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    run.wait();
    if (context.progressBar) {
        context.err << "\r\x1b[K" << std::flush;
    }
    if (run.cancelled()) {
        if (options.csv) {
            csv.close();
            std::filesystem::remove(partial);
        }
        context.err << "lottery-sim: interrupted after " << run.playersDone() << " of "
                    << options.setup.players << " players; nothing written\n";
        return kExitInterrupted;
    }

    const std::vector<PlayerResult> rows = run.results();
    const RunFigures figures{run.ticketsPlayed(), elapsed(), run.threads()};
    if (options.csv) {
        writeCsv(csv, *rules, rows);
        csv.close();
        std::error_code renamed;
        if (!csv || (std::filesystem::rename(partial, *options.csv, renamed), renamed)) {
            std::filesystem::remove(partial, renamed);
            context.err << "lottery-sim: cannot write " << *options.csv << '\n';
            return kExitFailure;
        }
    }
    const JackpotLaw law = JackpotLaw::of(*rules, options.setup);
    const PlayersSummary summary =
        summarize(rows, law, ticketsPerWeekOf(options.setup.ticketsPerWeek));
    if (options.json) {
        printJson(context.out, options, *rules, summary, figures);
    } else {
        printTable(context.out, options, *rules, summary, figures);
    }
    return kExitOk;
}

}  // namespace

int runLotterySim(std::span<const std::string> args, const CliContext& context)
{
    try {
        Options options = parse(args);
        if (options.help) {
            context.out << kUsage << '\n' << kHelp;
            return kExitOk;
        }
        if (options.version) {
            context.out << "lottery-sim " << kReleaseVersion << '\n';
            return kExitOk;
        }
        if (!options.seedGiven) {
            std::random_device entropy;
            options.setup.seed = (std::uint64_t{entropy()} << 32) ^ entropy();
        }
        return play(options, context);
    } catch (const UsageError& error) {
        context.err << "lottery-sim: " << error.what() << '\n' << kUsage;
        return kExitUsage;
    } catch (const std::exception& error) {
        context.err << "lottery-sim: " << error.what() << '\n';
        return kExitFailure;
    }
}
