#include "cli/text_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "core/game_odds.h"
#include "core/number_text.h"
#include "core/players_csv.h"
#include "core/players_report.h"
#include "core/version.h"
#include "core/words.h"

namespace {

// A figure that need not be whole (a mean, a percentile), grouped as everywhere; an unknown
// one is "-", plain ASCII, where the window's cells show a dash of their own.
std::string grouped(double value)
{
    return std::isnan(value) ? "-" : groupRounded(value);
}

// Years to a tenth, grouped as every other figure: "3,930,408.3"; an unknown one "-".
std::string groupedYears(double value)
{
    return std::isnan(value) ? "-" : groupFixed(value, 1);
}

// The last line: the tickets played, and how fast for a run just played.
void printTickets(std::ostream& out, const Report& report)
{
    const std::string tickets = groupDigits(report.ticketsPlayed);
    if (report.files == 0) {
        const double perSecond =
            static_cast<double>(report.ticketsPlayed) / std::max(report.seconds, 1e-9) / 1e6;
        // TRANSLATORS: %1 tickets played in %2 seconds, %3 millions of them a second.
        out << '\n'
            << filled(words("TextReport", "%1 tickets in %2 s (%3 million a second)"),
                      {tickets, fixed(report.seconds, 1), fixed(perSecond, 1)})
            << '\n';
    } else {
        out << '\n' << filled(words("TextReport", "%1 tickets"), {tickets}) << '\n';
    }
}

// An amount of money as a table shows it: whole dollars, or a file game's units, to the cent
// where its price has cents; an unknown one "-".
std::string money(const Report& report, double value)
{
    const int decimals = moneyDecimals(report);
    if (std::isnan(value) || decimals == 0) {
        return grouped(moneyUnits(report, value));
    }
    return groupFixed(moneyUnits(report, value), decimals);
}

// Whether a summary row's figures are money.
bool isMoney(Measure measure)
{
    return measure == Measure::Spent || measure == Measure::Won || measure == Measure::Net;
}

// "$" after a money row's name for the built-in games; a file game's money has no sign.
std::string moneyName(const Report& report, const std::string& name)
{
    return report.fileGame != nullptr ? name : name + " $";
}

void printRepeatedNumberNote(std::ostream& out, const Report& report)
{
    const PlayersSetup& setup = report.setup;
    if (report.fileGame == nullptr && setup.way == WayOfPlay::OwnNumbers &&
        repeatsANumber(*rulesOf(report.game), setup.ownNumbers)) {
        out << words("Players", kRepeatedNumberNote) << '\n';
    }
}

// A table's rows, each a name and its cells (the first row the headings). The names stand
// left in `nameWidth`, the cells right in columns of at least `widths` (the last repeated for
// any further column), each widened to its longest name or cell and a space, so that no two
// figures run into each other however long one grows, nor a longer name in another language
// into its figures.
using TableRows = std::vector<std::vector<std::string>>;

// How many characters a UTF-8 text shows: its bytes but those that continue a character.
int shownWidth(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// `text` padded with spaces to `width` characters, left or right.
std::string padded(const std::string& text, int width, bool left)
{
    const std::string spaces(static_cast<std::size_t>(std::max(0, width - shownWidth(text))), ' ');
    return left ? text + spaces : spaces + text;
}

void printColumns(std::ostream& out, int nameWidth, std::vector<int> widths, const TableRows& rows)
{
    for (const auto& row : rows) {
        nameWidth = std::max(nameWidth, shownWidth(row.front()) + 1);
        for (std::size_t column = 1; column < row.size(); ++column) {
            if (widths.size() < column) {
                widths.push_back(widths.back());
            }
            widths[column - 1] = std::max(widths[column - 1], shownWidth(row[column]) + 1);
        }
    }
    for (const auto& row : rows) {
        out << padded(row.front(), nameWidth, true);
        for (std::size_t column = 1; column < row.size(); ++column) {
            out << padded(row[column], widths[column - 1], false);
        }
        out << '\n';
    }
}

// A summary row's name in the table's first column.
std::string rowName(const SpreadRow& row, const Report& report)
{
    if (row.exact) {
        return "  " + words("TextReport", "exact odds");
    }
    switch (row.measure) {
        case Measure::Spent:
            return moneyName(report, words("TextReport", "spent"));
        case Measure::Won:
            return moneyName(report, words("TextReport", "won"));
        case Measure::Net:
            return moneyName(report, words("TextReport", "net"));
        case Measure::Tickets:
            return words("TextReport", "tickets");
        case Measure::Years:
            break;
    }
    return words("TextReport", "years");
}

// A file game's tiers: what each pays, how often players' tickets won it, and its exact odds.
void printTiers(std::ostream& out, const Report& report);

// The run's header above a table, unless it already stands there.
void printHeader(std::ostream& out, const Report& report)
{
    if (!report.headerShown) {
        out << runHeader(report);
    }
}

void printTable(std::ostream& out, const Report& report, const PlayersSummary& summary)
{
    printHeader(out, report);
    const PlayersSetup& setup = report.setup;
    const std::string mean = grouped(summary.exactTickets.mean);
    const std::string median = grouped(summary.exactTickets.median);
    // TRANSLATORS: %1 and %2 counts of tickets.
    out << (setup.way == WayOfPlay::QuickPick && report.fileGame == nullptr
                ? filled(words("TextReport",
                               "exact wait for the jackpot: mean %1 tickets, median %2 tickets "
                               "(each quick pick with its own odds)"),
                         {mean, median})
                : filled(words("TextReport",
                               "exact wait for the jackpot: mean %1 tickets, median %2 tickets"),
                         {mean, median}))
        << '\n';
    if (!summary.exact && report.fileGame != nullptr) {
        out << words("TextReport",
                     "copies of the ticket share a draw and win together: the exact-odds rows "
                     "spread a week's chance over its tickets, within a week's tickets of the "
                     "exact wait")
            << '\n';
    } else if (!summary.exact) {
        out << words("TextReport",
                     "the exact-odds rows take the tickets of one week, which share its draw, as "
                     "independent: no share of players moves by 1 in 10 million")
            << '\n';
    }
    printRepeatedNumberNote(out, report);
    printTiers(out, report);
    out << '\n';
    TableRows rows = {{"", words("TextReport", "min"), words("TextReport", "10%"),
                       words("TextReport", "median"), words("TextReport", "mean"),
                       words("TextReport", "90%"), words("TextReport", "max")}};
    for (const SpreadRow& row : summaryRows(summary, nullptr, false)) {
        rows.push_back({rowName(row, report)});
        for (const double value : spreadColumns(row.spread, false)) {
            rows.back().push_back(row.measure == Measure::Years ? groupedYears(value)
                                  : isMoney(row.measure)        ? money(report, value)
                                                                : grouped(value));
        }
    }
    printColumns(out, 14, {13}, rows);
    printTickets(out, report);
}

// A share of players as a percentage, with the figures that matter however small it is, and
// however near certain without being certain. The table's own form: two decimals from 1 % to
// 99 %, so that a column's figures line up, where a sentence (percentText) rounds to a whole
// percent.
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
    return (text.starts_with("100")
                ? filled(words("TextReport", "more than %1"), {fixed(99.999999999, 9)})
                : text) +
           " %";
}

std::string shareName(ShareKind kind)
{
    // TRANSLATORS: rows of players' shares.
    switch (kind) {
        case ShareKind::Ahead:
            return words("TextReport", "ended ahead");
        case ShareKind::WithJackpot:
            return words("TextReport", "won a jackpot");
        case ShareKind::MoreThanOne:
            break;
    }
    return words("TextReport", "won more than one");
}

// A sentence to follow a colon.
std::string lowerFirst(std::string text)
{
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// What each player of a lifetime run plays, in two lines.
std::string lifetimeLines(const Report& report, const LifetimeLaw& law)
{
    const Horizon& horizon = report.setup.horizon;
    std::string line;
    if (horizon.kind == HorizonKind::Budget) {
        const bool replays = law.tickets > static_cast<double>(horizon.amount) + 0.5;
        const std::string budget =
            std::string(report.fileGame ? "" : "$") + groupDigits(horizon.amount);
        // TRANSLATORS: %1 an amount of money, %2 a count of tickets.
        line = replays ? filled(words("TextReport",
                                      "each player plays until %1 is spent, jackpots or not: %2 "
                                      "tickets on average by the exact odds, the free replays "
                                      "among them"),
                                {budget, grouped(law.tickets)})
                       : filled(words("TextReport",
                                      "each player plays until %1 is spent, jackpots or not: %2 "
                                      "tickets"),
                                {budget, grouped(law.tickets)});
    } else {
        const std::int64_t tickets = horizonTickets(report.setup).value_or(0);
        const std::int64_t weeks = tickets / report.ticketsPerWeek;
        // TRANSLATORS: %1 tickets, %2 weeks, %3 tickets a week; the form by the count of
        // tickets, or of weeks where they are given.
        line =
            horizon.kind == HorizonKind::Tickets
                ? filled(wordsCount("TextReport", "each player plays %1 tickets, jackpots or not",
                                    "each player plays %1 tickets, jackpots or not",
                                    static_cast<std::uint64_t>(tickets)),
                         {groupDigits(tickets)})
                : filled(wordsCount("TextReport",
                                    "each player plays %1 tickets (%2 weeks at %3 a week), "
                                    "jackpots or not",
                                    "each player plays %1 tickets (%2 weeks at %3 a week), "
                                    "jackpots or not",
                                    static_cast<std::uint64_t>(weeks)),
                         {groupDigits(tickets), groupDigits(weeks),
                          groupDigits(report.ticketsPerWeek)});
    }
    return line + '\n' + words("TextReport", "prizes are not played again") + '\n';
}

// The summary of a run played for a horizon: the net result's spread beside the exact law,
// the shares of players ahead and with jackpots with their intervals, the mean money.
void printLifetimeTable(std::ostream& out, const Report& report, const PlayersSummary& summary,
                        const LifetimeLaw& law)
{
    printHeader(out, report);
    out << lifetimeLines(report, law);
    printRepeatedNumberNote(out, report);
    if (report.fileGame != nullptr) {
        // TRANSLATORS: %1 tickets, %2 years, %3 tickets, %4 years.
        out << filled(
                   words("TextReport",
                         "exact wait for the jackpot: mean %1 tickets (%2 years), median %3 "
                         "tickets (%4 years)"),
                   {grouped(summary.exactTickets.mean), groupedYears(summary.exactYears.mean),
                    grouped(summary.exactTickets.median), groupedYears(summary.exactYears.median)})
            << '\n';
        printTiers(out, report);
    }
    out << '\n';
    constexpr int kName = 22;
    constexpr int kColumn = 13;
    const Spread exact = exactNetSpread(&law);
    const Spread& net = summary.net;
    // TRANSLATORS: %1 "net", the heading of a net result's spread.
    TableRows spread = {{filled(words("TextReport", "%1 (spent - won)"),
                                {moneyName(report, words("TextReport", "net"))}),
                         words("TextReport", "simulated"), words("TextReport", "exact")}};
    const std::pair<std::string, std::pair<double, double>> rows[] = {
        {words("TextReport", "least"), {net.min, exact.min}},
        {words("TextReport", "1 %"), {net.p1, exact.p1}},
        {words("TextReport", "10 %"), {net.p10, exact.p10}},
        {words("TextReport", "median"), {net.median, exact.median}},
        {words("TextReport", "mean"), {net.mean, exact.mean}},
        {words("TextReport", "90 %"), {net.p90, exact.p90}},
        {words("TextReport", "99 %"), {net.p99, exact.p99}},
        {words("TextReport", "most"), {net.max, exact.max}},
    };
    for (const auto& [row, values] : rows) {
        spread.push_back({"  " + row, money(report, values.first), money(report, values.second)});
    }
    printColumns(out, kName, {kColumn}, spread);
    if (!law.hasDistribution()) {
        out << filled(words("TextReport", "only the exact mean is given: %1"),
                      {lowerFirst(words("Law", law.why.c_str()))})
            << '\n';
    }

    out << '\n';
    // xgettext:no-c-format
    const std::string intervalName = words("TextReport", "95 % interval");
    TableRows shares = {{"", words("TextReport", "players"), words("TextReport", "share"),
                         intervalName, words("TextReport", "exact")}};
    for (const ShareRow& share : lifetimeShares(summary, &law)) {
        const ShareInterval interval = wilsonInterval(share.players, summary.players);
        shares.push_back({shareName(share.kind), groupDigits(share.players), percent(share.share),
                          percent(interval.low) + " - " + percent(interval.high),
                          percent(share.exact)});
    }
    printColumns(out, kName, {kColumn, kColumn, 24, kColumn}, shares);
    if (!law.jackpotChanceExact) {
        out << filled(words("TextReport", "the exact chance of a jackpot is about that: %1"),
                      {lowerFirst(words("Law", law.jackpotNote.c_str()))})
            << '\n';
    }

    out << '\n';
    TableRows means = {{words("TextReport", "mean a player"), words("TextReport", "tickets"),
                        moneyName(report, words("TextReport", "spent")),
                        moneyName(report, words("TextReport", "won")),
                        moneyName(report, words("TextReport", "net"))},
                       {"  " + words("TextReport", "simulated"), grouped(summary.tickets.mean)},
                       {"  " + words("TextReport", "exact"), grouped(law.tickets)}};
    for (const double value : {summary.spent.mean, summary.won.mean, summary.net.mean}) {
        means[1].push_back(money(report, value));
    }
    for (const double value : {law.spent, law.won, law.net}) {
        means[2].push_back(money(report, value));
    }
    printColumns(out, kName, {kColumn}, means);
    printTickets(out, report);
}

}  // namespace

std::string fixed(double value, int decimals)
{
    if (std::isnan(value)) {
        return "-";
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// How long each player of a run plays, as a sentence ends: "for 40 years".
std::string horizonPhrase(const Horizon& horizon, bool dollars)
{
    const std::string amount = groupDigits(horizon.amount);
    const auto n = static_cast<std::uint64_t>(horizon.amount);
    switch (horizon.kind) {
        case HorizonKind::Tickets:
            return filled(wordsCount("TextReport", "for %1 ticket", "for %1 tickets", n), {amount});
        case HorizonKind::Weeks:
            return filled(wordsCount("TextReport", "for %1 week", "for %1 weeks", n), {amount});
        case HorizonKind::Years:
            return filled(wordsCount("TextReport", "for %1 year", "for %1 years", n), {amount});
        case HorizonKind::Budget:
            // TRANSLATORS: %1 an amount of money.
            return filled(words("TextReport", "until %1 is spent"),
                          {std::string(dollars ? "$" : "") + amount});
        case HorizonKind::Jackpot:
            break;
    }
    return words("TextReport", "until the jackpot");
}

// The two lines naming the run: game, way of play, tickets a week and any horizon; players,
// seed, threads.
std::string runHeader(const Report& report)
{
    const PlayersSetup& setup = report.setup;
    std::ostringstream out;
    out << "lottery-sim " << kReleaseVersion << ": " << report.game << ", " << wayName(setup.way);
    if (setup.way == WayOfPlay::OwnNumbers) {
        out << " ("
            << (report.fileGame ? gameTicketText(report.fileGame->setup.own)
                                : ticketText(std::span(setup.ownNumbers).first(report.elements)))
            << ")";
    }
    out << ", " << perWeekText(report.ticketsPerWeek);
    if (setup.horizon.kind != HorizonKind::Jackpot) {
        out << ", " << horizonPhrase(setup.horizon, report.fileGame == nullptr);
    }
    const std::string first = std::to_string(setup.first);
    const std::string last = std::to_string(setup.first + setup.players - 1);
    const std::string seed = std::to_string(setup.seed);
    // TRANSLATORS: players numbered %1 to %2 of a seed %3, summed up from %4 files or played on
    // %4 threads.
    if (report.files > 0) {
        out << '\n'
            << filled(wordsCount("TextReport", "players %1 to %2 of seed %3, from %4 file",
                                 "players %1 to %2 of seed %3, from %4 files", report.files),
                      {first, last, seed, std::to_string(report.files)});
    } else {
        out << '\n'
            << filled(wordsCount("TextReport", "players %1 to %2 of seed %3, %4 thread",
                                 "players %1 to %2 of seed %3, %4 threads",
                                 static_cast<std::uint64_t>(report.threads)),
                      {first, last, seed, std::to_string(report.threads)});
    }
    out << '\n';
    return out.str();
}

void printTextReport(std::ostream& out, const Report& report, const PlayersSummary& summary,
                     const LifetimeLaw* law)
{
    if (law != nullptr) {
        printLifetimeTable(out, report, summary, *law);
    } else {
        printTable(out, report, summary);
    }
}

std::string gameTicketText(const GameTicket& ticket)
{
    const auto listed = [](const std::vector<Number>& numbers) {
        std::string text;
        for (const Number n : numbers) {
            text += (text.empty() ? "" : " ") + std::to_string(n);
        }
        return text;
    };
    return listed(ticket.main) + (ticket.second.empty() ? "" : " + " + listed(ticket.second));
}

std::string tierName(const PrizeTier& tier, const GameShape& shape)
{
    std::string name = std::to_string(tier.main);
    if (shape.second) {
        name += " + " + std::to_string(tier.second);
    }
    if (tier.bonus) {
        // TRANSLATORS: %1 the numbers a prize tier matches ("5 + 1").
        name = *tier.bonus ? filled(words("TextReport", "%1 + bonus"), {name})
                           : filled(words("TextReport", "%1, no bonus"), {name});
    }
    return name;
}

namespace {

void printTiers(std::ostream& out, const Report& report)
{
    if (report.fileGame == nullptr) {
        return;
    }
    const FileGameRun& run = *report.fileGame;
    const bool cents = moneyDecimals(report) > 0;
    // TRANSLATORS: %1 a price, %2 draws a week.
    out << '\n'
        << filled(wordsCount("TextReport",
                             "the game's tickets cost %1, %2 draw a week; shared jackpots are not "
                             "simulated",
                             "the game's tickets cost %1, %2 draws a week; shared jackpots are not "
                             "simulated",
                             static_cast<std::uint64_t>(run.game.drawsPerWeek)),
                  {centsText(run.game.priceCents, cents), std::to_string(run.game.drawsPerWeek)})
        << '\n';
    TableRows rows = {{words("TextReport", "matched"), words("TextReport", "pays"),
                       words("TextReport", "tickets"), words("TextReport", "players' odds"),
                       words("TextReport", "exact odds")}};
    const std::vector<TierOdds> odds = gameOdds(run.game);
    for (std::size_t i = 0; i < odds.size(); ++i) {
        const PrizeTier& tier = odds[i].tier;
        const std::int64_t count = i < run.tierCounts.size() ? run.tierCounts[i] : 0;
        const double share =
            report.ticketsPlayed > 0
                ? static_cast<double>(count) / static_cast<double>(report.ticketsPlayed)
                : 0.0;
        rows.push_back({tierName(tier, run.game.shape),
                        tier.jackpot ? filled(words("TextReport", "jackpot %1"),
                                              {centsText(tier.cents, cents)})
                                     : centsText(tier.cents, cents),
                        groupDigits(count), oneIn(share), oneInText(odds[i].draws, odds[i].of)});
    }
    printColumns(out, 22, {16, 13, 22, 22}, rows);
}

}  // namespace
