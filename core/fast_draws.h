#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "number_draws.h"

// The draws of drawDistinct for loops that play many tickets: the same values read in the
// same order give the same sets, with each set also held as a mask (bit n set for each
// element n) so that matching a number against it is a single bit test.
namespace fast {

enum class Game : std::uint8_t {
    Vantor,  // five main numbers and a Mega number
    Tindra,  // five numbers
};

// The formulas of each game's set, in drawing order.
template <Game game>
inline constexpr std::span<const Formula> kLayout = game == Game::Vantor
                                                        ? std::span<const Formula>(kVantorLayout)
                                                        : std::span<const Formula>(kTindraLayout);

template <Game game>
inline constexpr std::size_t kSetSize = kLayout<game>.size();

// Each element's rule, and which parts of it all elements share.
template <Game game>
inline constexpr auto kRules = [] {
    std::array<FormulaRule, kSetSize<game>> rules{};
    for (std::size_t k = 0; k < rules.size(); ++k) {
        rules[k] = formulaRule(kLayout<game>[k]);
    }
    return rules;
}();
template <Game game>
inline constexpr bool kOneRounding = std::ranges::all_of(kRules<game>, [](FormulaRule rule) {
    return rule.rounding == kRules<game>[0].rounding;
});
template <Game game>
inline constexpr bool kOneMultiplier = std::ranges::all_of(kRules<game>, [](FormulaRule rule) {
    return rule.multiplier == kRules<game>[0].multiplier;
});

// The number element `element` of a set takes from bits. What every element shares is a
// constant here, not looked up: an element's place is rarely known when compiling (a redraw
// starts where the collision was), and looking its whole rule up cost Tindra a tenth of its
// speed.
template <Game game>
constexpr Number numberAt(std::size_t element, std::uint32_t bits)
{
    constexpr FormulaRule first = kRules<game>[0];
    const std::uint32_t multiplier =
        kOneMultiplier<game> ? first.multiplier : kRules<game>[element].multiplier;
    const FormulaRule::Rounding rounding =
        kOneRounding<game> ? first.rounding : kRules<game>[element].rounding;
    return numberFromBits(FormulaRule{multiplier, rounding}, bits);
}

// firstCollision for a whole set, without a branch on each pair: every pair compared at
// once, in the order firstCollision takes them, the first equal pair found by its bit.
// Inlined by force: called on a third of the draws, a call costs more than the compares.
template <std::size_t size>
[[gnu::always_inline]] inline std::size_t firstCollisionOf(
    const std::array<Number, kMaxElements>& set)
{
    constexpr std::size_t kPairs = size * (size - 1) / 2;
    constexpr auto kLater = [] {
        std::array<std::uint8_t, kPairs> later{};
        std::size_t pair = 0;
        for (std::size_t i = 0; i + 1 < size; ++i) {
            for (std::size_t j = i + 1; j < size; ++j) {
                later[pair++] = static_cast<std::uint8_t>(j);
            }
        }
        return later;
    }();
    std::uint32_t equal = 0;
    std::size_t pair = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        for (std::size_t j = i + 1; j < size; ++j) {
            equal |= static_cast<std::uint32_t>(set[i] == set[j]) << pair++;
        }
    }
    return equal == 0 ? size : kLater[static_cast<std::size_t>(__builtin_ctz(equal))];
}

// Redraws set as drawDistinct does until its elements differ, reading values through
// values.next() after values.ensure(n) has made n of them ready; returns the set's mask.
// Every drawn number lies in 1 to 47, inside the mask.
template <Game game, typename Values>
inline std::uint64_t settleSet(Values& values, std::array<Number, kMaxElements>& set)
{
    constexpr std::size_t size = kSetSize<game>;
    for (;;) {
        std::uint64_t mask = 0;
        std::uint64_t repeats = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << set[i];
            repeats |= mask & bit;
            mask |= bit;
        }
        if (repeats == 0) [[likely]] {
            return mask;
        }
        const std::size_t from = firstCollisionOf<size>(set);
        values.ensure(size - from);
        for (std::size_t i = from; i < size; ++i) {
            set[i] = numberAt<game>(i, values.next());
        }
    }
}

// Fills set as drawDistinct does; returns its mask as settleSet does. Always inline: the
// scalar loops draw one or two sets a ticket, and GCC's link-time inliner, weighing the whole
// program, once left it out of line in Tindra's every-game loop (8 % slower, measured).
template <Game game, typename Values>
[[gnu::always_inline]] inline std::uint64_t drawSet(Values& values,
                                                    std::array<Number, kMaxElements>& set)
{
    constexpr std::size_t size = kSetSize<game>;
    values.ensure(size);
    for (std::size_t i = 0; i < size; ++i) {
        set[i] = numberAt<game>(i, values.next());
    }
    return settleSet<game>(values, set);
}

// A game's set held in one word, element k in byte k, for the few sets the loops settle
// themselves: drawn numbers lie below 128, so a byte's arithmetic never carries into the
// next.
template <Game game>
struct PackedSet {
    static constexpr std::size_t kSize = kSetSize<game>;
    static constexpr std::uint64_t kBytes = 0x0101010101010101;
    static_assert(kSize < 8);

    // The low `count` bytes.
    static std::uint64_t bytes(std::size_t count) { return (std::uint64_t{1} << (8 * count)) - 1; }

    // firstCollision of the set: each pair (i, i + d) is found by its bit 8 i + d, so the
    // lowest bit set is the first pair firstCollision takes.
    static std::size_t firstCollision(std::uint64_t set)
    {
        std::uint64_t equal = 0;
        for (std::size_t d = 1; d < kSize; ++d) {
            // A byte of x is 0 where elements i and i + d are equal; adding 0x7F sets the
            // top bit of every other byte.
            const std::uint64_t x = set ^ (set >> (8 * d));
            const std::uint64_t zero = ~(x + 0x7F * kBytes) & (0x80 * kBytes) & bytes(kSize - d);
            equal |= zero >> (7 - d);
        }
        if (equal == 0) {
            return kSize;
        }
        const int pair = std::countr_zero(equal);
        return static_cast<std::size_t>((pair >> 3) + (pair & 7));
    }

    // The set redrawn from element `from` on, element k taking values[k - from].
    static std::uint64_t redraw(std::uint64_t set, std::size_t from, const std::uint32_t* values)
    {
        // Every element but perhaps the last shares the first one's rule: those numbers are
        // worked out for every place a redraw can take them from, and moved into place.
        constexpr auto& rules = kRules<game>;
        static_assert(std::all_of(rules.begin(), rules.end() - 1, [](FormulaRule rule) {
            return rule.multiplier == rules[0].multiplier && rule.rounding == rules[0].rounding;
        }));
        std::uint64_t shared = 0;
        for (std::size_t i = 0; i + 1 < kSize; ++i) {
            shared |= std::uint64_t(numberFromBits(rules[0], values[i])) << (8 * i);
        }
        const std::uint64_t last = numberFromBits(rules[kSize - 1], values[kSize - 1 - from]);
        const std::uint64_t redrawn =
            ((shared << (8 * from)) & bytes(kSize - 1)) | (last << (8 * (kSize - 1)));
        const std::uint64_t kept = bytes(from);
        return (set & kept) | (redrawn & ~kept);
    }
};

// The bit each number is matched with: its own inside 1 to 63, else bit 0, which no draw
// holds, so a number outside the game never matches.
inline std::uint8_t matchBit(Number n)
{
    return n > 0 && n < 64 ? static_cast<std::uint8_t>(n) : std::uint8_t{0};
}

}  // namespace fast
