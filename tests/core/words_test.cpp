#include "core/words.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Reads the test catalogue (tests/core/words/de.po, compiled by the build) as a German reader
// would: LANGUAGE picks the language in any locale but plain C, so no German locale need be
// installed on the machine.
class WordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("LANGUAGE", "de", 1);
        ASSERT_NE(std::setlocale(LC_MESSAGES, "C.UTF-8"), nullptr);
        useCatalogue("words-test", LOTTERY_TEST_CATALOGUES);
    }
    void TearDown() override
    {
        unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, "C");
    }
};

TEST_F(WordsTest, TextsAreLookedUpByContextAndText)
{
    EXPECT_EQ(words("Report", "Ended ahead"), "Im Plus beendet");
    EXPECT_EQ(words("Table", "Ended ahead"), "Im Plus");
    // No entry, an entry in another context only, or one left empty: the code's own words.
    EXPECT_EQ(words("Chart", "Ended ahead"), "Ended ahead");
    EXPECT_EQ(words("Report", "Never marked"), "Never marked");
    EXPECT_EQ(words("Report", "Not yet translated"), "Not yet translated");
}

TEST_F(WordsTest, CountsTakeTheLanguagesForm)
{
    struct Case {
        std::uint64_t n;
        const char* german;
    };
    for (const Case& c : {Case{0, "%1 Tippscheine"}, Case{1, "%1 Tippschein"},
                          Case{2, "%1 Tippscheine"}, Case{1'000'001, "%1 Tippscheine"}}) {
        EXPECT_EQ(wordsCount("Report", "%1 ticket", "%1 tickets", c.n), c.german) << c.n;
    }
    EXPECT_EQ(wordsCount("Report", "%1 player", "%1 players", 1), "%1 player");
    EXPECT_EQ(wordsCount("Report", "%1 player", "%1 players", 7), "%1 players");
}

TEST_F(WordsTest, TheCLocaleKeepsTheCodesWords)
{
    std::setlocale(LC_MESSAGES, "C");
    EXPECT_EQ(words("Report", "Ended ahead"), "Ended ahead");
    EXPECT_EQ(wordsCount("Report", "%1 ticket", "%1 tickets", 1), "%1 ticket");
}

// Places are filled in any order a translation puts them; a % that names no value stands.
TEST(WordsFillTest, PlacesAreFilledInTheTranslationsOrder)
{
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"%1 a week (%2 is read as %3)", "7 a week (07 is read as 7)"},
        {"%3 statt %2: %1", "7 statt 07: 7"},
        {"100 % of %1, %4 and %%", "100 % of 7, %4 and %%"},
        {"%10", "70"},
        {"%1%2%3", "7077"},
        {"ends in %", "ends in %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filled(c.pattern, {"7", "07", "7"}), c.text) << c.pattern;
    }
}

}  // namespace
