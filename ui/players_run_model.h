#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/lifetime_law.h"
#include "core/players.h"
#include "core/players_law.h"
#include "core/players_summary.h"

class QTimer;

// A run of many players, as the Many Players window shows it: the players playing on worker
// threads, the exact law of a lifetime worked out on a thread of its own, and every player
// finished so far. It keeps the run shown until the next start.
class PlayersRunModel final : public QObject {
    Q_OBJECT

public:
    explicit PlayersRunModel(const GameRules& rules, QObject* parent = nullptr);
    // Stops the players and joins the law's threads before it goes: both read the rules.
    ~PlayersRunModel() override;

    // Starts the players of this setup, or says why it cannot be played: a ticket that can
    // never win played until the jackpot, or a horizon that plays nothing.
    std::optional<std::string> start(const PlayersSetup& setup);
    // Stops the players and takes every one finished; returns once they have stopped.
    void stop();
    bool running() const { return m_run && !m_run->done(); }
    // The run playing, for a watcher that must see it end; nothing once it has ended.
    std::shared_ptr<const PlayersRun> run() const { return m_run; }

    // Whether any run was started, and the figures below are those of the last.
    bool hasRun() const { return m_law.has_value(); }
    const PlayersSetup& setup() const { return m_setup; }
    bool lifetime() const { return m_setup.horizon.kind != HorizonKind::Jackpot; }
    const JackpotLaw& law() const { return *m_law; }
    std::int64_t ticketsPerWeek() const { return m_ticketsPerWeek; }
    std::int64_t ticketsPlayed() const { return m_ticketsPlayed; }
    bool cancelled() const { return m_cancelled; }
    // Players finished so far, in the order they finished; and in player order.
    const std::vector<PlayerResult>& finished() const { return m_finished; }
    std::vector<PlayerResult> results() const;
    // The finished players' tickets and nets, ascending.
    const std::vector<double>& sortedTickets() const { return m_sortedTickets; }
    const std::vector<double>& sortedNets() const { return m_sortedNets; }
    PlayersSummary summary() const;

    // The lifetime law of the run: worked out, still being worked out, or refused (its error
    // a whole sentence).
    const std::optional<LifetimeLaw>& lifetimeLaw() const { return m_lifetimeLaw; }
    bool lawPending() const { return m_lawPending; }
    const std::string& lawError() const { return m_lawError; }

    // Checks on the players four times a second while they play, and idles otherwise.
    QTimer* pollTimer() const { return m_timer; }
    // How players finished are taken from a run as it plays; tests stand in one that misses
    // some, as PlayersRun::takeFinished may while a worker hands one over.
    using TakeFinished = std::function<std::vector<PlayerResult>(PlayersRun&)>;
    void setTakeFinished(TakeFinished take) { m_take = std::move(take); }

signals:
    // Players finished since the last signal (fresh) or not; the tickets played go on.
    void progressed(bool fresh);
    // The run has ended, every player it finished taken.
    void ended();
    // The lifetime law is worked out, or refused.
    void lawReady();

private:
    void poll();
    void takeFresh(std::vector<PlayerResult> fresh);
    void finish();
    void startLaw(const PlayersSetup& setup);
    void takeLaw(int generation, const std::shared_ptr<const LifetimeLaw>& law,
                 const std::string& error);

    const GameRules& m_rules;
    PlayersSetup m_setup;               // of the run shown
    std::shared_ptr<PlayersRun> m_run;  // while it plays
    std::optional<JackpotLaw> m_law;
    std::int64_t m_ticketsPerWeek = 1;
    std::int64_t m_ticketsPlayed = 0;
    bool m_cancelled = false;
    std::vector<PlayerResult> m_finished;  // in the order players finished
    std::vector<bool> m_taken;             // by player of the run: already in m_finished
    std::vector<double> m_sortedTickets;
    std::vector<double> m_sortedNets;
    std::optional<LifetimeLaw> m_lifetimeLaw;
    std::string m_lawError;
    bool m_lawPending = false;
    int m_lawGeneration = 0;
    // One thread a law under way, by generation; each is joined when its answer arrives, the
    // rest when the model goes (a law takes at most about a second).
    std::map<int, std::jthread> m_lawThreads;
    TakeFinished m_take;
    QTimer* m_timer = nullptr;
};
