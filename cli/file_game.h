#pragma once

#include "cli/lottery_sim.h"
#include "cli/play.h"
#include "cli/report.h"

// lottery-sim --game FILE: many players of the game a game file describes, with every option
// the built-in games take. A file that is not a game gives its one line "FILE:LINE: what is
// wrong" and exit status 2, and nothing is played.
int playFileGame(const PlayOptions& options, const CliContext& context);

// The summary of a file game's players, as the table or (`json`) as JSON. `report.fileGame`
// names the game.
void printFileGameSummary(std::ostream& out, bool json, const Report& report,
                          std::span<const GamePlayerResult> results);
