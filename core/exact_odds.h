#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "number_draws.h"
#include "outcome_counts.h"

// The chance of each outcome, indexed by outcomeIndex().
using OutcomeOdds = std::array<double, kOutcomeCount>;

// How a game draws a set, element by element: element e takes value v with relative weight
// weights[e][v], among the values that no earlier element took.
//
// That is what the redraw cascade of drawDistinct amounts to. Once elements 1 to j-1 are
// distinct, no later collision redraws them; element j, if it repeats one of them, stays
// in a colliding pair until it is itself redrawn, fresh from its formula, together with
// everything after it. So the value element j keeps is its first fresh draw outside the
// values before it: its formula restricted to the unused values.
struct DrawModel {
    std::vector<std::vector<double>> weights;  // [element][value]; a missing value has weight 0
    // The leading elements are main numbers; one element after them is the Mega number.
    std::size_t mainElements = 0;

    bool hasMega() const { return weights.size() > mainElements; }
};

// Relative weights of the values a formula gives: how many of the 2^24 values of R give
// each value ([value] indexed, zero for values it never gives). Whole numbers, so the odds
// built on them are exact to a double's precision.
std::vector<double> formulaWeights(Formula formula);

// The draw model of a game's layout; elements past the fifth are Mega numbers.
DrawModel drawModel(std::span<const Formula> layout);

// Outcome chances of one ticket, given in element order: the main numbers, then the Mega
// number if the model has one. Each main number counts once for every copy of it on the
// ticket that is drawn, by any element, Mega included; the Mega number is found if any
// element draws it. Numbers no element can draw never match.
OutcomeOdds ticketOdds(const DrawModel& model, std::span<const Number> ticket);

// Every kind of ticket a quick pick makes, one ticket standing for all whose numbers fall in
// the same classes (numbers every element weighs alike), the main numbers in any order and
// the Mega number in its place, with the chance that a quick pick makes one of that kind.
struct WeightedTicket {
    double chance;
    std::vector<Number> ticket;
};
std::vector<WeightedTicket> quickPickTickets(const DrawModel& model);

// Outcome chances of a fresh quick pick against one drawn set: what tickets of quick picks
// every game that share this draw each come to.
OutcomeOdds pickOddsAgainst(const DrawModel& model, std::span<const Number> drawn);

// Outcome chances averaged over tickets made by a quick pick, which draws its numbers the
// way the draw does.
OutcomeOdds quickPickOdds(const DrawModel& model);

// Recomputes a ticket's odds only when the ticket changes, and the quick-pick average once.
class OddsCache {
public:
    explicit OddsCache(DrawModel model);

    const OutcomeOdds& forTicket(std::span<const Number> ticket);
    const OutcomeOdds& forQuickPicks();
    const DrawModel& model() const { return m_model; }

private:
    DrawModel m_model;
    std::vector<Number> m_ticket;
    std::optional<OutcomeOdds> m_ticketOdds;
    std::optional<OutcomeOdds> m_quickPickOdds;
};
