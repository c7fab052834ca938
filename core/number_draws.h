#pragma once

#include <cstdint>
#include <span>

class RandomSource;

using Number = std::int16_t;

// How one element of a number set is made from a random value R in [0, 1).
enum class Formula : std::uint8_t {
    VantorMain,  // floor(R * 47) + 1: 1 to 47, uniform
    VantorMega,  // floor(R * 27) + 1: 1 to 27, uniform
    Tindra,      // R * 39 + 1 rounded half to even: 1 to 40, the ends half as likely
};

// The largest set any game draws.
inline constexpr std::size_t kMaxElements = 6;

Number applyFormula(Formula formula, float r);
Number drawNumber(RandomSource& source, Formula formula);

// Fills out[i] for each formula in layout with pairwise distinct numbers, in drawing
// order. Collisions are settled by redrawing the later element of the first equal pair
// and every element after it, then checking again from the start.
void drawDistinct(RandomSource& source, std::span<const Formula> layout, std::span<Number> out);
