#include "cost_history.h"

#include <algorithm>
#include <cassert>

CostHistory::CostHistory(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 4))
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
    const std::size_t size = m_points.size();
    // Too close to the point before the newest: the newest moves on instead.
    if (size >= 2 && tickets - m_points[size - 2].tickets < m_spacing) {
        m_points.back() = {tickets, cost};
        return;
    }
    if (size >= 1 && tickets == m_points.back().tickets) {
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
    // Keep the first, every other one after it, and the newest.
    const CostPoint newest = m_points.back();
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 1 < m_points.size(); i += 2) {
        m_points[kept++] = m_points[i];
    }
    m_points.resize(kept);
    if (m_points.back().tickets != newest.tickets) {
        m_points.push_back(newest);
    }
    // Space the next points as far apart as the kept ones are on average.
    const std::int64_t span = m_points.back().tickets - m_points.front().tickets;
    m_spacing = std::max(m_spacing, span / static_cast<std::int64_t>(m_points.size()));
    assert(m_points.size() <= m_capacity);
}

void CostHistory::clear()
{
    m_points.clear();
    m_spacing = 1;
    ++m_revision;
}
