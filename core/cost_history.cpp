#include "cost_history.h"

#include <algorithm>
#include <cassert>

#include "money.h"

CostHistory::CostHistory(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 8))
{
    m_points.reserve(m_capacity + 1);
}

void CostHistory::add(std::int64_t tickets, std::int64_t cost)
{
    if (!m_points.empty() && tickets <= m_points.back().tickets) {
        if (tickets == m_points.back().tickets && cost == m_points.back().cost) {
            return;
        }
        if (tickets < m_points.back().tickets) {
            clear();
        }
    }
    ++m_revision;
    if (!m_points.empty() && tickets == m_points.back().tickets) {
        m_points.back().cost = cost;
        return;
    }
    m_points.push_back({tickets, cost});
    if (m_points.size() > m_capacity) {
        thin();
    }
}

void CostHistory::thin()
{
    // Four points at most from each stretch: the history fills half way again before it is
    // thinned next.
    const std::int64_t stretches = static_cast<std::int64_t>(m_capacity / 8);
    const std::int64_t first = m_points.front().tickets;
    const std::int64_t span = m_points.back().tickets - first + 1;
    const auto stretchOf = [&](std::size_t i) {
        // In doubles: the product would overflow for a run of trillions of tickets.
        return static_cast<std::int64_t>(static_cast<double>(m_points[i].tickets - first) /
                                         static_cast<double>(span) *
                                         static_cast<double>(stretches));
    };
    const auto fallAfter = [&](std::size_t i) { return m_points[i].cost - m_points[i + 1].cost; };
    const std::size_t newest = m_points.size() - 1;
    std::vector<std::size_t> kept{0};
    std::size_t i = 1;
    while (i < newest) {
        // The stretch's least and most, and both ends of its largest fall (a prize's drop).
        const std::int64_t stretch = stretchOf(i);
        std::size_t least = i;
        std::size_t most = i;
        std::size_t fall = i;
        for (; i < newest && stretchOf(i) == stretch; ++i) {
            least = m_points[i].cost < m_points[least].cost ? i : least;
            most = m_points[i].cost > m_points[most].cost ? i : most;
            fall = fallAfter(i) > fallAfter(fall) ? i : fall;
        }
        kept.insert(kept.end(), {least, most});
        if (fallAfter(fall) > 0) {
            kept.insert(kept.end(), {fall, fall + 1});
        }
    }
    kept.push_back(newest);
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    assert(kept.size() <= m_capacity);
    std::vector<CostPoint> points;
    points.reserve(m_capacity + 1);
    for (const std::size_t k : kept) {
        points.push_back(m_points[k]);
    }
    m_points = std::move(points);
}

void CostHistory::clear()
{
    m_points.clear();
    ++m_revision;
}

void sampleRun(CostHistory& history, const Simulation& sim, const GameTraits& traits)
{
    const std::int64_t net = moneyOf(sim, traits).net;
    const auto points = history.points();
    const bool lastTicketUnseen =
        sim.ticketsPlayed > 0 && (points.empty() || points.back().tickets < sim.ticketsPlayed - 1);
    if (lastTicketUnseen) {
        // What the last ticket did is all in its outcome: take it away to get the run before it.
        const Money last = ticketMoney(traits, sim.mainMatches, sim.megaMatched);
        if (last.net < 0) {
            history.add(sim.ticketsPlayed - 1, net - last.net);
        }
    }
    history.add(sim.ticketsPlayed, net);
}
