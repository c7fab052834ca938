#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "number_draws.h"

// How every player of a run plays, as the main window's commands set it up.
enum class WayOfPlay : std::uint8_t {
    QuickPick,  // one quick pick, played on every ticket
    EveryGame,  // a new quick pick every ticket, tickets sharing a week's draw
    OwnNumbers,
};

// How long each player of a run plays.
enum class HorizonKind : std::uint8_t {
    Jackpot,  // until the jackpot, as the game plays
    Tickets,  // this many tickets, jackpots or not
    Weeks,    // this many weeks at the setup's tickets a week: weeks x tickets a week tickets
    Years,    // this many years of 52 weeks
    Budget,   // until this many dollars are spent on tickets (a free replay costs nothing)
};

struct Horizon {
    HorizonKind kind = HorizonKind::Jackpot;
    std::int64_t amount = 0;  // tickets, weeks, years or dollars; unused for Jackpot

    bool operator==(const Horizon&) const = default;
};

struct PlayersSetup {
    WayOfPlay way = WayOfPlay::QuickPick;
    // Tickets a week as typed into the box; read on every ticket as the window reads it.
    std::string ticketsPerWeek = "1";
    // Own numbers in element order, Vantor's Mega number last.
    std::array<Number, kMaxElements> ownNumbers{};
    std::uint64_t seed = 0;
    std::int64_t first = 0;  // the first player's number; players first, first+1, ...
    std::int64_t players = 100;
    Horizon horizon{};
    unsigned threads = 0;  // 0: one a core
    // Workers run at the lowest priority, so a window sharing the machine keeps its pace.
    bool background = false;
};
