// Plays arbitrary value streams through the fast draws and every vector target's kernels,
// against drawDistinct one value at a time: the same sets, the same values read, the same
// outcomes and hand-overs to the scalar draw.
//
// Input: one byte choosing the game, six bytes of a player's numbers, then 24-bit values,
// three bytes each; past the input the values go on from a generator seeded by it, so that
// every cascade ends.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "core/fast_draws.h"
#include "core/fast_kernels.h"
#include "core/number_draws.h"
#include "core/random_source.h"

namespace {

void require(bool holds, const char* what, std::size_t at)
{
    if (!holds) {
        std::fprintf(stderr, "fast draw fault: %s, at value %zu\n", what, at);
        std::abort();
    }
}

// The input's values, then a seeded stream for as long as anything reads.
class Stream {
public:
    Stream(std::span<const std::uint8_t> bytes, std::uint32_t seed) : m_more(seed)
    {
        for (std::size_t i = 0; i + 3 <= bytes.size(); i += 3) {
            m_values.push_back(std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
                               std::uint32_t{bytes[i + 2]} << 16);
        }
    }
    std::uint32_t at(std::size_t i)
    {
        while (m_values.size() <= i) {
            m_values.push_back(static_cast<std::uint32_t>(m_more()) >> 8);
        }
        return m_values[i];
    }
    std::size_t given() const { return m_values.size(); }

private:
    std::vector<std::uint32_t> m_values;
    std::mt19937 m_more;
};

// drawDistinct's source: the stream one value at a time.
class StreamSource final : public RandomSource {
public:
    explicit StreamSource(Stream& stream) : m_stream(stream) {}
    float next() override { return static_cast<float>(m_stream.at(m_read++)) * 0x1.0p-24f; }
    void reseed() override {}
    std::size_t read() const { return m_read; }

private:
    Stream& m_stream;
    std::size_t m_read = 0;
};

// fast::drawSet's values: the same stream, read in place.
class StreamValues {
public:
    explicit StreamValues(Stream& stream) : m_stream(stream) {}
    void ensure(std::size_t) {}
    std::uint32_t next() { return m_stream.at(m_read++); }
    std::size_t read() const { return m_read; }

private:
    Stream& m_stream;
    std::size_t m_read = 0;
};

template <fast::Game game>
void drawSets(Stream& stream, std::size_t sets)
{
    StreamSource source(stream);
    StreamValues values(stream);
    std::array<Number, kMaxElements> expected{};
    std::array<Number, kMaxElements> actual{};
    for (std::size_t i = 0; i < sets; ++i) {
        drawDistinct(source, fast::kLayout<game>, expected);
        fast::drawSet<game>(values, actual);
        require(expected == actual, "drawSet's set differs", source.read());
        require(source.read() == values.read(), "drawSet read a different count", source.read());
    }
}

void kernelBlocks(bool vantor, Stream& stream, const std::int16_t* player)
{
    std::vector<std::uint32_t> values(stream.given() + fast::kBlockReach);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = stream.at(i);
    }
    const fast::PlayerTables tables = fast::playerTables(vantor, player);
    for (const std::int64_t target : fast::vectorTargets()) {
        const fast::Kernels kernels = fast::kernelsAmong(target);
        for (std::size_t at = 0; at + fast::kBlockReach <= values.size(); at += fast::kLanes) {
            fast::SetBlock expected{};
            fast::SetBlock actual{};
            fast::drawBlockScalar(vantor, values.data() + at, expected);
            kernels.draw(vantor, values.data() + at, actual);
            require(std::memcmp(expected.lengths, actual.lengths, fast::kLanes) == 0 &&
                        expected.collides == actual.collides,
                    "draw kernel's lengths differ", at);
            for (std::size_t k = 0; k < (vantor ? 6u : 5u); ++k) {
                require(std::memcmp(expected.elements[k], actual.elements[k], fast::kLanes) == 0,
                        "draw kernel's sets differ", at);
            }
            alignas(64) std::uint8_t outcomes[2][fast::kLanes];
            alignas(64) std::uint8_t lengths[2][fast::kLanes];
            alignas(64) std::uint8_t elements[2][kMaxElements][fast::kLanes];
            fast::classifyBlockScalar(vantor, values.data() + at, tables, outcomes[0], lengths[0],
                                      elements[0]);
            kernels.classify(vantor, values.data() + at, tables, outcomes[1], lengths[1],
                             elements[1]);
            require(std::memcmp(outcomes[0], outcomes[1], fast::kLanes) == 0 &&
                        std::memcmp(lengths[0], lengths[1], fast::kLanes) == 0,
                    "classify kernel's outcomes differ", at);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 7) {
        return 0;
    }
    const bool vantor = (data[0] & 1) != 0;
    std::array<std::int16_t, kMaxElements> player{};
    for (std::size_t i = 0; i < kMaxElements; ++i) {
        player[i] = static_cast<std::int8_t>(data[1 + i]);
    }
    const std::span<const std::uint8_t> bytes(data + 7, size - 7);
    std::uint32_t seed = 0;
    for (const std::uint8_t byte : bytes.first(std::min<std::size_t>(bytes.size(), 16))) {
        seed = seed * 131 + byte;
    }
    Stream stream(bytes, seed);
    const std::size_t sets = bytes.size() / 15 + 1;
    if (vantor) {
        drawSets<fast::Game::Vantor>(stream, sets);
    } else {
        drawSets<fast::Game::Tindra>(stream, sets);
    }
    kernelBlocks(vantor, stream, player.data());
    return 0;
}
