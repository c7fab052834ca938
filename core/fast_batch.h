#pragma once

#include <cstdint>

#include "batch_surface.h"
#include "simulation.h"

class StdRandomSource;

// Plays up to `tickets` tickets exactly as onTimerTick would, reading the generator's
// values straight from its buffer and counting the tickets between the ones the window
// must see: the last ticket, and every ticket with five main numbers (the jackpot among
// them), go through the game's own evaluateTicket. Ends after such a ticket turns the
// timer off or once the deadline has passed. Returns the tickets played, or 0 without
// playing when the game or the simulation's state does not suit this loop.
std::int64_t playFastTickets(Simulation& sim, const GameRules& rules, StdRandomSource& source,
                             BatchSurface& surface, std::int64_t tickets, BatchDeadline deadline);
