#pragma once

#include <span>
#include <vector>

#include "exact_odds.h"
#include "players_setup.h"
#include "simulation.h"
#include "weeks.h"

// A ticket's chance of the jackpot, from its outcome odds: every main number, and the Mega
// number where the game has one.
double jackpotChance(const DrawModel& model, const OutcomeOdds& odds);

// How many tickets players need for their jackpot, by the exact odds: a mix of geometric
// laws, one a kind of ticket. Exact where every ticket gets a draw of its own. Where quick
// picks every game share a week's draw it takes them as independent: given the draw, the
// week's tickets are independent quick picks, and the draw and the quick pick are made
// alike, so a week's chance of no jackpot is E[(1 - q)^k] over draws against (1 - p)^k,
// apart by about k^2 Var(q) / 2, some 10^-14 a week; no share of players the law gives moves
// by as much as 10^-7, far below what any figure or chart shows.
class JackpotLaw {
public:
    struct Part {
        double weight;  // the share of players holding this kind of ticket
        double chance;  // its jackpot chance per ticket
    };

    JackpotLaw(std::vector<Part> parts, bool exact);
    static JackpotLaw of(const GameRules& rules, const PlayersSetup& setup);
    // The law of one run with this ticket: a quick pick played on every ticket is that
    // ticket, with its own odds; the other ways of play are as of() has them.
    static JackpotLaw ofRun(const GameRules& rules, PlayersSetup setup,
                            std::span<const Number> ticket);

    bool exact() const { return m_exact; }
    // The jackpot chance of one ticket, averaged over players.
    double ticketChance() const;
    // The share of players with their jackpot within this many tickets.
    double within(double tickets) const;
    // The share of players whose wait is this many tickets or more.
    double atLeast(double tickets) const;
    // The fewest tickets within which at least this share of players have their jackpot.
    double ticketsFor(double share) const;
    double meanTickets() const;
    // The mean of the years a window shows at the jackpot, at this many tickets a week.
    double meanYears(std::int64_t ticketsPerWeek) const;

private:
    std::vector<Part> m_parts;
    bool m_exact;
};
