/*
 * Gives each player of a run its own seed by hashing the run's seed and mixing in the player's
 * number, then hashing again.
 */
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
    // Depends only on the two arguments; player 0's seed is splitMix64 applied to
    // splitMix64(seed).
    return splitMix64(splitMix64(seed) ^ static_cast<std::uint64_t>(player));
}

std::unique_ptr<StdRandomSource> makeSeededRandomSource(std::uint64_t seed)
{
    return std::make_unique<StdRandomSource>(StdRandomSource::repeating(playerSeed(seed, 0)));
}
