#pragma once

#include <span>
#include <vector>

#include "exact_odds.h"
#include "players_setup.h"
#include "simulation.h"

// A ticket's chance of the jackpot, from its outcome odds: every main number, and the Mega
// number where the game has one.
double jackpotChance(const DrawModel& model, const OutcomeOdds& odds);

// How many tickets players need for their jackpot, by the exact odds: a mix of geometric
// laws, one a kind of ticket. Exact where every ticket gets a draw of its own; where tickets
// share a week's draw it takes them as independent, which holds the average but not the
// spread.
class JackpotLaw {
public:
    struct Part {
        double weight;  // the share of players holding this kind of ticket
        double chance;  // its jackpot chance per ticket
    };

    JackpotLaw(std::vector<Part> parts, bool exact);
    static JackpotLaw of(const GameRules& rules, const PlayersSetup& setup);

    bool exact() const { return m_exact; }
    // The jackpot chance of one ticket, averaged over players.
    double ticketChance() const;
    // The share of players with their jackpot within this many tickets.
    double within(double tickets) const;
    // The fewest tickets within which at least this share of players have their jackpot.
    double ticketsFor(double share) const;
    double meanTickets() const;
    // The mean of the years a window shows at the jackpot, at this many tickets a week.
    double meanYears(std::int64_t ticketsPerWeek) const;

private:
    std::vector<Part> m_parts;
    bool m_exact;
};

// The years figure a window shows after this many tickets, as its week figures work it out.
float yearsAfter(std::int64_t tickets, std::int64_t ticketsPerWeek);

// Tickets a week as a window reads the box: not a whole number counts as one.
std::int64_t ticketsPerWeekOf(std::string_view text);
