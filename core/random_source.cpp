#include "random_source.h"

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

}  // namespace

StdRandomSource::StdRandomSource() : m_engine(clockSeed()) {}

StdRandomSource::StdRandomSource(std::uint64_t seed) : m_engine(seed) {}

void StdRandomSource::reseed()
{
    m_engine.seed(clockSeed());
}
