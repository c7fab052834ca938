#pragma once

#include <cstdint>
#include <map>

#include "game_players.h"
#include "lifetime_law.h"
#include "lottery_game.h"
#include "net_sum.h"

// The exact law of a file game's lifetime of play, as lifetime_law.h has it for the built-in
// games, its money in cents. Exact because every ticket's outcome is: a fixed ticket's draws
// are independent of each other, and its copies in one draw pay alike (that draw's net is
// copies x one ticket's); a quick pick every game is independent of every other even when they
// share a draw, since given any draw a fresh uniform pick's outcome has one law whatever the
// draw was.

// One ticket's net in units of `unit` cents: the price less each tier's prize, by its chance.
// `unit` is the gcd of the price and the prizes, so every net is a whole number of them.
struct TicketNet {
    std::int64_t unit = 1;
    NetLaw net;
    double jackpot = 0;  // the chance of the jackpot
    double won = 0;      // the expected prize in cents
};
TicketNet ticketNetOf(const LotteryGame& game);

// How many of the horizon's draws hold how many of a player's tickets: {copies: draws}. A
// week's tickets spread over its draws as drawOfTicket has it; `tickets` may end mid-week.
std::map<std::int64_t, std::int64_t> copiesInDraws(std::int64_t tickets, std::int64_t ticketsAWeek,
                                                   int drawsPerWeek);

// The law of a setup played for a horizon. Throws std::invalid_argument for a run until the
// jackpot and for a setup gameSetupProblem refuses.
LifetimeLaw gameLifetimeLaw(const LotteryGame& game, const GamePlayersSetup& setup);
