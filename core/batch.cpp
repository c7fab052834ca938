#include "batch.h"

#include "fast_batch.h"
#include "random_source.h"

std::int64_t playBatch(Simulation& sim, const GameRules& rules, RandomSource& source,
                       WindowSurface& window, std::int64_t tickets, BatchClock::time_point deadline)
{
    return playBatch(sim, rules, source, window, tickets, BatchDeadline{.at = deadline});
}

std::int64_t playBatch(Simulation& sim, const GameRules& rules, RandomSource& source,
                       WindowSurface& window, std::int64_t tickets, BatchDeadline deadline)
{
    BatchSurface surface(window);
    // Only the program's own generator has a buffer the fast loop can read; scripted
    // sources play every ticket through onTimerTick.
    auto* const generator = dynamic_cast<StdRandomSource*>(&source);
    std::int64_t played = 0;
    do {
        onTimerTick(sim, rules, source, surface);
        ++played;
        if (surface.timerStopped()) {
            break;
        }
        if (played % kTicksBetweenClockReads == 0 && deadline.passed()) {
            break;
        }
        // A tick has read the tickets a week from the window; the rest may go fast.
        if (generator != nullptr && played < tickets) {
            const std::int64_t fastPlayed =
                playFastTickets(sim, rules, *generator, surface, tickets - played, deadline);
            if (fastPlayed > 0) {
                played += fastPlayed;
                break;
            }
        }
    } while (played < tickets);
    surface.flush();
    return played;
}
