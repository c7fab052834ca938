#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lifetime_law.h"
#include "players.h"
#include "players_summary.h"

// What a run of players comes to, as the Many Players window and lottery-sim both say it: the
// rows of figures, the shares of players beside their exact chances, and the sentences. Each
// medium only lays these out (a table of cells, a fixed-width table, JSON, a CSV) and shows an
// unknown figure (NaN here) its own way.

// The figures a summary row spreads over the players.
enum class Measure : std::uint8_t { Tickets, Years, Spent, Won, Net };
// How files and JSON name a measure: "tickets", "years", "spent", "won", "net".
std::string_view measureKey(Measure measure);

// One row of the summary: the players' spread of a measure, or the exact odds' beside it.
struct SpreadRow {
    Measure measure;
    bool exact;  // the exact odds' figures for the measure of the row above
    Spread spread;
};

// The figures of a spread a summary shows, in its column order: least, 10 %, median, mean,
// 90 %, most; a lifetime adds the 1 % and 99 % beside the least and the most.
std::vector<double> spreadColumns(const Spread& spread, bool lifetime);

// The net by the exact law of a lifetime: its mean, and its percentiles where the law has the
// distribution; NaN for the rest, and for everything without a law.
Spread exactNetSpread(const LifetimeLaw* law);

// Years as lottery-sim gives them: whole weeks over 52 in double precision, 0 below one year
// as in the window. The window's own years are single precision, which a CSV keeps to 7
// digits; weeks keep every digit, so a summary of the file says what the run said.
double yearsOfWeeks(std::int64_t weeks);

// `summary`'s years, the players' and the exact odds', worked out again from whole weeks by
// yearsOfWeeks: the players' from their weeks, the exact odds' from the tickets of each
// percentile at `ticketsPerWeek` (the exact mean already is double).
void yearsFromWeeks(PlayersSummary& summary, std::span<const PlayerResult> results,
                    std::int64_t ticketsPerWeek);

// The law's figures, once worked out: a law with no tickets was not (or could not be).
const LifetimeLaw* lawFigures(const std::optional<LifetimeLaw>& law);

// The summary's rows, top to bottom. Until the jackpot: tickets and years, each with the
// exact odds' row beneath, then spent, won and net. For a lifetime: tickets, years, spent, won
// and net, then the exact net by `law` (NaN where there is none yet).
std::vector<SpreadRow> summaryRows(const PlayersSummary& summary, const LifetimeLaw* law,
                                   bool lifetime);

// The players a lifetime run counts, each beside its exact chance.
enum class ShareKind : std::uint8_t { Ahead, WithJackpot, MoreThanOne };

struct ShareRow {
    ShareKind kind;
    std::int64_t players;
    double share;  // of all the players summed up; NaN with none
    double exact;  // by the law; NaN where it gives none
    // The law's chance is near, not exact: quick picks every game share a week's draw.
    bool exactIsApproximate;
};

std::vector<ShareRow> lifetimeShares(const PlayersSummary& summary, const LifetimeLaw* law);

// Players ending behind: a net above 0.
std::int64_t playersBehind(std::span<const PlayerResult> results);

// A ticket's main numbers in the order given (element order where `order` does not list every
// main number), then a Mega number: "3 14 22 35 40, Mega 7". `ticket` holds the game's elements.
std::string ticketText(std::span<const Number> ticket, std::span<const std::size_t> order = {});

// "1 ticket a week", "3 tickets a week".
std::string perWeekText(std::int64_t ticketsPerWeek);

// How long each player played, after "who played": "3 tickets a week for 40 years",
// "3 tickets a week until they had spent $100", "1 ticket a week until their jackpot".
std::string horizonText(const PlayersSetup& setup);

// What each player of the setup plays: "Each player plays your numbers 3 14 22 35 40, 1 ticket
// a week". `ticket` is the ticket's text as the medium orders its numbers; own numbers not
// chosen are those a main window holds when none were ever taken (0 0 0 0 0).
std::string wayText(const PlayersSetup& setup, std::string_view ticket, bool numbersChosen = true);

// A text as a whole sentence: trimmed, a capital first, a stop last.
std::string wholeSentence(std::string_view text);

// What a lifetime run did, in sentences: how many players ended behind and ahead, what the
// median player lost, how many won jackpots, beside what the exact law says.
struct LifetimeWords {
    const PlayersSummary* summary = nullptr;
    std::int64_t behind = 0;
    double onlyNet = 0;  // the net of the only player, where there is one
    std::int64_t playersInRun = 0;
    const PlayersSetup* setup = nullptr;
    // The law as it stands: still being worked out, worked out (maybe without figures, its
    // `why` saying so), or refused with `lawError`, a whole sentence.
    bool lawPending = false;
    const LifetimeLaw* law = nullptr;
    std::string lawError;
    // Players ahead beyond the chart's left edge: how many, the edge, and the furthest ahead.
    std::int64_t leftOfChart = 0;
    double chartFrom = 0;
    double furthestAhead = 0;
};
std::string lifetimeText(const LifetimeWords& words);

// What a chart of waits shows, for those who cannot see it.
std::string jackpotChartDescription(const PlayersSummary& summary);
