#include "core/run_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/simulation.h"
#include "support/low_leaning_source.h"
#include "support/null_surface.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// Counts of a run of independent tickets at the given odds: a multinomial draw, taken as a
// binomial per outcome of the tickets left.
OutcomeCounts sampleRun(const OutcomeOdds& odds, std::int64_t tickets, std::mt19937_64& engine)
{
    OutcomeCounts counts;
    double chanceLeft = 1.0;
    std::int64_t ticketsLeft = tickets;
    for (std::size_t k = 0; k < kOutcomeCount && ticketsLeft > 0; ++k) {
        const double share = chanceLeft > 0 ? std::min(1.0, odds[k] / chanceLeft) : 0.0;
        counts.counts[k] = std::binomial_distribution<std::int64_t>(ticketsLeft, share)(engine);
        ticketsLeft -= counts.counts[k];
        chanceLeft -= odds[k];
    }
    return counts;
}

struct PlayedRun {
    OutcomeCounts counts;
    OutcomeOdds odds;
};

// Plays own numbers through the real tick, as the window's run would.
PlayedRun playOwn(const GameRules& rules, RandomSource& source, std::array<Number, 6> ticket,
                  std::int64_t tickets)
{
    Simulation sim;
    NullSurface surface;
    sim.playerNumbers = ticket;
    sim.pickCounter = 2;
    for (std::int64_t i = 0; i < tickets; ++i) {
        onTimerTick(sim, rules, source, surface);
    }
    return {sim.outcomes, ticketOdds(drawModel(rules.traits().layout), sim.playerNumbers)};
}

}  // namespace

// The tail agrees with values from published chi-square tables.
TEST(RunVerdictTest, ChiSquareTailMatchesTables)
{
    struct Case {
        double x;
        int degrees;
        double tail;
    };
    const Case cases[] = {
        {6.634897, 1, 0.01},   {3.841459, 1, 0.05}, {9.210340, 2, 0.01}, {23.209251, 10, 0.01},
        {24.724970, 11, 0.01}, {2.0, 4, 0.735759},  {0.0, 3, 1.0},       {100.0, 5, 5.28515e-20},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(chiSquareTail(c.x, c.degrees), c.tail, c.tail * 1e-4)
            << "x " << c.x << ", " << c.degrees << " degrees";
    }
}

// Sound runs of any length, at the odds of either game, are called unusual about once in a
// hundred looks: the one test over all outcomes keeps its false-alarm chance.
TEST(RunVerdictTest, SoundRunsRaiseFalseAlarmsOnceInAHundred)
{
    const OutcomeOdds odds[] = {
        ticketOdds(drawModel(VantorRules().traits().layout),
                   std::array<Number, 6>{3, 14, 27, 35, 40, 9}),
        quickPickOdds(drawModel(TindraRules().traits().layout)),
    };
    constexpr int kRuns = 2000;
    std::mt19937_64 engine(777);
    for (const OutcomeOdds& game : odds) {
        for (const std::int64_t tickets : {300, 20'000, 5'000'000}) {
            int alarms = 0;
            for (int run = 0; run < kRuns; ++run) {
                alarms += judgeRun(sampleRun(game, tickets, engine), game).kind ==
                          RunVerdict::Kind::Unusual;
            }
            // 1 % of 2000 is 20, with a spread of about 4.5; these bounds are 3 spreads out.
            EXPECT_GE(alarms, 6) << tickets << " tickets";
            EXPECT_LE(alarms, 34) << tickets << " tickets";
        }
    }
}

// A seeded run of the real game says "as expected"; the same run from a source that
// favours the low numbers says "unusual".
TEST(RunVerdictTest, PlantedBiasIsCaught)
{
    const VantorRules vantor;
    const TindraRules tindra;
    struct Case {
        std::string name;
        const GameRules& rules;
        std::array<Number, 6> ticket;
    };
    const Case cases[] = {
        {"vantor", vantor, {1, 2, 3, 4, 5, 1}},
        {"tindra", tindra, {2, 3, 4, 5, 6, 0}},
    };
    constexpr std::int64_t kTickets = 50'000;
    for (const Case& c : cases) {
        StdRandomSource sound(20261213);
        const PlayedRun fair = playOwn(c.rules, sound, c.ticket, kTickets);
        const RunVerdict fairVerdict = judgeRun(fair.counts, fair.odds);
        EXPECT_EQ(fairVerdict.kind, RunVerdict::Kind::AsExpected)
            << c.name << ", chance " << fairVerdict.chance;

        LowLeaningSource leaning(20261213);
        const PlayedRun biased = playOwn(c.rules, leaning, c.ticket, kTickets);
        const RunVerdict biasedVerdict = judgeRun(biased.counts, biased.odds);
        EXPECT_EQ(biasedVerdict.kind, RunVerdict::Kind::Unusual)
            << c.name << ", chance " << biasedVerdict.chance;
        EXPECT_FALSE(biasedVerdict.impossible) << c.name;
        EXPECT_LT(biasedVerdict.chance, 1e-6) << c.name;
    }
}

// Quick picks every game, a thousand tickets a week, share one draw per week; their Mega
// numbers win and lose together (a draw with many low numbers finds more of them), which
// spreads the counts far beyond independent tickets'. Judged with that sharing allowed for,
// sound runs are not called unusual (judged without, a quarter of them would be).
TEST(RunVerdictTest, TicketsSharingADrawAreNotCalledUnusual)
{
    const VantorRules rules;
    NullSurface surface;
    surface.ticketsPerWeek = "1000";
    const OutcomeOdds odds = quickPickOdds(drawModel(rules.traits().layout));
    int alarms = 0;
    for (std::uint64_t seed = 5; seed < 17; ++seed) {
        Simulation sim;
        StdRandomSource source(seed);
        quickPickEveryGame(sim, surface);
        for (int i = 0; i < 25'000; ++i) {
            onTimerTick(sim, rules, source, surface);
        }
        alarms +=
            judgeRun(sim.outcomes, odds, sim.ticketsPerWeek - 1).kind == RunVerdict::Kind::Unusual;
    }
    EXPECT_LE(alarms, 1);
}

// Too few tickets to compare give no verdict; an outcome the odds rule out is unusual.
TEST(RunVerdictTest, EdgesOfTheTest)
{
    const OutcomeOdds odds = quickPickOdds(drawModel(TindraRules().traits().layout));
    EXPECT_EQ(judgeRun(OutcomeCounts{}, odds).kind, RunVerdict::Kind::TooFewTickets);
    OutcomeCounts few;
    few.add(0, false);
    few.add(1, false);
    EXPECT_EQ(judgeRun(few, odds).kind, RunVerdict::Kind::TooFewTickets);
    OutcomeCounts impossible;
    for (int i = 0; i < 1000; ++i) {
        impossible.add(i % 2, false);
    }
    impossible.add(2, true);  // Tindra has no Mega number
    const RunVerdict verdict = judgeRun(impossible, odds);
    EXPECT_EQ(verdict.kind, RunVerdict::Kind::Unusual);
    EXPECT_TRUE(verdict.impossible);
}
