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

namespace {

constexpr std::size_t kStateSize = Mt19937Block::kStateSize;

// One whole state's twist and tempering. The loops vectorise; each caller below compiles
// them for its own instruction set.
[[gnu::always_inline]] inline void generateState(std::uint64_t* mt, std::uint32_t* out)
{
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

using GenerateState = void (*)(std::uint64_t* mt, std::uint32_t* out);

void generatePlain(std::uint64_t* mt, std::uint32_t* out)
{
    generateState(mt, out);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx512f")]] void generateAvx512(std::uint64_t* mt, std::uint32_t* out)
{
    generateState(mt, out);
}

[[gnu::target("avx2")]] void generateAvx2(std::uint64_t* mt, std::uint32_t* out)
{
    generateState(mt, out);
}
#endif

// Wider vectors where the processor has them. Chosen here on first use rather than by
// target_clones, whose resolver runs while the program is being loaded, before
// ThreadSanitizer's runtime is ready, and crashes it.
GenerateState chooseGenerateState()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) {
        return generateAvx512;
    }
    if (__builtin_cpu_supports("avx2")) {
        return generateAvx2;
    }
#endif
    return generatePlain;
}

}  // namespace

void Mt19937Block::generate(std::span<std::uint32_t, kStateSize> out)
{
    static const GenerateState generateWithBest = chooseGenerateState();
    generateWithBest(m_state.data(), out.data());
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
