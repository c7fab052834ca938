#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Uniform values in [0, 1). One source serves the whole program; everything that draws
// is handed the source it uses, so tests can script every value.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual float next() = 0;
    // Seeds from the clock, so runs started at different times differ.
    virtual void reseed() = 0;
};

// The 64-bit Mersenne Twister, value for value the same as std::mt19937_64, made a whole
// state (312 values) at a time so that the twist and the tempering run as plain loops
// the compiler can vectorise. Only the top 24 bits of each value are kept: that is all a
// draw uses.
class Mt19937Block {
public:
    static constexpr std::size_t kStateSize = 312;

    explicit Mt19937Block(std::uint64_t value) { seed(value); }
    void seed(std::uint64_t value);
    // Advances the state and writes its next kStateSize values' top 24 bits to out.
    void generate(std::span<std::uint32_t, kStateSize> out);

private:
    alignas(64) std::array<std::uint64_t, kStateSize> m_state{};
};

class StdRandomSource final : public RandomSource {
public:
    // How many values a loop may ask to have unread at once.
    static constexpr std::size_t kMaxLookahead = 4 * Mt19937Block::kStateSize;

    StdRandomSource();
    explicit StdRandomSource(std::uint64_t seed);
    // A source for repeatable runs: it starts at `seed`, and every reseed starts that
    // seed's stream again instead of reading the clock.
    static StdRandomSource repeating(std::uint64_t seed);

    float next() override
    {
        // 24 bits fill a float's mantissa exactly, so 1.0 can never come out
        // (std::uniform_real_distribution<float> may round up to it).
        return static_cast<float>(nextBits()) * 0x1.0p-24f;
    }
    void reseed() override;

    // The next value as an integer m, the value being m / 2^24.
    std::uint32_t nextBits()
    {
        if (m_next == m_end) {
            refill();
        }
        return m_values[m_next++];
    }
    // The values not yet read, at least `atLeast` of them (at most kMaxLookahead), for loops
    // that read many at a time; they report what they used through consume().
    std::span<const std::uint32_t> unread(std::size_t atLeast = 1)
    {
        if (m_end - m_next < atLeast) {
            refill();
        }
        return {m_values.data() + m_next, m_end - m_next};
    }
    void consume(std::size_t count) { m_next += count; }
    // Values read since construction or the last reseed.
    std::uint64_t valuesRead() const { return m_readBefore + m_next; }

private:
    // Keeps the unread values and appends whole states after them.
    void refill();

    Mt19937Block m_engine;
    std::optional<std::uint64_t> m_repeatSeed;
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    std::uint64_t m_readBefore = 0;  // values read that are no longer in m_values
    alignas(64) std::array<std::uint32_t, kMaxLookahead + Mt19937Block::kStateSize> m_values{};
};
