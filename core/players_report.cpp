#include "players_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "number_text.h"
#include "players_law.h"
#include "weeks.h"
#include "words.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

std::string counted(std::int64_t count)
{
    return groupDigits(count);
}

// "9,973 ended behind, 25 ahead and 2 even": the counts that are not 0, in that order. A
// language's verb may follow the first count.
std::string standingText(std::int64_t behind, std::int64_t ahead, std::int64_t even)
{
    const std::string b = counted(behind);
    const std::string a = counted(ahead);
    const std::string e = counted(even);
    if (behind > 0 && ahead > 0 && even > 0) {
        // TRANSLATORS: of the players, so many ended behind, so many ahead and so many even.
        return filled(wordsCount("PlayersReport", "%1 ended behind, %2 ahead and %3 even",
                                 "%1 ended behind, %2 ahead and %3 even", behind),
                      {b, a, e});
    }
    if (behind > 0 && ahead > 0) {
        return filled(wordsCount("PlayersReport", "%1 ended behind and %2 ahead",
                                 "%1 ended behind and %2 ahead", behind),
                      {b, a});
    }
    if (behind > 0 && even > 0) {
        return filled(wordsCount("PlayersReport", "%1 ended behind and %2 even",
                                 "%1 ended behind and %2 even", behind),
                      {b, e});
    }
    if (ahead > 0 && even > 0) {
        return filled(wordsCount("PlayersReport", "%1 ended ahead and %2 even",
                                 "%1 ended ahead and %2 even", ahead),
                      {a, e});
    }
    if (behind > 0) {
        return filled(wordsCount("PlayersReport", "%1 ended behind", "%1 ended behind", behind),
                      {b});
    }
    if (ahead > 0) {
        return filled(wordsCount("PlayersReport", "%1 ended ahead", "%1 ended ahead", ahead), {a});
    }
    return filled(wordsCount("PlayersReport", "%1 ended even", "%1 ended even", even), {e});
}

// What a net of so many dollars did to a player, after "the median player": "lost $5,610".
std::string netText(double net)
{
    const auto whole = std::llround(net);
    if (whole > 0) {
        // TRANSLATORS: after "the median player".
        return filled(words("PlayersReport", "lost %1"), {dollarsText(net)});
    }
    if (whole < 0) {
        // TRANSLATORS: after "the median player".
        return filled(words("PlayersReport", "came out %1 ahead"), {dollarsText(net)});
    }
    return net == 0 ? words("PlayersReport", "broke even")
                    : words("PlayersReport", "came out within a dollar of even");
}

// The chance of a jackpot within the horizon, as the law gives it: "(the exact chance: 0.03 %)".
std::string jackpotChanceText(const LifetimeLaw& law)
{
    const std::string chance = sharePercentText(law.jackpotChance);
    // TRANSLATORS: the chance of a jackpot, after the players who won one.
    return law.jackpotChanceExact
               ? filled(words("PlayersReport", "(the exact chance: %1)"), {chance})
               : filled(words("PlayersReport", "(by the odds about %1)"), {chance});
}

// "101 won a jackpot (the exact chance: 1.0 %), 5 of them more than one".
std::string jackpotsText(const PlayersSummary& summary, const LifetimeLaw* law)
{
    const std::string chance = law ? jackpotChanceText(*law) : std::string();
    if (summary.players == 1) {
        // TRANSLATORS: what the only player did, after "they"; %1 the chance of a jackpot.
        if (summary.withJackpot == 0) {
            return law ? filled(words("PlayersReport", "won no jackpot %1"), {chance})
                       : words("PlayersReport", "won no jackpot");
        }
        if (summary.withJackpot == 1 && summary.moreThanOneJackpot == 0) {
            return law ? filled(words("PlayersReport", "won a jackpot %1"), {chance})
                       : words("PlayersReport", "won a jackpot");
        }
        return law ? filled(words("PlayersReport", "won more than one jackpot %1"), {chance})
                   : words("PlayersReport", "won more than one jackpot");
    }
    // TRANSLATORS: of the players, how many won a jackpot; %1 the chance of one.
    if (summary.withJackpot == 0) {
        return law ? filled(words("PlayersReport", "none won a jackpot %1"), {chance})
                   : words("PlayersReport", "none won a jackpot");
    }
    const std::string with = counted(summary.withJackpot);
    const std::int64_t n = summary.withJackpot;
    if (summary.moreThanOneJackpot > 0) {
        const std::string more = counted(summary.moreThanOneJackpot);
        return law ? filled(wordsCount("PlayersReport",
                                       "%1 won a jackpot %2, %3 of them more than one",
                                       "%1 won a jackpot %2, %3 of them more than one", n),
                            {with, chance, more})
                   : filled(
                         wordsCount("PlayersReport", "%1 won a jackpot, %2 of them more than one",
                                    "%1 won a jackpot, %2 of them more than one", n),
                         {with, more});
    }
    return law ? filled(
                     wordsCount("PlayersReport", "%1 won a jackpot %2", "%1 won a jackpot %2", n),
                     {with, chance})
               : filled(wordsCount("PlayersReport", "%1 won a jackpot", "%1 won a jackpot", n),
                        {with});
}

// The players' sentence: who played what, where they ended, the median and the jackpots.
std::string playersSentence(const LifetimeWords& words, const LifetimeLaw* law)
{
    const PlayersSummary& summary = *words.summary;
    const std::string who = horizonText(*words.setup);
    const std::string jackpots = jackpotsText(summary, law);
    if (summary.players == 1) {
        // TRANSLATORS: %1 how they played ("1 ticket a week for 40 years"), %2 what their money
        // did ("lost $5,610"), %3 their jackpots ("won no jackpot").
        return filled(::words("PlayersReport", "1 player played %1 and %2; they %3."),
                      {who, netText(words.onlyNet), jackpots});
    }
    const std::int64_t even = summary.players - words.behind - summary.ahead;
    const std::string standing = standingText(words.behind, summary.ahead, even);
    const std::string median = netText(summary.net.median);
    if (summary.players < words.playersInRun) {
        // TRANSLATORS: %1 players finished of %2, %3 how they played ("1 ticket a week for 40
        // years"), %4 where they ended ("190 ended behind and 10 ahead"), %5 what the median
        // player's money did ("lost $5,610"), %6 their jackpots ("none won a jackpot").
        return filled(wordsCount("PlayersReport",
                                 "Of the %1 player finished so far (of %2), who played %3, %4; "
                                 "the median player %5; %6.",
                                 "Of the %1 players finished so far (of %2), who played %3, %4; "
                                 "the median player %5; %6.",
                                 static_cast<std::uint64_t>(summary.players)),
                      {counted(summary.players), counted(words.playersInRun), who, standing, median,
                       jackpots});
    }
    // TRANSLATORS: %1 players, %2 how they played ("1 ticket a week for 40 years"), %3 where
    // they ended ("190 ended behind and 10 ahead"), %4 what the median player's money did
    // ("lost $5,610"), %5 their jackpots ("none won a jackpot").
    return filled(
        wordsCount("PlayersReport", "Of %1 player who played %2, %3; the median player %4; %5.",
                   "Of %1 players who played %2, %3; the median player %4; %5.",
                   static_cast<std::uint64_t>(summary.players)),
        {counted(summary.players), who, standing, median, jackpots});
}

// What the exact law says a player spends, wins and nets, and the chance of ending ahead.
std::string exactSentence(const LifetimeLaw& law)
{
    const std::string spent = dollarsAndCentsText(law.spent);
    const std::string won = dollarsAndCentsText(law.won);
    const std::string net = dollarsAndCentsText(law.net);
    // Where the law has no spread, its reason says so and why.
    const bool spread = law.hasDistribution();
    const std::string last =
        spread ? sharePercentText(law.chanceAhead()) : wholeSentence(words("Law", law.why.c_str()));
    std::string pattern;
    // TRANSLATORS: %1 spent, %2 won, %3 lost or gained; %4 the chance of ending ahead, or a
    // sentence saying why no more is given.
    if (law.net >= 0) {
        pattern = spread ? words("PlayersReport",
                                 "By the exact odds a player spends %1 on average, wins %2 and so "
                                 "loses %3; the chance of ending ahead is %4.")
                         : words("PlayersReport",
                                 "By the exact odds a player spends %1 on average, wins %2 and so "
                                 "loses %3. %4");
    } else {
        pattern = spread ? words("PlayersReport",
                                 "By the exact odds a player spends %1 on average, wins %2 and so "
                                 "comes out %3 ahead; the chance of ending ahead is %4.")
                         : words("PlayersReport",
                                 "By the exact odds a player spends %1 on average, wins %2 and so "
                                 "comes out %3 ahead. %4");
    }
    return filled(pattern, {spent, won, net, last});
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
    return filled(wordsCount("PlayersReport", "%1 ticket a week", "%1 tickets a week",
                             static_cast<std::uint64_t>(ticketsPerWeek)),
                  {std::to_string(ticketsPerWeek)});
}

std::string horizonText(const PlayersSetup& setup)
{
    // As the game reads the box: empty or not a number is one ticket a week.
    const std::string perWeek = perWeekText(ticketsPerWeekOf(setup.ticketsPerWeek));
    const Horizon& horizon = setup.horizon;
    switch (horizon.kind) {
        // TRANSLATORS: how the players played, after "who played"; %1 "1 ticket a week".
        case HorizonKind::Years:
            return filled(wordsCount("PlayersReport", "%1 for %2 year", "%1 for %2 years",
                                     static_cast<std::uint64_t>(horizon.amount)),
                          {perWeek, counted(horizon.amount)});
        case HorizonKind::Budget:
            return filled(words("PlayersReport", "%1 until they had spent %2"),
                          {perWeek, dollarsText(static_cast<double>(horizon.amount))});
        case HorizonKind::Weeks:
            return filled(words("PlayersReport", "%1 for %2 weeks"),
                          {perWeek, counted(horizon.amount)});
        case HorizonKind::Tickets:
            return filled(words("PlayersReport", "%1 tickets"), {counted(horizon.amount)});
        case HorizonKind::Jackpot:
            break;
    }
    return filled(words("PlayersReport", "%1 until their jackpot"), {perWeek});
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
        // TRANSLATORS: %1 how many tickets a week ("1 ticket a week").
        case WayOfPlay::QuickPick:
            return filled(words("PlayersReport", "Each player plays one quick pick, %1"),
                          {perWeek});
        case WayOfPlay::EveryGame:
            return filled(words("PlayersReport", "Each player plays a quick pick every game, %1"),
                          {perWeek});
        case WayOfPlay::OwnNumbers:
            break;
    }
    // TRANSLATORS: %1 the numbers, %2 how many tickets a week ("1 ticket a week").
    if (!numbersChosen) {
        return filled(words("PlayersReport",
                            "Each player plays the main window's numbers %1, which were never "
                            "chosen, %2"),
                      {ticket, perWeek});
    }
    return filled(words("PlayersReport", "Each player plays your numbers %1, %2"),
                  {ticket, perWeek});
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
            text.push_back(wholeSentence(::words("Law", law->jackpotNote.c_str())));
        }
    }
    if (words.leftOfChart == 1) {
        text.push_back(
            filled(::words("PlayersReport", "1 player, %1 ahead, lies left of the chart."),
                   {dollarsText(words.furthestAhead)}));
    } else if (words.leftOfChart > 1) {
        // TRANSLATORS: %1 players, %2 and %3 amounts of money.
        text.push_back(filled(
            wordsCount("PlayersReport",
                       "%1 player, more than %2 ahead (as much as %3), lies left of the chart.",
                       "%1 players, more than %2 ahead (as much as %3), lie left of the chart.",
                       static_cast<std::uint64_t>(words.leftOfChart)),
            {counted(words.leftOfChart), dollarsText(words.chartFrom),
             dollarsText(words.furthestAhead)}));
    }
    if (words.lawPending) {
        text.push_back(::words("PlayersReport", "Working out the exact odds…"));
    } else if (law) {
        text.push_back(exactSentence(*law));
    } else if (words.law) {
        text.push_back(::words("PlayersReport", "The exact odds are not shown."));
        text.push_back(wholeSentence(::words("Law", words.law->why.c_str())));
    } else if (!words.lawError.empty()) {
        text.push_back(::words("PlayersReport", "The exact odds are not shown."));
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
    // TRANSLATORS: %1 and %2 counts of tickets.
    return filled(words("PlayersReport",
                        "Half the players had their jackpot within %1 tickets; by the exact odds, "
                        "within %2."),
                  {figure(summary.tickets.median), figure(summary.exactTickets.median)});
}
