#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lottery_game.h"
#include "number_draws.h"

class RandomSource;

// Uniform random words of a known width: each of the 2^bits() values equally likely.
class WordSource {
public:
    virtual ~WordSource() = default;
    virtual unsigned bits() const = 0;
    virtual std::uint32_t next() = 0;
};

// The project's random source read as the 24-bit integers it gives: its values are
// multiples of 2^-24, so value x 2^24 is exact.
class RandomSourceWords final : public WordSource {
public:
    explicit RandomSourceWords(RandomSource& source) : m_source(source) {}
    unsigned bits() const override { return 24; }
    std::uint32_t next() override;

private:
    RandomSource& m_source;
};

// A whole number in [0, bound), each exactly as likely, by Lemire's multiply-and-reject: a
// word x of L bits gives x * bound, whose high part is the result and whose low L bits are
// rejected (a new word taken) when below 2^L mod bound. Of the 2^L words, the products x *
// bound land floor(2^L / bound) or one more times in each result's span of 2^L; the rejected
// low parts are exactly the one extra in the spans that have one, so every result keeps
// floor(2^L / bound) words, and a retry repeats the same fair step. bound: 1 to 2^L. A
// retry is rare (below 99 in 2^24 for a drum of 99) but has no limit, which exactness needs:
// a scripted source that repeats a rejected word (0 from a constant source, for one) never
// gets an answer.
std::uint32_t uniformBelow(std::uint32_t bound, WordSource& words);

// One fair draw of a file game: every set of main numbers equally likely, and independently
// every set of second-drum numbers, or every bonus ball among the main drum's rest.
//
// A partial Fisher-Yates shuffle of the drum 1..n: step i swaps place i with a place in
// [i, n) chosen by uniformBelow(n - i). Each of the n (n-1) ... (n-k+1) choice sequences
// gives a different ordered draw, every ordered draw comes from one, and every choice is
// exactly uniform, so every ordered draw, and every set (k! orders each), is equally likely.
// No floating point, no modulo, no rounding: exact by construction. The bonus ball is one
// more step of the same shuffle.
class FairDraw {
public:
    explicit FairDraw(const GameShape& shape);

    void draw(WordSource& words);

    // The numbers of the last draw, in the order drawn.
    std::span<const Number> main() const { return std::span(m_main).first(m_shape.main.pick); }
    std::span<const Number> second() const;
    Number bonus() const { return m_bonus; }  // 0 without a bonus ball

private:
    GameShape m_shape;
    std::array<Number, kMaxDrumNumbers> m_main{};
    std::array<Number, kMaxDrumNumbers> m_second{};
    Number m_bonus = 0;
};
