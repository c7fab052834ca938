#include "fair_draw.h"

#include <cassert>
#include <numeric>
#include <utility>

#include "random_source.h"

namespace {

// Shuffles the first `steps` places of a fresh drum 1..of into place; each draw starts from
// the drum in order, so a draw depends on its own words alone.
void shuffleFront(std::span<Number> drum, int steps, WordSource& words)
{
    std::iota(drum.begin(), drum.end(), Number{1});
    const auto size = static_cast<std::uint32_t>(drum.size());
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(steps); ++i) {
        std::swap(drum[i], drum[i + uniformBelow(size - i, words)]);
    }
}

}  // namespace

std::uint32_t RandomSourceWords::next()
{
    // The mask keeps a source that breaks its promise (a scripted 1.0) from drawing a number
    // outside the drum.
    return static_cast<std::uint32_t>(m_source.next() * 0x1.0p24f) & 0xFFFFFFu;
}

std::uint32_t uniformBelow(std::uint32_t bound, WordSource& words)
{
    const unsigned width = words.bits();
    assert(width >= 1 && width <= 32 && bound >= 1 && bound <= (std::uint64_t{1} << width));
    const std::uint64_t low = (std::uint64_t{1} << width) - 1;
    std::uint64_t product = std::uint64_t{words.next()} * bound;
    if ((product & low) < bound) {
        const std::uint64_t reject = ((low + 1) - bound) % bound;  // 2^L mod bound
        while ((product & low) < reject) {
            product = std::uint64_t{words.next()} * bound;
        }
    }
    return static_cast<std::uint32_t>(product >> width);
}

FairDraw::FairDraw(const GameShape& shape) : m_shape(shape)
{
    assert(shape.main.of <= kMaxDrumNumbers &&
           shape.main.pick + (shape.bonusBall ? 1 : 0) <= shape.main.of);
    assert(!shape.second || shape.second->of <= kMaxDrumNumbers);
}

std::span<const Number> FairDraw::second() const
{
    return std::span(m_second).first(m_shape.second ? m_shape.second->pick : 0);
}

void FairDraw::draw(WordSource& words)
{
    const auto mainDrum = std::span(m_main).first(static_cast<std::size_t>(m_shape.main.of));
    shuffleFront(mainDrum, m_shape.main.pick + (m_shape.bonusBall ? 1 : 0), words);
    m_bonus = m_shape.bonusBall ? mainDrum[static_cast<std::size_t>(m_shape.main.pick)] : 0;
    if (m_shape.second) {
        shuffleFront(std::span(m_second).first(static_cast<std::size_t>(m_shape.second->of)),
                     m_shape.second->pick, words);
    }
}
