#pragma once

#include <array>

#include "core/players_setup.h"
#include "core/simulation.h"

// A game, a way of play and a horizon: what a lifetime law is worked out for.
struct LifetimeCase {
    const char* name;
    const GameRules* rules;
    WayOfPlay way;
    std::array<Number, kMaxElements> numbers;  // own numbers; unused for quick picks
    Horizon horizon;
    const char* ticketsPerWeek = "1";

    PlayersSetup setup() const
    {
        PlayersSetup setup;
        setup.way = way;
        setup.ownNumbers = numbers;
        setup.horizon = horizon;
        setup.ticketsPerWeek = ticketsPerWeek;
        return setup;
    }
};
