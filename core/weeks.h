#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game's weeks: how it reads its tickets a week, when quick picks every game get a fresh
// draw, and how tickets become the weeks and years a window shows. The tick, the batches, the
// players engine, its laws and the windows all read these.

inline constexpr std::int64_t kWeeksAYear = 52;

// Tickets a week as a window reads the box: empty, or no whole number within 32 bits, counts
// as one.
std::int64_t ticketsPerWeekOf(std::string_view text);

// The week cadence after a quick pick: whether this ticket gets a fresh draw, or is matched
// against the draw before it. weekTicket counts the week's tickets where `counts` is set
// (every game), and is left as it stands otherwise.
bool drawDueAfterPick(std::int64_t& weekTicket, std::int64_t ticketsPerWeek, bool counts);

// The most quick picks every game that share one draw at this many tickets a week: the
// cadence draws on the 1st and the Nth ticket of a week of N, so tickets 1 to N-1 are matched
// against the week's first draw. Up to two a week, and at 0 or fewer (which never end a
// week), every ticket has a draw of its own.
std::int64_t ticketsPerDraw(std::int64_t ticketsPerWeek);

// Weeks as the window counts them: tickets divided by the tickets a week, truncated toward
// zero; 0 a week divides as 1, and a negative count gives negative weeks.
std::int64_t weeksOf(std::int64_t tickets, std::int64_t ticketsPerWeek);
// Years as the window shows them: weeks / 52 in single precision, 0 below one year.
float yearsOf(std::int64_t weeks);
// The years a window shows after this many tickets.
float yearsAfter(std::int64_t tickets, std::int64_t ticketsPerWeek);

// The tickets a week typed into a box, said as the game plays them: "3 a week", "1 a week (0
// is read as 1)", "-3 a week: weeks count backwards, as the game's rule has it", "1 a week
// ("lots" is not a number)". unusual tells whether the words say more than the count.
struct TicketsAWeekPhrase {
    std::string text;
    bool unusual = false;
};
TicketsAWeekPhrase ticketsAWeekPhrase(std::string_view typed);
