#include "core/game_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fair_draw.h"
#include "core/game_odds.h"
#include "example_games.h"

namespace {

// Two of four: small enough that a seeded run meets every result many times.
LotteryGame twoOfFour(bool bonusBall)
{
    LotteryGame game;
    game.name = "Two of four";
    game.shape = {{2, bonusBall ? 5 : 4}, std::nullopt, bonusBall};
    game.priceCents = 100;
    game.drawsPerWeek = 1;
    game.jackpotCents = 1000;
    game.tiers = {{2, 0, std::nullopt, true, 1000, 1}, {1, 0, std::nullopt, false, 100, 2}};
    if (bonusBall) {
        game.tiers.push_back({1, 0, true, false, 0, 3});
        game.tiers[1].bonus = false;
    }
    return game;
}

// A ticket's draw spreads a week's tickets over its draws, fewer tickets than draws skipping
// draws, and a week's count of tickets that would pass 64 bits when multiplied stays exact.
TEST(GamePlayTest, TicketsSpreadOverTheWeeksDraws)
{
    struct Case {
        std::int64_t ticket;
        std::int64_t ticketsAWeek;
        int drawsAWeek;
        std::int64_t draw;
    };
    const Case cases[] = {
        {0, 1, 1, 0},  {5, 1, 1, 5},
        {1, 1, 2, 2},  {2, 1, 2, 4},
        {1, 2, 2, 1},  {3, 2, 2, 3},
        {1, 3, 2, 0},  {2, 3, 2, 1},
        {5, 3, 2, 3},  {4, 5, 3, 2},
        {7, 5, 3, 4},  {1, 2, 7, 3},
        {3, 2, 7, 10}, {4'000'000'000'000'000'000 - 1, 4'000'000'000'000'000'000, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ticket " << c.ticket << " of " << c.ticketsAWeek
                                        << " a week, " << c.drawsAWeek << " draws");
        EXPECT_EQ(drawOfTicket(c.ticket, c.ticketsAWeek, c.drawsAWeek), c.draw);
    }
}

// A result pays the one tier that names it, a bonus-ball tier by whether the bonus matched
// and a two-drum tier by both drums; a result no tier names pays nothing.
TEST(GamePlayTest, EachResultPaysItsTier)
{
    struct Case {
        const char* file;
        int main;
        int second;
        bool bonus;
        std::optional<std::size_t> tier;
    };
    const Case cases[] = {
        {"six-of-45-bonus-ball.toml", 6, 0, false, 0},
        {"six-of-45-bonus-ball.toml", 5, 0, true, 1},
        {"six-of-45-bonus-ball.toml", 5, 0, false, 2},
        {"six-of-45-bonus-ball.toml", 4, 0, true, 3},
        {"six-of-45-bonus-ball.toml", 4, 0, false, 3},
        {"six-of-45-bonus-ball.toml", 2, 0, true, std::nullopt},
        {"five-of-50-plus-two-of-12.toml", 5, 2, false, 0},
        {"five-of-50-plus-two-of-12.toml", 5, 1, false, 1},
        {"five-of-50-plus-two-of-12.toml", 1, 2, false, 10},
        {"five-of-50-plus-two-of-12.toml", 2, 0, false, 12},
        {"five-of-50-plus-two-of-12.toml", 1, 1, false, std::nullopt},
        {"five-of-50-plus-two-of-12.toml", 0, 2, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << ": " << c.main << " + " << c.second
                                        << (c.bonus ? " + bonus" : ""));
        EXPECT_EQ(tierOf(exampleGame(c.file), c.main, c.second, c.bonus), c.tier);
    }
}

// Over many tickets of a tiny game, each way of play's tier counts fit the exact odds (within
// five standard errors), and spent, won and draws follow from the counts.
TEST(GamePlayTest, TierCountsFitTheExactOdds)
{
    constexpr std::int64_t kTickets = 200'000;
    for (const bool bonusBall : {false, true}) {
        const LotteryGame game = twoOfFour(bonusBall);
        const std::vector<TierOdds> odds = gameOdds(game);
        for (const WayOfPlay way :
             {WayOfPlay::QuickPick, WayOfPlay::EveryGame, WayOfPlay::OwnNumbers}) {
            SCOPED_TRACE(testing::Message()
                         << "bonus ball " << bonusBall << ", way " << static_cast<int>(way));
            GamePlayer player(game, way, 1, {{1, 3}, {}}, 20261214);
            ASSERT_EQ(player.play(kTickets, false), kTickets);
            const GamePlayTotals& totals = player.totals();
            EXPECT_EQ(totals.tickets, kTickets);
            EXPECT_EQ(totals.draws, kTickets);
            EXPECT_EQ(totals.spentCents, kTickets * game.priceCents);
            std::int64_t won = 0;
            for (std::size_t i = 0; i < odds.size(); ++i) {
                const double p =
                    static_cast<double>(odds[i].draws) / static_cast<double>(odds[i].of);
                const double mean = p * kTickets;
                EXPECT_LT(std::abs(static_cast<double>(totals.tierCounts[i]) - mean),
                          5 * std::sqrt(mean * (1 - p)))
                    << "tier " << i;
                won += totals.tierCounts[i] * game.tiers[i].cents;
            }
            EXPECT_EQ(totals.wonCents, won);
            EXPECT_EQ(totals.jackpots, totals.tierCounts[0]);
        }
    }
}

// With stopAtJackpot a player stops right after the ticket that wins the jackpot, that
// ticket being the last one counted, and plays on from there when asked again.
TEST(GamePlayTest, StopsOnTheJackpotTicket)
{
    const LotteryGame game = twoOfFour(false);
    for (const WayOfPlay way :
         {WayOfPlay::QuickPick, WayOfPlay::EveryGame, WayOfPlay::OwnNumbers}) {
        for (const std::int64_t ticketsAWeek : {1, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "way " << static_cast<int>(way) << ", " << ticketsAWeek << " a week");
            GamePlayer player(game, way, ticketsAWeek, {{2, 4}, {}}, 99);
            std::int64_t played = 0;
            for (std::int64_t jackpots = 1; jackpots <= 3; ++jackpots) {
                const std::int64_t more = player.play(1'000'000, true);
                played += more;
                ASSERT_LT(more, 1'000'000);
                EXPECT_EQ(player.totals().tickets, played);
                EXPECT_EQ(player.totals().jackpots, jackpots);
                EXPECT_EQ(player.totals().tierCounts[0], jackpots);
            }
        }
    }
}

// Words a script gives, one at a time; taking more than it holds fails the test.
class ScriptedWords final : public WordSource {
public:
    explicit ScriptedWords(std::vector<std::uint32_t> script) : m_script(std::move(script)) {}
    // Two-bit words: a drum of four takes its first ball from one word, and its second, of
    // three, from any word but 0 (which 2^2 mod 3 rejects).
    unsigned bits() const override { return 2; }
    std::uint32_t next() override
    {
        EXPECT_LT(m_taken, m_script.size()) << "a word past the script";
        return m_taken < m_script.size() ? m_script[m_taken++] : 1;
    }
    std::size_t taken() const { return m_taken; }

private:
    std::vector<std::uint32_t> m_script;
    std::size_t m_taken = 0;
};

// Each way of play takes its words in the documented order: the one quick pick first, then
// each draw before the quick pick of the ticket that opens it, a draw once for the tickets
// that share it.
TEST(GamePlayTest, WaysTakeWordsInTheirOrder)
{
    // Two of four from two-bit words: [0, 1] draws {1, 2}; [2, 3] draws {3, 4}.
    struct Case {
        const char* name;
        WayOfPlay way;
        std::int64_t ticketsAWeek;
        std::int64_t tickets;
        std::vector<std::uint32_t> script;
        std::vector<Number> lastTicket;
        std::int64_t jackpots;
        std::int64_t draws;
    };
    const Case cases[] = {
        {"own numbers", WayOfPlay::OwnNumbers, 1, 1, {0, 1}, {1, 2}, 1, 1},
        {"one quick pick, then the draw", WayOfPlay::QuickPick, 1, 1, {0, 1, 2, 3}, {1, 2}, 0, 1},
        {"one quick pick, a draw shared", WayOfPlay::QuickPick, 2, 2, {0, 1, 0, 1}, {1, 2}, 2, 1},
        {"the draw, then its quick pick", WayOfPlay::EveryGame, 1, 1, {0, 1, 2, 3}, {3, 4}, 0, 1},
        {"a draw, then each ticket's pick",
         WayOfPlay::EveryGame,
         2,
         2,
         {0, 1, 2, 3, 0, 1},
         {1, 2},
         1,
         1},
        {"own numbers in two draws", WayOfPlay::OwnNumbers, 1, 2, {2, 3, 0, 1}, {1, 2}, 1, 2},
    };
    const LotteryGame game = twoOfFour(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWords words(c.script);
        GamePlayer player(game, c.way, c.ticketsAWeek, {{1, 2}, {}}, words);
        EXPECT_EQ(player.play(c.tickets, false), c.tickets);
        EXPECT_EQ(words.taken(), c.script.size());
        EXPECT_EQ(player.totals().lastTicket.main, c.lastTicket);
        EXPECT_EQ(player.totals().jackpots, c.jackpots);
        EXPECT_EQ(player.totals().draws, c.draws);
    }
}

}  // namespace
