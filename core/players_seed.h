#pragma once

#include <cstdint>
#include <memory>

#include "random_source.h"

// SplitMix64's finaliser: nearby inputs give unrelated outputs, so consecutive player numbers
// seed unrelated generators.
std::uint64_t splitMix64(std::uint64_t value);

// The seed of player `player`'s generator in a run started from `seed`. It depends on these
// two alone, so a player plays the same tickets whatever the threads or shards of the run.
std::uint64_t playerSeed(std::uint64_t seed, std::int64_t player);

// A window's random source under --seed: every reseed (Play to Win, Vantor's Quick Pick, the
// program's start) goes back to the start of player 0's stream of that seed, so a window's
// run repeats, and a quick pick from a fresh window plays lottery-sim's player 0. It is the
// program's own generator, so the fast speeds stay fast.
std::unique_ptr<StdRandomSource> makeSeededRandomSource(std::uint64_t seed);
