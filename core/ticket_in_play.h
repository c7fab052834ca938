#pragma once

#include <array>
#include <cstdint>

#include "number_draws.h"
#include "simulation.h"

// What the next ticket plays, as every window names it. The tick decides by the counters;
// this is the one place that turns them, and where the numbers came from, into words.
enum class TicketKind : std::uint8_t {
    PickDue,      // no ticket yet: the next ticket makes a fresh quick pick and plays it on
    EveryTicket,  // a fresh quick pick on every ticket
    QuickPick,    // a quick pick already made, played on
    OwnNumbers,   // numbers typed in and taken by Play Own Numbers
    // the numbers held since the start or Clear (main numbers 0), kept by a refused Play Own
    // Numbers
    Unchosen,
};

struct TicketInPlay {
    TicketKind kind = TicketKind::PickDue;
    // Element order; meaningful where the numbers are fixed (QuickPick, OwnNumbers, Unchosen).
    std::array<Number, kMaxElements> numbers{};
    bool canWinJackpot = true;  // false where the fixed numbers can never all be drawn

    bool numbersFixed() const
    {
        return kind != TicketKind::PickDue && kind != TicketKind::EveryTicket;
    }
    friend bool operator==(const TicketInPlay&, const TicketInPlay&) = default;
};

TicketInPlay ticketInPlay(const Simulation& sim, const GameTraits& traits);
