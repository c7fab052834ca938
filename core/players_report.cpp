#include "players_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "number_text.h"
#include "players_law.h"
#include "weeks.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

std::string counted(std::int64_t count)
{
    return groupDigits(count);
}

// "9,973 ended behind, 25 ahead and 2 even": the counts that are not 0, in that order.
std::string standingText(std::int64_t behind, std::int64_t ahead, std::int64_t even)
{
    std::vector<std::string> parts;
    const auto add = [&parts](std::int64_t count, const char* where) {
        if (count > 0) {
            parts.push_back(counted(count) + (parts.empty() ? " ended " : " ") + where);
        }
    };
    add(behind, "behind");
    add(ahead, "ahead");
    add(even, "even");
    if (parts.size() == 1) {
        return parts.front();
    }
    std::string text;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        text += (i > 0 ? ", " : "") + parts[i];
    }
    return text + " and " + parts.back();
}

// What a net of so many dollars did to a player, after "the median player": "lost $5,610".
std::string netText(double net)
{
    const auto whole = std::llround(net);
    if (whole > 0) {
        return "lost " + dollarsText(net);
    }
    if (whole < 0) {
        return "came out " + dollarsText(net) + " ahead";
    }
    return net == 0 ? "broke even" : "came out within a dollar of even";
}

// The chance of a jackpot within the horizon, as the law gives it: "the exact chance: 0.03 %".
std::string jackpotChanceText(const LifetimeLaw& law)
{
    return (law.jackpotChanceExact ? "the exact chance: " : "by the odds about ") +
           sharePercentText(law.jackpotChance);
}

// "101 won a jackpot (the exact chance: 1.0 %), 5 of them more than one".
std::string jackpotsText(const PlayersSummary& summary, const LifetimeLaw* law)
{
    std::string text;
    if (summary.withJackpot == 0) {
        text = summary.players == 1 ? "won no jackpot" : "none won a jackpot";
    } else if (summary.players == 1) {
        text = summary.withJackpot == 1 && summary.moreThanOneJackpot == 0
                   ? "won a jackpot"
                   : "won more than one jackpot";
    } else {
        text = counted(summary.withJackpot) + " won a jackpot";
    }
    if (law) {
        text += " (" + jackpotChanceText(*law) + ")";
    }
    if (summary.players > 1 && summary.moreThanOneJackpot > 0) {
        text += ", " + counted(summary.moreThanOneJackpot) + " of them more than one";
    }
    return text;
}

// The players' sentence: who played what, where they ended, the median and the jackpots.
std::string playersSentence(const LifetimeWords& words, const LifetimeLaw* law)
{
    const PlayersSummary& summary = *words.summary;
    const std::string who = horizonText(*words.setup);
    const std::string jackpots = jackpotsText(summary, law);
    if (summary.players == 1) {
        return "1 player played " + who + " and " + netText(words.onlyNet) + "; they " + jackpots +
               ".";
    }
    const std::string of = summary.players < words.playersInRun
                               ? "Of the " + counted(summary.players) +
                                     " players finished so far (of " + counted(words.playersInRun) +
                                     "), who played " + who
                               : "Of " + counted(summary.players) + " players who played " + who;
    const std::int64_t even = summary.players - words.behind - summary.ahead;
    return of + ", " + standingText(words.behind, summary.ahead, even) + "; the median player " +
           netText(summary.net.median) + "; " + jackpots + ".";
}

// What the exact law says a player spends, wins and nets, and the chance of ending ahead.
std::string exactSentence(const LifetimeLaw& law)
{
    std::string text = "By the exact odds a player spends " + dollarsAndCentsText(law.spent) +
                       " on average, wins " + dollarsAndCentsText(law.won) + " and so " +
                       (law.net >= 0 ? "loses " + dollarsAndCentsText(law.net)
                                     : "comes out " + dollarsAndCentsText(law.net) + " ahead");
    // Where the law has no spread, its reason says so and why.
    return text + (law.hasDistribution() ? "; the chance of ending ahead is " +
                                               sharePercentText(law.chanceAhead()) + "."
                                         : ". " + wholeSentence(law.why));
}

}  // namespace

std::string_view measureKey(Measure measure)
{
    switch (measure) {
        case Measure::Tickets:
            return "tickets";
        case Measure::Years:
            return "years";
        case Measure::Spent:
            return "spent";
        case Measure::Won:
            return "won";
        case Measure::Net:
            break;
    }
    return "net";
}

std::vector<double> spreadColumns(const Spread& s, bool lifetime)
{
    if (lifetime) {
        return {s.min, s.p1, s.p10, s.median, s.mean, s.p90, s.p99, s.max};
    }
    return {s.min, s.p10, s.median, s.mean, s.p90, s.max};
}

Spread exactNetSpread(const LifetimeLaw* law)
{
    Spread net{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    if (law) {
        net.mean = law->net;
        if (law->hasDistribution()) {
            const auto at = [law](double share) {
                return static_cast<double>(law->quantile(share));
            };
            net.p1 = at(0.01);
            net.p10 = at(0.1);
            net.median = at(0.5);
            net.p90 = at(0.9);
            net.p99 = at(0.99);
        }
    }
    return net;
}

double yearsOfWeeks(std::int64_t weeks)
{
    return yearsOf(weeks) == 0.0f ? 0.0 : static_cast<double>(weeks) / kWeeksAYear;
}

void yearsFromWeeks(PlayersSummary& summary, std::span<const PlayerResult> results,
                    std::int64_t ticketsPerWeek)
{
    std::vector<double> years;
    years.reserve(results.size());
    for (const PlayerResult& r : results) {
        years.push_back(yearsOfWeeks(r.weeks));
    }
    summary.years = spreadOf(std::move(years));
    const auto exact = [ticketsPerWeek](double tickets, double& figure) {
        if (std::isfinite(tickets)) {
            figure = yearsOfWeeks(weeksOf(static_cast<std::int64_t>(tickets), ticketsPerWeek));
        }
    };
    const Spread& tickets = summary.exactTickets;
    Spread& exactYears = summary.exactYears;
    exact(tickets.p1, exactYears.p1);
    exact(tickets.p10, exactYears.p10);
    exact(tickets.median, exactYears.median);
    exact(tickets.p90, exactYears.p90);
    exact(tickets.p99, exactYears.p99);
}

const LifetimeLaw* lawFigures(const std::optional<LifetimeLaw>& law)
{
    return law && law->tickets > 0 ? &*law : nullptr;
}

std::vector<SpreadRow> summaryRows(const PlayersSummary& summary, const LifetimeLaw* law,
                                   bool lifetime)
{
    if (lifetime) {
        return {
            {Measure::Tickets, false, summary.tickets}, {Measure::Years, false, summary.years},
            {Measure::Spent, false, summary.spent},     {Measure::Won, false, summary.won},
            {Measure::Net, false, summary.net},         {Measure::Net, true, exactNetSpread(law)}};
    }
    return {
        {Measure::Tickets, false, summary.tickets}, {Measure::Tickets, true, summary.exactTickets},
        {Measure::Years, false, summary.years},     {Measure::Years, true, summary.exactYears},
        {Measure::Spent, false, summary.spent},     {Measure::Won, false, summary.won},
        {Measure::Net, false, summary.net}};
}

std::vector<ShareRow> lifetimeShares(const PlayersSummary& summary, const LifetimeLaw* law)
{
    const auto share = [&summary](std::int64_t count) {
        return summary.players > 0
                   ? static_cast<double>(count) / static_cast<double>(summary.players)
                   : kNone;
    };
    const bool approximate = law && !law->jackpotChanceExact;
    return {{ShareKind::Ahead, summary.ahead, share(summary.ahead),
             law && law->hasDistribution() ? law->chanceAhead() : kNone, false},
            {ShareKind::WithJackpot, summary.withJackpot, share(summary.withJackpot),
             law ? law->jackpotChance : kNone, approximate},
            {ShareKind::MoreThanOne, summary.moreThanOneJackpot, share(summary.moreThanOneJackpot),
             law ? law->moreThanOneChance : kNone, approximate}};
}

std::int64_t playersBehind(std::span<const PlayerResult> results)
{
    return std::count_if(results.begin(), results.end(),
                         [](const PlayerResult& r) { return r.money.net > 0; });
}

std::string ticketText(std::span<const Number> ticket, std::span<const std::size_t> order)
{
    const std::size_t mains = std::min(ticket.size(), kMegaElement);
    std::string text;
    for (std::size_t i = 0; i < mains; ++i) {
        const std::size_t element = order.size() == mains ? order[i] : i;
        text += (i > 0 ? " " : "") + std::to_string(ticket[element]);
    }
    if (ticket.size() > kMegaElement) {
        text += ", Mega " + std::to_string(ticket[kMegaElement]);
    }
    return text;
}

std::string perWeekText(std::int64_t ticketsPerWeek)
{
    return ticketsPerWeek == 1 ? "1 ticket a week"
                               : std::to_string(ticketsPerWeek) + " tickets a week";
}

std::string horizonText(const PlayersSetup& setup)
{
    // As the game reads the box: empty or not a number is one ticket a week.
    const std::string perWeek = perWeekText(ticketsPerWeekOf(setup.ticketsPerWeek));
    const Horizon& horizon = setup.horizon;
    switch (horizon.kind) {
        case HorizonKind::Years:
            return horizon.amount == 1 ? perWeek + " for 1 year"
                                       : perWeek + " for " + counted(horizon.amount) + " years";
        case HorizonKind::Budget:
            return perWeek + " until they had spent " +
                   dollarsText(static_cast<double>(horizon.amount));
        case HorizonKind::Weeks:
            return perWeek + " for " + counted(horizon.amount) + " weeks";
        case HorizonKind::Tickets:
            return counted(horizon.amount) + " tickets";
        case HorizonKind::Jackpot:
            break;
    }
    return perWeek + " until their jackpot";
}

namespace {

// The tickets a week of the way of play: a count, or where the box says more than one (0, a
// negative number, text), the status bar's own words for it.
std::string wayPerWeekText(const std::string& typed)
{
    const TicketsAWeekPhrase phrase = ticketsAWeekPhrase(typed);
    return phrase.unusual ? phrase.text : perWeekText(ticketsPerWeekOf(typed));
}

}  // namespace

std::string wayText(const PlayersSetup& setup, std::string_view ticket, bool numbersChosen)
{
    const std::string perWeek = wayPerWeekText(setup.ticketsPerWeek);
    switch (setup.way) {
        case WayOfPlay::QuickPick:
            return "Each player plays one quick pick, " + perWeek;
        case WayOfPlay::EveryGame:
            return "Each player plays a quick pick every game, " + perWeek;
        case WayOfPlay::OwnNumbers:
            break;
    }
    if (!numbersChosen) {
        return "Each player plays the main window's numbers " + std::string(ticket) +
               ", which were never chosen, " + perWeek;
    }
    return "Each player plays your numbers " + std::string(ticket) + ", " + perWeek;
}

std::string wholeSentence(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    std::string whole(text.substr(first, last - first + 1));
    whole[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(whole[0])));
    if (!whole.ends_with('.')) {
        whole += '.';
    }
    return whole;
}

std::string lifetimeText(const LifetimeWords& words)
{
    const LifetimeLaw* law = words.law && words.law->tickets > 0 ? words.law : nullptr;
    std::vector<std::string> text;
    if (words.summary->players > 0) {
        text.push_back(playersSentence(words, law));
        // By how much a chance called "about" may be off, after the sentence that gives it.
        if (law && !law->jackpotNote.empty()) {
            text.push_back(wholeSentence(law->jackpotNote));
        }
    }
    if (words.leftOfChart == 1) {
        text.push_back("1 player, " + dollarsText(words.furthestAhead) +
                       " ahead, lies left of the chart.");
    } else if (words.leftOfChart > 1) {
        text.push_back(counted(words.leftOfChart) + " players, more than " +
                       dollarsText(words.chartFrom) + " ahead (as much as " +
                       dollarsText(words.furthestAhead) + "), lie left of the chart.");
    }
    if (words.lawPending) {
        text.emplace_back("Working out the exact odds…");
    } else if (law) {
        text.push_back(exactSentence(*law));
    } else if (words.law) {
        text.emplace_back("The exact odds are not shown.");
        text.push_back(wholeSentence(words.law->why));
    } else if (!words.lawError.empty()) {
        text.emplace_back("The exact odds are not shown.");
        text.push_back(words.lawError);
    }
    std::string joined;
    for (const std::string& sentence : text) {
        joined += (joined.empty() ? "" : " ") + sentence;
    }
    return joined;
}

std::string jackpotChartDescription(const PlayersSummary& summary)
{
    const auto figure = [](double value) {
        return std::isnan(value) ? std::string("–") : groupRounded(value);
    };
    return "Half the players had their jackpot within " + figure(summary.tickets.median) +
           " tickets; by the exact odds, within " + figure(summary.exactTickets.median) + ".";
}
