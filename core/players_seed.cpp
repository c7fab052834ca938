#include "players_seed.h"

std::uint64_t splitMix64(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15u;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
    return value ^ (value >> 31);
}

std::uint64_t playerSeed(std::uint64_t seed, std::int64_t player)
{
    return splitMix64(splitMix64(seed) ^ static_cast<std::uint64_t>(player));
}

SeededRandomSource::SeededRandomSource(std::uint64_t seed)
    : m_seed(seed), m_source(playerSeed(seed, 0))
{
}

void SeededRandomSource::reseed()
{
    m_source = StdRandomSource(playerSeed(m_seed, 0));
}
