#pragma once

#include "core/simulation.h"

// Vantor Lotto Plus: five main numbers from 1 to 47 and a Mega number from 1 to 27.
// Every number of the ticket is matched against all six drawn numbers.
class VantorRules final : public GameRules {
public:
    const GameTraits& traits() const override;
    void evaluateTicket(Simulation& sim, WindowSurface& surface) const override;

    // Dollars for one ticket with this many main matches, with or without the Mega number.
    static std::int64_t prize(int mainMatches, bool megaMatched);
    // Tickets paid less prizes and the dollar back for each Mega number found.
    static std::int64_t netCost(const Simulation& sim);
};

namespace vantor {
inline constexpr std::string_view kJackpotMessage =
    FORM_TEXT("GameForm", " You Got 5 of 5 Plus The Mega Number! You Won!");
inline constexpr std::string_view kBonusMessage =
    FORM_TEXT("GameForm", " You Must Enter A Bonus Number From 1 to 27!");
}  // namespace vantor
