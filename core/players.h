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
#include "players_setup.h"
#include "simulation.h"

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
// One sentence on such a ticket, for every place that shows one.
inline constexpr std::string_view kRepeatedNumberNote =
    "a number repeats on this ticket: each copy drawn counts as a match, so it wins far more "
    "often than any ticket a real lottery sells";

// Why the setup cannot be played: a Mega number the game refuses, or, played until the
// jackpot, a ticket that can never win it (within a horizon such a ticket plays, as the game
// plays it). Nothing when it can.
std::optional<std::string> impossibleSetup(const GameRules& rules, const PlayersSetup& setup);

// Why a setup's horizon cannot be played, in a sentence a user reads, or nothing when it can:
// no tickets or a negative amount, weeks or years at fewer than one ticket a week, or more
// tickets than 64 bits count.
std::optional<std::string> horizonProblem(const PlayersSetup& setup);

// Plays one player from a clean start to its jackpot, or through its horizon, in chunks short
// enough to answer a stop request quickly; adds the tickets of each chunk to `tickets` as it
// goes. Within a horizon a jackpot is counted and play goes on as a window's does when Pause
// is pressed twice after it. Nothing when stopped first.
std::optional<PlayerResult> playPlayer(const GameRules& rules, const PlayersSetup& setup,
                                       std::int64_t player, std::stop_token stop,
                                       std::atomic<std::int64_t>& tickets);

// How many worker threads a run of this setup has: its threads, or one a core, and no more
// than it has players.
unsigned threadsFor(const PlayersSetup& setup);

// Plays a setup's players on worker threads, from construction until all have their jackpot
// (or played their horizon) or the run is cancelled. Every member may be called from any thread.
class PlayersRun {
public:
    // Throws std::invalid_argument with impossibleSetup's or horizonProblem's reason.
    PlayersRun(const GameRules& rules, PlayersSetup setup);
    PlayersRun(const PlayersRun&) = delete;
    PlayersRun& operator=(const PlayersRun&) = delete;
    // Cancels and waits for the workers.
    ~PlayersRun();

    const PlayersSetup& setup() const { return m_setup; }
    unsigned threads() const { return static_cast<unsigned>(m_workers.size()); }

    // Asks every worker to stop; each does within one chunk.
    void cancel();
    // Returns once every worker has stopped.
    void wait();
    bool done() const { return m_running.load() == 0; }
    bool cancelled() const { return m_cancelled.load(); }

    std::int64_t playersDone() const { return m_playersDone.load(); }
    std::int64_t ticketsPlayed() const { return m_tickets.load(); }

    // Players finished since the last call, in the order they finished. Never waits for a
    // worker: while one is handing a player over it returns nothing, and the next call has it.
    std::vector<PlayerResult> takeFinished();
    // Every finished player, in player order; all of them once done() and not cancelled.
    std::vector<PlayerResult> results() const;

private:
    void work(std::stop_token stop);

    const GameRules& m_rules;
    const PlayersSetup m_setup;
    std::atomic<std::int64_t> m_next{0};  // the next player to start, counted from 0
    std::atomic<std::int64_t> m_playersDone{0};
    std::atomic<std::int64_t> m_tickets{0};
    std::atomic<unsigned> m_running{0};
    std::atomic<bool> m_cancelled{false};
    mutable std::mutex m_mutex;
    std::vector<PlayerResult> m_results;  // by player, filled in as players finish
    std::vector<bool> m_finished;
    std::vector<std::size_t> m_order;  // slots in the order their players finished
    std::size_t m_taken = 0;           // how much of m_order takeFinished has handed out
    std::mutex m_joinMutex;
    std::vector<std::jthread> m_workers;
};
