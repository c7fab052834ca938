#include "core/run_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/simulation.h"
#include "support/low_leaning_source.h"
#include "support/null_surface.h"
#include "support/outcome_sampling.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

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
// spreads the counts far beyond independent tickets'. Judged with that spread allowed for,
// sound runs are not called unusual (judged without, a quarter of them would be).
TEST(RunVerdictTest, TicketsSharingADrawAreNotCalledUnusual)
{
    const VantorRules rules;
    NullSurface surface;
    surface.ticketsPerWeek = "1000";
    const DrawModel model = drawModel(rules.traits().layout);
    const OutcomeOdds odds = quickPickOdds(model);
    const SharedDraws shared(model);
    int alarms = 0;
    for (std::uint64_t seed = 5; seed < 17; ++seed) {
        Simulation sim;
        StdRandomSource source(seed);
        quickPickEveryGame(sim, surface);
        for (int i = 0; i < 25'000; ++i) {
            onTimerTick(sim, rules, source, surface);
        }
        alarms += judgeRun(sim.outcomes, odds, 0.01, &shared, sim.ticketsPerWeek - 1).kind ==
                  RunVerdict::Kind::Unusual;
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

// A draw shared by fresh quick picks: averaged over draws, a pick's chances against the draw
// are the quick pick's odds; in Tindra, where a match is a number in both sets, a pick
// against a set has the chances that set has as a ticket.
TEST(RunVerdictTest, PickOddsAgainstADrawAverageToTheQuickPicks)
{
    for (const DrawModel& model :
         {drawModel(VantorRules().traits().layout), drawModel(TindraRules().traits().layout)}) {
        OutcomeOdds average{};
        for (const WeightedTicket& draw : quickPickTickets(model)) {
            const OutcomeOdds odds = pickOddsAgainst(model, draw.ticket);
            for (std::size_t k = 0; k < kOutcomeCount; ++k) {
                average[k] += draw.chance * odds[k];
            }
            if (!model.hasMega()) {
                const OutcomeOdds asTicket = ticketOdds(model, draw.ticket);
                for (std::size_t k = 0; k < kOutcomeCount; ++k) {
                    EXPECT_NEAR(odds[k], asTicket[k], 1e-15 + 1e-12 * asTicket[k]) << k;
                }
            }
        }
        const OutcomeOdds expected = quickPickOdds(model);
        for (std::size_t k = 0; k < kOutcomeCount; ++k) {
            EXPECT_NEAR(average[k], expected[k], 1e-12 * expected[k] + 1e-18) << k;
        }
    }
}

namespace {

// How many of `runs` sound runs a watch calls unusual at some look by `tickets`, looked at
// every `perLook` tickets (the counts between looks drawn as one multinomial step).
int runsCalledUnusual(const OutcomeOdds& odds, std::int64_t perLook, std::int64_t tickets, int runs,
                      std::mt19937_64& engine)
{
    int unusual = 0;
    for (int run = 0; run < runs; ++run) {
        RunWatch watch;
        OutcomeCounts counts;
        for (std::int64_t played = 0; played < tickets;) {
            // Only the looks just past a check can change the verdict; skip the rest.
            std::int64_t next = played + perLook;
            std::int64_t check = RunWatch::kFirstCheck;
            while (check <= played) {
                check *= 2;
            }
            next = std::max(next, (check + perLook - 1) / perLook * perLook);
            next = std::min(next, tickets);
            const OutcomeCounts step = sampleRun(odds, next - played, engine);
            for (std::size_t k = 0; k < kOutcomeCount; ++k) {
                counts.counts[k] += step.counts[k];
            }
            played = next;
            if (watch.look(counts, odds).kind == RunVerdict::Kind::Unusual) {
                ++unusual;
                break;
            }
        }
    }
    return unusual;
}

}  // namespace

// Watched look after look to a million tickets, a sound run is called unusual at some look
// in at most one run in a hundred, however often it is looked at. With 2,000 runs the count
// is binomial with mean at most 20; the bound 34 is over 3 spreads above it, so a sound
// program fails this less than once in a thousand seeds (these seeds pass).
TEST(RunVerdictTest, WatchedRunsRaiseFalseAlarmsOnceInAHundredRuns)
{
    const OutcomeOdds odds[] = {
        ticketOdds(drawModel(VantorRules().traits().layout),
                   std::array<Number, 6>{3, 14, 27, 35, 40, 9}),
        quickPickOdds(drawModel(TindraRules().traits().layout)),
    };
    std::mt19937_64 engine(4242);
    for (const OutcomeOdds& game : odds) {
        for (const std::int64_t perLook : {10, 100'000}) {
            EXPECT_LE(runsCalledUnusual(game, perLook, 1'000'000, 2000, engine), 34)
                << perLook << " tickets a look";
        }
    }
}

// A run far off is called unusual at the first check, stays so at later looks, and a run
// starting again from Clear is judged afresh; the checks' levels add up to the false alarm.
TEST(RunVerdictTest, WatchHoldsItsVerdictBetweenChecks)
{
    const OutcomeOdds odds = quickPickOdds(drawModel(TindraRules().traits().layout));
    RunWatch watch;
    OutcomeCounts lopsided;
    lopsided.counts[outcomeIndex(0, false)] = 500;
    EXPECT_EQ(watch.look(lopsided, odds).kind, RunVerdict::Kind::TooFewTickets);
    lopsided.counts[outcomeIndex(3, false)] = 600;
    const RunVerdict found = watch.look(lopsided, odds);
    EXPECT_EQ(found.kind, RunVerdict::Kind::Unusual);
    EXPECT_EQ(found.tickets, 1100);
    std::mt19937_64 engine(7);
    OutcomeCounts more = sampleRun(odds, 100'000, engine);
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        more.counts[k] += lopsided.counts[k];
    }
    EXPECT_EQ(watch.look(more, odds).tickets, 1100);
    const OutcomeCounts fresh = sampleRun(odds, 2000, engine);
    EXPECT_EQ(watch.look(fresh, odds).kind, RunVerdict::Kind::AsExpected);

    double spent = 0;
    for (int check = 0; check < 60; ++check) {
        spent += watch.shareAt(check);
        EXPECT_LE(watch.levelAt(check), watch.shareAt(check)) << check;
    }
    EXPECT_LE(spent, 0.01);
    EXPECT_GT(spent, 0.0098);
}

namespace {

// The binomial's chance of k in n at chance p.
double binomialChance(std::int64_t k, std::int64_t n, double p)
{
    const auto kk = static_cast<double>(k);
    const auto nn = static_cast<double>(n);
    return std::exp(std::lgamma(nn + 1) - std::lgamma(kk + 1) - std::lgamma(nn - kk + 1) +
                    kk * std::log(p) + (nn - kk) * std::log1p(-p));
}

}  // namespace

// Each check keeps to its share of the false alarms: summed exactly over every count of a
// small table (a rare outcome, a middling one and the rest), the chance that a check calls a
// sound run unusual is at most the check's share. A rare outcome expected about five times is
// where the chi-square runs hottest; judged at the share itself, with cells pooled only to an
// expected five, these checks spend 1.17 to 1.34 times their share.
TEST(RunVerdictTest, EachCheckKeepsToItsShareExactly)
{
    struct Case {
        double rare;
        double middling;
        int check;
    };
    const Case cases[] = {{0.005, 0.095, 0}, {0.0052, 0.3, 0}, {0.005, 0.095, 2}, {0.01, 0.1, 2}};
    const RunWatch watch;
    for (const Case& c : cases) {
        OutcomeOdds odds{};
        odds[outcomeIndex(2, false)] = c.rare;
        odds[outcomeIndex(1, false)] = c.middling;
        odds[outcomeIndex(0, false)] = 1.0 - c.rare - c.middling;
        const std::int64_t tickets = RunWatch::kFirstCheck << c.check;
        // Counts beyond ten spreads of the mean carry far less than 1e-20 of the chance.
        const auto around = [&](std::int64_t n, double p) {
            const double mean = static_cast<double>(n) * p;
            const double spread = std::sqrt(mean * (1 - p));
            return std::pair{std::max<std::int64_t>(0, std::llround(mean - 10 * spread - 10)),
                             std::min<std::int64_t>(n, std::llround(mean + 10 * spread + 10))};
        };
        double unusual = 0;
        const auto [rareLow, rareHigh] = around(tickets, c.rare);
        for (std::int64_t r = rareLow; r <= rareHigh; ++r) {
            const double middlingGivenRare = c.middling / (1 - c.rare);
            const auto [low, high] = around(tickets - r, middlingGivenRare);
            for (std::int64_t m = low; m <= high; ++m) {
                OutcomeCounts counts;
                counts.counts[outcomeIndex(2, false)] = r;
                counts.counts[outcomeIndex(1, false)] = m;
                counts.counts[outcomeIndex(0, false)] = tickets - r - m;
                if (judgeRun(counts, odds, watch.levelAt(c.check)).kind ==
                    RunVerdict::Kind::Unusual) {
                    unusual += binomialChance(r, tickets, c.rare) *
                               binomialChance(m, tickets - r, middlingGivenRare);
                }
            }
        }
        EXPECT_LE(unusual, watch.shareAt(c.check))
            << "rare " << c.rare << ", middling " << c.middling << ", check " << c.check;
    }
}

// At the odds the games really play, the first check keeps to its share too: of 100,000
// sound runs of 1,024 tickets, it calls at most its share unusual (judged at the share with
// cells pooled to an expected five, it called 1.05 and 1.12 times as many).
TEST(RunVerdictTest, FirstCheckKeepsToItsShareAtTheGamesOdds)
{
    const OutcomeOdds odds[] = {
        ticketOdds(drawModel(VantorRules().traits().layout),
                   std::array<Number, 6>{3, 14, 27, 35, 40, 9}),
        quickPickOdds(drawModel(TindraRules().traits().layout)),
    };
    constexpr int kRuns = 100'000;
    const RunWatch watch;
    std::mt19937_64 engine(1024);
    for (const OutcomeOdds& game : odds) {
        int unusual = 0;
        for (int run = 0; run < kRuns; ++run) {
            unusual +=
                judgeRun(sampleRun(game, RunWatch::kFirstCheck, engine), game, watch.levelAt(0))
                    .kind == RunVerdict::Kind::Unusual;
        }
        EXPECT_LE(unusual, watch.shareAt(0) * kRuns);
    }
}

// The watch's figure is for the whole run, not one look: a run it calls unusual has a figure
// below one in a hundred and one it finds as expected has not, and the figure is never
// smaller than the chance the same counts get at a single test (a run watched throughout has
// many checks to stray at).
TEST(RunVerdictTest, WatchSpeaksOfTheWholeRun)
{
    const DrawModel model = drawModel(TindraRules().traits().layout);
    const OutcomeOdds sound = quickPickOdds(model);
    OutcomeOdds leaning = sound;  // one match a little likelier, none a little less
    leaning[outcomeIndex(1, false)] *= 1.03;
    leaning[outcomeIndex(0, false)] = 1.0;
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        leaning[outcomeIndex(0, false)] -= k == outcomeIndex(0, false) ? 0.0 : leaning[k];
    }
    std::mt19937_64 engine(2029);
    int called = 0;
    int notCalled = 0;
    for (int run = 0; run < 60; ++run) {
        const OutcomeCounts counts = sampleRun(run % 2 ? leaning : sound, 65'536, engine);
        RunWatch watch;
        const RunVerdict verdict = watch.look(counts, sound);
        const RunVerdict single = judgeRun(counts, sound);
        EXPECT_EQ(verdict.kind == RunVerdict::Kind::Unusual, verdict.chance < 0.01)
            << "figure " << verdict.chance;
        EXPECT_GE(verdict.chance, single.chance);
        (verdict.kind == RunVerdict::Kind::Unusual ? called : notCalled) += 1;
    }
    EXPECT_GT(called, 0);
    EXPECT_GT(notCalled, 0);
}
