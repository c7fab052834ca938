#include "game_odds.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "words.h"

namespace {

constexpr double kWeeksPerYear = 52.0;

// C(n, k), exact: each partial product r * (n - k + i) / i is itself a binomial coefficient
// times i, so the division leaves no remainder. With n at most kMaxDrumNumbers every value
// stays below 2^103.
DrawCount choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    k = std::min(k, n - k);
    DrawCount r = 1;
    for (int i = 1; i <= k; ++i) {
        r = r * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    }
    return r;
}

// Sets of `pick` of the drum with exactly `matched` of a ticket's `pick` numbers among them.
DrawCount hypergeometric(const Drum& drum, int matched)
{
    return choose(drum.pick, matched) * choose(drum.of - drum.pick, drum.pick - matched);
}

bool multiplyWithin(DrawCount& into, DrawCount by)
{
    DrawCount product = 0;
    if (__builtin_mul_overflow(into, by, &product) || product > kMaxDrawCount) {
        return false;
    }
    into = product;
    return true;
}

double toDouble(DrawCount count)
{
    return static_cast<double>(count);
}

}  // namespace

std::optional<DrawCount> allDraws(const GameShape& shape)
{
    if (shape.main.of > kMaxDrumNumbers || (shape.second && shape.second->of > kMaxDrumNumbers)) {
        return std::nullopt;  // past the size choose() is exact for
    }
    DrawCount all = choose(shape.main.of, shape.main.pick);
    if (shape.second && !multiplyWithin(all, choose(shape.second->of, shape.second->pick))) {
        return std::nullopt;
    }
    if (shape.bonusBall &&
        !multiplyWithin(all, static_cast<DrawCount>(shape.main.of - shape.main.pick))) {
        return std::nullopt;
    }
    return all;
}

DrawCount drawsMatching(const GameShape& shape, int main, int second, std::optional<bool> bonus)
{
    DrawCount draws = hypergeometric(shape.main, main);
    if (shape.second) {
        draws *= hypergeometric(*shape.second, second);
    } else if (second != 0) {
        return 0;
    }
    if (!shape.bonusBall) {
        return bonus.value_or(false) ? 0 : draws;
    }
    // The bonus ball is one of the n - k balls left after the main draw; k - main of them are
    // the ticket's numbers that missed.
    const int left = shape.main.of - shape.main.pick;
    const int onTicket = shape.main.pick - main;
    const int ways = !bonus ? left : *bonus ? onTicket : left - onTicket;
    return ways > 0 ? draws * static_cast<unsigned>(ways) : 0;
}

std::vector<TierOdds> gameOdds(const LotteryGame& game)
{
    const std::optional<DrawCount> all = allDraws(game.shape);
    assert(all);
    std::vector<TierOdds> odds;
    for (const PrizeTier& tier : game.tiers) {
        odds.push_back(
            {tier, drawsMatching(game.shape, tier.main, tier.second, tier.bonus), all.value_or(0)});
    }
    return odds;
}

std::string countText(DrawCount count)
{
    std::string digits;
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            digits += ',';
            inGroup = 0;
        }
        digits += static_cast<char>('0' + static_cast<int>(count % 10));
        count /= 10;
        ++inGroup;
    } while (count != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string oneInText(DrawCount draws, DrawCount of)
{
    if (draws == 0) {
        return words("NumberText", "never");
    }
    DrawCount whole = of / draws;
    const DrawCount remainder = of % draws;
    if (remainder == 0) {
        return filled(words("NumberText", "1 in %1"), {countText(whole)});
    }
    // Hundredths of the quotient's fraction, rounded half up; 99.5 hundredths carry.
    DrawCount hundredths = (remainder * 200 + draws) / (2 * draws);
    if (hundredths == 100) {
        ++whole;
        hundredths = 0;
    }
    const auto h = static_cast<int>(hundredths);
    return filled(words("NumberText", "1 in %1"),
                  {countText(whole) + '.' + static_cast<char>('0' + h / 10) +
                   static_cast<char>('0' + h % 10)});
}

JackpotWait jackpotWait(const TierOdds& jackpot, int drawsPerWeek, int ticketsPerDraw)
{
    assert(jackpot.draws > 0 && drawsPerWeek > 0 && ticketsPerDraw > 0);
    const DrawCount winning = jackpot.draws * static_cast<unsigned>(ticketsPerDraw);
    const double q = std::min(1.0, toDouble(winning) / toDouble(jackpot.of));
    JackpotWait wait;
    wait.meanDraws = toDouble(jackpot.of) / toDouble(winning);
    // The fewest d with (1 - q)^d <= 1/2; the quotient of logarithms lands within a rounding
    // of a whole number at worst, so its neighbours are checked in long double.
    const long double step = std::log1p(-static_cast<long double>(q));
    const auto reached = [&](long double d) { return d * step <= std::log(0.5L); };
    long double d = q >= 0.5 ? 1.0L : std::ceil(std::log(0.5L) / step);
    while (d > 1 && reached(d - 1)) {
        --d;
    }
    while (!reached(d)) {
        ++d;
    }
    wait.medianDraws = static_cast<double>(d);
    wait.meanTickets = wait.meanDraws * ticketsPerDraw;
    wait.medianTickets = wait.medianDraws * ticketsPerDraw;
    wait.meanWeeks = wait.meanDraws / drawsPerWeek;
    wait.medianWeeks = wait.medianDraws / drawsPerWeek;
    wait.meanYears = wait.meanWeeks / kWeeksPerYear;
    wait.medianYears = wait.medianWeeks / kWeeksPerYear;
    return wait;
}
