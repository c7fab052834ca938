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
std::string horizonPhrase(const Horizon& horizon);

// `value` with `decimals` figures after the point; "-" for NaN.
std::string fixed(double value, int decimals);
