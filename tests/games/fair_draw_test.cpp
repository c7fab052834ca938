#include "core/fair_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/random_source.h"

namespace {

// A generator of `width`-bit words that gives a script and then stops the draw, so that
// every script of a length can be tried.
class ScriptedWords final : public WordSource {
public:
    struct Exhausted {};

    ScriptedWords(unsigned width, std::vector<std::uint32_t> script)
        : m_width(width), m_script(std::move(script))
    {
    }
    unsigned bits() const override { return m_width; }
    std::uint32_t next() override
    {
        if (m_next == m_script.size()) {
            throw Exhausted{};
        }
        return m_script[m_next++];
    }

private:
    unsigned m_width;
    std::vector<std::uint32_t> m_script;
    std::size_t m_next = 0;
};

// A draw as one key: its main set (order dropped), second set and bonus ball.
std::vector<int> keyOf(const FairDraw& draw)
{
    std::vector<int> main(draw.main().begin(), draw.main().end());
    std::vector<int> second(draw.second().begin(), draw.second().end());
    std::sort(main.begin(), main.end());
    std::sort(second.begin(), second.end());
    main.push_back(0);
    main.insert(main.end(), second.begin(), second.end());
    main.push_back(draw.bonus());
    return main;
}

// Every word of every width takes each result of a bound equally often: floor(2^L / bound)
// words each, the other 2^L mod bound asking for a new word.
TEST(FairDrawTest, EveryBoundedResultHasTheSameNumberOfWords)
{
    for (unsigned width = 1; width <= 8; ++width) {
        const std::uint32_t words = 1u << width;
        for (std::uint32_t bound = 1; bound <= words; ++bound) {
            std::vector<std::uint32_t> count(bound);
            std::uint32_t retried = 0;
            for (std::uint32_t word = 0; word < words; ++word) {
                ScriptedWords source(width, {word});
                try {
                    ++count[uniformBelow(bound, source)];
                } catch (const ScriptedWords::Exhausted&) {
                    ++retried;
                }
            }
            SCOPED_TRACE(testing::Message() << "width " << width << ", bound " << bound);
            EXPECT_EQ(retried, words % bound);
            EXPECT_TRUE(std::all_of(count.begin(), count.end(),
                                    [&](std::uint32_t c) { return c == words / bound; }));
        }
    }
}

struct SmallGame {
    const char* name;
    GameShape shape;
    std::size_t steps;  // words a draw takes when none is retried
    std::size_t sets;   // different draws
};

const SmallGame kSmallGames[] = {
    {"3 of 7", {{3, 7}, std::nullopt, false}, 3, 35},
    {"3 of 7 + 1 of 3", {{3, 7}, Drum{1, 3}, false}, 4, 105},
    {"3 of 7 + bonus ball", {{3, 7}, std::nullopt, true}, 4, 140},
};

// Over every script of 4-bit words that a draw takes without a retry, every draw of a small
// game comes out exactly as often: with each retry a fresh try of the same step, the draw
// is exactly uniform.
TEST(FairDrawTest, EveryWordScriptGivesEveryDrawEquallyOften)
{
    constexpr unsigned kWidth = 4;
    for (const SmallGame& game : kSmallGames) {
        SCOPED_TRACE(game.name);
        FairDraw draw(game.shape);
        std::map<std::vector<int>, int> count;
        std::vector<std::uint32_t> script(game.steps);
        const std::uint32_t scripts = 1u << (kWidth * game.steps);
        for (std::uint32_t s = 0; s < scripts; ++s) {
            for (std::size_t i = 0; i < game.steps; ++i) {
                script[i] = (s >> (kWidth * i)) & 0xF;
            }
            ScriptedWords words(kWidth, script);
            try {
                draw.draw(words);
                ++count[keyOf(draw)];
            } catch (const ScriptedWords::Exhausted&) {
            }
        }
        ASSERT_EQ(count.size(), game.sets);
        const int each = count.begin()->second;
        EXPECT_TRUE(std::all_of(count.begin(), count.end(),
                                [&](const auto& entry) { return entry.second == each; }));
    }
}

// Drawn from the project's seeded generator, small games' draws fit the uniform law: a
// chi-square test whose bound a fair draw passes with chance 1 - 1e-6 (the seed is fixed,
// so the test is repeatable).
TEST(FairDrawTest, SeededDrawsFitTheUniformLaw)
{
    // The chi-square's upper 1e-6 points for 34, 104 and 139 degrees of freedom.
    const double bounds[] = {88.383, 187.450, 233.091};
    constexpr int kPerSet = 2000;
    for (std::size_t g = 0; g < std::size(kSmallGames); ++g) {
        const SmallGame& game = kSmallGames[g];
        SCOPED_TRACE(game.name);
        StdRandomSource source(20261214 + g);
        RandomSourceWords words(source);
        FairDraw draw(game.shape);
        std::map<std::vector<int>, int> count;
        const int draws = kPerSet * static_cast<int>(game.sets);
        for (int i = 0; i < draws; ++i) {
            draw.draw(words);
            ++count[keyOf(draw)];
        }
        ASSERT_EQ(count.size(), game.sets);
        double chiSquare = 0;
        for (const auto& [key, seen] : count) {
            chiSquare += (seen - kPerSet) * (seen - kPerSet) / double{kPerSet};
        }
        EXPECT_LT(chiSquare, bounds[g]);
    }
}

// Each draw holds distinct numbers in range, the bonus ball not among the main numbers,
// across the largest drums a game may have.
TEST(FairDrawTest, DrawsAreDistinctAndInRange)
{
    const GameShape shapes[] = {{{6, 49}, std::nullopt, true},
                                {{5, 50}, Drum{2, 12}, false},
                                {{98, 99}, std::nullopt, true},
                                {{99, 99}, Drum{99, 99}, false}};
    StdRandomSource source(7);
    RandomSourceWords words(source);
    for (const GameShape& shape : shapes) {
        FairDraw draw(shape);
        for (int i = 0; i < 200; ++i) {
            draw.draw(words);
            std::vector<int> main(draw.main().begin(), draw.main().end());
            if (shape.bonusBall) {
                main.push_back(draw.bonus());
            }
            std::sort(main.begin(), main.end());
            EXPECT_EQ(std::adjacent_find(main.begin(), main.end()), main.end());
            EXPECT_GE(main.front(), 1);
            EXPECT_LE(main.back(), shape.main.of);
            std::vector<int> second(draw.second().begin(), draw.second().end());
            std::sort(second.begin(), second.end());
            EXPECT_EQ(std::adjacent_find(second.begin(), second.end()), second.end());
            EXPECT_EQ(second.size(), shape.second ? std::size_t(shape.second->pick) : 0u);
        }
    }
}

}  // namespace
