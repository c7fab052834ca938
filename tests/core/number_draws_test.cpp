#include "core/number_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "support/scripted_random_source.h"

namespace {

constexpr float kLargestBelowOne = 0x1.fffffep-1f;

// Each formula maps [0, 1) onto its game's range, Tindra rounding half to even.
TEST(NumberDrawsTest, FormulasCoverTheirRanges)
{
    struct Case {
        Formula formula;
        float r;
        Number expected;
    };
    const Case cases[] = {
        {Formula::VantorMain, 0.0f, 1},
        {Formula::VantorMain, 0.5f, 24},
        {Formula::VantorMain, kLargestBelowOne, 47},
        {Formula::VantorMega, 0.0f, 1},
        {Formula::VantorMega, kLargestBelowOne, 27},
        {Formula::Tindra, 0.0f, 1},
        {Formula::Tindra, 0.5f, 20},   // 20.5 is a tie: the even neighbour
        {Formula::Tindra, 0.75f, 30},  // 30.25
        {Formula::Tindra, kLargestBelowOne, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyFormula(c.formula, c.r), c.expected)
            << "formula " << static_cast<int>(c.formula) << " at " << c.r;
    }
}

// A collision redraws the later element of the first equal pair and all after it.
TEST(NumberDrawsTest, CascadeRedrawsFromTheFirstCollision)
{
    ScriptedRandomSource source;
    source.queueNumbers(Formula::Tindra, {7, 7, 20, 31, 2});
    source.queueNumbers(Formula::Tindra, {12, 20, 12, 9});  // elements 2 to 5
    source.queueNumbers(Formula::Tindra, {33, 5});          // (2,4) equal: elements 4 and 5
    std::array<Number, 5> set{};
    drawDistinct(source, kTindraLayout, set);
    EXPECT_EQ(set, (std::array<Number, 5>{7, 12, 20, 33, 5}));
    EXPECT_EQ(source.remaining(), 0u);
}

// The Mega number may not repeat one of its own set's main numbers; only it is redrawn.
TEST(NumberDrawsTest, MegaNumberIsDistinctFromItsOwnMainNumbers)
{
    ScriptedRandomSource source;
    source.queueVantorSet({40, 1, 3, 20, 5}, 3);
    source.queueNumbers(Formula::VantorMega, {9});
    std::array<Number, 6> set{};
    drawDistinct(source, kVantorLayout, set);
    EXPECT_EQ(set, (std::array<Number, 6>{40, 1, 3, 20, 5, 9}));  // drawing order, not sorted
    EXPECT_EQ(source.remaining(), 0u);
}

// Over many sets every element lies in range and no two are equal.
TEST(NumberDrawsTest, SetsAreDistinctAndInRange)
{
    StdRandomSource source(20261213);
    for (int i = 0; i < 20000; ++i) {
        std::array<Number, 6> vantor{};
        drawDistinct(source, kVantorLayout, vantor);
        for (std::size_t k = 0; k < 5; ++k) {
            ASSERT_TRUE(vantor[k] >= 1 && vantor[k] <= 47);
        }
        ASSERT_TRUE(vantor[5] >= 1 && vantor[5] <= 27);
        std::array<Number, 5> tindra{};
        drawDistinct(source, kTindraLayout, tindra);
        for (const Number n : tindra) {
            ASSERT_TRUE(n >= 1 && n <= 40);
        }
        std::sort(vantor.begin(), vantor.end());
        std::sort(tindra.begin(), tindra.end());
        ASSERT_EQ(std::adjacent_find(vantor.begin(), vantor.end()), vantor.end());
        ASSERT_EQ(std::adjacent_find(tindra.begin(), tindra.end()), tindra.end());
    }
}

// Tindra's rounding gives 1 and 40 half the chance of the numbers between.
TEST(NumberDrawsTest, TindraEndsComeUpHalfAsOften)
{
    StdRandomSource source(7);
    std::array<int, 42> counts{};
    constexpr int kDraws = 390000;
    for (int i = 0; i < kDraws; ++i) {
        const Number n = drawNumber(source, Formula::Tindra);
        ASSERT_TRUE(n >= 1 && n <= 40) << n;
        ++counts[static_cast<std::size_t>(n)];
    }
    // About 10000 for 20 and 5000 for each end; the bounds are many deviations wide.
    EXPECT_NEAR(counts[20], 10000, 600);
    EXPECT_NEAR(counts[1], 5000, 450);
    EXPECT_NEAR(counts[40], 5000, 450);
}

// The standard source stays within [0, 1).
TEST(NumberDrawsTest, StandardSourceStaysBelowOne)
{
    StdRandomSource source(1);
    for (int i = 0; i < 100000; ++i) {
        const float r = source.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

}  // namespace
