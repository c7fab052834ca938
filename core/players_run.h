#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "players_setup.h"

// How many worker threads a run of this setup has: its threads, or one a core, and no more
// than it has players.
unsigned threadsFor(const PlayersSetup& setup);

// Lowers the calling thread to the lowest priority, so a window sharing the machine keeps its
// pace.
void yieldTheCores();

// The workers of a run of players, whatever game they play: players first, first + 1, ... are
// handed out one at a time to threads that play each through `playOne`, which answers a stop
// request within a chunk of its tickets and adds the tickets it plays to `tickets` as it goes.
// A player's figures depend on its number alone (its seed), so neither the threads nor the
// order in which players finish change a run's results. Every member may be called from any
// thread.
template <typename Result>
class RunOfPlayers {
public:
    using PlayOne = std::function<std::optional<Result>(std::int64_t player, std::stop_token stop,
                                                        std::atomic<std::int64_t>& tickets)>;

    RunOfPlayers(const PlayersSetup& setup, PlayOne playOne)
        : m_first(setup.first),
          m_players(std::max<std::int64_t>(setup.players, 0)),
          m_playOne(std::move(playOne))
    {
        const auto players = static_cast<std::size_t>(m_players);
        m_results.resize(players);
        m_finished.resize(players);
        m_order.reserve(players);
        if (players == 0) {
            return;
        }
        const unsigned threads = threadsFor(setup);
        m_running = threads;
        const bool background = setup.background;
        for (unsigned t = 0; t < threads; ++t) {
            m_workers.emplace_back([this, background](std::stop_token stop) {
                if (background) {
                    yieldTheCores();
                }
                work(stop);
            });
        }
    }
    RunOfPlayers(const RunOfPlayers&) = delete;
    RunOfPlayers& operator=(const RunOfPlayers&) = delete;
    // Cancels and waits for the workers.
    ~RunOfPlayers()
    {
        cancel();
        wait();
    }

    unsigned threads() const { return static_cast<unsigned>(m_workers.size()); }

    // Asks every worker to stop; each does within one chunk.
    void cancel()
    {
        if (!done()) {
            m_cancelled = true;
        }
        for (std::jthread& worker : m_workers) {
            worker.request_stop();
        }
    }
    // Returns once every worker has stopped.
    void wait()
    {
        const std::lock_guard lock(m_joinMutex);
        for (std::jthread& worker : m_workers) {
            if (worker.joinable()) {
                worker.join();
            }
        }
    }
    bool done() const { return m_running.load() == 0; }
    bool cancelled() const { return m_cancelled.load(); }

    std::int64_t playersDone() const { return m_playersDone.load(); }
    std::int64_t ticketsPlayed() const { return m_tickets.load(); }

    // Players finished since the last call, in the order they finished. Never waits for a
    // worker: while one is handing a player over it returns nothing, and the next call has it.
    std::vector<Result> takeFinished()
    {
        std::vector<Result> fresh;
        // A worker of low priority may be preempted while it hands a player over; a window's
        // thread does not wait for it, it takes the player on its next call.
        const std::unique_lock lock(m_mutex, std::try_to_lock);
        if (!lock.owns_lock()) {
            return fresh;
        }
        for (; m_taken < m_order.size(); ++m_taken) {
            fresh.push_back(m_results[m_order[m_taken]]);
        }
        return fresh;
    }
    // Every finished player, in player order; all of them once done() and not cancelled.
    std::vector<Result> results() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Result> finished;
        finished.reserve(m_order.size());
        for (std::size_t i = 0; i < m_results.size(); ++i) {
            if (m_finished[i]) {
                finished.push_back(m_results[i]);
            }
        }
        return finished;
    }

private:
    void work(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            const std::int64_t index = m_next++;
            if (index >= m_players) {
                break;
            }
            auto result = m_playOne(m_first + index, stop, m_tickets);
            if (!result) {
                break;
            }
            {
                const std::lock_guard lock(m_mutex);
                const auto slot = static_cast<std::size_t>(index);
                m_results[slot] = std::move(*result);
                m_finished[slot] = true;
                m_order.push_back(slot);
            }
            m_playersDone += 1;
        }
        m_running -= 1;
    }

    const std::int64_t m_first;
    const std::int64_t m_players;
    const PlayOne m_playOne;
    std::atomic<std::int64_t> m_next{0};  // the next player to start, counted from 0
    std::atomic<std::int64_t> m_playersDone{0};
    std::atomic<std::int64_t> m_tickets{0};
    std::atomic<unsigned> m_running{0};
    std::atomic<bool> m_cancelled{false};
    mutable std::mutex m_mutex;
    std::vector<Result> m_results;  // by player, filled in as players finish
    std::vector<bool> m_finished;
    std::vector<std::size_t> m_order;  // slots in the order their players finished
    std::size_t m_taken = 0;           // how much of m_order takeFinished has handed out
    std::mutex m_joinMutex;
    std::vector<std::jthread> m_workers;
};
