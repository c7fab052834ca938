// Measures the Statistics window's verdict over many seeded runs: how often a sound run is
// called unusual at some look (run-wise false alarms), how soon a planted bias is caught, and
// how quick picks every game sharing a week's draw fare. Counts between looks are drawn as one
// multinomial step at the exact odds (exact for tickets with draws of their own); tickets
// sharing draws are played draw by draw. Usage:
//   verdict_check false [runs]      run-wise false alarms, Normal and Fast, both games
//   verdict_check power [runs]      tickets to catch a bias 90 % of the time, a fixed ticket
//   verdict_check shared [runs] [tickets] [game]   quick picks every game, 1, 3 and 10 a week
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/exact_odds.h"
#include "core/run_verdict.h"
#include "support/outcome_sampling.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

void add(OutcomeCounts& to, const OutcomeCounts& more)
{
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        to.counts[k] += more.counts[k];
    }
}

struct Game {
    const char* name;
    DrawModel model;
};

std::vector<Game> games()
{
    return {{"vantor", drawModel(VantorRules().traits().layout)},
            {"tindra", drawModel(TindraRules().traits().layout)}};
}

// A quick pick's kind, drawn by its chance.
const WeightedTicket& pickKind(const std::vector<WeightedTicket>& kinds, std::mt19937_64& engine)
{
    double u = std::uniform_real_distribution<double>(0, 1)(engine);
    for (const WeightedTicket& kind : kinds) {
        if ((u -= kind.chance) <= 0) {
            return kind;
        }
    }
    return kinds.back();
}

// The first look at or after `tickets`, looks coming every `perLook` tickets.
std::int64_t lookAfter(std::int64_t tickets, std::int64_t perLook)
{
    return (tickets + perLook - 1) / perLook * perLook;
}

// Run-wise false alarms of the watch: each run a fresh quick pick, looked at every perLook
// tickets; only the looks just past a check can change its verdict, so only they are made.
// The old way, a test at level 1 % at every look, is counted too where it is affordable.
void falseAlarms(int runs)
{
    std::mt19937_64 engine(20261213);
    std::printf(
        "game    speed   tickets/look  runs  watch: unusual by 1e5  by 1e7   "
        "every look at 1 %%: by 1e5  by 1e7\n");
    for (const Game& game : games()) {
        const auto kinds = quickPickTickets(game.model);
        std::vector<OutcomeOdds> oddsOf;
        for (const WeightedTicket& kind : kinds) {
            oddsOf.push_back(ticketOdds(game.model, kind.ticket));
        }
        for (const auto& [speed, perLook] : {std::pair{"Normal", 25}, {"Fast", 25'000}}) {
            int watchBy[2] = {0, 0};
            int everyBy[2] = {0, 0};
            const bool everyLook = perLook >= 25'000 || runs <= 2000;
            for (int run = 0; run < runs; ++run) {
                const auto at = static_cast<std::size_t>(&pickKind(kinds, engine) - kinds.data());
                const OutcomeOdds& odds = oddsOf[at];
                RunWatch watch;
                OutcomeCounts counts;
                bool watchCalled = false;
                bool everyCalled = false;
                std::int64_t played = 0;
                std::int64_t check = RunWatch::kFirstCheck;
                // Every look to 1e5 at Normal, every look at Fast; the watch's looks after.
                const std::int64_t everyUntil = perLook >= 25'000 ? 10'000'000 : 100'000;
                while (played < 10'000'000 && !(watchCalled && everyCalled)) {
                    std::int64_t next = played + perLook;
                    if (played >= everyUntil || everyCalled || !everyLook) {
                        while (check <= played) {
                            check *= 2;
                        }
                        next = std::max(next, lookAfter(check, perLook));
                    }
                    next = std::min<std::int64_t>(next, 10'000'000);
                    add(counts, sampleRun(odds, next - played, engine));
                    played = next;
                    const int span = played <= 100'000 ? 0 : 1;
                    if (!watchCalled &&
                        watch.look(counts, odds).kind == RunVerdict::Kind::Unusual) {
                        watchCalled = true;
                        for (int s = span; s < 2; ++s) {
                            ++watchBy[s];
                        }
                    }
                    if (!everyCalled && played <= everyUntil && everyLook &&
                        judgeRun(counts, odds).kind == RunVerdict::Kind::Unusual) {
                        everyCalled = true;
                        for (int s = span; s < 2; ++s) {
                            ++everyBy[s];
                        }
                    }
                    if (played > everyUntil) {
                        everyCalled = true;  // no more looks of the old way
                    }
                }
            }
            std::printf(
                "%-7s %-7s %12d %5d  %14.2f %% %7.2f %%   %18.2f %% %7s\n", game.name, speed,
                perLook, runs, 100.0 * watchBy[0] / runs, 100.0 * watchBy[1] / runs,
                100.0 * everyBy[0] / runs,
                perLook >= 25'000
                    ? (std::to_string(100.0 * everyBy[1] / runs).substr(0, 5) + " %").c_str()
                    : "-");
            std::fflush(stdout);
        }
    }
}

DrawModel biased(DrawModel model, Number number, double factor)
{
    for (auto& weights : model.weights) {
        if (static_cast<std::size_t>(number) < weights.size()) {
            weights[static_cast<std::size_t>(number)] *= factor;
        }
    }
    return model;
}

// The fewest tickets (to a factor 2^(1/4)) at which 90 % of runs are caught: by the watch at
// some look by then (looks at every check), and by the old single test at a look then.
void power(int runs)
{
    struct Case {
        const char* game;
        std::vector<Number> ticket;
        Number on;
        Number off;
    };
    const std::vector<Case> cases{{"vantor", {3, 14, 27, 35, 40, 9}, 14, 20},
                                  {"tindra", {5, 12, 19, 26, 33}, 12, 21}};
    std::mt19937_64 engine(777);
    std::printf(
        "game    bias   number       watch: 90 %% caught by   one look at 1 %%: 90 %% at\n");
    for (const Case& c : cases) {
        const DrawModel fair =
            drawModel(std::string(c.game) == "vantor" ? VantorRules().traits().layout
                                                      : TindraRules().traits().layout);
        const OutcomeOdds expected = ticketOdds(fair, c.ticket);
        for (const double bias : {1.047, 1.47}) {
            for (const bool onTicket : {true, false}) {
                const OutcomeOdds real =
                    ticketOdds(biased(fair, onTicket ? c.on : c.off, bias), c.ticket);
                // Watch: the check at which each run is first caught.
                std::vector<double> caughtAt;
                for (int run = 0; run < runs; ++run) {
                    RunWatch watch;
                    OutcomeCounts counts;
                    std::int64_t played = 0;
                    double at = 1e300;
                    for (std::int64_t check = RunWatch::kFirstCheck;
                         check <= (std::int64_t{1} << 46); check *= 2) {
                        add(counts, sampleRun(real, check - played, engine));
                        played = check;
                        if (watch.look(counts, expected).kind == RunVerdict::Kind::Unusual) {
                            at = static_cast<double>(check);
                            break;
                        }
                    }
                    caughtAt.push_back(at);
                }
                std::sort(caughtAt.begin(), caughtAt.end());
                const double watch90 = caughtAt[static_cast<std::size_t>(0.9 * runs) - 1];
                // One look: the least n, on a grid of quarter octaves, where 90 % are caught.
                double look90 = 0;
                for (double n = 1024; n < 1e15; n *= 1.189207) {
                    int caught = 0;
                    for (int run = 0; run < runs; ++run) {
                        caught += judgeRun(sampleRun(real, static_cast<std::int64_t>(n), engine),
                                           expected)
                                      .kind == RunVerdict::Kind::Unusual;
                    }
                    if (caught >= 0.9 * runs) {
                        look90 = n;
                        break;
                    }
                }
                std::printf("%-7s +%4.1f%%  %2d %-8s %20.3g %22.3g\n", c.game, (bias - 1) * 100,
                            onTicket ? c.on : c.off, onTicket ? "(ticket)" : "", watch90, look90);
                std::fflush(stdout);
            }
        }
    }
}

// One set drawn the game's way from a model: each element by its weights among the numbers
// not yet drawn.
struct SetSampler {
    std::vector<std::vector<double>> cumulative;  // per element

    explicit SetSampler(const DrawModel& model)
    {
        for (const auto& weights : model.weights) {
            std::vector<double> sums(weights.size());
            double sum = 0;
            for (std::size_t v = 0; v < weights.size(); ++v) {
                sums[v] = sum += weights[v];
            }
            cumulative.push_back(std::move(sums));
        }
    }

    void draw(std::mt19937_64& engine, std::vector<Number>& out) const
    {
        out.clear();
        for (const auto& sums : cumulative) {
            std::uniform_real_distribution<double> u(0, sums.back());
            for (;;) {
                const auto v = static_cast<Number>(
                    std::upper_bound(sums.begin(), sums.end(), u(engine)) - sums.begin());
                if (std::find(out.begin(), out.end(), v) == out.end()) {
                    out.push_back(v);
                    break;
                }
            }
        }
    }
};

// Quick picks every game at k a week: the week's first draw serves its first k - 1 tickets,
// the last ticket has a draw of its own (k up to 2: every ticket its own draw). A sound game
// and one whose random values favour a number by 47 % (in the quick picks and the draws alike,
// as they come from one source): the share of runs called unusual, and the check by which
// 90 % of biased runs are caught. With `only`, one game alone.
void shared(int runs, std::int64_t tickets, const std::string& only)
{
    std::mt19937_64 engine(99);
    std::printf("game    a week  runs  sound: unusual   +47 %%: caught by %lld   90 %% caught by\n",
                static_cast<long long>(tickets));
    for (const Game& game : games()) {
        if (!only.empty() && only != game.name) {
            continue;
        }
        const OutcomeOdds expected = quickPickOdds(game.model);
        const SharedDraws draws(game.model);
        const SetSampler fair(game.model);
        const SetSampler leaning(biased(game.model, 14, 1.47));
        const std::size_t mains = game.model.mainElements;
        for (const std::int64_t perWeek : {1, 3, 10}) {
            const std::int64_t perDraw = perWeek > 2 ? perWeek - 1 : 1;
            int soundCalled = 0;
            std::vector<double> caughtAt;
            for (int run = 0; run < 2 * runs; ++run) {
                const bool bias = run >= runs;
                const SetSampler& drawer = bias ? leaning : fair;
                RunWatch watch;
                OutcomeCounts counts;
                std::vector<Number> drawn;
                std::vector<Number> pick;
                std::int64_t check = RunWatch::kFirstCheck;
                double at = 1e300;
                for (std::int64_t t = 0; t < tickets;) {
                    drawer.draw(engine, drawn);
                    const std::int64_t onThisDraw = std::min(perDraw, tickets - t);
                    for (std::int64_t i = 0; i < onThisDraw; ++i) {
                        drawer.draw(engine, pick);
                        int matches = 0;
                        for (std::size_t e = 0; e < mains; ++e) {
                            matches +=
                                std::find(drawn.begin(), drawn.end(), pick[e]) != drawn.end();
                        }
                        const bool mega =
                            pick.size() > mains &&
                            std::find(drawn.begin(), drawn.end(), pick[mains]) != drawn.end();
                        counts.add(matches, mega);
                    }
                    t += onThisDraw;
                    if (t >= check) {
                        check *= 2;
                        if (watch.look(counts, expected, &draws, perDraw).kind ==
                            RunVerdict::Kind::Unusual) {
                            at = static_cast<double>(t);
                            break;
                        }
                    }
                }
                if (bias) {
                    caughtAt.push_back(at);
                } else {
                    soundCalled += at < 1e300;
                }
            }
            std::sort(caughtAt.begin(), caughtAt.end());
            const auto caught = std::count_if(caughtAt.begin(), caughtAt.end(),
                                              [](double at) { return at < 1e300; });
            const double at90 = caughtAt[static_cast<std::size_t>(0.9 * runs) - 1];
            std::printf("%-7s %6lld %5d  %12.1f %%   %17lld of %d   %14.3g\n", game.name,
                        static_cast<long long>(perWeek), runs, 100.0 * soundCalled / runs,
                        static_cast<long long>(caught), runs, at90);
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "false";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 2000;
    if (mode == "false") {
        falseAlarms(runs);
    } else if (mode == "power") {
        power(runs);
    } else if (mode == "shared") {
        shared(runs, argc > 3 ? std::atoll(argv[3]) : 4'194'304, argc > 4 ? argv[4] : "");
    } else {
        std::fprintf(stderr, "usage: verdict_check false|power|shared [runs] [tickets]\n");
        return 2;
    }
    return 0;
}
