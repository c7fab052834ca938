#pragma once

#include <cstdint>

#include "batch_surface.h"
#include "simulation.h"

class StdRandomSource;

// Whether playFastTickets plays a game: one that says what each outcome pays and whose draw
// is one the fast loops are built for. Any other game plays every ticket through
// onTimerTick, right but tens of times slower (a debug build stops on a game that says what
// its outcomes pay but has a draw the loops do not know).
bool playsFast(const GameTraits& traits);

// Plays up to `tickets` tickets exactly as onTimerTick would, reading the generator's
// values straight from its buffer and counting the tickets between the ones the window
// must see: the last ticket, and every ticket with five main numbers (the jackpot among
// them), go through the game's own evaluateTicket. Ends after such a ticket turns the
// timer off or once the deadline has passed. Returns the tickets played, or 0 without
// playing when the game or the simulation's state does not suit this loop.
std::int64_t playFastTickets(Simulation& sim, const GameRules& rules, StdRandomSource& source,
                             BatchSurface& surface, std::int64_t tickets, BatchDeadline deadline);
