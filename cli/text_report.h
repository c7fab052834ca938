#pragma once

#include <ostream>
#include <string>

#include "cli/report.h"

// lottery-sim's summary as a table for people, and the lines that name a run.

// The table of a run to the jackpot, or with `law` that of a run played for a horizon.
void printTextReport(std::ostream& out, const Report& report, const PlayersSummary& summary,
                     const LifetimeLaw* law);

// The two lines naming the run: game, way of play, tickets a week and any horizon; players,
// seed, threads (or files).
std::string runHeader(const Report& report);

// How long each player of a run plays, as a sentence ends: "for 40 years".
// A budget is in dollars, or with `dollars` false in a file game's units.
std::string horizonPhrase(const Horizon& horizon, bool dollars = true);

// A file game's ticket as a person reads it: "3 14 22 35 40 + 2 9".
std::string gameTicketText(const GameTicket& ticket);
// A tier by what it matches: "6", "5 + 2", "5 + bonus", "5, no bonus".
std::string tierName(const PrizeTier& tier, const GameShape& shape);

// `value` with `decimals` figures after the point; "-" for NaN.
std::string fixed(double value, int decimals);
