#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A "k of n" lottery as a person describes it in a game file (see docs/game-files.md): what
// is drawn, what a ticket costs and what each kind of match pays. Money is held in cents, so
// a price of 2.50 is exact and sums of prizes never round.

// The largest drum a game may have: two-digit numbers, as every ticket form prints them.
inline constexpr int kMaxDrumNumbers = 99;

// A drum from which `pick` different numbers of 1..`of` are drawn; a ticket marks as many.
struct Drum {
    int pick = 0;
    int of = 0;

    bool operator==(const Drum&) const = default;
};

// What a draw is made of: the main numbers, then either a second drum's numbers or one bonus
// ball drawn from the main drum's remaining numbers (a ticket marks no bonus number: the
// bonus ball matches when it is one of the ticket's main numbers not drawn as main).
struct GameShape {
    Drum main;
    std::optional<Drum> second;
    bool bonusBall = false;

    bool operator==(const GameShape&) const = default;
};

// One prize: the main numbers matched, the second drum's numbers matched (0 without one),
// and whether the bonus ball must match (true), must not (false) or either (nullopt).
struct PrizeTier {
    int main = 0;
    int second = 0;
    std::optional<bool> bonus;
    bool jackpot = false;  // pays the game's stated jackpot
    std::int64_t cents = 0;
    int line = 0;  // where the game file declares it, for messages about it

    bool operator==(const PrizeTier&) const = default;
};

struct LotteryGame {
    std::string name;
    GameShape shape;
    std::int64_t priceCents = 0;
    int drawsPerWeek = 0;
    std::int64_t jackpotCents = 0;
    std::vector<PrizeTier> tiers;  // in the file's order; the jackpot tier's cents is the jackpot

    bool operator==(const LotteryGame&) const = default;
};
