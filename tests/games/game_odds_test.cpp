#include "core/game_odds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using Result = std::tuple<int, int, bool>;  // main matched, second matched, bonus matched

std::string text(DrawCount count)
{
    return countText(count);
}

// Every draw of a small game looked at one by one, against the ticket 1..k (and 1..m).
std::map<Result, DrawCount> enumerated(const GameShape& shape)
{
    const auto setsOf = [](const Drum& drum) {
        std::vector<std::uint32_t> sets;
        for (std::uint32_t set = 0; set < (1u << drum.of); ++set) {
            if (std::popcount(set) == drum.pick) {
                sets.push_back(set);
            }
        }
        return sets;
    };
    const std::uint32_t mainTicket = (1u << shape.main.pick) - 1;
    const std::vector<std::uint32_t> seconds =
        shape.second ? setsOf(*shape.second) : std::vector<std::uint32_t>{0};
    const std::uint32_t secondTicket = shape.second ? (1u << shape.second->pick) - 1 : 0;
    std::map<Result, DrawCount> count;
    for (const std::uint32_t main : setsOf(shape.main)) {
        const int j = std::popcount(main & mainTicket);
        for (const std::uint32_t second : seconds) {
            const int s = std::popcount(second & secondTicket);
            if (!shape.bonusBall) {
                ++count[{j, s, false}];
                continue;
            }
            for (int ball = 0; ball < shape.main.of; ++ball) {
                if (!(main & (1u << ball))) {
                    ++count[{j, s, (mainTicket & (1u << ball)) != 0}];
                }
            }
        }
    }
    return count;
}

// The same counts worked out another way: balls drawn one at a time, in order, each step
// splitting the ordered draws by whether the ball is on the ticket; ordered draws over k!
// orders are sets.
std::map<Result, DrawCount> drawnInOrder(const GameShape& shape)
{
    const auto byHits = [](int of, int ticket, int balls) {
        std::vector<DrawCount> ways{1};  // [hits]: ordered draws of the balls so far
        for (int drawn = 0; drawn < balls; ++drawn) {
            std::vector<DrawCount> next(ways.size() + 1);
            for (int h = 0; h < static_cast<int>(ways.size()); ++h) {
                next[h + 1] += ways[h] * static_cast<unsigned>(ticket - h);
                next[h] += ways[h] * static_cast<unsigned>(of - ticket - (drawn - h));
            }
            ways = next;
        }
        DrawCount orders = 1;
        for (int i = 2; i <= balls; ++i) {
            orders *= static_cast<unsigned>(i);
        }
        for (DrawCount& w : ways) {
            w /= orders;
        }
        return ways;
    };
    const Drum& main = shape.main;
    const std::vector<DrawCount> mainWays = byHits(main.of, main.pick, main.pick);
    const std::vector<DrawCount> secondWays =
        shape.second ? byHits(shape.second->of, shape.second->pick, shape.second->pick)
                     : std::vector<DrawCount>{1};
    std::map<Result, DrawCount> count;
    for (int j = 0; j <= main.pick; ++j) {
        for (int s = 0; s < static_cast<int>(secondWays.size()); ++s) {
            const DrawCount both = mainWays[static_cast<std::size_t>(j)] * secondWays[s];
            if (!shape.bonusBall) {
                count[{j, s, false}] = both;
                continue;
            }
            // The next ball of the same drum: on the ticket for each of its k - j numbers left.
            const int left = main.of - main.pick;
            count[{j, s, true}] = both * static_cast<unsigned>(main.pick - j);
            count[{j, s, false}] = both * static_cast<unsigned>(left - (main.pick - j));
        }
    }
    return count;
}

// Every result of a game, including those no draw gives, checked against counts made
// another way: each exact, either-way bonus the sum of both, the total every draw.
void expectCounts(const GameShape& shape, const std::map<Result, DrawCount>& expected)
{
    const int seconds = shape.second ? shape.second->pick : 0;
    DrawCount total = 0;
    for (int j = 0; j <= shape.main.pick; ++j) {
        for (int s = 0; s <= seconds; ++s) {
            DrawCount either = 0;
            for (const bool bonus : {false, true}) {
                const auto at = expected.find({j, s, bonus});
                const DrawCount want = at == expected.end() ? 0 : at->second;
                EXPECT_EQ(text(drawsMatching(shape, j, s, bonus)), text(want))
                    << "main " << j << ", second " << s << ", bonus " << bonus;
                either += want;
            }
            EXPECT_EQ(text(drawsMatching(shape, j, s, std::nullopt)), text(either));
            total += either;
        }
    }
    ASSERT_TRUE(allDraws(shape));
    EXPECT_EQ(text(*allDraws(shape)), text(total));
}

// On small games every result's count is what enumerating every draw gives.
TEST(GameOddsTest, SmallGamesMatchEveryDrawEnumerated)
{
    const GameShape shapes[] = {
        {{3, 7}, std::nullopt, false}, {{4, 6}, std::nullopt, false}, {{3, 7}, Drum{2, 4}, false},
        {{2, 5}, Drum{1, 3}, false},   {{3, 8}, std::nullopt, true},  {{4, 5}, std::nullopt, true},
        {{1, 1}, std::nullopt, false}, {{5, 10}, std::nullopt, true},
    };
    for (const GameShape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.main.pick << " of " << shape.main.of);
        expectCounts(shape, enumerated(shape));
    }
}

// The common games' counts match the draw-by-draw count, and their figures are the ones
// published for those shapes.
TEST(GameOddsTest, CommonGamesMatchADrawByDrawCount)
{
    struct Common {
        const char* name;
        GameShape shape;
        const char* all;
    };
    const Common games[] = {
        {"six of 49", {{6, 49}, std::nullopt, false}, "13,983,816"},
        {"five of 50 + two of 12", {{5, 50}, Drum{2, 12}, false}, "139,838,160"},
        {"five of 69 + one of 26", {{5, 69}, Drum{1, 26}, false}, "292,201,338"},
        {"six of 45 + bonus ball", {{6, 45}, std::nullopt, true}, "317,657,340"},
        {"seven of 35", {{7, 35}, std::nullopt, false}, "6,724,520"},
        {"five of 90", {{5, 90}, std::nullopt, false}, "43,949,268"},
    };
    for (const Common& game : games) {
        SCOPED_TRACE(game.name);
        expectCounts(game.shape, drawnInOrder(game.shape));
        EXPECT_EQ(text(*allDraws(game.shape)), game.all);
    }
}

// Odds read "1 in N" with every digit: whole where the count divides, else to the cent.
TEST(GameOddsTest, OddsReadAsOneInN)
{
    const GameShape sixOf49{{6, 49}, std::nullopt, false};
    const DrawCount all = *allDraws(sixOf49);
    struct Case {
        DrawCount draws;
        DrawCount of;
        const char* text;
    };
    const Case cases[] = {
        {drawsMatching(sixOf49, 6, 0, std::nullopt), all, "1 in 13,983,816"},
        {drawsMatching(sixOf49, 5, 0, std::nullopt), all, "1 in 54,200.84"},
        {drawsMatching(sixOf49, 3, 0, std::nullopt), all, "1 in 56.66"},
        {0, all, "never"},
        {1, 1, "1 in 1"},
        {2, 3, "1 in 1.50"},
        {200, 1999, "1 in 10.00"},  // 9.995 rounds half up and carries
        {3, 2000, "1 in 666.67"},
        {1, DrawCount{1} << 100, "1 in 1,267,650,600,228,229,401,496,703,205,376"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oneInText(c.draws, c.of), c.text);
    }
}

// The jackpot's wait for one fixed ticket a draw is geometric: its mean is one over the
// chance, its median the first draw count with even odds of a jackpot by then.
TEST(GameOddsTest, JackpotWaitIsGeometric)
{
    const LotteryGame game{"Six of 49", {{6, 49}, std::nullopt, false},    200, 2,
                           0,           {{6, 0, std::nullopt, true, 0, 1}}};
    const TierOdds jackpot = gameOdds(game).front();
    const JackpotWait one = jackpotWait(jackpot, 2);
    EXPECT_EQ(one.meanDraws, 13'983'816.0);
    EXPECT_EQ(one.meanWeeks, 6'991'908.0);
    EXPECT_DOUBLE_EQ(one.meanYears, 6'991'908.0 / 52);
    const long double stay = 1.0L - 1.0L / 13'983'816;
    EXPECT_GT(std::pow(stay, one.medianDraws - 1), 0.5L);
    EXPECT_LE(std::pow(stay, one.medianDraws), 0.5L);
    EXPECT_EQ(one.medianDraws, 9'692'843.0);
    EXPECT_EQ(one.medianTickets, one.medianDraws);
    // Ten different tickets a draw win ten times as often, and pay for ten tickets a draw.
    const JackpotWait ten = jackpotWait(jackpot, 2, 10);
    EXPECT_DOUBLE_EQ(ten.meanDraws, 1'398'381.6);
    EXPECT_DOUBLE_EQ(ten.meanTickets, 13'983'816.0);
    EXPECT_DOUBLE_EQ(ten.meanWeeks, 1'398'381.6 / 2);
    // A sure thing takes one draw.
    const JackpotWait sure = jackpotWait({jackpot.tier, 1, 1}, 1);
    EXPECT_EQ(sure.medianDraws, 1.0);
    EXPECT_EQ(sure.meanDraws, 1.0);
}

// A game too big to count exactly is told apart, and the biggest two-digit drum is not.
TEST(GameOddsTest, CountsStayExactOrSaySo)
{
    EXPECT_TRUE(allDraws({{49, 99}, std::nullopt, true}));
    EXPECT_EQ(text(*allDraws({{20, 99}, std::nullopt, false})), "428,786,696,323,047,746,376");
    EXPECT_FALSE(allDraws({{49, 99}, Drum{49, 99}, false}));
}

}  // namespace
