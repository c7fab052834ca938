#include "random_source.h"

#include <algorithm>
#include <chrono>

namespace {

std::uint64_t clockSeed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The steady clock's count differs between two reseeds within the same wall-clock
    // tick, so two presses of Play to Win in quick succession still give new sequences.
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(steady) << 1);
}

constexpr std::size_t kShift = 156;  // the twist's middle distance
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9;
constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000;
constexpr std::uint64_t kLower = 0x7FFFFFFF;

std::uint64_t twist(std::uint64_t upper, std::uint64_t lower, std::uint64_t far)
{
    const std::uint64_t x = (upper & kUpper) | (lower & kLower);
    return far ^ (x >> 1) ^ ((0 - (x & 1)) & kMatrix);
}

}  // namespace

void Mt19937Block::seed(std::uint64_t value)
{
    m_state[0] = value;
    for (std::size_t i = 1; i < kStateSize; ++i) {
        const std::uint64_t prev = m_state[i - 1];
        m_state[i] = 6364136223846793005ULL * (prev ^ (prev >> 62)) + i;
    }
}

// The loops vectorise; wider vectors where the processor has them, chosen once at load.
__attribute__((target_clones("avx512f", "avx2", "default"))) void Mt19937Block::generate(
    std::span<std::uint32_t, kStateSize> out)
{
    std::uint64_t* mt = m_state.data();
    for (std::size_t i = 0; i < kStateSize - kShift; ++i) {
        mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift]);
    }
    for (std::size_t i = kStateSize - kShift; i < kStateSize - 1; ++i) {
        mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift - kStateSize]);
    }
    mt[kStateSize - 1] = twist(mt[kStateSize - 1], mt[0], mt[kShift - 1]);
    for (std::size_t i = 0; i < kStateSize; ++i) {
        std::uint64_t y = mt[i];
        y ^= (y >> 29) & 0x5555555555555555;
        y ^= (y << 17) & 0x71D67FFFEDA60000;
        y ^= (y << 37) & 0xFFF7EEE000000000;
        // The last tempering step, y ^= y >> 43, leaves the top 24 bits as they are.
        out[i] = static_cast<std::uint32_t>(y >> 40);
    }
}

StdRandomSource::StdRandomSource() : StdRandomSource(clockSeed()) {}

StdRandomSource::StdRandomSource(std::uint64_t seed) : m_engine(seed) {}

StdRandomSource StdRandomSource::repeating(std::uint64_t seed)
{
    StdRandomSource source(seed);
    source.m_repeatSeed = seed;
    return source;
}

void StdRandomSource::reseed()
{
    m_engine.seed(m_repeatSeed.value_or(clockSeed()));
    m_next = 0;
    m_end = 0;
    m_readBefore = 0;
}

void StdRandomSource::refill()
{
    const std::size_t kept = m_end - m_next;
    std::copy(m_values.begin() + static_cast<std::ptrdiff_t>(m_next),
              m_values.begin() + static_cast<std::ptrdiff_t>(m_end), m_values.begin());
    m_readBefore += m_next;
    m_next = 0;
    m_end = kept;
    while (m_end + Mt19937Block::kStateSize <= m_values.size()) {
        m_engine.generate(std::span<std::uint32_t, Mt19937Block::kStateSize>(
            m_values.data() + m_end, Mt19937Block::kStateSize));
        m_end += Mt19937Block::kStateSize;
    }
}
