#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/number_draws.h"
#include "core/outcome_counts.h"
#include "core/random_source.h"

// The floor the game's paths are measured against: a plain loop over the program's own
// generator (the mt19937_64 stream) that makes the same draws (the same formulas and redraw
// cascade), matches the same way and counts every outcome, with no simulation, figures or
// window.
template <bool vantor>
class PlainLoop {
public:
    static constexpr std::size_t kSize = vantor ? 6 : 5;

    explicit PlainLoop(std::uint64_t seed) : m_source(seed) {}

    void draw(std::array<Number, kMaxElements>& set)
    {
        std::size_t from = 0;
        while (from < kSize) {
            for (std::size_t i = from; i < kSize; ++i) {
                const std::uint32_t bits = m_source.nextBits();
                if constexpr (vantor) {
                    set[i] = numberFromBits(
                        i < kMainElements ? Formula::VantorMain : Formula::VantorMega, bits);
                } else {
                    set[i] = numberFromBits(Formula::Tindra, bits);
                }
            }
            from = firstCollision(std::span(set).first(kSize));
        }
    }

    // One ticket of these numbers against a fresh draw, its outcome counted.
    void play(const std::array<Number, kMaxElements>& player)
    {
        draw(m_drawn);
        const auto drawnSet = std::span(m_drawn).first(kSize);
        const auto found = [&drawnSet](Number n) {
            return std::find(drawnSet.begin(), drawnSet.end(), n) != drawnSet.end();
        };
        int matches = 0;
        for (std::size_t i = 0; i < kMainElements; ++i) {
            matches += found(player[i]) ? 1 : 0;
        }
        m_outcomes[outcomeIndex(matches, vantor && found(player[kMainElements]))] += 1;
    }

    const std::array<std::int64_t, kOutcomeCount>& outcomes() const { return m_outcomes; }

private:
    StdRandomSource m_source;
    std::array<Number, kMaxElements> m_drawn{};
    std::array<std::int64_t, kOutcomeCount> m_outcomes{};
};
