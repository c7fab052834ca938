#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "money.h"
#include "players_run.h"
#include "players_setup.h"
#include "simulation.h"
#include "words.h"

// What a player's window shows on its jackpot ticket, or on the last ticket of its horizon.
// Nothing else of a player is kept.
struct PlayerResult {
    std::int64_t player = 0;
    // The ticket that won: the quick pick, the own numbers, or every game's last ticket.
    std::array<Number, kMaxElements> numbers{};
    std::int64_t tickets = 0;
    std::int64_t weeks = 0;
    float years = 0.0f;
    Money money;  // spent, won and net, as every game's figures of this project mean them
    std::array<std::int64_t, 6> tally{};  // tally[n]: tickets with n matches, n >= 1
    std::int64_t megaTally = 0;
    // Jackpots won: one for a player played until the jackpot, any number within a horizon.
    std::int64_t jackpots = 0;

    bool operator==(const PlayerResult&) const = default;
};

// Whether a ticket's main numbers hold one number more than once. The game plays such a
// ticket as it stands, every copy drawn counting as a match.
bool repeatsANumber(const GameRules& rules, std::span<const Number> ticket);
// One sentence on such a ticket, for every place that shows one: in English here, and in the
// reader's language through words("Players", kRepeatedNumberNote) where it is shown.
inline constexpr const char* kRepeatedNumberNote =
    WORDS_NOOP("Players",
               "a number repeats on this ticket: each copy drawn counts as a match, so it wins far "
               "more often than any ticket a real lottery sells");

// Why the setup cannot be played: a Mega number the game refuses, or, played until the
// jackpot, a ticket that can never win it (within a horizon such a ticket plays, as the game
// plays it). Nothing when it can.
std::optional<std::string> impossibleSetup(const GameRules& rules, const PlayersSetup& setup);

// Why a setup's horizon cannot be played, in a sentence a user reads, or nothing when it can:
// no tickets or a negative amount, weeks or years at fewer than one ticket a week, or more
// tickets than 64 bits count.
std::optional<std::string> horizonProblem(const PlayersSetup& setup);
// The tickets a horizon of tickets, weeks or years plays; nothing for the jackpot or a budget
// (a budget's tickets depend on the free replays won). Only for a setup horizonProblem passes.
std::optional<std::int64_t> horizonTickets(const PlayersSetup& setup);

// Plays one player from a clean start to its jackpot, or through its horizon, in chunks short
// enough to answer a stop request quickly; adds the tickets of each chunk to `tickets` as it
// goes. Within a horizon a jackpot is counted and play goes on as a window's does when Pause
// is pressed twice after it. Nothing when stopped first.
std::optional<PlayerResult> playPlayer(const GameRules& rules, const PlayersSetup& setup,
                                       std::int64_t player, std::stop_token stop,
                                       std::atomic<std::int64_t>& tickets);

// The rules and setup a run plays, checked, and held ahead of its workers so that they
// outlive them.
class PlayersRunSetup {
protected:
    // Throws std::invalid_argument with impossibleSetup's or horizonProblem's reason.
    PlayersRunSetup(const GameRules& rules, PlayersSetup setup);

    const GameRules& m_rules;
    const PlayersSetup m_setup;
};

// Plays a setup's players on worker threads, from construction until all have their jackpot
// (or played their horizon) or the run is cancelled. Every member may be called from any thread.
class PlayersRun : private PlayersRunSetup, public RunOfPlayers<PlayerResult> {
public:
    // Throws std::invalid_argument with impossibleSetup's or horizonProblem's reason.
    PlayersRun(const GameRules& rules, PlayersSetup setup);

    const PlayersSetup& setup() const { return m_setup; }
};
