#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lottery_game.h"

// Exact odds of a file game: every draw of a fair game is as likely as every other, so a
// tier's chance is a count of draws over the count of all draws, both whole numbers. Counts
// pass 64 bits (twenty of 99 alone is 5.4e20 sets), so they are held in 128.
__extension__ typedef unsigned __int128 DrawCount;

// How many different draws a game has: C(n, k) main sets, times C(M, m) second-drum sets,
// times the n - k balls the bonus ball can be. Nothing when that passes kMaxDrawCount.
std::optional<DrawCount> allDraws(const GameShape& shape);
// Counts up to this leave room for the arithmetic below (a remainder times 100).
inline constexpr DrawCount kMaxDrawCount = DrawCount{1} << 120;

// How many draws give one fixed ticket exactly this result: `main` of its main numbers drawn
// (hypergeometric: C(k, j) C(n-k, k-j)), `second` of its second-drum numbers drawn, and the
// bonus ball on one of its k - j main numbers left over (bonus true), on one of the n - 2k + j
// balls that are neither drawn nor on the ticket (false), or either (nullopt).
DrawCount drawsMatching(const GameShape& shape, int main, int second, std::optional<bool> bonus);

struct TierOdds {
    PrizeTier tier;
    DrawCount draws = 0;  // of `of` draws, those that pay this tier to a fixed ticket
    DrawCount of = 0;
};

// Every tier's odds in the file's order. The game must fit (allDraws gives a count): the
// game file reader refuses one that does not.
std::vector<TierOdds> gameOdds(const LotteryGame& game);

// A count with its digits grouped in threes, every digit shown: "13,983,816".
std::string countText(DrawCount count);
// "1 in N": N whole when draws divides of ("1 in 13,983,816"), else N to two decimals, rounded
// half up from the exact quotient ("1 in 54,200.84"); "never" for no draws.
std::string oneInText(DrawCount draws, DrawCount of);

// The wait for the jackpot by a player who plays the same tickets every draw: a geometric
// law, each draw winning with chance q = tickets x draws / of (distinct tickets never share
// a jackpot draw, since the jackpot is all of the draw). Weeks at the game's draws a week,
// years of 52 weeks as everywhere in these programs.
struct JackpotWait {
    double meanDraws = 0;    // 1 / q
    double medianDraws = 0;  // the fewest draws with a jackpot at least even odds: a whole number
    double meanTickets = 0;
    double medianTickets = 0;
    double meanWeeks = 0;
    double medianWeeks = 0;
    double meanYears = 0;
    double medianYears = 0;
};
JackpotWait jackpotWait(const TierOdds& jackpot, int drawsPerWeek, int ticketsPerDraw = 1);
