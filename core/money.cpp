#include "money.h"

Money moneyOf(const Simulation& sim, const GameTraits& traits)
{
    const std::int64_t spent = traits.spent ? traits.spent(sim) : sim.ticketsPlayed;
    const std::int64_t won = traits.won ? traits.won(sim) : sim.totalWon;
    return {spent, won, spent - won};
}
