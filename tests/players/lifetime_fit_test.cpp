#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/lifetime_law.h"
#include "core/money.h"
#include "core/random_source.h"
#include "lifetime_case.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers slow every ticket tenfold or more; the fit is checked in the normal build,
// and here a few players run the same code for the sanitizers to watch.
constexpr bool kFewPlayers = true;
#else
constexpr bool kFewPlayers = false;
#endif

// A window as the tick path needs one: the tickets-a-week box and the timer; every figure
// shown goes nowhere.
class PlainSurface final : public WindowSurface {
public:
    explicit PlainSurface(std::string perWeek) : m_perWeek(std::move(perWeek)) {}

    std::string getText(TextBox box) const override
    {
        return box == TextBox::txtText8 ? m_perWeek : std::string{};
    }
    void setText(TextBox, std::string_view) override {}
    void setFigure(TextBox, std::int64_t) override {}
    void setYearsFigure(TextBox, float) override {}
    void setCaption(Label, std::string_view) override {}
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void beep() override {}
    void messageBox(std::string_view) override {}

    bool timerEnabled = false;

private:
    std::string m_perWeek;
};

struct Played {
    std::int64_t net = 0;
    std::int64_t tickets = 0;
    std::int64_t jackpots = 0;
};

// One player through the game's own ticks until the horizon is played: on a jackpot the timer
// stops and Pause, pressed twice, plays on with the same numbers.
Played play(const GameRules& rules, const PlayersSetup& setup, std::int64_t tickets,
            std::uint64_t seed)
{
    Simulation sim;
    PlainSurface window(setup.ticketsPerWeek);
    StdRandomSource source = StdRandomSource::repeating(seed);
    switch (setup.way) {
        case WayOfPlay::QuickPick:
            quickPick(sim, rules, source, window);
            break;
        case WayOfPlay::EveryGame:
            quickPickEveryGame(sim, window);
            playToWin(source, window);
            break;
        case WayOfPlay::OwnNumbers:
            // As Play Own Numbers leaves a game whose boxes passed its checks.
            std::copy(setup.ownNumbers.begin(), setup.ownNumbers.end(), sim.playerNumbers.begin());
            sim.pickCounter = 2;
            window.setTimerEnabled(true);
            break;
    }
    const bool budget = setup.horizon.kind == HorizonKind::Budget;
    Played played;
    while (budget ? moneyOf(sim, rules.traits()).spent < tickets : sim.ticketsPlayed < tickets) {
        onTimerTick(sim, rules, source, window);
        if (!window.timerEnabled) {
            played.jackpots += 1;
            pause(sim, window);
            pause(sim, window);
        }
    }
    played.net = moneyOf(sim, rules.traits()).net;
    played.tickets = sim.ticketsPlayed;
    return played;
}

// Bins of about equal chance by the law, each a range of nets up to its top; the last bin
// takes every net above the one before.
struct Bins {
    std::vector<std::int64_t> tops;
    std::vector<double> chances;
};

Bins binsOf(const LifetimeLaw& law, int count)
{
    Bins bins;
    double chance = 0;
    for (std::size_t i = 0; i < law.netValues.size(); ++i) {
        chance += law.netChances[i];
        if (chance >= 1.0 / count) {
            bins.tops.push_back(law.netValues[i]);
            bins.chances.push_back(chance);
            chance = 0;
        }
    }
    if (chance > 0) {
        bins.chances.back() += chance;  // a last bin too small to stand alone
    }
    bins.tops.back() = INT64_MAX;
    return bins;
}

// The chi-square distribution's point with chance `tail` above it, by Wilson and Hilferty:
// within a few tenths of a per cent of the exact point from ten degrees of freedom up.
double chiSquarePoint(double degrees, double z)
{
    const double a = 2 / (9 * degrees);
    return degrees * std::pow(1 - a + z * std::sqrt(a), 3);
}

// The standard normal's point with a chance of 0.05 % above it: two-sided 0.1 %.
constexpr double kZ = 3.2905;
// The chi-square tests take the one-sided 0.1 % point.
constexpr double kZOneSided = 3.0902;

struct FitCase {
    LifetimeCase law;
    std::int64_t toPlay;  // tickets, or a budget's dollars
    std::int64_t players;
};

// A failing case is named, not dumped byte by byte.
void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.law.name;
}

const TindraRules kTindra;
const VantorRules kVantor;

// clang-format off
const FitCase kCases[] = {
    {{"Tindra ticket, 10^4 tickets", &kTindra, WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, {HorizonKind::Tickets, 10'000}, "1"}, 10'000, 2000},
    {{"Tindra repeated numbers", &kTindra, WayOfPlay::OwnNumbers, {7, 7, 7, 20, 20}, {HorizonKind::Tickets, 50}, "1"}, 50, 4000},
    {{"Tindra quick pick, 40 weeks at 50", &kTindra, WayOfPlay::QuickPick, {}, {HorizonKind::Weeks, 40}, "50"}, 2000, 3000},
    {{"Tindra budget", &kTindra, WayOfPlay::OwnNumbers, {3, 11, 19, 27, 35}, {HorizonKind::Budget, 1000}, "1"}, 1000, 3000},
    {{"Vantor repeated numbers", &kVantor, WayOfPlay::OwnNumbers, {1, 1, 1, 2, 2, 3}, {HorizonKind::Tickets, 300}, "1"}, 300, 3000},
    {{"Vantor every game, 2 a week", &kVantor, WayOfPlay::EveryGame, {}, {HorizonKind::Years, 10}, "2"}, 1040, 3000},
};
// clang-format on

class LifetimeFitTest : public testing::TestWithParam<FitCase> {};

}  // namespace

// Players who play the game tick by tick for a horizon end with the nets, jackpots and
// tickets the exact law gives. Each check is set at a false-failure rate of 0.1 % (a correct
// law fails about one seed in a thousand a check, about 1 % over all of them); the seeds are
// fixed, so a failure means the game or the law changed.
TEST_P(LifetimeFitTest, PlayersFollowTheExactLaw)
{
    const FitCase& c = GetParam();
    const PlayersSetup setup = c.law.setup();
    const LifetimeLaw law = lifetimeLaw(*c.law.rules, setup);
    ASSERT_TRUE(law.hasDistribution()) << law.why;

    if (setup.horizon.kind != HorizonKind::Budget) {
        EXPECT_EQ(law.tickets, static_cast<double>(c.toPlay));
    }

    const Bins bins = binsOf(law, 20);
    std::vector<std::int64_t> observed(bins.tops.size());
    std::int64_t withJackpot = 0;
    std::int64_t moreThanOne = 0;
    double tickets = 0;
    const std::int64_t playing = kFewPlayers ? 5 : c.players;
    for (std::int64_t p = 0; p < playing; ++p) {
        const Played played =
            play(*c.law.rules, setup, c.toPlay, 20261214 + static_cast<std::uint64_t>(p));
        const auto bin = std::lower_bound(bins.tops.begin(), bins.tops.end(), played.net);
        observed[static_cast<std::size_t>(bin - bins.tops.begin())] += 1;
        withJackpot += played.jackpots > 0 ? 1 : 0;
        moreThanOne += played.jackpots > 1 ? 1 : 0;
        tickets += static_cast<double>(played.tickets);
    }

    if (kFewPlayers) {
        return;
    }

    // The net: chi-square over the bins, with as many degrees of freedom as bins less one.
    const auto players = static_cast<double>(c.players);
    double statistic = 0;
    for (std::size_t b = 0; b < observed.size(); ++b) {
        const double expected = players * bins.chances[b];
        statistic += std::pow(static_cast<double>(observed[b]) - expected, 2) / expected;
    }
    const auto degrees = static_cast<double>(observed.size() - 1);
    EXPECT_LT(statistic, chiSquarePoint(degrees, kZOneSided)) << degrees << " degrees of freedom";

    // At least one jackpot, and more than one: binomial counts against the exact chances,
    // where there are enough players for the normal approximation.
    for (const auto& [count, p] : {std::pair{withJackpot, law.jackpotChance},
                                   std::pair{moreThanOne, law.moreThanOneChance}}) {
        if (players * p * (1 - p) >= 10) {
            EXPECT_NEAR(static_cast<double>(count) / players, p,
                        kZ * std::sqrt(p * (1 - p) / players));
        }
    }

    // A budget's tickets: the free replays between its paid tickets come geometrically, so
    // their count's spread is sqrt(D q) / (1 - q) for a replay chance q.
    if (setup.horizon.kind == HorizonKind::Budget) {
        const auto paid = static_cast<double>(setup.horizon.amount);
        const double q = 1 - paid / law.tickets;
        EXPECT_NEAR(tickets / players, law.tickets,
                    kZ * std::sqrt(paid * q) / (1 - q) / std::sqrt(players));
    }
}

INSTANTIATE_TEST_SUITE_P(Horizons, LifetimeFitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FitCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.law.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });
