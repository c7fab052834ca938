/*
 * Checks a file game's setup and own ticket in sentences a user reads, turns the horizon into a
 * ticket count, and plays one seeded player at a time until its jackpot or horizon. Horizons other
 * than a budget go to the built-in games' horizonProblem and horizonTickets through runSetup.
 * GamePlayersRun checks the setup in its first base before RunOfPlayers is built, so workers that
 * call playGamePlayer on the held game and setup only ever see a setup that passed.
 */
#include "game_players.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "number_text.h"
#include "players.h"
#include "players_seed.h"
#include "weeks.h"
#include "words.h"

namespace {

// Enough tickets to keep a core busy for some milliseconds, few enough that a stop request is
// answered within a fraction of a second on any build.
constexpr std::int64_t kChunkTickets = std::int64_t{1} << 16;

// The built-in games' setup with the file game's tickets a week, for the checks and counts
// the two share.
PlayersSetup runSetup(const GamePlayersSetup& setup)
{
    PlayersSetup run = setup.run;
    // The built-in setup holds tickets a week as text, so 12 becomes "12" for the shared horizon
    // checks and counts.
    run.ticketsPerWeek = std::to_string(setup.ticketsAWeek);
    return run;
}

// Checks the count first, then each number's range and repeats in order, so the first problem met
// is the one reported.
std::optional<std::string> drumProblem(bool second, const Drum& drum,
                                       const std::vector<Number>& numbers)
{
    const std::string pick = std::to_string(drum.pick);
    const std::string of = std::to_string(drum.of);
    if (static_cast<int>(numbers.size()) != drum.pick) {
        const std::string given = std::to_string(numbers.size());
        return second ? filled(words("GamePlayers",
                                     "The ticket takes %1 second-drum numbers of 1 "
                                     "to %2, each once, not %3 numbers."),
                               {pick, of, given})
                      : filled(words("GamePlayers",
                                     "The ticket takes %1 main numbers of 1 to %2, "
                                     "each once, not %3 numbers."),
                               {pick, of, given});
    }
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        const std::string number = std::to_string(*it);
        if (*it < 1 || *it > drum.of) {
            return second
                       ? filled(words("GamePlayers",
                                      "The ticket's second-drum numbers run from 1 to %1, not %2."),
                                {of, number})
                       : filled(words("GamePlayers",
                                      "The ticket's main numbers run from 1 to %1, not %2."),
                                {of, number});
        }
        // Searching only the numbers after this one reports a repeat once, at its first place: {3,
        // 7, 3} reports 3.
        if (std::find(it + 1, numbers.end(), *it) != numbers.end()) {
            return second
                       ? filled(words("GamePlayers",
                                      "The ticket's second-drum numbers must "
                                      "differ: %1 is there twice."),
                                {number})
                       : filled(words("GamePlayers",
                                      "The ticket's main numbers must differ: %1 is there twice."),
                                {number});
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ticketProblem(const LotteryGame& game, const GameTicket& ticket)
{
    if (auto problem = drumProblem(false, game.shape.main, ticket.main)) {
        return problem;
    }
    // With a second drum, its check decides; a stray second-drum list is refused only in a game
    // that has none.
    if (game.shape.second) {
        return drumProblem(true, *game.shape.second, ticket.second);
    }
    if (!ticket.second.empty()) {
        return words("GamePlayers",
                     "This game has no second drum: the ticket takes main numbers only.");
    }
    return std::nullopt;
}

std::optional<std::string> gameSetupProblem(const LotteryGame& game, const GamePlayersSetup& setup)
{
    // drawOfTicket divides by tickets a week, so 0 must never reach a player.
    if (setup.ticketsAWeek < 1) {
        return filled(words("GamePlayers", "Play at least 1 ticket a week, not %1."),
                      {std::to_string(setup.ticketsAWeek)});
    }
    if (setup.ticketsAWeek > std::numeric_limits<std::int32_t>::max()) {
        return filled(words("GamePlayers", "Play at most %1 tickets a week, not %2."),
                      {groupDigits(std::int64_t{std::numeric_limits<std::int32_t>::max()}),
                       groupDigits(setup.ticketsAWeek)});
    }
    if (setup.run.way == WayOfPlay::OwnNumbers) {
        if (auto problem = ticketProblem(game, setup.own)) {
            return problem;
        }
    }
    const Horizon& horizon = setup.run.horizon;
    // A budget is the one horizon the file game counts itself; every other kind goes through the
    // built-in check.
    if (horizon.kind != HorizonKind::Budget) {
        return horizonProblem(runSetup(setup));
    }
    const std::string amount = groupDigits(horizon.amount);
    std::int64_t cents = 0;
    // The budget is whole units, so times 100 gives cents; an amount past 64 bits once multiplied
    // is refused here, which is what lets gameHorizonTickets multiply without a check.
    if (__builtin_mul_overflow(horizon.amount, std::int64_t{100}, &cents)) {
        return filled(words("GamePlayers", "A budget of %1 is more money than a player can count."),
                      {amount});
    }
    if (cents < game.priceCents) {
        return filled(words("GamePlayers", "A budget of %1 buys no ticket at %2 a ticket."),
                      {amount, centsText(game.priceCents)});
    }
    return std::nullopt;
}

std::optional<std::int64_t> gameHorizonTickets(const LotteryGame& game,
                                               const GamePlayersSetup& setup)
{
    if (setup.run.horizon.kind == HorizonKind::Budget) {
        // Floor division: a budget of 10 at 300 cents a ticket is 1000 / 300 = 3 tickets, the 100
        // cents left unspent.
        return setup.run.horizon.amount * 100 / game.priceCents;
    }
    return horizonTickets(runSetup(setup));
}

PlayerResult playerResultOf(const GamePlayerResult& result)
{
    PlayerResult row;
    row.player = result.player;
    row.tickets = result.totals.tickets;
    row.weeks = result.weeks;
    row.years = yearsOf(result.weeks);
    // Spent minus won: positive is the player's loss.
    row.money = {result.totals.spentCents, result.totals.wonCents,
                 result.totals.spentCents - result.totals.wonCents};
    row.jackpots = result.totals.jackpots;
    return row;
}

std::optional<GamePlayerResult> playGamePlayer(const LotteryGame& game,
                                               const GamePlayersSetup& setup, std::int64_t player,
                                               std::stop_token stop,
                                               std::atomic<std::int64_t>& tickets)
{
    GamePlayer play(game, setup.run.way, setup.ticketsAWeek, setup.own,
                    playerSeed(setup.run.seed, player));
    const std::optional<std::int64_t> horizon = gameHorizonTickets(game, setup);
    // No ticket count means the horizon is the jackpot itself.
    const bool toJackpot = !horizon;
    while (true) {
        const GamePlayTotals& totals = play.totals();
        // Tested before the stop request, so a player that finished in its last chunk still
        // returns its result.
        if (toJackpot ? totals.jackpots > 0 : totals.tickets >= *horizon) {
            break;
        }
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        // Capped at the tickets left, so a counted horizon is never passed; to the jackpot, play
        // itself stops right after the winning ticket.
        const std::int64_t chunk =
            toJackpot ? kChunkTickets : std::min(kChunkTickets, *horizon - totals.tickets);
        // The shared total grows chunk by chunk, at most 65,536 tickets a step, as the run's
        // progress.
        tickets += play.play(chunk, toJackpot);
    }
    GamePlayerResult result;
    result.player = player;
    result.totals = play.totals();
    result.weeks = weeksOf(result.totals.tickets, setup.ticketsAWeek);
    return result;
}

GamePlayersRunSetup::GamePlayersRunSetup(LotteryGame game, GamePlayersSetup setup)
    : m_game(std::move(game)), m_setup(std::move(setup))
{
    // Throwing here, in the first base, means RunOfPlayers is never built and no worker starts on
    // a setup that fails.
    if (const auto reason = gameSetupProblem(m_game, m_setup)) {
        throw std::invalid_argument(*reason);
    }
}

GamePlayersRun::GamePlayersRun(LotteryGame game, GamePlayersSetup setup)
    : GamePlayersRunSetup(std::move(game), std::move(setup)),
      RunOfPlayers(runSetup(m_setup), [this](std::int64_t player, std::stop_token stop,
                                             std::atomic<std::int64_t>& tickets) {
          // Reads the game and setup through this: they live in the first base, built before and
          // destroyed after the workers.
          return playGamePlayer(m_game, m_setup, player, stop, tickets);
      })
{
}
