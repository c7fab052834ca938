/*
 * Works out, from a game's exact outcome odds, how many tickets players need for their jackpot, as
 * a weighted mix of geometric laws, one part a kind of ticket. of() builds the parts for a way of
 * play, and ofRun() turns a quick pick played on every ticket into that ticket's own numbers
 * before handing on to of(). Each query sums over the parts, weighting each by its share of
 * players.
 */
#include "players_law.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "conversions.h"

namespace {

// (1 - p)^n, accurate for the tiny p of a jackpot.
double missAll(double chance, double tickets)
{
    // log1p keeps a chance near 1e-8 from being lost when added to 1.
    return std::exp(tickets * std::log1p(-chance));
}

}  // namespace

double jackpotChance(const DrawModel& model, const OutcomeOdds& odds)
{
    // The outcome where every main number matches, and the Mega number too where the game has one.
    return odds[outcomeIndex(static_cast<int>(model.mainElements), model.hasMega())];
}

JackpotLaw::JackpotLaw(std::vector<Part> parts, bool exact)
    : m_parts(std::move(parts)), m_exact(exact)
{
}

JackpotLaw JackpotLaw::of(const GameRules& rules, const PlayersSetup& setup)
{
    const DrawModel model = drawModel(rules.traits().layout);
    switch (setup.way) {
        case WayOfPlay::QuickPick: {
            std::vector<Part> parts;
            for (const WeightedTicket& kind : quickPickTickets(model)) {
                parts.push_back(
                    {kind.chance, jackpotChance(model, ticketOdds(model, kind.ticket))});
            }
            return {std::move(parts), true};
        }
        case WayOfPlay::EveryGame: {
            // Where every ticket gets a draw of its own, its tickets are independent.
            const bool ownDraws = ticketsPerDraw(ticketsPerWeekOf(setup.ticketsPerWeek)) == 1;
            return {{{1.0, jackpotChance(model, quickPickOdds(model))}}, ownDraws};
        }
        case WayOfPlay::OwnNumbers: {
            // Takes the game's count of numbers from the front of ownNumbers, which must hold at
            // least that many.
            const auto ticket = std::span(setup.ownNumbers).first(model.weights.size());
            return {{{1.0, jackpotChance(model, ticketOdds(model, ticket))}}, true};
        }
    }
    // An empty law: every sum over its parts gives 0.
    return {{}, false};
}

JackpotLaw JackpotLaw::ofRun(const GameRules& rules, PlayersSetup setup,
                             std::span<const Number> ticket)
{
    if (setup.way == WayOfPlay::QuickPick) {
        setup.way = WayOfPlay::OwnNumbers;
        // Copies as many numbers as both the ticket and ownNumbers hold.
        std::copy(ticket.begin(),
                  ticket.begin() +
                      static_cast<std::ptrdiff_t>(std::min(ticket.size(), setup.ownNumbers.size())),
                  setup.ownNumbers.begin());
    }
    return of(rules, setup);
}

double JackpotLaw::ticketChance() const
{
    double chance = 0.0;
    for (const Part& part : m_parts) {
        chance += part.weight * part.chance;
    }
    return chance;
}

double JackpotLaw::within(double tickets) const
{
    double share = 0.0;
    for (const Part& part : m_parts) {
        // -expm1 gives 1 - (1 - p)^n without cancelling away a tiny result.
        share += part.weight * -std::expm1(tickets * std::log1p(-part.chance));
    }
    return share;
}

double JackpotLaw::atLeast(double tickets) const
{
    double share = 0.0;
    for (const Part& part : m_parts) {
        // Waiting m tickets or more means missing the first m - 1; at 1 or fewer tickets that is
        // every player.
        share += part.weight * missAll(part.chance, std::max(tickets - 1, 0.0));
    }
    return share;
}

double JackpotLaw::ticketsFor(double share) const
{
    if (share <= 0.0) {
        return 0.0;
    }
    double low = 0.0;  // within(low) < share
    double high = 1.0;
    // Doubles until within(high) reaches the share, with infinity once past 2^62. Halving then
    // keeps within(low) < share <= within(high) over whole tickets: where the share is first
    // reached at 3, high goes 1, 2, 4, then middle 3 becomes high.
    while (within(high) < share) {
        low = high;
        high *= 2;
        if (high > 0x1p62) {
            return std::numeric_limits<double>::infinity();
        }
    }
    while (high - low > 1.0) {
        const double middle = std::floor((low + high) / 2);
        (within(middle) < share ? low : high) = middle;
    }
    return high;
}

double JackpotLaw::meanTickets() const
{
    double mean = 0.0;
    for (const Part& part : m_parts) {
        // A geometric wait with chance p has mean 1 / p.
        mean += part.weight / part.chance;
    }
    return mean;
}

double JackpotLaw::meanYears(std::int64_t ticketsPerWeek) const
{
    // Weeks W = floor(T / d) with P(T >= m) = q^(m-1); the window shows W / 52 once W reaches
    // 52 and nothing before, so E[shown] = (52 P(W >= 52) + sum over k > 52 of P(W >= k)) / 52.
    if (ticketsPerWeek < 0) {
        return 0.0;  // negative weeks never make a year
    }
    // 0 tickets a week plays as 1.
    const auto d = static_cast<double>(std::max<std::int64_t>(ticketsPerWeek, 1));
    constexpr auto kYear = static_cast<double>(kWeeksAYear);
    double mean = 0.0;
    for (const Part& part : m_parts) {
        const double tail =
            missAll(part.chance, (kYear + 1) * d - 1) / -std::expm1(d * std::log1p(-part.chance));
        mean += part.weight * (kYear * missAll(part.chance, kYear * d - 1) + tail) / kYear;
    }
    return mean;
}
