#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "game_play.h"
#include "lottery_game.h"
#include "players.h"
#include "players_run.h"
#include "players_setup.h"

// Many players of a file game, as lottery-sim plays them: the run's setup as for the built-in
// games, and the ticket and tickets a week of a file game.

struct GamePlayersSetup {
    // Way, seed, first and players, horizon, threads. Its tickets a week and own numbers are
    // the built-in games'; a file game's are below. A budget is whole units of the game's money.
    PlayersSetup run;
    std::int64_t ticketsAWeek = 1;  // at least 1: a file game has no old rule for fewer
    GameTicket own;                 // for WayOfPlay::OwnNumbers
};

// Why own numbers are not a ticket of the game, in a sentence a user reads, or nothing: each
// drum's count of distinct numbers, each within its drum. Every ticket of the game's shape can
// win the jackpot (the game file reader accepts only tiers that can happen), so one played
// until its jackpot ends.
std::optional<std::string> ticketProblem(const LotteryGame& game, const GameTicket& ticket);

// Why the setup cannot be played, in a sentence, or nothing: fewer than 1 ticket a week, own
// numbers not of the game's shape, a horizon of no tickets or of more than 64 bits count, a
// budget that buys no ticket.
std::optional<std::string> gameSetupProblem(const LotteryGame& game, const GamePlayersSetup& setup);

// The tickets each player plays within the horizon: tickets, weeks x tickets a week, years of
// 52 weeks, or floor(budget / price) (file games have no free tickets); nothing until the
// jackpot. Only for a setup gameSetupProblem passes.
std::optional<std::int64_t> gameHorizonTickets(const LotteryGame& game,
                                               const GamePlayersSetup& setup);

// What a player of a file game came to.
struct GamePlayerResult {
    std::int64_t player = 0;
    GamePlayTotals totals;
    std::int64_t weeks = 0;  // weeksOf its tickets

    bool operator==(const GamePlayerResult&) const = default;
};

// A player of a file game as the shared summaries of players read one: money in cents, the
// ticket and the tally left out.
PlayerResult playerResultOf(const GamePlayerResult& result);

// Plays one player from a clean start to its jackpot or through its horizon, in chunks short
// enough to answer a stop request quickly, adding each chunk's tickets to `tickets`. Nothing
// when stopped first.
std::optional<GamePlayerResult> playGamePlayer(const LotteryGame& game,
                                               const GamePlayersSetup& setup, std::int64_t player,
                                               std::stop_token stop,
                                               std::atomic<std::int64_t>& tickets);

// The game and setup a run plays, checked, and held ahead of its workers so that they outlive
// them.
class GamePlayersRunSetup {
protected:
    // Throws std::invalid_argument with gameSetupProblem's reason.
    GamePlayersRunSetup(LotteryGame game, GamePlayersSetup setup);

    const LotteryGame m_game;
    const GamePlayersSetup m_setup;
};

// Plays a setup's players of a file game on worker threads, as PlayersRun does a built-in
// game's.
class GamePlayersRun : private GamePlayersRunSetup, public RunOfPlayers<GamePlayerResult> {
public:
    // Throws std::invalid_argument with gameSetupProblem's reason.
    GamePlayersRun(LotteryGame game, GamePlayersSetup setup);

    const LotteryGame& game() const { return m_game; }
    const GamePlayersSetup& setup() const { return m_setup; }
};
