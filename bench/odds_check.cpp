// An independent check of the exact odds: every number's weight counted over all 2^24 values
// of R through the float formulas, then every ordered draw of distinct numbers enumerated one
// by one (each element from its formula restricted to the numbers not yet drawn), for a few
// tickets of each game. Prints each outcome's "1 in" figure beside the program's, and exits
// non-zero if any differs in a digit shown. Usage: odds_check [vantor|tindra]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/exact_odds.h"
#include "core/number_draws.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// Double is ample: every "1 in" figure shown has at most nine digits.
using Weights = std::vector<double>;

Weights countedWeights(Formula formula)
{
    constexpr int kSteps = 1 << 24;
    Weights counts;
    for (int step = 0; step < kSteps; ++step) {
        const auto n =
            static_cast<std::size_t>(applyFormula(formula, static_cast<float>(step) / kSteps));
        counts.resize(std::max(counts.size(), n + 1), 0.0);
        counts[n] += 1;
    }
    return counts;
}

struct Enumeration {
    std::vector<Weights> weights;  // per element
    std::vector<double> totals;    // each element's weights added up
    std::vector<Number> ticket;
    std::size_t mains = 5;
    std::array<double, kOutcomeCount> odds{};
    std::vector<bool> drawn = std::vector<bool>(64, false);

    std::vector<int> copies = std::vector<int>(64, 0);  // of each number among the main ones

    // matches: copies of the ticket's main numbers among the numbers drawn so far.
    void walk(std::size_t element, double chance, int matches)
    {
        if (element == weights.size()) {
            const bool mega =
                ticket.size() > mains && drawn[static_cast<std::size_t>(ticket[mains])];
            odds[outcomeIndex(matches, mega)] += chance;
            return;
        }
        const Weights& w = weights[element];
        double available = totals[element];
        for (std::size_t v = 0; v < w.size(); ++v) {
            available -= drawn[v] ? w[v] : 0;
        }
        for (std::size_t v = 0; v < w.size(); ++v) {
            if (!drawn[v] && w[v] > 0) {
                drawn[v] = true;
                walk(element + 1, chance * w[v] / available, matches + copies[v]);
                drawn[v] = false;
            }
        }
    }
};

std::string oneIn(double chance)
{
    if (chance <= 0) {
        return "never";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", 1 / chance);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    // A game's name checks only its tickets.
    const std::string only = argc > 1 ? argv[1] : "";
    const VantorRules vantor;
    const TindraRules tindra;
    struct Ticket {
        const GameRules* rules;
        std::vector<Number> numbers;
    };
    const std::vector<Ticket> tickets{
        {&tindra, {1, 40, 12, 20, 33}},      {&tindra, {2, 3, 4, 5, 6}},
        {&tindra, {7, 7, 7, 7, 7}},          {&vantor, {1, 24, 30, 41, 47, 3}},
        {&vantor, {28, 33, 39, 44, 47, 12}}, {&vantor, {5, 12, 19, 26, 40, 9}},
    };
    int differences = 0;
    for (const Ticket& t : tickets) {
        if (!only.empty() && (only == "vantor") != (t.rules == &vantor)) {
            continue;
        }
        const auto layout = t.rules->traits().layout;
        Enumeration e;
        for (const Formula f : layout) {
            e.weights.push_back(countedWeights(f));
            double total = 0;
            for (const double w : e.weights.back()) {
                total += w;
            }
            e.totals.push_back(total);
        }
        e.ticket = t.numbers;
        for (std::size_t i = 0; i < e.mains; ++i) {
            e.copies[static_cast<std::size_t>(t.numbers[i])] += 1;
        }
        e.walk(0, 1.0, 0);
        const OutcomeOdds program = ticketOdds(drawModel(layout), t.numbers);
        std::printf("ticket");
        for (const Number n : t.numbers) {
            std::printf(" %d", n);
        }
        std::printf("\n  outcome       brute force (1 in)     program (1 in)\n");
        const bool hasMega = layout.size() > 5;
        for (int m = 0; m <= 5; ++m) {
            for (const bool mega : {false, true}) {
                if (mega && !hasMega) {
                    continue;
                }
                const std::size_t k = outcomeIndex(m, mega);
                const std::string brute = oneIn(e.odds[k]);
                const std::string ours = oneIn(program[k]);
                differences += brute != ours ? 1 : 0;
                std::printf("  %d%s  %20s  %18s%s\n", m, mega ? " + Mega" : "       ",
                            brute.c_str(), ours.c_str(), brute != ours ? "   DIFFERS" : "");
            }
        }
        std::fflush(stdout);
    }
    std::printf(differences == 0 ? "every figure agrees\n" : "%d figures differ\n", differences);
    return differences == 0 ? 0 : 1;
}
