#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game_kernels.h"
#include "lottery_game.h"
#include "number_draws.h"
#include "players_setup.h"

class WordSource;

// Playing a file game's tickets, one player at a time: the draws, the player's ticket or quick
// picks, and what each ticket pays.

// A ticket of a file game: its main numbers, and its second drum's numbers (none without a
// second drum). A bonus ball is matched against the main numbers: a ticket marks none.
struct GameTicket {
    std::vector<Number> main;
    std::vector<Number> second;

    bool operator==(const GameTicket&) const = default;
};

// Which draw a ticket plays in. A player plays `ticketsAWeek` tickets a week (at least one)
// and the game has `drawsAWeek` draws: ticket j of a week (from 0) plays in the week's draw
// floor(j x draws / tickets), so a week's tickets spread over its draws as evenly as they go
// and fewer tickets than draws take one draw each. Counted from 0 over the whole run.
std::int64_t drawOfTicket(std::int64_t ticket, std::int64_t ticketsAWeek, int drawsAWeek);

// The tier a ticket's result pays, as an index into game.tiers, or nothing when it pays
// nothing: `main` and `second` numbers matched, and whether the bonus ball matched.
std::optional<std::size_t> tierOf(const LotteryGame& game, int main, int second, bool bonus);

// What a player's tickets have come to so far. Money in cents, as the game file gives it.
struct GamePlayTotals {
    std::int64_t tickets = 0;
    std::int64_t draws = 0;  // draws the player had a ticket in
    std::int64_t spentCents = 0;
    std::int64_t wonCents = 0;
    std::vector<std::int64_t> tierCounts;  // tickets that paid each tier, in the file's order
    std::int64_t jackpots = 0;
    // The ticket played last: the one that won the jackpot, or the horizon's last.
    GameTicket lastTicket;

    bool operator==(const GamePlayTotals&) const = default;
};

// One player of a file game, from its own generator's 24-bit words (seed it with
// playerSeed(run seed, player)). Words are taken in this order: one quick pick at the start
// (way QuickPick); then for each ticket, its draw when it is the first ticket of a draw, and
// then, way EveryGame, its quick pick. A draw and a quick pick are FairDraw's, the quick pick
// of the game's shape without the bonus ball.
class GamePlayer {
public:
    // `own` is the ticket for OwnNumbers, ignored otherwise; it must be the game's shape:
    // distinct numbers within each drum. ticketsAWeek at least 1.
    GamePlayer(const LotteryGame& game, WayOfPlay way, std::int64_t ticketsAWeek,
               const GameTicket& own, std::uint64_t seed);
    // The same player on words of its caller's (a test's script, kept alive by the caller):
    // it then takes the plain path alone, the fast path reading the generator's blocks.
    GamePlayer(const LotteryGame& game, WayOfPlay way, std::int64_t ticketsAWeek,
               const GameTicket& own, WordSource& words);
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    // Plays up to `tickets` more tickets; with stopAtJackpot, stops right after a ticket
    // that wins the jackpot. Returns the tickets played. Takes the fast path where the game
    // and the machine have one: own numbers and one quick pick on main and second drums of up
    // to 64 numbers (fast::kGameMaskNumbers); every game's new quick picks, and larger drums,
    // take the plain path.
    std::int64_t play(std::int64_t tickets, bool stopAtJackpot);
    // The same, one ticket at a time through FairDraw: the reference the fast path equals draw
    // for draw.
    std::int64_t playReference(std::int64_t tickets, bool stopAtJackpot);

    // The fast path's kernel from now on, in place of the one the environment chose (tests and
    // benchmarks try every target in one process); null for the scalar one.
    void useKernel(fast::GameBlock kernel);

    const GamePlayTotals& totals() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
