#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct CostPoint {
    std::int64_t tickets;
    std::int64_t cost;
};

// Net cost against tickets played, for a chart. However long the run, it holds at most
// `capacity` points: when full it drops every other point and keeps new ones twice as far
// apart, so the points stay spread evenly over the whole run. The newest point is always
// the latest sample.
class CostHistory {
public:
    explicit CostHistory(std::size_t capacity = 1000);

    // Samples come with rising ticket counts; a smaller count means the run started over.
    void add(std::int64_t tickets, std::int64_t cost);
    void clear();

    std::span<const CostPoint> points() const { return m_points; }
    std::size_t capacity() const { return m_capacity; }
    // Changes whenever the points do.
    std::uint64_t revision() const { return m_revision; }

private:
    void thin();

    std::size_t m_capacity;
    std::vector<CostPoint> m_points;
    std::int64_t m_spacing = 1;  // least ticket gap between kept points
    std::uint64_t m_revision = 0;
};
