#pragma once

#include <cstdint>

#include "batch_surface.h"
#include "simulation.h"

// Plays up to `tickets` tickets, each through onTimerTick exactly as a single tick plays
// it, and ends early after a ticket that turns the timer off (the jackpot) or once the
// deadline has passed; at least one ticket is played. What the window shows afterwards
// is what it would show had the tickets been played one tick at a time. Returns the
// number of tickets played.
std::int64_t playBatch(Simulation& sim, const GameRules& rules, RandomSource& source,
                       WindowSurface& window, std::int64_t tickets,
                       BatchClock::time_point deadline = BatchClock::time_point::max());
// The same on the clock the deadline names.
std::int64_t playBatch(Simulation& sim, const GameRules& rules, RandomSource& source,
                       WindowSurface& window, std::int64_t tickets, BatchDeadline deadline);
