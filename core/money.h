#pragma once

#include <cstdint>

#include "simulation.h"

// What a run comes to in money, in every game alike: spent is the dollars paid for tickets
// (a free replay is a ticket not paid for), won is every prize dollar (Vantor's dollar for a
// found Mega number too), and net = spent - won, negative when the player is ahead.
struct Money {
    std::int64_t spent = 0;
    std::int64_t won = 0;
    std::int64_t net = 0;

    bool operator==(const Money&) const = default;
};

Money moneyOf(const Simulation& sim, const GameTraits& traits);

// What one ticket of this outcome comes to: a run of that one ticket, in the same money.
Money ticketMoney(const GameTraits& traits, int mainMatches, bool megaFound);
