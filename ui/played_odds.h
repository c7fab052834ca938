#pragma once

#include <QString>

#include "core/simulation.h"
#include "look/program_info.h"

// The Instructions' section on the odds this program plays, as rich text: a quick pick's and
// the current ticket's exact odds outcome by outcome with what each pays, the wait for the
// jackpot, and why these differ from the game's own table (program's, on the same page).
QString playedOddsHtml(const GameRules& rules, const Simulation& sim, Program program);
