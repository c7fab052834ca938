#include "game_law.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "game_odds.h"

namespace {

// The most products of two laws' nets worked out for a horizon whose draws hold different
// numbers of tickets, each a step of an ordered map: a second or so.
constexpr double kMaxProducts = 2e7;
// Nets less likely than this are left out of a product of laws, as of each sum.
constexpr double kLeast = 1e-20;

// The products of two laws' nets worked out so far, against kMaxProducts.
struct Products {
    double done = 0;
};

// The law of the sum of two independent nets; nothing when it would take too long.
std::optional<NetLaw> convolved(const NetLaw& a, const NetLaw& b, Products& products)
{
    products.done += static_cast<double>(a.size()) * static_cast<double>(b.size());
    if (products.done > kMaxProducts) {
        return std::nullopt;
    }
    std::map<std::int64_t, double> sum;
    for (const Net& x : a) {
        for (const Net& y : b) {
            sum[x.value + y.value] += x.chance * y.chance;
        }
    }
    NetLaw law;
    for (const auto& [value, chance] : sum) {
        if (chance > kLeast) {
            law.push_back({value, chance});
        }
    }
    return law;
}

// `copies` of one ticket in one draw: each net that many times over.
NetLaw timesOver(const NetLaw& one, std::int64_t copies)
{
    NetLaw law = one;
    for (Net& each : law) {
        each.value *= copies;
    }
    return law;
}

// The law of a horizon's nets added up group by group: the draws holding each count of a
// player's tickets, each draw that many times one ticket's net. Nothing when it would take
// too long.
std::optional<NetLaw> byCopies(const NetLaw& one,
                               const std::map<std::int64_t, std::int64_t>& copies)
{
    Products products;
    std::optional<NetLaw> net = NetLaw{{0, 1.0}};
    for (const auto& [each, draws] : copies) {
        const std::optional<NetLaw> part = sumOfIndependent(timesOver(one, each), draws);
        if (!part || !(net = convolved(*net, *part, products))) {
            return std::nullopt;
        }
    }
    return net;
}

// The same law week by week, for a fixed ticket with copies in a draw: each week is its
// draws' sum, the weeks are independent and alike, and a last week cut short is added at the
// end. Its one big sum is cheaper than adding up large laws of each count of copies. Nothing
// when a week's law or the whole would take too long.
std::optional<NetLaw> byWeeks(const NetLaw& one, std::int64_t tickets, std::int64_t ticketsAWeek,
                              int drawsPerWeek)
{
    Products products;
    const auto weekOf = [&](std::int64_t weekTickets) -> std::optional<NetLaw> {
        std::optional<NetLaw> law = NetLaw{{0, 1.0}};
        for (const auto& [each, draws] : copiesInDraws(weekTickets, ticketsAWeek, drawsPerWeek)) {
            const NetLaw draw = timesOver(one, each);
            for (std::int64_t i = 0; i < draws && law; ++i) {
                law = convolved(*law, draw, products);
            }
        }
        return law;
    };
    const std::optional<NetLaw> week = weekOf(ticketsAWeek);
    const std::optional<NetLaw> rest = weekOf(tickets % ticketsAWeek);
    if (!week || !rest) {
        return std::nullopt;
    }
    const std::optional<NetLaw> weeks = sumOfIndependent(*week, tickets / ticketsAWeek);
    if (!weeks) {
        return std::nullopt;
    }
    return convolved(*weeks, *rest, products);
}

}  // namespace

TicketNet ticketNetOf(const LotteryGame& game)
{
    TicketNet ticket;
    std::int64_t unit = game.priceCents;
    for (const PrizeTier& tier : game.tiers) {
        unit = std::gcd(unit, tier.cents);
    }
    ticket.unit = std::max<std::int64_t>(unit, 1);
    std::map<std::int64_t, double> byNet;
    double none = 1;
    for (const TierOdds& odds : gameOdds(game)) {
        const double chance = static_cast<double>(odds.draws) / static_cast<double>(odds.of);
        none -= chance;
        byNet[(game.priceCents - odds.tier.cents) / ticket.unit] += chance;
        ticket.won += chance * static_cast<double>(odds.tier.cents);
        if (odds.tier.jackpot) {
            ticket.jackpot += chance;
        }
    }
    byNet[game.priceCents / ticket.unit] += std::max(0.0, none);
    for (const auto& [value, chance] : byNet) {
        if (chance > 0) {
            ticket.net.push_back({value, chance});
        }
    }
    return ticket;
}

std::map<std::int64_t, std::int64_t> copiesInDraws(std::int64_t tickets, std::int64_t ticketsAWeek,
                                                   int drawsPerWeek)
{
    // Draw i of a week holds the week's tickets j with floor(j d / t) = i: from ceil(i t / d)
    // up to ceil((i + 1) t / d). t d stays far within 64 bits: t below 2^31, d below 2^14.
    const auto startOf = [&](std::int64_t draw) {
        return (draw * ticketsAWeek + drawsPerWeek - 1) / drawsPerWeek;
    };
    const std::int64_t weeks = tickets / ticketsAWeek;
    const std::int64_t rest = tickets % ticketsAWeek;
    std::map<std::int64_t, std::int64_t> copies;
    for (int draw = 0; draw < drawsPerWeek; ++draw) {
        const std::int64_t from = startOf(draw);
        const std::int64_t to = startOf(draw + 1);
        if (to > from && weeks > 0) {
            copies[to - from] += weeks;
        }
        const std::int64_t partial = std::min(to, rest) - from;
        if (partial > 0) {
            copies[partial] += 1;
        }
    }
    return copies;
}

LifetimeLaw gameLifetimeLaw(const LotteryGame& game, const GamePlayersSetup& setup)
{
    if (setup.run.horizon.kind == HorizonKind::Jackpot) {
        throw std::invalid_argument("a run until the jackpot has no lifetime law");
    }
    if (const auto problem = gameSetupProblem(game, setup)) {
        throw std::invalid_argument(*problem);
    }
    const std::int64_t n = *gameHorizonTickets(game, setup);
    const TicketNet ticket = ticketNetOf(game);
    LifetimeLaw law;
    law.tickets = static_cast<double>(n);
    law.spent = law.tickets * static_cast<double>(game.priceCents);
    law.won = law.tickets * ticket.won;
    law.net = law.spent - law.won;

    // Every quick pick every game is a trial of its own; a fixed ticket's trials are its
    // draws, each with its copies.
    std::map<std::int64_t, std::int64_t> copies = {{1, n}};
    if (setup.run.way != WayOfPlay::EveryGame) {
        copies = copiesInDraws(n, setup.ticketsAWeek, game.drawsPerWeek);
    }
    std::int64_t trials = 0;
    for (const auto& [each, draws] : copies) {
        trials += draws;
    }
    const double single = copies.contains(1) ? static_cast<double>(copies.at(1)) : 0.0;
    law.jackpotChance = anyJackpot(ticket.jackpot, static_cast<double>(trials));
    law.moreThanOneChance = severalJackpots(ticket.jackpot, static_cast<double>(trials), single);

    std::optional<NetLaw> net;
    if (setup.run.way != WayOfPlay::EveryGame && setup.ticketsAWeek > game.drawsPerWeek) {
        net = byWeeks(ticket.net, n, setup.ticketsAWeek, game.drawsPerWeek);
    }
    if (!net) {
        net = byCopies(ticket.net, copies);
    }
    if (!net) {
        law.why = kSpreadTooLong;
        return law;
    }
    long double total = 0;
    for (const Net& each : *net) {
        law.netValues.push_back(each.value * ticket.unit);
        law.netChances.push_back(each.chance);
        total += each.chance;
    }
    law.dropped = std::max(0.0, static_cast<double>(1 - total));
    return law;
}
