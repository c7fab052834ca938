#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct CostPoint {
    std::int64_t tickets;
    std::int64_t cost;
};

// Net cost against tickets played, for a chart. However long the run, it holds at most
// `capacity` points: when full it splits the run into an eighth as many stretches of tickets
// (a pixel column or so each) and keeps of each its least and its most cost and both ends of
// its largest fall (a prize), in the order they came, with the first and the newest point.
// However often the history has been thinned, the chart still reaches every extreme and
// draws every large drop, the jackpot's above all, as the fall it was.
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
    std::uint64_t m_revision = 0;
};

struct Simulation;
struct GameTraits;

// Adds the run's net as it stands. When its last ticket won (the jackpot that stopped the
// run, above all), the net just before that ticket goes in first: a run at full speed is
// sampled a few times a second, and without it the drop would be drawn as a slope.
void sampleRun(CostHistory& history, const Simulation& sim, const GameTraits& traits);
