#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/random_source.h"

// Hands out the same values over and over, so a quick pick and the draw after it are the
// same set: the first ticket hits the jackpot.
class RepeatingSource final : public RandomSource {
public:
    explicit RepeatingSource(std::vector<float> values) : m_values(std::move(values)) {}
    float next() override { return m_values[m_next++ % m_values.size()]; }
    void reseed() override {}

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

// Values that make Tindra's first quick pick and first draw both 1 2 3 4 5.
inline std::vector<float> tindraJackpotValues()
{
    return {0.0f, 1.0f / 39, 2.0f / 39, 3.0f / 39, 4.0f / 39};
}
