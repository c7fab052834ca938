/*
 * Turns a run's counts into money, using the game's own spent and won rules where it has them;
 * ticketMoney builds a one-ticket run and prices it the same way.
 */
#include "money.h"

Money moneyOf(const Simulation& sim, const GameTraits& traits)
{
    // Without a spent rule, each ticket played counts as one.
    const std::int64_t spent = traits.spent ? traits.spent(sim) : sim.ticketsPlayed;
    const std::int64_t won = traits.won ? traits.won(sim) : sim.totalWon;
    return {spent, won, spent - won};
}

Money ticketMoney(const GameTraits& traits, int mainMatches, bool megaFound)
{
    Simulation one;
    one.ticketsPlayed = 1;
    one.tally[static_cast<std::size_t>(mainMatches)] = mainMatches > 0 ? 1 : 0;
    one.megaTally = megaFound ? 1 : 0;
    const std::size_t k = outcomeIndex(mainMatches, megaFound);
    one.totalWon = k < traits.outcomePrizes.size() ? traits.outcomePrizes[k] : 0;
    return moneyOf(one, traits);
}
