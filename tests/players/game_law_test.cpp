#include "core/game_law.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "core/game_file.h"
#include "core/game_play.h"

namespace {

LotteryGame gameOf(const char* text)
{
    const GameRead read = parseGameText(text, "tiny.toml");
    EXPECT_TRUE(read.game) << read.error;
    return *read.game;
}

// Tiny games of each shape, prizes of uneven sizes so that different results rarely net alike.
const char* const kTinyBonus = R"(name = "Two of 5 and a bonus"
price = 1.50
draws_per_week = 2
jackpot = 40
[main]
pick = 2
of = 5
bonus_ball = true
[[prize]]
main = 2
amount = "jackpot"
[[prize]]
main = 1
bonus = true
amount = 3.75
[[prize]]
main = 1
bonus = false
amount = 0.50
)";

const char* const kTinySecond = R"(name = "Two of 4 and one of 3"
price = 2
draws_per_week = 3
jackpot = 30
[main]
pick = 2
of = 4
[second]
pick = 1
of = 3
[[prize]]
main = 2
second = 1
amount = "jackpot"
[[prize]]
main = 2
second = 0
amount = 7
[[prize]]
main = 1
second = 1
amount = 1
)";

std::vector<std::vector<Number>> setsOf(const Drum& drum)
{
    std::vector<std::vector<Number>> sets;
    std::vector<Number> set;
    const std::function<void(Number)> grow = [&](Number from) {
        if (static_cast<int>(set.size()) == drum.pick) {
            sets.push_back(set);
            return;
        }
        for (Number n = from; n <= drum.of; ++n) {
            set.push_back(n);
            grow(static_cast<Number>(n + 1));
            set.pop_back();
        }
    };
    grow(1);
    return sets;
}

// The second drum's sets, or one empty set without a second drum.
std::vector<std::vector<Number>> secondSets(const GameShape& shape)
{
    return shape.second ? setsOf(*shape.second) : std::vector<std::vector<Number>>{{}};
}

// A draw as the enumeration lists it: main numbers, second-drum numbers, bonus ball.
struct Draw {
    std::vector<Number> main;
    std::vector<Number> second;
    Number bonus = 0;
};

// Every draw of the game, each as likely as the next.
std::vector<Draw> everyDraw(const GameShape& shape)
{
    const std::vector<std::vector<Number>> seconds = secondSets(shape);
    std::vector<Draw> draws;
    for (const auto& main : setsOf(shape.main)) {
        for (const auto& second : seconds) {
            if (!shape.bonusBall) {
                draws.push_back({main, second, 0});
                continue;
            }
            for (Number ball = 1; ball <= shape.main.of; ++ball) {
                if (std::find(main.begin(), main.end(), ball) == main.end()) {
                    draws.push_back({main, second, ball});
                }
            }
        }
    }
    return draws;
}

// Every ticket of the game's shape.
std::vector<GameTicket> everyTicket(const GameShape& shape)
{
    const std::vector<std::vector<Number>> seconds = secondSets(shape);
    std::vector<GameTicket> tickets;
    for (const auto& main : setsOf(shape.main)) {
        for (const auto& second : seconds) {
            tickets.push_back({main, second});
        }
    }
    return tickets;
}

int common(const std::vector<Number>& a, const std::vector<Number>& b)
{
    return static_cast<int>(std::count_if(
        a.begin(), a.end(), [&](Number n) { return std::find(b.begin(), b.end(), n) != b.end(); }));
}

// The tier a ticket wins in a draw, -1 for none.
int tierIn(const LotteryGame& game, const GameTicket& ticket, const Draw& draw)
{
    const bool bonus =
        std::find(ticket.main.begin(), ticket.main.end(), draw.bonus) != ticket.main.end();
    const auto tier =
        tierOf(game, common(ticket.main, draw.main), common(ticket.second, draw.second), bonus);
    return tier ? static_cast<int>(*tier) : -1;
}

std::int64_t netOf(const LotteryGame& game, int tier)
{
    return game.priceCents - (tier < 0 ? 0 : game.tiers[static_cast<std::size_t>(tier)].cents);
}

// Quick picks sharing a draw are independent: over every draw and every pair of quick picks,
// the two tickets' tiers come out exactly as often as each tier's own odds multiplied. This
// is what lets the law of quick picks every game treat each ticket as a trial of its own.
TEST(GameLawTest, QuickPicksSharingADrawAreIndependent)
{
    for (const char* text : {kTinyBonus, kTinySecond}) {
        const LotteryGame game = gameOf(text);
        const std::vector<Draw> draws = everyDraw(game.shape);
        const std::vector<GameTicket> tickets = everyTicket(game.shape);
        std::map<std::pair<int, int>, std::int64_t> pairs;
        std::map<int, std::int64_t> single;
        for (const Draw& draw : draws) {
            for (const GameTicket& a : tickets) {
                const int tierA = tierIn(game, a, draw);
                single[tierA] += 1;
                for (const GameTicket& b : tickets) {
                    pairs[{tierA, tierIn(game, b, draw)}] += 1;
                }
            }
        }
        // count(a, b) / (D T^2) = count(a) / (D T) x count(b) / (D T), in whole numbers.
        const auto allDraws = static_cast<std::int64_t>(draws.size());
        for (const auto& [tiers, count] : pairs) {
            EXPECT_EQ(count * allDraws, single[tiers.first] * single[tiers.second])
                << game.name << ": tiers " << tiers.first << " and " << tiers.second;
        }
        EXPECT_EQ(pairs.size(), single.size() * single.size()) << game.name;
    }
}

// A horizon's draws hold the week's tickets as the player's tickets are dealt out to them.
TEST(GameLawTest, CopiesInDrawsFollowTheTickets)
{
    const struct {
        std::int64_t tickets;
        std::int64_t perWeek;
        int draws;
    } cases[] = {{10, 1, 2}, {10, 2, 2}, {11, 3, 2}, {25, 7, 3}, {9, 5, 7}, {40, 12, 5}};
    for (const auto& c : cases) {
        std::map<std::int64_t, std::int64_t> perDraw;
        for (std::int64_t t = 0; t < c.tickets; ++t) {
            perDraw[drawOfTicket(t, c.perWeek, c.draws)] += 1;
        }
        std::map<std::int64_t, std::int64_t> copies;
        for (const auto& [draw, count] : perDraw) {
            copies[count] += 1;
        }
        EXPECT_EQ(copiesInDraws(c.tickets, c.perWeek, c.draws), copies)
            << c.tickets << " tickets at " << c.perWeek << " a week, " << c.draws << " draws";
    }
}

// A player's net in cents and jackpots won, with its chance.
using Joint = std::map<std::pair<std::int64_t, int>, double>;

// The law of two independent parts of a player's play added up.
Joint added(const Joint& a, const Joint& b)
{
    Joint sum;
    for (const auto& [x, chanceX] : a) {
        for (const auto& [y, chanceY] : b) {
            sum[{x.first + y.first, x.second + y.second}] += chanceX * chanceY;
        }
    }
    return sum;
}

// One draw holding `count` of a player's tickets, every way it and the quick picks can fall.
Joint drawLaw(const LotteryGame& game, WayOfPlay way, const GameTicket& own, int count)
{
    const std::vector<Draw> draws = everyDraw(game.shape);
    const std::vector<GameTicket> tickets = everyTicket(game.shape);
    const double eachDraw = 1.0 / static_cast<double>(draws.size());
    Joint law;
    for (const Draw& d : draws) {
        if (way == WayOfPlay::OwnNumbers) {
            const int tier = tierIn(game, own, d);  // copies pay alike
            law[{count * netOf(game, tier), tier == 0 ? count : 0}] += eachDraw;
            continue;
        }
        Joint picks{{{0, 0}, 1.0}};
        for (int c = 0; c < count; ++c) {
            Joint more;
            for (const auto& [sofar, chance] : picks) {
                for (const GameTicket& pick : tickets) {
                    const int tier = tierIn(game, pick, d);
                    more[{sofar.first + netOf(game, tier), sofar.second + (tier == 0 ? 1 : 0)}] +=
                        chance / static_cast<double>(tickets.size());
                }
            }
            picks = more;
        }
        for (const auto& [result, chance] : picks) {
            law[result] += chance * eachDraw;
        }
    }
    return law;
}

// The law of a short horizon equals the law found by listing every way its draws (and quick
// picks) can fall: nets, their chances and the jackpot chances, for a fixed ticket with a
// draw of its own or whose copies share a draw, and for quick picks every game sharing draws.
TEST(GameLawTest, LawEqualsEnumeration)
{
    for (const char* text : {kTinyBonus, kTinySecond}) {
        const LotteryGame game = gameOf(text);
        for (const auto& [way, kPerWeek] : {std::pair{WayOfPlay::OwnNumbers, std::int64_t{4}},
                                            std::pair{WayOfPlay::OwnNumbers, std::int64_t{1}},
                                            std::pair{WayOfPlay::EveryGame, std::int64_t{4}}}) {
            constexpr std::int64_t kTickets = 5;
            GamePlayersSetup setup;
            setup.run.way = way;
            setup.run.horizon = {HorizonKind::Tickets, kTickets};
            setup.ticketsAWeek = kPerWeek;
            setup.own = everyTicket(game.shape).back();
            std::map<std::int64_t, int> inDraw;
            for (std::int64_t t = 0; t < kTickets; ++t) {
                inDraw[drawOfTicket(t, kPerWeek, game.drawsPerWeek)] += 1;
            }
            Joint joint{{{0, 0}, 1.0}};
            for (const auto& [draw, count] : inDraw) {
                joint = added(joint, drawLaw(game, way, setup.own, count));
            }
            std::map<std::int64_t, double> nets;
            double some = 0;
            double several = 0;
            double mean = 0;
            for (const auto& [result, chance] : joint) {
                nets[result.first] += chance;
                some += result.second >= 1 ? chance : 0;
                several += result.second > 1 ? chance : 0;
                mean += static_cast<double>(result.first) * chance;
            }
            const LifetimeLaw law = gameLifetimeLaw(game, setup);
            const std::string what = game.name +
                                     (way == WayOfPlay::OwnNumbers ? ", own, " : ", every game, ") +
                                     std::to_string(kPerWeek) + " a week";
            ASSERT_EQ(law.netValues.size(), nets.size()) << what;
            std::size_t i = 0;
            for (const auto& [net, chance] : nets) {
                EXPECT_EQ(law.netValues[i], net) << what;
                EXPECT_NEAR(law.netChances[i], chance, 1e-14) << what << ": net " << net;
                ++i;
            }
            EXPECT_NEAR(law.jackpotChance, some, 1e-14) << what;
            EXPECT_NEAR(law.moreThanOneChance, several, 1e-14) << what;
            EXPECT_NEAR(law.net, mean, 1e-9) << what;
            EXPECT_DOUBLE_EQ(law.spent, static_cast<double>(kTickets * game.priceCents)) << what;
        }
    }
}

// Players played for a horizon come out as the law says: their mean net within four standard
// errors of the exact mean, and their share with a jackpot within four of the exact chance.
TEST(GameLawTest, PlayersFollowTheLaw)
{
    const LotteryGame game = gameOf(kTinyBonus);
    for (const WayOfPlay way :
         {WayOfPlay::QuickPick, WayOfPlay::EveryGame, WayOfPlay::OwnNumbers}) {
        GamePlayersSetup setup;
        setup.run.way = way;
        setup.run.horizon = {HorizonKind::Weeks, 3};
        setup.run.players = 4000;
        setup.run.seed = 77;
        setup.ticketsAWeek = 3;
        setup.own = {{2, 5}, {}};
        const LifetimeLaw law = gameLifetimeLaw(game, setup);
        GamePlayersRun run(game, setup);
        run.wait();
        double sum = 0;
        double squares = 0;
        std::int64_t withJackpot = 0;
        for (const GamePlayerResult& r : run.results()) {
            const auto net = static_cast<double>(r.totals.spentCents - r.totals.wonCents);
            sum += net;
            squares += net * net;
            withJackpot += r.totals.jackpots > 0 ? 1 : 0;
        }
        const double n = 4000;
        const double mean = sum / n;
        const double error = std::sqrt((squares / n - mean * mean) / n);
        EXPECT_NEAR(mean, law.net, 4 * error) << static_cast<int>(way);
        const double share = static_cast<double>(withJackpot) / n;
        const double shareError = std::sqrt(law.jackpotChance * (1 - law.jackpotChance) / n);
        EXPECT_NEAR(share, law.jackpotChance, 4 * shareError) << static_cast<int>(way);
    }
}

}  // namespace
