#pragma once

#include <array>
#include <cstddef>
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

// A formula as data: R times the multiplier, then either its floor plus one or, plus one,
// rounded half to even. Every path that draws (the float formulas, the integer ones, the
// vector kernels) reads these.
struct FormulaRule {
    enum class Rounding : std::uint8_t { Floor, HalfEven };
    std::uint32_t multiplier;
    Rounding rounding;
};

constexpr FormulaRule formulaRule(Formula formula)
{
    using enum FormulaRule::Rounding;
    switch (formula) {
        case Formula::VantorMain:
            return {47, Floor};
        case Formula::VantorMega:
            return {27, Floor};
        case Formula::Tindra:
            return {39, HalfEven};
    }
    return {1, Floor};
}

// The largest set any game draws.
inline constexpr std::size_t kMaxElements = 6;
// Both games' sets start with five main numbers; Vantor's sixth element is its Mega number.
inline constexpr std::size_t kMainElements = 5;
inline constexpr std::size_t kMegaElement = 5;

// The games' draws, one formula an element in drawing order.
inline constexpr std::array kVantorLayout{Formula::VantorMain, Formula::VantorMain,
                                          Formula::VantorMain, Formula::VantorMain,
                                          Formula::VantorMain, Formula::VantorMega};
inline constexpr std::array kTindraLayout{Formula::Tindra, Formula::Tindra, Formula::Tindra,
                                          Formula::Tindra, Formula::Tindra};

Number applyFormula(Formula formula, float r);

// A rule for R = bits / 2^24, in integers: R * m is exactly bits * m / 2^24, so the floor
// is a shift, and the rounding half to even of bits * m / 2^24 + 1 adds just under or just
// over one half depending on which neighbour is even.
constexpr Number numberFromBits(FormulaRule rule, std::uint32_t bits)
{
    const std::uint32_t t = bits * rule.multiplier;
    if (rule.rounding == FormulaRule::Rounding::Floor) {
        return static_cast<Number>((t >> 24) + 1);
    }
    return static_cast<Number>(((t + 0x800000u - ((t >> 24) & 1u)) >> 24) + 1);
}

// The number a formula gives for the 24-bit value bits: applyFormula(formula, bits / 2^24).
constexpr Number numberFromBits(Formula formula, std::uint32_t bits)
{
    return numberFromBits(formulaRule(formula), bits);
}

Number drawNumber(RandomSource& source, Formula formula);

// The later element of the first equal pair, taking pairs (1,2), (1,3) ... (k-1,k);
// set.size() when all differ.
std::size_t firstCollision(std::span<const Number> set);

// Fills out[i] for each formula in layout with pairwise distinct numbers, in drawing
// order. Collisions are settled by redrawing the later element of the first equal pair
// and every element after it, then checking again from the start.
void drawDistinct(RandomSource& source, std::span<const Formula> layout, std::span<Number> out);
