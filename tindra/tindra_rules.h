#pragma once

#include "core/simulation.h"

// Tindra 5/40: five numbers from 1 to 40. Three, four and five matches pay; two matches
// earn a replay, a free ticket that the cost takes off.
class TindraRules final : public GameRules {
public:
    const GameTraits& traits() const override;
    void evaluateTicket(Simulation& sim, WindowSurface& surface) const override;

    // Winnings follow from the tallies alone.
    static std::int64_t totalWon(const Simulation& sim);
    // Tickets paid less the replays.
    static std::int64_t netCost(const Simulation& sim);
};
