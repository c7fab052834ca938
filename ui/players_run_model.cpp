#include "ui/players_run_model.h"

#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include "core/players_report.h"

namespace {

constexpr int kPollMilliseconds = 250;

}  // namespace

PlayersRunModel::PlayersRunModel(const GameRules& rules, QObject* parent)
    : QObject(parent),
      m_rules(rules),
      m_take([](PlayersRun& run) { return run.takeFinished(); }),
      m_timer(new QTimer(this))
{
    m_timer->setInterval(kPollMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &PlayersRunModel::poll);
}

PlayersRunModel::~PlayersRunModel()
{
    if (m_run) {
        m_run->cancel();
        m_run->wait();
    }
    m_lawThreads.clear();
}

std::optional<std::string> PlayersRunModel::start(const PlayersSetup& setup)
{
    auto reason = impossibleSetup(m_rules, setup);
    if (!reason) {
        reason = horizonProblem(setup);
    }
    if (reason) {
        return reason;
    }
    if (m_run) {
        // Ended, and not yet taken in: its players stay those of the run shown till now.
        finish();
    }
    m_run = std::make_shared<PlayersRun>(m_rules, setup);
    m_law = JackpotLaw::of(m_rules, setup);
    m_setup = setup;
    m_ticketsPerWeek = ticketsPerWeekOf(setup.ticketsPerWeek);
    m_ticketsPlayed = 0;
    m_cancelled = false;
    m_finished.clear();
    m_taken.assign(static_cast<std::size_t>(setup.players), false);
    m_sortedTickets.clear();
    m_sortedNets.clear();
    m_lifetimeLaw.reset();
    m_lawError.clear();
    if (lifetime()) {
        startLaw(setup);
    } else {
        // An answer still to come belongs to an earlier run.
        ++m_lawGeneration;
        m_lawPending = false;
    }
    m_timer->start();
    return std::nullopt;
}

void PlayersRunModel::stop()
{
    if (m_run) {
        m_run->cancel();
        finish();
    }
}

std::vector<PlayerResult> PlayersRunModel::results() const
{
    std::vector<PlayerResult> sorted = m_finished;
    std::sort(sorted.begin(), sorted.end(),
              [](const PlayerResult& a, const PlayerResult& b) { return a.player < b.player; });
    return sorted;
}

PlayersSummary PlayersRunModel::summary() const
{
    return summarize(m_finished, *m_law, m_ticketsPerWeek);
}

void PlayersRunModel::poll()
{
    if (!m_run) {
        m_timer->stop();
        return;
    }
    if (m_run->done()) {
        finish();
        return;
    }
    const std::size_t before = m_finished.size();
    takeFresh(m_take(*m_run));
    m_ticketsPlayed = m_run->ticketsPlayed();
    emit progressed(m_finished.size() > before);
}

void PlayersRunModel::takeFresh(std::vector<PlayerResult> fresh)
{
    const std::size_t before = m_finished.size();
    for (PlayerResult& result : fresh) {
        const auto slot = static_cast<std::size_t>(result.player - m_setup.first);
        if (!m_taken[slot]) {
            m_taken[slot] = true;
            m_finished.push_back(std::move(result));
        }
    }
    // Sorted in once a poll: a lifetime's players finish by the hundred thousand, too many to
    // insert one by one into the sorted figures.
    const auto mergeIn = [&](std::vector<double>& sorted, auto figure) {
        const auto middle = static_cast<std::ptrdiff_t>(sorted.size());
        for (std::size_t i = before; i < m_finished.size(); ++i) {
            sorted.push_back(static_cast<double>(figure(m_finished[i])));
        }
        std::sort(sorted.begin() + middle, sorted.end());
        std::inplace_merge(sorted.begin(), sorted.begin() + middle, sorted.end());
    };
    mergeIn(m_sortedTickets, [](const PlayerResult& r) { return r.tickets; });
    mergeIn(m_sortedNets, [](const PlayerResult& r) { return r.money.net; });
}

void PlayersRunModel::finish()
{
    m_run->wait();
    takeFresh(m_take(*m_run));
    // Taking players as they finish never waits for a worker and may miss the last ones; once
    // the workers have stopped, every player they finished is there to be read.
    takeFresh(m_run->results());
    m_ticketsPlayed = m_run->ticketsPlayed();
    m_cancelled = m_run->cancelled();
    m_run.reset();
    m_timer->stop();
    emit ended();
}

void PlayersRunModel::startLaw(const PlayersSetup& setup)
{
    const int generation = ++m_lawGeneration;
    m_lawPending = true;
    m_lawThreads.emplace(
        generation, std::jthread([this, generation, setup, &rules = m_rules] {
            std::shared_ptr<const LifetimeLaw> law;
            std::string error;
            try {
                law = std::make_shared<const LifetimeLaw>(::lifetimeLaw(rules, setup));
            } catch (const std::exception& refused) {
                error = wholeSentence(refused.what());
            }
            // Queued: the model takes it on its own thread. The model joins this thread
            // before it goes, so it is there to take it.
            QMetaObject::invokeMethod(
                this, [this, generation, law, error] { takeLaw(generation, law, error); },
                Qt::QueuedConnection);
        }));
}

void PlayersRunModel::takeLaw(int generation, const std::shared_ptr<const LifetimeLaw>& law,
                              const std::string& error)
{
    // The thread has only to return.
    m_lawThreads.erase(generation);
    if (generation != m_lawGeneration) {
        return;
    }
    m_lawPending = false;
    if (law) {
        m_lifetimeLaw = *law;
    } else {
        m_lawError = error;
    }
    emit lawReady();
}
