#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/exact_odds.h"
#include "core/lifetime_law.h"
#include "core/money.h"
#include "core/players.h"
#include "core/players_law.h"
#include "lifetime_case.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

const TindraRules kTindra;
const VantorRules kVantor;

using Law = std::map<std::int64_t, double>;

PlayersSetup setupOf(WayOfPlay way, std::array<Number, kMaxElements> numbers, Horizon horizon,
                     std::string ticketsPerWeek = "1")
{
    PlayersSetup setup;
    setup.way = way;
    setup.ownNumbers = numbers;
    setup.horizon = horizon;
    setup.ticketsPerWeek = std::move(ticketsPerWeek);
    return setup;
}

Law lawOf(const LifetimeLaw& law)
{
    Law out;
    for (std::size_t i = 0; i < law.netValues.size(); ++i) {
        out[law.netValues[i]] += law.netChances[i];
    }
    return out;
}

// One ticket's net by outcome, as the game's money has it; a free ticket marked.
struct TicketOutcome {
    std::int64_t net;
    double chance;
    bool paid;
};

std::vector<TicketOutcome> outcomesOf(const GameRules& rules, const OutcomeOdds& odds)
{
    std::vector<TicketOutcome> outcomes;
    for (int matches = 0; matches <= kMaxMainMatches; ++matches) {
        for (const bool mega : {false, true}) {
            const double chance = odds[outcomeIndex(matches, mega)];
            if (chance > 0) {
                const Money money = ticketMoney(rules.traits(), matches, mega);
                outcomes.push_back({money.net, chance, money.spent > 0});
            }
        }
    }
    return outcomes;
}

// The kinds of ticket a way of play holds, with their shares of players.
std::vector<std::pair<double, OutcomeOdds>> kindsOf(const GameRules& rules,
                                                    const PlayersSetup& setup)
{
    const DrawModel model = drawModel(rules.traits().layout);
    if (setup.way == WayOfPlay::QuickPick) {
        std::vector<std::pair<double, OutcomeOdds>> kinds;
        for (const WeightedTicket& kind : quickPickTickets(model)) {
            kinds.emplace_back(kind.chance, ticketOdds(model, kind.ticket));
        }
        return kinds;
    }
    if (setup.way == WayOfPlay::EveryGame) {
        return {{1.0, quickPickOdds(model)}};
    }
    return {{1.0, ticketOdds(model, std::span(setup.ownNumbers).first(model.weights.size()))}};
}

// Every sequence of n outcomes, one by one.
Law everySequence(const GameRules& rules, const PlayersSetup& setup, int n)
{
    Law law;
    for (const auto& [weight, odds] : kindsOf(rules, setup)) {
        const auto outcomes = outcomesOf(rules, odds);
        const auto visit = [&](const auto& self, int left, std::int64_t net,
                               double chance) -> void {
            if (left == 0) {
                law[net] += weight * chance;
                return;
            }
            for (const TicketOutcome& o : outcomes) {
                self(self, left - 1, net + o.net, chance * o.chance);
            }
        };
        visit(visit, n, 0, 1.0);
    }
    return law;
}

// Ticket after ticket, every reachable net kept, until a budget of paid tickets is spent: the
// free tickets played on the way as they come. Only chances below 1e-30 are left out.
Law ticketByTicket(const GameRules& rules, const PlayersSetup& setup, std::int64_t paidTickets,
                   std::int64_t tickets)
{
    Law law;
    for (const auto& [weight, odds] : kindsOf(rules, setup)) {
        const auto outcomes = outcomesOf(rules, odds);
        // By tickets paid for so far, the chance of each net.
        std::vector<Law> playing(static_cast<std::size_t>(paidTickets + 1));
        playing[0][0] = 1.0;
        double unfinished = 1.0;
        for (std::int64_t t = 0; t < tickets || (paidTickets > 0 && unfinished > 1e-20); ++t) {
            if (paidTickets == 0 && t == tickets) {
                break;
            }
            std::vector<Law> next(playing.size());
            unfinished = 0;
            for (std::size_t paid = 0; paid < playing.size(); ++paid) {
                for (const auto& [net, chance] : playing[paid]) {
                    const bool done =
                        paidTickets > 0 && static_cast<std::int64_t>(paid) == paidTickets;
                    if (done) {
                        next[paid][net] += chance;
                        continue;
                    }
                    for (const TicketOutcome& o : outcomes) {
                        const double c = chance * o.chance;
                        if (c < 1e-30) {
                            continue;
                        }
                        const std::size_t to = paidTickets > 0 && o.paid ? paid + 1 : paid;
                        next[to][net + o.net] += c;
                        if (paidTickets > 0 && static_cast<std::int64_t>(to) < paidTickets) {
                            unfinished += c;
                        }
                    }
                }
            }
            playing = std::move(next);
        }
        for (const auto& [net, chance] : playing[static_cast<std::size_t>(paidTickets)]) {
            law[net] += weight * chance;
        }
    }
    return law;
}

// Two laws agree on every net to a relative 1e-9, short of a tiny absolute slack: the tails
// cut from a long sum take a little from its far ends. All that differs holds less than 1e-12.
void expectSameLaw(const Law& expected, const Law& actual)
{
    double apart = 0;
    for (const auto& [net, chance] : expected) {
        const auto at = actual.find(net);
        const double got = at == actual.end() ? 0.0 : at->second;
        EXPECT_NEAR(got, chance, 1e-9 * chance + 1e-18) << "net " << net;
        apart += std::abs(got - chance);
    }
    for (const auto& [net, chance] : actual) {
        apart += expected.count(net) ? 0.0 : chance;
    }
    EXPECT_LT(apart, 1e-12);
}

// The law of the case, against the same law worked out the long way.
void expectLawOf(const LifetimeCase& c, Law (*longWay)(const GameRules&, const PlayersSetup&))
{
    SCOPED_TRACE(c.name);
    const PlayersSetup setup = c.setup();
    const LifetimeLaw law = lifetimeLaw(*c.rules, setup);
    expectSameLaw(longWay(*c.rules, setup), lawOf(law));
    EXPECT_LT(law.dropped, 1e-12);
}

}  // namespace

// The chance of a net at most a value, of ending ahead, and the quantiles, read off a law.
TEST(LifetimeLawTest, ReadsChancesAndQuantilesOffTheLaw)
{
    LifetimeLaw law;
    law.netValues = {-40, -1, 0, 25};
    law.netChances = {0.125, 0.125, 0.5, 0.25};
    struct Case {
        std::int64_t value;
        double atMost;
    };
    for (const Case& c : {Case{-41, 0.0}, Case{-40, 0.125}, Case{-2, 0.125}, Case{-1, 0.25},
                          Case{0, 0.75}, Case{24, 0.75}, Case{25, 1.0}, Case{1000, 1.0}}) {
        EXPECT_EQ(law.atMost(c.value), c.atMost) << c.value;
    }
    EXPECT_EQ(law.chanceAhead(), 0.25);
    struct Share {
        double share;
        std::int64_t quantile;
    };
    for (const Share& s : {Share{0.0, -40}, Share{0.1, -40}, Share{0.125, -40}, Share{0.2, -1},
                           Share{0.5, 0}, Share{0.75, 0}, Share{0.8, 25}, Share{1.0, 25}}) {
        EXPECT_EQ(law.quantile(s.share), s.quantile) << s.share;
    }
}

// One ticket's law is the ticket's outcome odds priced as the game prices them, and two
// tickets' law is every pair of them: Tindra's free replay nets nothing and a three pays 12.
TEST(LifetimeLawTest, OneAndTwoTicketsAreTheOutcomesPricedAsTheGamePricesThem)
{
    const PlayersSetup setup =
        setupOf(WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, {HorizonKind::Tickets, 1});
    const DrawModel model = drawModel(kTindra.traits().layout);
    const OutcomeOdds odds = ticketOdds(model, std::span(setup.ownNumbers).first(5));
    const auto p = [&](int matches) { return odds[outcomeIndex(matches, false)]; };
    const Law one{{-49999, p(5)}, {-299, p(4)}, {-11, p(3)}, {0, p(2)}, {1, p(0) + p(1)}};
    expectSameLaw(one, lawOf(lifetimeLaw(kTindra, setup)));

    Law two;
    for (const auto& [a, pa] : one) {
        for (const auto& [b, pb] : one) {
            two[a + b] += pa * pb;
        }
    }
    PlayersSetup twoTickets = setup;
    twoTickets.horizon.amount = 2;
    const LifetimeLaw law = lifetimeLaw(kTindra, twoTickets);
    expectSameLaw(two, lawOf(law));
    EXPECT_EQ(law.tickets, 2);
    double ahead = 0;
    for (const auto& [net, chance] : two) {
        ahead += net < 0 ? chance : 0;
    }
    EXPECT_NEAR(law.chanceAhead(), ahead, 1e-15);
}

// Over a few tickets the law is every sequence of outcomes added up, in both games, for a
// ticket and for the mixture of the tickets a quick pick makes.
TEST(LifetimeLawTest, FewTicketsMatchEverySequenceOfOutcomes)
{
    // clang-format off
    const LifetimeCase cases[] = {
        {"Tindra own", &kTindra, WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, {HorizonKind::Tickets, 4}},
        {"Tindra repeated", &kTindra, WayOfPlay::OwnNumbers, {7, 7, 7, 20, 20}, {HorizonKind::Tickets, 4}},
        {"Tindra quick pick", &kTindra, WayOfPlay::QuickPick, {}, {HorizonKind::Tickets, 3}},
        {"Tindra every game", &kTindra, WayOfPlay::EveryGame, {}, {HorizonKind::Tickets, 3}},
        {"Vantor own", &kVantor, WayOfPlay::OwnNumbers, {3, 11, 19, 30, 40, 7}, {HorizonKind::Tickets, 3}},
        {"Vantor repeated", &kVantor, WayOfPlay::OwnNumbers, {1, 1, 1, 2, 2, 3}, {HorizonKind::Tickets, 3}},
        {"Vantor quick pick", &kVantor, WayOfPlay::QuickPick, {}, {HorizonKind::Tickets, 2}},
    };
    // clang-format on
    for (const LifetimeCase& c : cases) {
        expectLawOf(c, [](const GameRules& rules, const PlayersSetup& setup) {
            return everySequence(rules, setup, static_cast<int>(setup.horizon.amount));
        });
    }
}

// Hundreds of tickets, where the law is cut to its spread and big prizes are counted apart,
// agree with adding one ticket at a time over every net; and a budget agrees with playing
// ticket by ticket, free replays and all, until the dollars are spent.
TEST(LifetimeLawTest, ManyTicketsMatchAddingTicketByTicket)
{
    // clang-format off
    const LifetimeCase cases[] = {
        {"Tindra own", &kTindra, WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, {HorizonKind::Tickets, 200}},
        {"Tindra repeated", &kTindra, WayOfPlay::OwnNumbers, {7, 7, 7, 7, 7}, {HorizonKind::Tickets, 300}},
        {"Tindra quick pick", &kTindra, WayOfPlay::QuickPick, {}, {HorizonKind::Tickets, 100}},
        {"Vantor own", &kVantor, WayOfPlay::OwnNumbers, {3, 11, 19, 30, 40, 7}, {HorizonKind::Tickets, 60}},
        {"Tindra budget", &kTindra, WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, {HorizonKind::Budget, 40}},
        {"Tindra quick pick budget", &kTindra, WayOfPlay::QuickPick, {}, {HorizonKind::Budget, 20}},
        {"Vantor budget", &kVantor, WayOfPlay::OwnNumbers, {3, 11, 19, 30, 40, 7}, {HorizonKind::Budget, 50}},
    };
    // clang-format on
    for (const LifetimeCase& c : cases) {
        expectLawOf(c, [](const GameRules& rules, const PlayersSetup& setup) {
            const bool budget = setup.horizon.kind == HorizonKind::Budget;
            return ticketByTicket(rules, setup, budget ? setup.horizon.amount : 0,
                                  budget ? 0 : setup.horizon.amount);
        });
    }
}

// The expected money is the law's own mean, and what each way of play and horizon means:
// Vantor spends a dollar a ticket; a Tindra budget spends exactly its dollars over more
// tickets, its free replays; weeks and years count the tickets a week.
TEST(LifetimeLawTest, ExpectationsAgreeWithTheLawAndTheHorizon)
{
    struct Case {
        const char* name;
        const GameRules* rules;
        WayOfPlay way;
        Horizon horizon;
        std::string perWeek;
        double tickets;  // NaN: more than the dollars, a budget's free replays on top
        double spent;
    };
    const double more = std::nan("");
    const Case cases[] = {
        {"Vantor own, tickets",
         &kVantor,
         WayOfPlay::OwnNumbers,
         {HorizonKind::Tickets, 5000},
         "1",
         5000,
         5000},
        {"Vantor quick pick, weeks",
         &kVantor,
         WayOfPlay::QuickPick,
         {HorizonKind::Weeks, 1000},
         "3",
         3000,
         3000},
        {"Vantor every game, years",
         &kVantor,
         WayOfPlay::EveryGame,
         {HorizonKind::Years, 10},
         "2",
         1040,
         1040},
        {"Vantor budget",
         &kVantor,
         WayOfPlay::OwnNumbers,
         {HorizonKind::Budget, 2000},
         "1",
         2000,
         2000},
        {"Tindra budget",
         &kTindra,
         WayOfPlay::OwnNumbers,
         {HorizonKind::Budget, 2000},
         "1",
         more,
         2000},
        {"Tindra quick pick budget",
         &kTindra,
         WayOfPlay::QuickPick,
         {HorizonKind::Budget, 2000},
         "7",
         more,
         2000},
        {"Tindra years, not a number a week",
         &kTindra,
         WayOfPlay::OwnNumbers,
         {HorizonKind::Years, 3},
         "x",
         156,
         more},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayersSetup setup = setupOf(c.way, {3, 11, 19, 30, 40, 7}, c.horizon, c.perWeek);
        const LifetimeLaw law = lifetimeLaw(*c.rules, setup);
        ASSERT_TRUE(law.hasDistribution()) << law.why;
        double mean = 0;
        for (std::size_t i = 0; i < law.netValues.size(); ++i) {
            mean += static_cast<double>(law.netValues[i]) * law.netChances[i];
        }
        EXPECT_NEAR(law.net, mean, 1e-9 * law.spent);
        EXPECT_NEAR(law.net, law.spent - law.won, 1e-9 * law.spent);
        if (std::isnan(c.tickets)) {
            // A free replay for two matches, about one ticket in ten.
            EXPECT_GT(law.tickets, 1.08 * law.spent);
            EXPECT_LT(law.tickets, 1.12 * law.spent);
        } else {
            EXPECT_NEAR(law.tickets, c.tickets, 1e-9 * c.tickets);
        }
        if (!std::isnan(c.spent)) {
            EXPECT_NEAR(law.spent, c.spent, 1e-9 * c.spent);
        }
    }
}

// A week's quick picks sharing a draw keep the exact expectations, lose the distribution with
// a reason, and give the jackpot chance as not exact; a horizon too long to work out keeps
// everything but the distribution.
TEST(LifetimeLawTest, SaysWhyWhereThereIsNoDistribution)
{
    const auto at = [](std::string perWeek, std::int64_t tickets) {
        return lifetimeLaw(kVantor, setupOf(WayOfPlay::EveryGame, {},
                                            {HorizonKind::Tickets, tickets}, std::move(perWeek)));
    };
    const LifetimeLaw own = at("2", 6000);
    const LifetimeLaw shared = at("3", 6000);
    EXPECT_TRUE(own.hasDistribution());
    EXPECT_TRUE(own.jackpotChanceExact);
    EXPECT_FALSE(shared.hasDistribution());
    EXPECT_FALSE(shared.why.empty());
    EXPECT_FALSE(shared.jackpotChanceExact);
    EXPECT_FALSE(shared.jackpotNote.empty());
    EXPECT_DOUBLE_EQ(shared.net, own.net);
    EXPECT_DOUBLE_EQ(shared.jackpotChance, own.jackpotChance);

    const LifetimeLaw longest = at("1", 100'000'000'000);
    EXPECT_FALSE(longest.hasDistribution());
    EXPECT_FALSE(longest.why.empty());
    EXPECT_NEAR(longest.net, own.net / 6000 * 1e11, 1e-9 * longest.spent);
    EXPECT_GT(longest.jackpotChance, 0.99);
}

// The jackpot chance within a horizon is one less the chance of missing on every ticket,
// accurate for chances far below a double's epsilon, mixed over a quick pick's tickets.
TEST(LifetimeLawTest, JackpotChanceIsOneLessMissingEveryTicket)
{
    const DrawModel model = drawModel(kVantor.traits().layout);
    const std::array<Number, kMaxElements> ticket{3, 11, 19, 30, 40, 7};
    const double p = jackpotChance(model, ticketOdds(model, std::span(ticket).first(6)));
    for (const std::int64_t n : {1, 1000, 10'000'000}) {
        const LifetimeLaw law =
            lifetimeLaw(kVantor, setupOf(WayOfPlay::OwnNumbers, ticket, {HorizonKind::Tickets, n}));
        const double expected = -std::expm1(static_cast<double>(n) * std::log1p(-p));
        EXPECT_NEAR(law.jackpotChance, expected, 1e-12 * expected) << n;
        // More than one: the binomial's tail past one, summed term by term.
        long double several = 0;
        long double term = std::pow(1.0L - p, static_cast<long double>(n));
        for (std::int64_t k = 1; k <= std::min<std::int64_t>(n, 50); ++k) {
            term *= static_cast<long double>(n - k + 1) / k * p / (1 - p);
            several += k >= 2 ? term : 0;
        }
        EXPECT_NEAR(law.moreThanOneChance, static_cast<double>(several),
                    1e-9 * static_cast<double>(several) + 1e-300)
            << n;
        EXPECT_TRUE(law.jackpotChanceExact);
    }
    const PlayersSetup quick = setupOf(WayOfPlay::QuickPick, {}, {HorizonKind::Tickets, 500});
    EXPECT_NEAR(lifetimeLaw(kVantor, quick).jackpotChance,
                JackpotLaw::of(kVantor, quick).within(500), 1e-15);
}

// Horizons that cannot be played are refused with a reason: until the jackpot, nothing, weeks
// or years at no tickets a week, and more tickets than a count holds.
TEST(LifetimeLawTest, RefusesHorizonsThatCannotBePlayed)
{
    struct Case {
        const char* name;
        Horizon horizon;
        const char* perWeek;
    };
    const Case cases[] = {
        {"until the jackpot", {HorizonKind::Jackpot, 0}, "1"},
        {"no tickets", {HorizonKind::Tickets, 0}, "1"},
        {"negative dollars", {HorizonKind::Budget, -5}, "1"},
        {"weeks at none a week", {HorizonKind::Weeks, 10}, "0"},
        {"years at fewer than none", {HorizonKind::Years, 10}, "-3"},
        {"past 64 bits", {HorizonKind::Years, std::int64_t{1} << 58}, "2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayersSetup setup =
            setupOf(WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, c.horizon, c.perWeek);
        EXPECT_THROW(lifetimeLaw(kTindra, setup), std::invalid_argument);
        EXPECT_TRUE(c.horizon.kind == HorizonKind::Jackpot || horizonProblem(setup));
    }
}
