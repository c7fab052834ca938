#include "exact_odds.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace {

// Every value the random source can give: R = bits / 2^24.
constexpr std::uint32_t kRandomValues = std::uint32_t{1} << 24;

// Values outside the drawable range (own numbers may be anything) have weight 0.
double weightOf(const std::vector<double>& weights, int value)
{
    return value >= 0 && static_cast<std::size_t>(value) < weights.size()
               ? weights[static_cast<std::size_t>(value)]
               : 0.0;
}

// Values that every element weighs alike; a draw cannot tell them apart, so it is enough to
// count how many of a class are taken.
struct ValueClass {
    std::vector<double> weight;  // per element
    std::vector<int> values;
};

// Classes of the drawable values other than the excluded ones.
std::vector<ValueClass> valueClasses(const DrawModel& model, std::span<const int> excluded)
{
    std::size_t top = 0;
    for (const auto& weights : model.weights) {
        top = std::max(top, weights.size());
    }
    std::vector<ValueClass> classes;
    for (int value = 0; static_cast<std::size_t>(value) < top; ++value) {
        if (std::find(excluded.begin(), excluded.end(), value) != excluded.end()) {
            continue;
        }
        std::vector<double> signature;
        for (const auto& weights : model.weights) {
            signature.push_back(weightOf(weights, value));
        }
        if (std::all_of(signature.begin(), signature.end(), [](double w) { return w == 0.0; })) {
            continue;
        }
        const auto same = std::find_if(classes.begin(), classes.end(),
                                       [&](const ValueClass& c) { return c.weight == signature; });
        if (same == classes.end()) {
            classes.push_back({std::move(signature), {value}});
        } else {
            same->values.push_back(value);
        }
    }
    return classes;
}

// A partly drawn set: which tracked values are taken (bits 0 to 7) and how many values of
// each class (four bits a class from bit 8).
using State = std::uint64_t;
constexpr int kClassShift = 8;
constexpr int kClassBits = 4;
constexpr std::size_t kMaxClasses = (64 - kClassShift) / kClassBits;

int takenOf(State state, std::size_t c)
{
    return static_cast<int>((state >> (kClassShift + kClassBits * c)) & 0xF);
}

State oneOf(std::size_t c)
{
    return State{1} << (kClassShift + kClassBits * c);
}

// Set in a state when the element marked draws a tracked value.
constexpr State kMarkedHit = State{1} << (kClassShift - 1);

// The chance of each set of tracked values being among the drawn ones, by bit mask; with
// kMarkedHit set where the element `marked` drew one of them.
std::unordered_map<State, double> trackedDrawn(const DrawModel& model, std::span<const int> tracked,
                                               std::size_t marked = SIZE_MAX)
{
    const std::vector<ValueClass> classes = valueClasses(model, tracked);
    assert(classes.size() <= kMaxClasses && tracked.size() < kClassShift);
    assert(model.weights.size() < (1u << kClassBits));
    std::unordered_map<State, double> states{{State{0}, 1.0}};
    for (std::size_t e = 0; e < model.weights.size(); ++e) {
        const auto& weights = model.weights[e];
        std::unordered_map<State, double> next;
        for (const auto& [state, chance] : states) {
            double available = 0.0;
            for (std::size_t t = 0; t < tracked.size(); ++t) {
                if (!(state & (State{1} << t))) {
                    available += weightOf(weights, tracked[t]);
                }
            }
            for (std::size_t c = 0; c < classes.size(); ++c) {
                const auto left = static_cast<int>(classes[c].values.size()) - takenOf(state, c);
                available += left * classes[c].weight[e];
            }
            // Nothing left to draw: the cascade would never end. No real game gets here.
            if (available <= 0.0) {
                continue;
            }
            for (std::size_t t = 0; t < tracked.size(); ++t) {
                const double w = weightOf(weights, tracked[t]);
                if (w > 0.0 && !(state & (State{1} << t))) {
                    next[state | (State{1} << t) | (e == marked ? kMarkedHit : 0)] +=
                        chance * w / available;
                }
            }
            for (std::size_t c = 0; c < classes.size(); ++c) {
                const auto left = static_cast<int>(classes[c].values.size()) - takenOf(state, c);
                if (left > 0 && classes[c].weight[e] > 0.0) {
                    next[state + oneOf(c)] += chance * left * classes[c].weight[e] / available;
                }
            }
        }
        states = std::move(next);
    }
    return states;
}

}  // namespace

std::vector<double> formulaWeights(Formula formula)
{
    // The random source gives R = bits / 2^24 for every 24-bit value, each as likely, so a
    // number's weight is how many of those values give it. The ideal widths of a continuous R
    // (1/47 each, half a width at Tindra's ends) miss by a count here and there, which shows
    // in the last digits of odds of one in ten million.
    static constexpr std::array kFormulas{Formula::VantorMain, Formula::VantorMega,
                                          Formula::Tindra};
    static const auto counts = [] {
        std::array<std::vector<double>, kFormulas.size()> all;
        for (std::size_t f = 0; f < kFormulas.size(); ++f) {
            std::vector<std::uint32_t> count;
            for (std::uint32_t bits = 0; bits < kRandomValues; ++bits) {
                const auto n = static_cast<std::size_t>(numberFromBits(kFormulas[f], bits));
                count.resize(std::max(count.size(), n + 1));
                ++count[n];
            }
            all[f].assign(count.begin(), count.end());
        }
        return all;
    }();
    const auto at = std::find(kFormulas.begin(), kFormulas.end(), formula);
    return at != kFormulas.end() ? counts[static_cast<std::size_t>(at - kFormulas.begin())]
                                 : std::vector<double>{};
}

DrawModel drawModel(std::span<const Formula> layout)
{
    DrawModel model;
    for (const Formula formula : layout) {
        model.weights.push_back(formulaWeights(formula));
    }
    model.mainElements = std::min(layout.size(), kMainElements);
    return model;
}

OutcomeOdds ticketOdds(const DrawModel& model, std::span<const Number> ticket)
{
    assert(ticket.size() >= model.weights.size() && model.mainElements <= kMaxMainMatches);
    std::vector<int> tracked;
    for (std::size_t i = 0; i < model.weights.size(); ++i) {
        if (std::find(tracked.begin(), tracked.end(), ticket[i]) == tracked.end()) {
            tracked.push_back(ticket[i]);
        }
    }
    const auto bitOf = [&](Number n) {
        const auto at = std::find(tracked.begin(), tracked.end(), n) - tracked.begin();
        return State{1} << at;
    };

    OutcomeOdds odds{};
    for (const auto& [state, chance] : trackedDrawn(model, tracked)) {
        int mainMatches = 0;
        for (std::size_t i = 0; i < model.mainElements; ++i) {
            mainMatches += (state & bitOf(ticket[i])) ? 1 : 0;
        }
        const bool megaFound = model.hasMega() && (state & bitOf(ticket[model.mainElements]));
        odds[outcomeIndex(mainMatches, megaFound)] += chance;
    }
    return odds;
}

OutcomeOdds pickOddsAgainst(const DrawModel& model, std::span<const Number> drawn)
{
    std::vector<int> tracked;
    for (const Number n : drawn.first(std::min(drawn.size(), model.weights.size()))) {
        if (std::find(tracked.begin(), tracked.end(), n) == tracked.end()) {
            tracked.push_back(n);
        }
    }
    const std::size_t mega = model.hasMega() ? model.mainElements : SIZE_MAX;
    OutcomeOdds odds{};
    for (const auto& [state, chance] : trackedDrawn(model, tracked, mega)) {
        const bool megaFound = (state & kMarkedHit) != 0;
        const int hits = std::popcount(state & ((State{1} << tracked.size()) - 1));
        odds[outcomeIndex(hits - (megaFound ? 1 : 0), megaFound)] += chance;
    }
    return odds;
}

std::vector<WeightedTicket> quickPickTickets(const DrawModel& model)
{
    // A ticket's odds depend only on which class each of its numbers falls in, so one
    // ticket stands for all tickets of the same classes in the same places.
    const std::vector<ValueClass> classes = valueClasses(model, {});
    const std::size_t elements = model.weights.size();
    std::vector<std::size_t> classOf(elements);
    std::vector<int> taken(classes.size());
    std::vector<WeightedTicket> tickets;
    std::map<std::vector<std::size_t>, std::size_t> kindAt;

    const auto visit = [&](const auto& self, std::size_t e, double chance) -> void {
        if (e == elements) {
            // The main numbers' order on a ticket changes nothing of its odds, so tickets
            // whose main numbers fall in the same classes in any order are one kind.
            std::vector<std::size_t> kind = classOf;
            std::sort(kind.begin(), kind.begin() + static_cast<std::ptrdiff_t>(model.mainElements));
            const auto [at, fresh] = kindAt.try_emplace(kind, tickets.size());
            if (!fresh) {
                tickets[at->second].chance += chance;
                return;
            }
            std::vector<Number> ticket(elements);
            std::vector<std::size_t> used(classes.size());
            for (std::size_t i = 0; i < elements; ++i) {
                ticket[i] = static_cast<Number>(classes[kind[i]].values[used[kind[i]]++]);
            }
            tickets.push_back({chance, std::move(ticket)});
            return;
        }
        double available = 0.0;
        for (std::size_t c = 0; c < classes.size(); ++c) {
            available +=
                (static_cast<int>(classes[c].values.size()) - taken[c]) * classes[c].weight[e];
        }
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const int left = static_cast<int>(classes[c].values.size()) - taken[c];
            if (left > 0 && classes[c].weight[e] > 0.0) {
                classOf[e] = c;
                ++taken[c];
                self(self, e + 1, chance * left * classes[c].weight[e] / available);
                --taken[c];
            }
        }
    };
    visit(visit, 0, 1.0);
    return tickets;
}

OutcomeOdds quickPickOdds(const DrawModel& model)
{
    OutcomeOdds average{};
    for (const WeightedTicket& each : quickPickTickets(model)) {
        const OutcomeOdds odds = ticketOdds(model, each.ticket);
        for (std::size_t k = 0; k < kOutcomeCount; ++k) {
            average[k] += each.chance * odds[k];
        }
    }
    return average;
}

OddsCache::OddsCache(DrawModel model) : m_model(std::move(model)) {}

const OutcomeOdds& OddsCache::forTicket(std::span<const Number> ticket)
{
    const auto numbers = ticket.first(m_model.weights.size());
    if (!m_ticketOdds ||
        !std::equal(numbers.begin(), numbers.end(), m_ticket.begin(), m_ticket.end())) {
        m_ticket.assign(numbers.begin(), numbers.end());
        m_ticketOdds = ticketOdds(m_model, numbers);
    }
    return *m_ticketOdds;
}

const OutcomeOdds& OddsCache::forQuickPicks()
{
    if (!m_quickPickOdds) {
        m_quickPickOdds = quickPickOdds(m_model);
    }
    return *m_quickPickOdds;
}
