#pragma once

#include <cstdint>

#include "core/random_source.h"

// A planted bias: a fifth of its values are squeezed into the lowest tenth of the range, so
// low numbers come up about three times as often as they should. Reseeding changes nothing.
class LowLeaningSource final : public RandomSource {
public:
    explicit LowLeaningSource(std::uint64_t seed) : m_inner(seed) {}

    float next() override
    {
        const float r = m_inner.next();
        return m_inner.next() < 0.2f ? r * 0.1f : r;
    }
    void reseed() override {}

private:
    StdRandomSource m_inner;
};
