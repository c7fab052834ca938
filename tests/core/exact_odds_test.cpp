#include "core/exact_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/simulation.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

using Set = std::vector<int>;

// The later element of the first equal pair, taking pairs (1,2), (1,3) ... (k-1,k); the
// set's size when all differ.
std::size_t firstRepeat(const Set& set)
{
    for (std::size_t i = 0; i < set.size(); ++i) {
        for (std::size_t j = i + 1; j < set.size(); ++j) {
            if (set[i] == set[j]) {
                return j;
            }
        }
    }
    return set.size();
}

// Every final set of the redraw cascade with its chance, followed redraw by redraw: each
// element is drawn from its whole formula, and a set whose first equal pair is (i, j) is
// drawn again from element j on, until the chance still waiting for a redraw is nil.
std::map<Set, double> cascadeOutcomes(const DrawModel& model)
{
    const std::size_t k = model.weights.size();
    std::map<Set, double> finals;
    std::map<Set, double> waiting{{Set{}, 1.0}};
    while (!waiting.empty()) {
        std::map<Set, double> next;
        const auto extend = [&](const auto& self, Set set, double chance) -> void {
            if (set.size() == k) {
                const std::size_t j = firstRepeat(set);
                if (j == k) {
                    finals[set] += chance;
                } else if (chance > 1e-22) {
                    next[Set(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(j))] += chance;
                }
                return;
            }
            const auto& weights = model.weights[set.size()];
            const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
            for (std::size_t v = 0; v < weights.size(); ++v) {
                if (weights[v] > 0.0) {
                    Set longer = set;
                    longer.push_back(static_cast<int>(v));
                    self(self, longer, chance * weights[v] / total);
                }
            }
        };
        for (const auto& [prefix, chance] : waiting) {
            extend(extend, prefix, chance);
        }
        waiting = std::move(next);
    }
    return finals;
}

// A ticket's outcome against one drawn set, matched as the games match.
std::size_t outcomeAgainst(const DrawModel& model, const std::vector<Number>& ticket,
                           const Set& drawn)
{
    const auto inDraw = [&](Number n) {
        return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
    };
    const auto mains = std::count_if(
        ticket.begin(), ticket.begin() + static_cast<std::ptrdiff_t>(model.mainElements), inDraw);
    return outcomeIndex(static_cast<int>(mains),
                        model.hasMega() && inDraw(ticket[model.mainElements]));
}

OutcomeOdds enumeratedOdds(const DrawModel& model, const std::map<Set, double>& draws,
                           const std::vector<Number>& ticket)
{
    OutcomeOdds odds{};
    for (const auto& [drawn, chance] : draws) {
        odds[outcomeAgainst(model, ticket, drawn)] += chance;
    }
    return odds;
}

void expectOddsNear(const OutcomeOdds& actual, const OutcomeOdds& expected, double tolerance,
                    const std::string& what)
{
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        EXPECT_NEAR(actual[k], expected[k], tolerance)
            << what << ", " << k / 2 << " main matches, Mega " << (k % 2 ? "found" : "not found");
    }
}

// Small games with the real games' rules: a Mega number drawn from a shorter range than
// the main numbers, and ends that come up half as often.
DrawModel smallVantor()
{
    const std::vector<double> mains{0, 1, 1, 1, 1, 1, 1};
    return {{mains, mains, mains, {0, 1, 1, 1, 1}}, 3};
}

DrawModel smallTindra()
{
    const std::vector<double> numbers{0, 0.5, 1, 1, 1, 1, 1, 0.5};
    return {{numbers, numbers, numbers, numbers}, 4};
}

// A ticket's exact odds agree with following every redraw of the cascade in a small game,
// for tickets in range, repeated, out of range, and with the Mega number among the mains.
TEST(ExactOddsTest, TicketOddsMatchTheCascadeInSmallGames)
{
    struct Case {
        std::string name;
        DrawModel model;
        std::vector<Number> ticket;
    };
    const Case cases[] = {
        {"vantor-like, plain", smallVantor(), {1, 5, 6, 2}},
        {"vantor-like, mains above the Mega range", smallVantor(), {5, 6, 4, 3}},
        {"vantor-like, Mega among the mains", smallVantor(), {2, 3, 4, 3}},
        {"vantor-like, repeated and out of range", smallVantor(), {6, 6, 9, 1}},
        {"tindra-like, both ends", smallTindra(), {1, 7, 3, 4}},
        {"tindra-like, middle only", smallTindra(), {2, 3, 4, 5}},
        {"tindra-like, repeated end and nonsense", smallTindra(), {7, 7, 0, -3}},
    };
    for (const Case& c : cases) {
        const auto draws = cascadeOutcomes(c.model);
        const OutcomeOdds odds = ticketOdds(c.model, c.ticket);
        expectOddsNear(odds, enumeratedOdds(c.model, draws, c.ticket), 1e-12, c.name);
        EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0), 1.0, 1e-12) << c.name;
    }
}

// The quick-pick average agrees with weighing every ticket the cascade can pick by its
// chance in a small game.
TEST(ExactOddsTest, QuickPickOddsAverageEveryPickedTicket)
{
    for (const DrawModel& model : {smallVantor(), smallTindra()}) {
        const auto sets = cascadeOutcomes(model);
        OutcomeOdds expected{};
        for (const auto& [picked, chance] : sets) {
            const std::vector<Number> ticket(picked.begin(), picked.end());
            const OutcomeOdds odds = enumeratedOdds(model, sets, ticket);
            for (std::size_t k = 0; k < kOutcomeCount; ++k) {
                expected[k] += chance * odds[k];
            }
        }
        expectOddsNear(quickPickOdds(model), expected, 1e-12,
                       model.hasMega() ? "vantor-like" : "tindra-like");
    }
}

// The weights the odds use are the formulas' own, counted over every value the random
// source can give (multiples of 2^-24) through the float formulas, with no tolerance; the
// ideal widths of a continuous R miss some of these counts by one, which must fail here.
TEST(ExactOddsTest, FormulaWeightsCountEveryRandomValue)
{
    constexpr int kSteps = 1 << 24;
    struct Case {
        Formula formula;
        int top;
        std::map<int, double> heavier;  // numbers given by one value more, or the tie's double
        double count;                   // how many values give each other number
    };
    const std::vector<Case> cases{
        {Formula::VantorMain, 47, {{1, 356963}, {24, 356963}}, 356962},
        {Formula::VantorMega,
         27,
         {{1, 621379},
          {3, 621379},
          {6, 621379},
          {9, 621379},
          {11, 621379},
          {14, 621379},
          {17, 621379},
          {19, 621379},
          {22, 621379},
          {25, 621379}},
         621378},
        {Formula::Tindra, 40, {{1, 215093}, {40, 215092}, {20, 430186}}, 430185},
    };
    for (const Case& c : cases) {
        const std::vector<double> weights = formulaWeights(c.formula);
        std::vector<double> counts(weights.size());
        for (int step = 0; step < kSteps; ++step) {
            const Number n = applyFormula(c.formula, static_cast<float>(step) / kSteps);
            ASSERT_TRUE(n >= 1 && n <= c.top && static_cast<std::size_t>(n) < weights.size()) << n;
            counts[static_cast<std::size_t>(n)] += 1;
        }
        EXPECT_EQ(weights, counts) << "formula " << static_cast<int>(c.formula);
        EXPECT_EQ(weights.size(), static_cast<std::size_t>(c.top) + 1);
        for (int v = 1; v <= c.top; ++v) {
            const auto heavier = c.heavier.find(v);
            EXPECT_EQ(weights[static_cast<std::size_t>(v)],
                      heavier != c.heavier.end() ? heavier->second : c.count)
                << "formula " << static_cast<int>(c.formula) << ", number " << v;
        }
    }
}

// Odds a count of every random value gives, and that ideal widths miss in the last digits
// (1 in 12,782,825 for the first ticket), as found by an independent enumeration.
TEST(ExactOddsTest, JackpotOddsAreExactToTheLastDigit)
{
    const DrawModel vantor = drawModel(VantorRules{}.traits().layout);
    const DrawModel tindra = drawModel(TindraRules{}.traits().layout);
    struct Case {
        const DrawModel* model;
        std::vector<Number> ticket;
        int mainMatches;
        bool mega;
        double oneIn;
    };
    const std::vector<Case> cases{
        {&vantor, {1, 24, 30, 41, 47, 3}, 5, true, 12782776},
        {&tindra, {1, 40, 12, 20, 33}, 5, false, 2432622},
    };
    for (const Case& c : cases) {
        const OutcomeOdds odds = ticketOdds(*c.model, c.ticket);
        EXPECT_EQ(std::round(1 / odds[outcomeIndex(c.mainMatches, c.mega)]), c.oneIn);
    }
}

// Chernoff bounds on a binomial count: outside [low, high] with chance at most e^-exponent
// on each side.
struct CountBounds {
    double low;
    double high;
};
CountBounds chernoff(double mean, double exponent)
{
    const double up = (exponent + std::sqrt(exponent * exponent + 8 * exponent * mean)) / 2;
    return {mean - std::sqrt(2 * exponent * mean), mean + up};
}

// Playing the real games through the tick, every outcome comes up as often as its exact
// odds say. The bounds hold each of the 12 outcomes of the 5 runs inside with chance at
// least 1 - 2e-9 a side, so a sound program fails this less than once in a million seeds;
// the help page's textbook odds lie far outside them.
TEST(ExactOddsTest, RealGamesPlayAtTheirExactOdds)
{
    enum class Way { Own, OneQuickPick, EveryGame };
    struct Case {
        std::string name;
        bool vantor;
        Way way;
        std::array<Number, 6> ticket;
    };
    const Case cases[] = {
        {"vantor own numbers", true, Way::Own, {3, 14, 27, 35, 40, 9}},
        {"vantor one quick pick", true, Way::OneQuickPick, {}},
        {"vantor every game", true, Way::EveryGame, {}},
        {"tindra own numbers", false, Way::Own, {1, 40, 20, 20, 7, 0}},
        {"tindra every game", false, Way::EveryGame, {}},
    };
    constexpr std::int64_t kTickets = 1'000'000;
    const double exponent = std::log(1 / 2e-9);
    const VantorRules vantor;
    const TindraRules tindra;
    std::uint64_t seed = 20240611;
    for (const Case& c : cases) {
        const GameRules& rules = c.vantor ? static_cast<const GameRules&>(vantor) : tindra;
        Simulation sim;
        NullSurface surface;
        StdRandomSource source(seed++);
        switch (c.way) {
            case Way::Own:
                sim.playerNumbers = c.ticket;
                sim.pickCounter = 2;
                break;
            case Way::OneQuickPick:
                quickPick(sim, rules, source, surface);
                break;
            case Way::EveryGame:
                quickPickEveryGame(sim, surface);
                break;
        }
        for (std::int64_t i = 0; i < kTickets; ++i) {
            onTimerTick(sim, rules, source, surface);
        }
        const DrawModel model = drawModel(rules.traits().layout);
        const OutcomeOdds odds =
            c.way == Way::EveryGame ? quickPickOdds(model) : ticketOdds(model, sim.playerNumbers);
        for (std::size_t k = 0; k < kOutcomeCount; ++k) {
            const auto [low, high] = chernoff(odds[k] * kTickets, exponent);
            const auto seen = static_cast<double>(sim.outcomes.counts[k]);
            EXPECT_TRUE(seen >= low && seen <= high)
                << c.name << ", outcome " << k << ": seen " << seen << ", expected "
                << odds[k] * kTickets << " (" << low << " to " << high << ")";
        }
    }
}

// The cache answers a changed ticket with that ticket's odds, not the last one's.
TEST(ExactOddsTest, CacheFollowsTheTicket)
{
    OddsCache cache(smallTindra());
    const std::vector<Number> middle{2, 3, 4, 5};
    const std::vector<Number> ends{1, 7, 3, 4};
    const OutcomeOdds first = cache.forTicket(middle);
    EXPECT_EQ(cache.forTicket(ends), ticketOdds(smallTindra(), ends));
    EXPECT_NE(cache.forTicket(ends), first);
    EXPECT_EQ(cache.forTicket(middle), first);
    EXPECT_EQ(cache.forQuickPicks(), quickPickOdds(smallTindra()));
}

}  // namespace
