#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "players.h"
#include "players_law.h"

// The spread of one figure over players. A figure the exact odds do not give is NaN.
struct Spread {
    double min = 0;
    double p1 = 0;   // 1st percentile
    double p10 = 0;  // 10th percentile
    double median = 0;
    double mean = 0;
    double p90 = 0;  // 90th percentile
    double p99 = 0;  // 99th percentile
    double max = 0;
};

// Percentiles interpolate between neighbouring players, as spreadsheets do.
Spread spreadOf(std::vector<double> values);

// What a run of players comes to, beside what the exact odds say it should.
struct PlayersSummary {
    std::int64_t players = 0;
    Spread tickets;
    Spread years;
    // Money as money.h means it in every game: net = spent - won, negative when ahead.
    Spread spent;
    Spread won;
    Spread net;
    // The tickets to the jackpot by the exact odds: their median and mean are the exact median
    // and mean wait. NaN where the odds give no figure.
    Spread exactTickets;
    Spread exactYears;
    bool exact = true;        // false where tickets share a week's draw
    double ticketChance = 0;  // the jackpot chance of one ticket, averaged over players
    // Players ending ahead (net below 0), with at least one jackpot, with more than one.
    std::int64_t ahead = 0;
    std::int64_t withJackpot = 0;
    std::int64_t moreThanOneJackpot = 0;
};

// A 95 % confidence interval for a share of players, count of them out of `of`: Wilson's score
// interval, sound at shares near 0 or 1 and in small samples where the normal one is not.
struct ShareInterval {
    double low = 0;
    double high = 0;
};
ShareInterval wilsonInterval(std::int64_t count, std::int64_t of);

PlayersSummary summarize(std::span<const PlayerResult> results, const JackpotLaw& law,
                         std::int64_t ticketsPerWeek);
