#pragma once

#include <cstdint>
#include <random>

// Uniform values in [0, 1). One source serves the whole program; everything that draws
// is handed the source it uses, so tests can script every value.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual float next() = 0;
    // Seeds from the clock, so runs started at different times differ.
    virtual void reseed() = 0;
};

class StdRandomSource final : public RandomSource {
public:
    StdRandomSource();
    explicit StdRandomSource(std::uint64_t seed);

    float next() override
    {
        // The top 24 bits fill a float's mantissa exactly, so 1.0 can never come out
        // (std::uniform_real_distribution<float> may round up to it).
        return static_cast<float>(m_engine() >> 40) * 0x1.0p-24f;
    }
    void reseed() override;

private:
    std::mt19937_64 m_engine;
};
