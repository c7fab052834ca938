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
    out << '\n' << groupDigits(report.ticketsPlayed) << " tickets";
    if (report.files == 0) {
        out << " in " << fixed(report.seconds, 1) << " s ("
            << fixed(
                   static_cast<double>(report.ticketsPlayed) / std::max(report.seconds, 1e-9) / 1e6,
                   1)
            << " million a second)";
    }
    out << '\n';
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
std::string moneyName(const Report& report, const char* name)
{
    return report.fileGame != nullptr ? std::string(name) : std::string(name) + " $";
}

void printRepeatedNumberNote(std::ostream& out, const Report& report)
{
    const PlayersSetup& setup = report.setup;
    if (report.fileGame == nullptr && setup.way == WayOfPlay::OwnNumbers &&
        repeatsANumber(*rulesOf(report.game), setup.ownNumbers)) {
        out << kRepeatedNumberNote << '\n';
    }
}

// A table's rows, each a name and its cells (the first row the headings). The names stand
// left in `nameWidth`, the cells right in columns of at least `widths` (the last repeated for
// any further column), widened to their longest cell and a space, so that no two figures run
// into each other however long one grows.
using TableRows = std::vector<std::vector<std::string>>;
void printColumns(std::ostream& out, int nameWidth, std::vector<int> widths, const TableRows& rows)
{
    for (const auto& row : rows) {
        for (std::size_t column = 1; column < row.size(); ++column) {
            if (widths.size() < column) {
                widths.push_back(widths.back());
            }
            widths[column - 1] =
                std::max(widths[column - 1], static_cast<int>(row[column].size()) + 1);
        }
    }
    for (const auto& row : rows) {
        out << std::left << std::setw(nameWidth) << row.front() << std::right;
        for (std::size_t column = 1; column < row.size(); ++column) {
            out << std::setw(widths[column - 1]) << row[column];
        }
        out << '\n';
    }
}

// A summary row's name in the table's first column.
std::string rowName(const SpreadRow& row, const Report& report)
{
    if (row.exact) {
        return "  exact odds";
    }
    switch (row.measure) {
        case Measure::Spent:
            return moneyName(report, "spent");
        case Measure::Won:
            return moneyName(report, "won");
        case Measure::Net:
            return moneyName(report, "net");
        case Measure::Tickets:
        case Measure::Years:
            break;
    }
    return std::string(measureKey(row.measure));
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
    out << "exact wait for the jackpot: mean " << grouped(summary.exactTickets.mean)
        << " tickets, median " << grouped(summary.exactTickets.median) << " tickets"
        << (setup.way == WayOfPlay::QuickPick && report.fileGame == nullptr
                ? " (each quick pick with its own odds)\n"
                : "\n");
    if (!summary.exact && report.fileGame != nullptr) {
        out << "copies of the ticket share a draw and win together: the exact-odds rows spread "
               "a week's chance over its tickets, within a week's tickets of the exact wait\n";
    } else if (!summary.exact) {
        out << "the exact-odds rows take the tickets of one week, which share its draw, as "
               "independent: no share of players moves by 1 in 10 million\n";
    }
    printRepeatedNumberNote(out, report);
    printTiers(out, report);
    out << '\n';
    TableRows rows = {{"", "min", "10%", "median", "mean", "90%", "max"}};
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
    return (text.starts_with("100") ? "more than " + fixed(99.999999999, 9) : text) + " %";
}

std::string_view shareName(ShareKind kind)
{
    switch (kind) {
        case ShareKind::Ahead:
            return "ended ahead";
        case ShareKind::WithJackpot:
            return "won a jackpot";
        case ShareKind::MoreThanOne:
            break;
    }
    return "won more than one";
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
        line = "each player plays until " + std::string(report.fileGame ? "" : "$") +
               groupDigits(horizon.amount) + " is spent, jackpots or not: " + grouped(law.tickets) +
               " tickets" +
               (replays ? " on average by the exact odds, the free replays among them" : "");
    } else {
        const std::int64_t tickets = horizonTickets(report.setup).value_or(0);
        line = "each player plays " + groupDigits(tickets) + " tickets";
        if (horizon.kind != HorizonKind::Tickets) {
            line += " (" + groupDigits(tickets / report.ticketsPerWeek) + " weeks at " +
                    groupDigits(report.ticketsPerWeek) + " a week)";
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
    printHeader(out, report);
    out << lifetimeLines(report, law);
    printRepeatedNumberNote(out, report);
    if (report.fileGame != nullptr) {
        out << "exact wait for the jackpot: mean " << grouped(summary.exactTickets.mean)
            << " tickets (" << groupedYears(summary.exactYears.mean) << " years), median "
            << grouped(summary.exactTickets.median) << " tickets ("
            << groupedYears(summary.exactYears.median) << " years)\n";
        printTiers(out, report);
    }
    out << '\n';
    constexpr int kName = 22;
    constexpr int kColumn = 13;
    const Spread exact = exactNetSpread(&law);
    const Spread& net = summary.net;
    TableRows spread = {{moneyName(report, "net") + " (spent - won)", "simulated", "exact"}};
    const std::pair<const char*, std::pair<double, double>> rows[] = {
        {"  least", {net.min, exact.min}},  {"  1 %", {net.p1, exact.p1}},
        {"  10 %", {net.p10, exact.p10}},   {"  median", {net.median, exact.median}},
        {"  mean", {net.mean, exact.mean}}, {"  90 %", {net.p90, exact.p90}},
        {"  99 %", {net.p99, exact.p99}},   {"  most", {net.max, exact.max}},
    };
    for (const auto& [row, values] : rows) {
        spread.push_back({row, money(report, values.first), money(report, values.second)});
    }
    printColumns(out, kName, {kColumn}, spread);
    if (!law.hasDistribution()) {
        out << "only the exact mean is given: " << lowerFirst(law.why) << '\n';
    }

    out << '\n';
    TableRows shares = {{"", "players", "share", "95 % interval", "exact"}};
    for (const ShareRow& share : lifetimeShares(summary, &law)) {
        const ShareInterval interval = wilsonInterval(share.players, summary.players);
        shares.push_back(
            {std::string(shareName(share.kind)), groupDigits(share.players), percent(share.share),
             percent(interval.low) + " - " + percent(interval.high), percent(share.exact)});
    }
    printColumns(out, kName, {kColumn, kColumn, 24, kColumn}, shares);
    if (!law.jackpotChanceExact) {
        out << "the exact chance of a jackpot is about that: " << lowerFirst(law.jackpotNote)
            << '\n';
    }

    out << '\n';
    TableRows means = {{"mean a player", "tickets", moneyName(report, "spent"),
                        moneyName(report, "won"), moneyName(report, "net")},
                       {"  simulated", grouped(summary.tickets.mean)},
                       {"  exact", grouped(law.tickets)}};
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
    const auto counted = [&](const char* one, const char* many) {
        return "for " + groupDigits(horizon.amount) + " " + (horizon.amount == 1 ? one : many);
    };
    switch (horizon.kind) {
        case HorizonKind::Tickets:
            return counted("ticket", "tickets");
        case HorizonKind::Weeks:
            return counted("week", "weeks");
        case HorizonKind::Years:
            return counted("year", "years");
        case HorizonKind::Budget:
            return "until " + std::string(dollars ? "$" : "") + groupDigits(horizon.amount) +
                   " is spent";
        case HorizonKind::Jackpot:
            break;
    }
    return "until the jackpot";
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
    out << "\nplayers " << setup.first << " to " << setup.first + setup.players - 1 << " of seed "
        << setup.seed << ", ";
    if (report.files > 0) {
        out << "from " << report.files << (report.files == 1 ? " file\n" : " files\n");
    } else {
        out << report.threads << (report.threads == 1 ? " thread\n" : " threads\n");
    }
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
        name += *tier.bonus ? " + bonus" : ", no bonus";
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
    out << "\nthe game's tickets cost " << centsText(run.game.priceCents, cents) << ", "
        << run.game.drawsPerWeek << (run.game.drawsPerWeek == 1 ? " draw" : " draws")
        << " a week; shared jackpots are not simulated\n";
    TableRows rows = {{"matched", "pays", "tickets", "players' odds", "exact odds"}};
    const std::vector<TierOdds> odds = gameOdds(run.game);
    for (std::size_t i = 0; i < odds.size(); ++i) {
        const PrizeTier& tier = odds[i].tier;
        const std::int64_t count = i < run.tierCounts.size() ? run.tierCounts[i] : 0;
        const double share =
            report.ticketsPlayed > 0
                ? static_cast<double>(count) / static_cast<double>(report.ticketsPlayed)
                : 0.0;
        rows.push_back({tierName(tier, run.game.shape),
                        (tier.jackpot ? "jackpot " : "") + centsText(tier.cents, cents),
                        groupDigits(count), oneIn(share), oneInText(odds[i].draws, odds[i].of)});
    }
    printColumns(out, 22, {16, 13, 22, 22}, rows);
}

}  // namespace
