#include "cli/lottery_sim.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "core/conversions.h"
#include "core/lifetime_law.h"
#include "core/output_file.h"
#include "core/players.h"
#include "core/players_csv.h"
#include "core/players_law.h"
#include "core/players_summary.h"
#include "core/version.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

constexpr std::string_view kUsage =
    "usage: lottery-sim [OPTIONS] [--] vantor|tindra\n"
    "       lottery-sim summary [--json] FILE...\n";

constexpr std::string_view kDescription =
    "Plays many players of a lottery game, each until its own jackpot, and sums up how many\n"
    "tickets, years and dollars a jackpot took, beside what the exact odds say. With --years,\n"
    "--weeks, --tickets or --budget each player plays that long instead, jackpots or not, and\n"
    "the summary tells what it came to: the spread of the net result, the share of players\n"
    "ahead and with a jackpot, beside the exact figures. The game and its settings, the seed\n"
    "and the threads are printed on standard error before the first player starts; the\n"
    "summary comes on standard output at the end.\n";

constexpr std::string_view kFooter =
    "Ways of play: quick-pick plays one quick pick on every ticket; every-game a new quick\n"
    "pick every ticket, the tickets of one week sharing its draws as in the windows; own the\n"
    "numbers of --numbers (--numbers alone means --way own).\n"
    "\n"
    "A lifetime of play (--years, --weeks, --tickets or --budget, one of them): a jackpot\n"
    "does not end play; the player goes on with the same numbers, as the windows do when\n"
    "Pause is pressed twice. Years are 52 weeks of --per-week tickets. A budget is spent on\n"
    "tickets alone, a free replay costing nothing; prizes are not played again. Money is\n"
    "spent, won and net = spent - won, negative for a player who ended ahead.\n"
    "\n"
    "--csv FILE is checked before the first player starts and written when the run is\n"
    "complete: a regular file through a temporary file beside it, renamed over it at the end\n"
    "(a symlink's target is replaced, the link and the file's mode kept); a FIFO, a device or\n"
    "- directly. A failed or interrupted run leaves an existing file as it was. Shards of one\n"
    "seed (--first K --players N) hold exactly the rows of one big run.\n"
    "\n"
    "lottery-sim summary [--json] FILE... reads CSV files written with --csv by runs of one\n"
    "game, way of play, tickets a week, seed and horizon (shards made with --first and\n"
    "--players), checks that no player is missing or repeated, and prints the summary of\n"
    "the whole run.\n"
    "\n"
    "Every run holds all its players' results until it ends, about 300 bytes a player: at\n"
    "most 10,000,000 players a run (some 3 GB). Play more as shards and sum them up.\n"
    "\n"
    "Exit status: 0 done; 1 failed (an output that cannot be written, or a bad summary\n"
    "file); 2 bad arguments; 128 + the signal when interrupted (130 Ctrl+C, 143 SIGTERM),\n"
    "nothing written then.\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The option that plays for a horizon of this kind: --years, --weeks, --tickets, --budget.
std::string horizonOption(HorizonKind kind)
{
    return "--" + std::string(horizonName(kind));
}

struct Options {
    std::string game;
    PlayersSetup setup;
    std::int32_t ticketsPerWeek = 1;
    bool seedGiven = false;
    bool wayGiven = false;
    std::optional<std::vector<Number>> numbers;
    std::optional<std::string> csv;
    bool json = false;
    std::string help;  // the help text, when asked for
    bool version = false;
    bool summary = false;
    std::vector<std::string> files;  // of summary
};

// What the user typed, as a message may show it: one line, control characters tamed.
std::string typed(std::string_view text)
{
    return "'" + printableName(text) + "'";
}

// Why `text` is not a whole number from `low` to `high`, or nothing.
template <typename T>
std::string integerProblem(std::string_view option, std::string_view text, T low, T high)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool digits = !text.empty() && end == text.data() + text.size();
    // A negative number for an unsigned option, or one beyond the type, is out of range.
    const bool negative = text.starts_with('-') && text.size() > 1 &&
                          text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    const std::string range = std::string(option) + " must be from " + std::to_string(low) +
                              " to " + std::to_string(high) + ", not " + printableName(text);
    if (error == std::errc::result_out_of_range || (error != std::errc{} && negative)) {
        return range;
    }
    if (error != std::errc{} || !digits) {
        return std::string(option) + " takes a whole number, not " + typed(text);
    }
    if (value < low || value > high) {
        return range;
    }
    return {};
}

template <typename T>
CLI::Validator wholeNumber(std::string option, T low, T high)
{
    return CLI::Validator(
        [=](std::string& text) { return integerProblem<T>(option, text, low, high); }, "");
}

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

// A check given as a function that throws UsageError, for CLI11.
CLI::Validator checkedBy(void (*check)(const std::string&), std::string description)
{
    return CLI::Validator(
        [check](std::string& text) {
            try {
                check(text);
            } catch (const UsageError& error) {
                return std::string(error.what());
            }
            return std::string();
        },
        std::move(description));
}

class UsageFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App*, std::string) const override
    {
        return std::string(kUsage);
    }
};

// The options that play each player for a horizon instead of until the jackpot; at most one.
void declareHorizons(CLI::App& app, Options& o)
{
    struct HorizonOption {
        HorizonKind kind;
        const char* value;
        const char* help;
    };
    constexpr HorizonOption kOptions[] = {
        {HorizonKind::Years, "Y", "play each player for Y years, jackpots or not"},
        {HorizonKind::Weeks, "W", "play each player for W weeks, jackpots or not"},
        {HorizonKind::Tickets, "N", "play each player for N tickets, jackpots or not"},
        {HorizonKind::Budget, "D", "play each player until D dollars are spent on tickets"},
    };
    constexpr auto kLow = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHigh = std::numeric_limits<std::int64_t>::max();
    std::vector<CLI::Option*> declared;
    for (const HorizonOption& option : kOptions) {
        const std::string name = horizonOption(option.kind);
        const HorizonKind kind = option.kind;
        // Any whole number parses; horizonProblem says what a horizon cannot be.
        const auto parses = [name](std::string& text) {
            std::int64_t value{};
            const auto end = text.data() + text.size();
            if (std::from_chars(text.data(), end, value).ec == std::errc::result_out_of_range) {
                return name + " is too large, not " + printableName(text);
            }
            return integerProblem<std::int64_t>(name, text, kLow, kHigh);
        };
        declared.push_back(app.add_option_function<std::string>(
                                  name,
                                  [&o, kind](const std::string& amount) {
                                      o.setup.horizon = {kind, std::stoll(amount)};
                                  },
                                  option.help)
                               ->option_text(option.value)
                               ->check(CLI::Validator(parses, "")));
    }
    for (CLI::Option* one : declared) {
        for (CLI::Option* other : declared) {
            if (one != other) {
                one->excludes(other);
            }
        }
    }
}

// Every option, once: its name, value, check and help.
void declare(CLI::App& app, CLI::App& summary, Options& o)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    app.formatter(std::make_shared<UsageFormatter>());
    app.description(std::string(kDescription));
    app.footer(std::string(kFooter));
    app.allow_extras();
    app.get_formatter()->column_width(22);
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("game", o.game, "the game: vantor or tindra")
        ->type_name("")
        ->check(checkedBy(
            [](const std::string& game) {
                if (game != "vantor" && game != "tindra") {
                    throw UsageError("the game is vantor or tindra, not " + typed(game));
                }
            },
            ""));
    app.add_option("--players", o.setup.players, "how many players, 1 to 10,000,000 (default 100)")
        ->type_name("N")
        ->check(wholeNumber<std::int64_t>("--players", 1, kMaxPlayers));
    app.add_option("--first", o.setup.first, "number of the first player (default 0)")
        ->type_name("K")
        ->check(wholeNumber<std::int64_t>("--first", 0, kMax));
    app.add_option("--seed", o.setup.seed, "seed of the run (default: a random one)")
        ->type_name("S")
        ->check(wholeNumber<std::uint64_t>("--seed", 0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--threads", o.setup.threads, "worker threads, 1 to 4096 (default: one a core)")
        ->type_name("T")
        ->check(wholeNumber<unsigned>("--threads", 1, 4096));
    app.add_option_function<std::string>(
           "--way",
           [&o](const std::string& way) {
               o.setup.way = wayNamed(way).value_or(WayOfPlay::QuickPick);
               o.wayGiven = true;
           },
           "quick-pick (default), every-game or own")
        ->type_name("W")
        ->check(checkedBy(
            [](const std::string& way) {
                if (!wayNamed(way)) {
                    throw UsageError("--way is quick-pick, every-game or own, not " + typed(way));
                }
            },
            ""));
    app.add_option("--per-week", o.ticketsPerWeek, "tickets a week, 1 to 2,147,483,647 (default 1)")
        ->type_name("N")
        ->check(
            wholeNumber<std::int32_t>("--per-week", 1, std::numeric_limits<std::int32_t>::max()));
    app.add_option_function<std::string>(
           "--numbers", [&o](const std::string& list) { o.numbers = numberList(list); },
           "own numbers: five, and Vantor's Mega number sixth")
        ->type_name("LIST")
        ->check(checkedBy([](const std::string& list) { numberList(list); }, ""));
    app.add_option_function<std::string>(
           "--csv", [&o](const std::string& path) { o.csv = path; },
           "one row a player, written at the end; - for standard output")
        ->type_name("FILE")
        ->check(checkedBy(
            [](const std::string& path) {
                if (path.empty()) {
                    throw UsageError("--csv needs a file name");
                }
            },
            ""));
    declareHorizons(app, o);
    app.add_flag("--json", o.json, "the summary as JSON");
    app.add_flag("--version", o.version, "the version, and nothing else");

    summary.formatter(app.get_formatter());
    summary.allow_extras();
    summary.add_flag("--json", o.json, "the summary as JSON");
    summary.add_option("FILE", o.files, "CSV files of one run's shards, - for standard input")
        ->type_name("")
        ->expected(-1);
}

// CLI11's own message for a parse error, as one line of ours.
std::string messageOf(const CLI::ParseError& error)
{
    const std::string what = error.what();
    const auto colon = what.find(": ");
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string option = what.substr(0, colon);
        return option + (option == "--csv" ? " needs a file name" : " needs a value");
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Only a flag's value gets this far unchecked: --json=maybe.
        const auto equals = what.find(" = ");
        if (colon != std::string::npos && equals != std::string::npos) {
            return what.substr(colon + 2, equals - colon - 2) + " is on or off, not " +
                   typed(what.substr(equals + 3));
        }
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr &&
        colon != std::string::npos) {
        return what.substr(colon + 2);
    }
    return printableName(what);
}

// An argument the declarations did not take, said the way the user would put it. After "--"
// every argument is a positional one.
void refuseExtras(const std::vector<std::string>& args)
{
    const auto end = std::find(args.begin(), args.end(), "--");
    for (auto arg = args.begin(); arg != end; ++arg) {
        if (arg->size() > 1 && arg->starts_with('-') && *arg != "--") {
            throw UsageError("unknown option " + printableName(arg->substr(0, arg->find('='))));
        }
    }
    for (const std::string& extra : args) {
        if (extra != "--") {
            throw UsageError("one game only, not " + typed(extra) + " as well");
        }
    }
}

Options parse(std::span<const std::string> args)
{
    Options options;
    CLI::App app("", "lottery-sim");
    CLI::App* summary = app.add_subcommand("summary", "the summary of a run's CSV shards");
    declare(app, *summary, options);
    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.help = app.help();
        return options;
    } catch (const UsageError&) {
        throw;
    } catch (const CLI::ParseError& error) {
        throw UsageError(messageOf(error));
    }
    if (options.version) {
        return options;
    }
    refuseExtras(app.remaining(true));
    if (summary->parsed()) {
        for (const CLI::Option* option : app.get_options()) {
            if (option->count() > 0 && option->get_name() != "--json") {
                throw UsageError("summary takes files and --json only, not " + option->get_name());
            }
        }
        if (options.files.empty()) {
            throw UsageError("summary of which files?");
        }
        options.summary = true;
        return options;
    }
    if (options.game.empty()) {
        throw UsageError("which game: vantor or tindra?");
    }
    PlayersSetup& setup = options.setup;
    options.seedGiven = app.count("--seed") > 0;
    setup.ticketsPerWeek = std::to_string(options.ticketsPerWeek);
    if (setup.first > std::numeric_limits<std::int64_t>::max() - setup.players) {
        throw UsageError("--first plus --players is too large");
    }
    if (options.numbers && !options.wayGiven) {
        setup.way = WayOfPlay::OwnNumbers;
    }
    if (setup.way == WayOfPlay::OwnNumbers) {
        const std::size_t wanted = options.game == "vantor" ? 6 : 5;
        if (!options.numbers) {
            throw UsageError("--way own needs --numbers");
        }
        if (options.numbers->size() != wanted) {
            throw UsageError("--numbers takes " + std::to_string(wanted) + " numbers for " +
                             options.game + ", not " + std::to_string(options.numbers->size()));
        }
        std::copy(options.numbers->begin(), options.numbers->end(), setup.ownNumbers.begin());
    } else if (options.numbers) {
        throw UsageError("--numbers goes with --way own only");
    }
    if (const auto problem = horizonProblem(setup)) {
        throw UsageError(*problem);
    }
    return options;
}

std::unique_ptr<GameRules> rulesOf(std::string_view game)
{
    if (game == "vantor") {
        return std::make_unique<VantorRules>();
    }
    return std::make_unique<TindraRules>();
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

std::string ticketText(std::size_t elements, const std::array<Number, kMaxElements>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < std::min(elements, kMegaElement); ++i) {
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

// What a table or JSON summary reports: a run just played, or one summed up from its shards.
struct Report {
    std::string game;
    std::size_t elements = 0;
    PlayersSetup setup;  // way, numbers, tickets a week, seed, first and players
    std::int64_t ticketsPerWeek = 1;
    std::int64_t ticketsPlayed = 0;
    unsigned threads = 0;   // of a run played
    double seconds = 0;     // of a run played
    std::size_t files = 0;  // of a summary of files
};

// How long each player of a run plays, as a sentence ends: "for 40 years".
std::string horizonPhrase(const Horizon& horizon)
{
    const auto counted = [&](const char* one, const char* many) {
        return "for " + grouped(static_cast<double>(horizon.amount)) + " " +
               (horizon.amount == 1 ? one : many);
    };
    switch (horizon.kind) {
        case HorizonKind::Tickets:
            return counted("ticket", "tickets");
        case HorizonKind::Weeks:
            return counted("week", "weeks");
        case HorizonKind::Years:
            return counted("year", "years");
        case HorizonKind::Budget:
            return "until $" + grouped(static_cast<double>(horizon.amount)) + " is spent";
        case HorizonKind::Jackpot:
            break;
    }
    return "until the jackpot";
}

// The two lines naming the run: game, way of play, tickets a week and any horizon; players,
// seed, threads.
std::string headerOf(const Report& report)
{
    const PlayersSetup& setup = report.setup;
    std::ostringstream out;
    out << "lottery-sim " << kReleaseVersion << ": " << report.game << ", " << wayName(setup.way);
    if (setup.way == WayOfPlay::OwnNumbers) {
        out << " (" << ticketText(report.elements, setup.ownNumbers) << ")";
    }
    out << ", " << report.ticketsPerWeek << (report.ticketsPerWeek == 1 ? " ticket" : " tickets")
        << " a week";
    if (setup.horizon.kind != HorizonKind::Jackpot) {
        out << ", " << horizonPhrase(setup.horizon);
    }
    out << "\nplayers " << setup.first << " to " << setup.first + setup.players - 1 << " of seed "
        << setup.seed << ", ";
    if (report.files > 0) {
        out << "from " << report.files << (report.files == 1 ? " file\n" : " files\n");
    } else {
        out << report.threads << (report.threads == 1 ? " thread\n" : " threads\n");
    }
    return out.str();
}

// The last line: the tickets played, and how fast for a run just played.
void printTickets(std::ostream& out, const Report& report)
{
    out << '\n' << grouped(static_cast<double>(report.ticketsPlayed)) << " tickets";
    if (report.files == 0) {
        out << " in " << fixed(report.seconds, 1) << " s ("
            << fixed(
                   static_cast<double>(report.ticketsPlayed) / std::max(report.seconds, 1e-9) / 1e6,
                   1)
            << " million a second)";
    }
    out << '\n';
}

void printRepeatedNumberNote(std::ostream& out, const Report& report)
{
    const PlayersSetup& setup = report.setup;
    if (setup.way == WayOfPlay::OwnNumbers &&
        repeatsANumber(*rulesOf(report.game), setup.ownNumbers)) {
        out << kRepeatedNumberNote << '\n';
    }
}

void printTable(std::ostream& out, const Report& report, const PlayersSummary& summary)
{
    out << headerOf(report);
    const PlayersSetup& setup = report.setup;
    out << "exact wait for the jackpot: mean " << grouped(summary.exactTickets.mean)
        << " tickets, median " << grouped(summary.exactTickets.median) << " tickets"
        << (setup.way == WayOfPlay::QuickPick ? " (each quick pick with its own odds)\n" : "\n");
    if (!summary.exact) {
        out << "the exact-odds rows take the tickets of one week, which share its draw, as "
               "independent: no share of players moves by 1 in 10 million\n";
    }
    printRepeatedNumberNote(out, report);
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
    printTickets(out, report);
}

// A share of players as a percentage, with the figures that matter however small it is, and
// however near certain without being certain.
std::string percent(double share)
{
    if (std::isnan(share)) {
        return "-";
    }
    const double value = 100 * share;
    if (value <= 0 || value >= 100) {
        return fixed(value, 0) + " %";
    }
    if (value >= 1 && value <= 99) {
        return fixed(value, 2) + " %";
    }
    const double distance = value < 1 ? value : 100 - value;
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(distance))) + 1, 2, 9);
    const std::string text = fixed(value, decimals);
    return (text.starts_with("100") ? "more than " + fixed(99.999999999, 9) : text) + " %";
}

// A sentence to follow a colon.
std::string lowerFirst(std::string text)
{
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// The net result's spread by the exact odds: the percentiles where the law gives the
// distribution, the mean always; NaN for the rest.
Spread exactNet(const LifetimeLaw& law)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const auto at = [&](double share) {
        return law.hasDistribution() ? static_cast<double>(law.quantile(share)) : kNone;
    };
    return {.min = kNone,
            .p1 = at(0.01),
            .p10 = at(0.1),
            .median = at(0.5),
            .mean = law.net,
            .p90 = at(0.9),
            .p99 = at(0.99),
            .max = kNone};
}

// The shares of players a lifetime run counts, each with its exact chance where the law has one.
struct LifetimeShare {
    const char* name;
    std::int64_t players;
    double exact;  // NaN where the law gives none
};

std::vector<LifetimeShare> lifetimeShares(const PlayersSummary& summary, const LifetimeLaw& law)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    return {{"ended ahead", summary.ahead, law.hasDistribution() ? law.chanceAhead() : kNone},
            {"won a jackpot", summary.withJackpot, law.jackpotChance},
            {"won more than one", summary.moreThanOneJackpot, law.moreThanOneChance}};
}

// What each player of a lifetime run plays, in two lines.
std::string lifetimeLines(const Report& report, const LifetimeLaw& law)
{
    const Horizon& horizon = report.setup.horizon;
    std::string line;
    if (horizon.kind == HorizonKind::Budget) {
        const bool replays = law.tickets > static_cast<double>(horizon.amount) + 0.5;
        line = "each player plays until $" + grouped(static_cast<double>(horizon.amount)) +
               " is spent, jackpots or not: " + grouped(law.tickets) + " tickets" +
               (replays ? " on average by the exact odds, the free replays among them" : "");
    } else {
        const std::int64_t tickets = horizonTickets(report.setup).value_or(0);
        line = "each player plays " + grouped(static_cast<double>(tickets)) + " tickets";
        if (horizon.kind != HorizonKind::Tickets) {
            line += " (" + grouped(static_cast<double>(tickets / report.ticketsPerWeek)) +
                    " weeks at " + grouped(static_cast<double>(report.ticketsPerWeek)) + " a week)";
        }
        line += ", jackpots or not";
    }
    return line + "\nprizes are not played again\n";
}

// The summary of a run played for a horizon: the net result's spread beside the exact law,
// the shares of players ahead and with jackpots with their intervals, the mean money.
void printLifetimeTable(std::ostream& out, const Report& report, const PlayersSummary& summary,
                        const LifetimeLaw& law)
{
    out << headerOf(report) << lifetimeLines(report, law);
    printRepeatedNumberNote(out, report);
    out << '\n';
    constexpr int kName = 22;
    constexpr int kColumn = 13;
    const auto name = [&](std::string_view text) {
        out << std::left << std::setw(kName) << text << std::right;
    };
    name("net $ (spent - won)");
    out << std::setw(kColumn) << "simulated" << std::setw(kColumn) << "exact" << '\n';
    const Spread exact = exactNet(law);
    const Spread& net = summary.net;
    const std::pair<const char*, std::pair<double, double>> rows[] = {
        {"  least", {net.min, exact.min}},  {"  1 %", {net.p1, exact.p1}},
        {"  10 %", {net.p10, exact.p10}},   {"  median", {net.median, exact.median}},
        {"  mean", {net.mean, exact.mean}}, {"  90 %", {net.p90, exact.p90}},
        {"  99 %", {net.p99, exact.p99}},   {"  most", {net.max, exact.max}},
    };
    for (const auto& [row, values] : rows) {
        name(row);
        out << std::setw(kColumn) << grouped(values.first) << std::setw(kColumn)
            << grouped(values.second) << '\n';
    }
    if (!law.hasDistribution()) {
        out << "only the exact mean is given: " << lowerFirst(law.why) << '\n';
    }

    out << '\n';
    name("");
    constexpr int kInterval = 24;
    out << std::setw(kColumn) << "players" << std::setw(kColumn) << "share" << std::setw(kInterval)
        << "95 % interval" << std::setw(kColumn) << "exact" << '\n';
    for (const LifetimeShare& share : lifetimeShares(summary, law)) {
        const ShareInterval interval = wilsonInterval(share.players, summary.players);
        name(share.name);
        out << std::setw(kColumn) << grouped(static_cast<double>(share.players))
            << std::setw(kColumn)
            << percent(static_cast<double>(share.players) / static_cast<double>(summary.players))
            << std::setw(kInterval) << percent(interval.low) + " - " + percent(interval.high)
            << std::setw(kColumn) << percent(share.exact) << '\n';
    }
    if (!law.jackpotChanceExact) {
        out << "the exact chance of a jackpot is about that: " << lowerFirst(law.jackpotNote)
            << '\n';
    }

    out << '\n';
    name("mean a player");
    for (const char* heading : {"tickets", "spent $", "won $", "net $"}) {
        out << std::setw(kColumn) << heading;
    }
    out << '\n';
    name("  simulated");
    for (const double value :
         {summary.tickets.mean, summary.spent.mean, summary.won.mean, summary.net.mean}) {
        out << std::setw(kColumn) << grouped(value);
    }
    out << '\n';
    name("  exact");
    for (const double value : {law.tickets, law.spent, law.won, law.net}) {
        out << std::setw(kColumn) << grouped(value);
    }
    out << '\n';
    printTickets(out, report);
}

// A figure rounded to what it means; null where there is none.
nlohmann::ordered_json rounded(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return nullptr;
    }
    const double scale = std::pow(10.0, decimals);
    const double result = std::round(value * scale) / scale;
    if (std::abs(result) < 9e15 && result == std::trunc(result)) {
        return static_cast<std::int64_t>(result);
    }
    return result;
}

// A chance, to six significant digits.
nlohmann::ordered_json significant(double value)
{
    if (!std::isfinite(value)) {
        return nullptr;
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", value);
    return std::strtod(text.data(), nullptr);
}

// Every figure of a spread, the 1st and 99th percentiles with the others.
nlohmann::ordered_json fullSpreadJson(const Spread& s, int decimals)
{
    return {{"min", rounded(s.min, decimals)},   {"p1", rounded(s.p1, decimals)},
            {"p10", rounded(s.p10, decimals)},   {"median", rounded(s.median, decimals)},
            {"mean", rounded(s.mean, decimals)}, {"p90", rounded(s.p90, decimals)},
            {"p99", rounded(s.p99, decimals)},   {"max", rounded(s.max, decimals)}};
}

nlohmann::ordered_json spreadJson(const Spread& s, int decimals)
{
    return {{"min", rounded(s.min, decimals)},       {"p10", rounded(s.p10, decimals)},
            {"median", rounded(s.median, decimals)}, {"mean", rounded(s.mean, decimals)},
            {"p90", rounded(s.p90, decimals)},       {"max", rounded(s.max, decimals)}};
}

nlohmann::ordered_json withExact(nlohmann::ordered_json spread, const Spread& exact, int decimals)
{
    spread["exact"] = {{"p10", rounded(exact.p10, decimals)},
                       {"median", rounded(exact.median, decimals)},
                       {"mean", rounded(exact.mean, decimals)},
                       {"p90", rounded(exact.p90, decimals)}};
    return spread;
}

// A lifetime run's figures: the horizon, the spreads with the net's beside the exact law, the
// shares of players with their intervals and exact chances, the expected money.
void addLifetimeJson(nlohmann::ordered_json& json, const Report& report,
                     const PlayersSummary& summary, const LifetimeLaw& law)
{
    constexpr int kDollars = 1;  // an interpolated percentile or a mean of whole dollars
    const Horizon& horizon = report.setup.horizon;
    json["horizon"] = {{"kind", horizonName(horizon.kind)}, {"amount", horizon.amount}};
    json["tickets"] = fullSpreadJson(summary.tickets, kDollars);
    json["years"] = fullSpreadJson(summary.years, 2);
    json["spent"] = fullSpreadJson(summary.spent, kDollars);
    json["won"] = fullSpreadJson(summary.won, kDollars);
    json["net"] = fullSpreadJson(summary.net, kDollars);
    json["net"]["exact"] = fullSpreadJson(exactNet(law), kDollars);
    if (!law.hasDistribution()) {
        json["net"]["exactWhy"] = law.why;
    }
    const auto keys = {"ahead", "withJackpot", "moreThanOneJackpot"};
    auto key = keys.begin();
    for (const LifetimeShare& share : lifetimeShares(summary, law)) {
        const ShareInterval interval = wilsonInterval(share.players, summary.players);
        json[*key++] = {{"players", share.players},
                        {"share", significant(static_cast<double>(share.players) /
                                              static_cast<double>(summary.players))},
                        {"interval95", {significant(interval.low), significant(interval.high)}},
                        {"exact", significant(share.exact)}};
    }
    json["withJackpot"]["exactIsApproximate"] = !law.jackpotChanceExact;
    if (!law.jackpotChanceExact) {
        json["withJackpot"]["note"] = law.jackpotNote;
    }
    json["expected"] = {{"tickets", significant(law.tickets)},
                        {"spent", significant(law.spent)},
                        {"won", significant(law.won)},
                        {"net", significant(law.net)}};
}

void printJson(std::ostream& out, const Report& report, const PlayersSummary& summary,
               const LifetimeLaw* law)
{
    const PlayersSetup& setup = report.setup;
    constexpr int kTickets = 1;  // an interpolated percentile or a mean of whole tickets
    constexpr int kYears = 2;
    nlohmann::ordered_json json;
    json["version"] = kReleaseVersion;
    json["game"] = report.game;
    json["way"] = wayName(setup.way);
    if (setup.way == WayOfPlay::OwnNumbers) {
        json["numbers"] = std::vector<Number>(
            setup.ownNumbers.begin(),
            setup.ownNumbers.begin() + static_cast<std::ptrdiff_t>(report.elements));
    }
    json["ticketsPerWeek"] = report.ticketsPerWeek;
    json["seed"] = setup.seed;
    json["first"] = setup.first;
    json["players"] = summary.players;
    if (report.files > 0) {
        json["files"] = report.files;
    } else {
        json["threads"] = report.threads;
    }
    json["ticketChance"] = significant(summary.ticketChance);
    if (law) {
        addLifetimeJson(json, report, summary, *law);
    } else {
        json["exactOddsApproximate"] = !summary.exact;
        json["tickets"] =
            withExact(spreadJson(summary.tickets, kTickets), summary.exactTickets, kTickets);
        json["years"] = withExact(spreadJson(summary.years, kYears), summary.exactYears, kYears);
        json["spent"] = spreadJson(summary.spent, kTickets);
        json["won"] = spreadJson(summary.won, kTickets);
        json["net"] = spreadJson(summary.net, kTickets);
    }
    json["ticketsPlayed"] = report.ticketsPlayed;
    if (report.files == 0) {
        json["seconds"] = rounded(report.seconds, 2);
    }
    out << json.dump(2) << '\n';
}

void printSummary(std::ostream& out, const Options& options, const Report& report,
                  std::span<const PlayerResult> rows)
{
    const std::unique_ptr<GameRules> rules = rulesOf(report.game);
    const PlayersSummary summary =
        summarize(rows, JackpotLaw::of(*rules, report.setup), report.ticketsPerWeek);
    std::optional<LifetimeLaw> lifetime;
    if (report.setup.horizon.kind != HorizonKind::Jackpot) {
        lifetime = lifetimeLaw(*rules, report.setup);
    }
    if (options.json) {
        printJson(out, report, summary, lifetime ? &*lifetime : nullptr);
    } else if (lifetime) {
        printLifetimeTable(out, report, summary, *lifetime);
    } else {
        printTable(out, report, summary);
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

// `text` as one word of a POSIX shell command.
std::string shellWord(std::string_view text)
{
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789,._/:=+-") == std::string_view::npos) {
        return std::string(text);
    }
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

// The command that plays the run again, the same to the last figure.
std::string replayCommand(const Options& options)
{
    const PlayersSetup& setup = options.setup;
    std::string command =
        "lottery-sim " + options.game + " --way " + std::string(wayName(setup.way));
    if (setup.way == WayOfPlay::OwnNumbers) {
        std::string list;
        for (const Number n : *options.numbers) {
            list += (list.empty() ? "" : ",") + std::to_string(n);
        }
        command += " --numbers " + list;
    }
    if (setup.horizon.kind != HorizonKind::Jackpot) {
        command +=
            " " + horizonOption(setup.horizon.kind) + " " + std::to_string(setup.horizon.amount);
    }
    command += " --per-week " + setup.ticketsPerWeek + " --first " + std::to_string(setup.first) +
               " --players " + std::to_string(setup.players) + " --seed " +
               std::to_string(setup.seed);
    if (options.csv) {
        command += " --csv " + shellWord(printableName(*options.csv));
    }
    if (options.json) {
        command += " --json";
    }
    return command;
}

int interruptedStatus(const CliContext& context)
{
    const int signal = context.signal != nullptr ? context.signal->load() : 0;
    return signal > 0 ? 128 + signal : kExitInterrupted;
}

bool interrupted(const CliContext& context)
{
    return context.interrupted != nullptr && context.interrupted->load();
}

// The CSV into `write`, a chunk at a time; false once `write` fails or a signal came.
bool writeRows(const Report& report, std::span<const PlayerResult> rows, const CliContext& context,
               const std::function<bool(std::string_view)>& write)
{
    const PlayersCsvRun run{report.game, report.setup.way, report.ticketsPerWeek, report.setup.seed,
                            report.setup.horizon};
    std::string chunk = playersCsvHeader(report.elements, report.setup.horizon.kind);
    for (const PlayerResult& row : rows) {
        appendPlayersCsvRow(chunk, report.elements, run, row);
        if (chunk.size() >= (std::size_t{1} << 20)) {
            if (interrupted(context) || !write(chunk)) {
                return false;
            }
            chunk.clear();
        }
    }
    return !interrupted(context) && write(chunk);
}

// Writes the players' rows; false with the reason on standard error when it cannot.
bool writeCsv(const Options& options, const Report& report, std::span<const PlayerResult> rows,
              const CliContext& context)
{
    if (*options.csv == "-") {
        // Checked as every other output: a failure ends in checkedOutput's message.
        return writeRows(report, rows, context, [&](std::string_view chunk) {
            return static_cast<bool>(
                context.out.write(chunk.data(), static_cast<std::streamsize>(chunk.size())));
        });
    }
    OutputFile file(*options.csv);
    const bool ok = file.open() &&
                    writeRows(report, rows, context,
                              [&](std::string_view chunk) { return file.write(chunk); }) &&
                    file.commit();
    if (!ok && file.failed()) {
        context.err << "lottery-sim: " << file.error() << '\n';
    }
    return ok;  // an interrupted output is left unfinished: the file stays as it was
}

int play(const Options& options, const CliContext& context)
{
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
    Report report{options.game,
                  rules->traits().layout.size(),
                  options.setup,
                  ticketsPerWeekOf(options.setup.ticketsPerWeek),
                  0,
                  threadsFor(options.setup),
                  0,
                  0};
    // Named before the first player starts, so that an interrupted run can be repeated.
    context.err << headerOf(report) << std::flush;

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    PlayersRun run(*rules, options.setup);
    while (!run.done()) {
        if (interrupted(context)) {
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
    const std::vector<PlayerResult> rows =
        run.cancelled() ? std::vector<PlayerResult>{} : run.results();
    report.ticketsPlayed = run.ticketsPlayed();
    report.seconds = elapsed();
    const bool written =
        run.cancelled() || !options.csv || writeCsv(options, report, rows, context);
    if (run.cancelled() || interrupted(context)) {
        context.err << "lottery-sim: interrupted after " << run.playersDone() << " of "
                    << options.setup.players << " players; nothing written\n"
                    << "lottery-sim: to play it again: " << replayCommand(options) << '\n';
        return interruptedStatus(context);
    }
    // The figures are printed even when the file could not be written: the work is not lost.
    // Rows on standard output leave it to them alone, the figures going to standard error.
    const bool rowsOnOut = options.csv == "-";
    printSummary(rowsOnOut ? context.err : context.out, options, report, rows);
    return written ? kExitOk : kExitFailure;
}

std::string describe(const PlayersCsv& file)
{
    const std::string horizon = file.run.horizon.kind == HorizonKind::Jackpot
                                    ? std::string()
                                    : ", " + horizonPhrase(file.run.horizon);
    return file.run.game + ", " + std::string(wayName(file.run.way)) + ", " +
           std::to_string(file.run.ticketsPerWeek) + " a week" + horizon + ", seed " +
           std::to_string(file.run.seed);
}

int summarizeFiles(const Options& options, const CliContext& context)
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
    printSummary(context.out, options, report, rows);
    return kExitOk;
}

// Standard output must have taken everything: a full disk or a closed pipe is a failure.
int checkedOutput(int status, const CliContext& context)
{
    // A write that failed earlier left its reason in errno, which later calls that succeed
    // keep; only a stream still good starts from a clean errno.
    if (context.out.good()) {
        errno = 0;
    }
    if (context.out.flush()) {
        return status;
    }
    const int error = errno;
    context.err << "lottery-sim: cannot write standard output: "
                << (error != 0 ? std::strerror(error) : "write failed") << '\n';
    return status == kExitOk ? kExitFailure : status;
}

int dispatch(std::span<const std::string> args, const CliContext& context)
{
    try {
        Options options = parse(args);
        if (!options.help.empty()) {
            context.out << options.help;
            return kExitOk;
        }
        if (options.version) {
            context.out << "lottery-sim " << kReleaseVersion << '\n';
            return kExitOk;
        }
        if (options.summary) {
            return summarizeFiles(options, context);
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
        context.err << "lottery-sim: " << printableName(error.what()) << '\n';
        return kExitFailure;
    }
}

}  // namespace

int runLotterySim(std::span<const std::string> args, const CliContext& context)
{
    return checkedOutput(dispatch(args, context), context);
}
