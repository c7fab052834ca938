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

// applyFormula for R = bits / 2^24, in integers: R * 47 is exactly bits * 47 / 2^24, so the
// floor is a shift, and the rounding of bits * 39 / 2^24 + 1 half to even adds just under
// or just over one half depending on which neighbour is even.
constexpr Number numberFromBits(Formula formula, std::uint32_t bits)
{
    switch (formula) {
    case Formula::VantorMain: return static_cast<Number>(((bits * 47u) >> 24) + 1);
    case Formula::VantorMega: return static_cast<Number>(((bits * 27u) >> 24) + 1);
    case Formula::Tindra: {
        const std::uint32_t t = bits * 39u;
        return static_cast<Number>(((t + 0x800000u - ((t >> 24) & 1u)) >> 24) + 1);
    }
    }
    return 0;
}

Number drawNumber(RandomSource& source, Formula formula);

// The later element of the first equal pair, taking pairs (1,2), (1,3) ... (k-1,k);
// set.size() when all differ.
std::size_t firstCollision(std::span<const Number> set);

// Fills out[i] for each formula in layout with pairwise distinct numbers, in drawing
// order. Collisions are settled by redrawing the later element of the first equal pair
// and every element after it, then checking again from the start.
void drawDistinct(RandomSource& source, std::span<const Formula> layout, std::span<Number> out);
