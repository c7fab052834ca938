// Measures the Statistics window's verdict over many seeded runs: how often a sound run is
// called unusual at some look (run-wise false alarms), how often each check's own test does
// against its share, how soon a planted bias is caught, and how quick picks every game sharing
// a week's draw fare. Counts between looks are drawn exactly in one step (see SoundRun); a
// biased shared draw is played draw by draw. Usage:
//   verdict_check false [runs] [tickets] [game] [way]   run-wise false alarms by 10^6 tickets
//                                   and by `tickets` (10^12), for every way of play in kWays
//                                   or the one numbered `way`
//   verdict_check checks [runs] [last check] [game] [way]   each check's test alone
//   verdict_check power [runs]      tickets to catch a bias 90 % of the time, a fixed ticket
//   verdict_check shared [runs] [tickets] [game]   quick picks every game, 1, 3 and 10 a week
#include <algorithm>
#include <cmath>
#include <cstdint>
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

// What a game's sound runs are judged with, worked out once.
struct SoundGame {
    const char* name;
    DrawModel model;
    std::vector<WeightedTicket> kinds;  // of quick pick, and so of draw
    std::vector<double> kindChances;
    std::vector<OutcomeOdds> ticketOddsOf;   // a kind as the ticket played
    std::vector<OutcomeOdds> againstDrawOf;  // a fresh quick pick against a kind as the draw
    OutcomeOdds quickPicks;
    SharedDraws shared;

    explicit SoundGame(const Game& game)
        : name(game.name),
          model(game.model),
          kinds(quickPickTickets(model)),
          quickPicks(quickPickOdds(model)),
          shared(model)
    {
        for (const WeightedTicket& kind : kinds) {
            kindChances.push_back(kind.chance);
            ticketOddsOf.push_back(ticketOdds(model, kind.ticket));
            againstDrawOf.push_back(pickOddsAgainst(model, kind.ticket));
        }
    }
};

// Counts of `tickets` draws among choices of the given chances: a binomial a choice.
std::vector<std::int64_t> sampleChoices(const std::vector<double>& chances, std::int64_t tickets,
                                        std::mt19937_64& engine)
{
    std::vector<std::int64_t> counts(chances.size());
    double chanceLeft = 1.0;
    for (std::size_t k = 0; k < chances.size() && tickets > 0; ++k) {
        const double share = chanceLeft > 0 ? std::clamp(chances[k] / chanceLeft, 0.0, 1.0) : 0.0;
        counts[k] = k + 1 == chances.size()
                        ? tickets
                        : std::binomial_distribution<std::int64_t>(tickets, share)(engine);
        tickets -= counts[k];
        chanceLeft -= chances[k];
    }
    return counts;
}

// One sound run of a way of play, its counts drawn exactly in steps of many tickets. One quick
// pick (perWeek 0): a multinomial step at the ticket's odds. Quick picks every game at k a
// week, as the game plays them: the week's first draw serves its first k - 1 tickets, the last
// has a draw of its own (k up to 2: every ticket its own draw). Given the weeks' draws every
// ticket is an independent fresh pick, so whole weeks are drawn as how many draws of each kind
// and then a multinomial step per kind.
class SoundRun {
public:
    SoundRun(const SoundGame& game, std::int64_t perWeek, std::mt19937_64& engine)
        : m_game(game), m_perWeek(perWeek)
    {
        if (perWeek == 0) {
            const auto at =
                static_cast<std::size_t>(&pickKind(game.kinds, engine) - game.kinds.data());
            m_odds = game.ticketOddsOf[at];
        } else {
            m_odds = game.quickPicks;
        }
    }

    std::int64_t ticketsPerDraw() const { return m_perWeek > 2 ? m_perWeek - 1 : 1; }
    const OutcomeOdds& odds() const { return m_odds; }

    void play(std::int64_t tickets, std::mt19937_64& engine)
    {
        const std::int64_t k = m_perWeek;
        if (k <= 2) {
            add(m_counts, sampleRun(m_odds, tickets, engine));
            return;
        }
        while (tickets > 0) {
            if (m_inWeek == 0 && tickets >= k) {
                const std::int64_t weeks = tickets / k;
                const auto draws = sampleChoices(m_game.kindChances, weeks, engine);
                for (std::size_t d = 0; d < draws.size(); ++d) {
                    if (draws[d] > 0) {
                        add(m_counts,
                            sampleRun(m_game.againstDrawOf[d], draws[d] * (k - 1), engine));
                    }
                }
                add(m_counts, sampleRun(m_game.quickPicks, weeks, engine));
                tickets -= weeks * k;
            } else if (m_inWeek < k - 1) {
                if (m_inWeek == 0) {
                    m_draw = static_cast<std::size_t>(&pickKind(m_game.kinds, engine) -
                                                      m_game.kinds.data());
                }
                const std::int64_t onDraw = std::min(k - 1 - m_inWeek, tickets);
                add(m_counts, sampleRun(m_game.againstDrawOf[m_draw], onDraw, engine));
                m_inWeek += onDraw;
                tickets -= onDraw;
            } else {
                add(m_counts, sampleRun(m_game.quickPicks, 1, engine));
                m_inWeek = 0;
                tickets -= 1;
            }
        }
    }

    RunVerdict look(RunWatch& watch) const
    {
        const std::int64_t perDraw = ticketsPerDraw();
        return watch.look(m_counts, m_odds, perDraw > 1 ? &m_game.shared : nullptr, perDraw);
    }
    RunVerdict judge(double level) const
    {
        const std::int64_t perDraw = ticketsPerDraw();
        return judgeRun(m_counts, m_odds, level, perDraw > 1 ? &m_game.shared : nullptr, perDraw);
    }
    const OutcomeCounts& counts() const { return m_counts; }

private:
    const SoundGame& m_game;
    std::int64_t m_perWeek;
    OutcomeOdds m_odds{};
    OutcomeCounts m_counts;
    std::int64_t m_inWeek = 0;
    std::size_t m_draw = 0;
};

struct Way {
    const char* name;
    std::int64_t perWeek;  // 0: one quick pick
    std::int64_t perLook;
};

constexpr Way kWays[] = {
    {"one quick pick", 0, 25},
    {"one quick pick", 0, 25'000},
    {"every game, 1 a week", 1, 25},
    {"every game, 10 a week", 10, 25},
};

struct Share {
    std::int64_t hits = 0;
    std::int64_t runs = 0;
};

// "1.02 % ± 0.03 %": the share and its standard error, or "-" where nothing was measured.
std::string shareText(Share share)
{
    if (share.runs == 0) {
        return "-";
    }
    const double p = static_cast<double>(share.hits) / static_cast<double>(share.runs);
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %% ± %.3f %%", 100 * p,
                  100 * std::sqrt(p * (1 - p) / static_cast<double>(share.runs)));
    return text;
}

// The old way, a test at level 1 % at every look, over at most 2,000 runs of one quick pick:
// every look to 10^5 tickets at Normal, to 10^7 at Fast (looks every 25,000).
std::pair<Share, Share> everyLookAlarms(const SoundGame& game, std::int64_t perLook, int runs,
                                        std::mt19937_64& engine)
{
    const std::int64_t until = perLook >= 25'000 ? 10'000'000 : 100'000;
    Share by5{0, std::min(runs, 2000)};
    Share by7{0, perLook >= 25'000 ? by5.runs : 0};
    for (int run = 0; run < by5.runs; ++run) {
        SoundRun sound(game, 0, engine);
        for (std::int64_t played = 0; played < until;) {
            sound.play(perLook, engine);
            played += perLook;
            if (sound.judge(0.01).kind == RunVerdict::Kind::Unusual) {
                by5.hits += played <= 100'000;
                by7.hits += by7.runs > 0;
                break;
            }
        }
    }
    return {by5, by7};
}

// Run-wise false alarms of the watch: sound runs of each way of play, looked at every perLook
// tickets; only the first look past a check can change the verdict, so only those are made.
// Called unusual by 10^6 tickets and by `longest`. With `game` and `way` given, one row.
void falseAlarms(int runs, std::int64_t longest, const std::string& only, int onlyWay)
{
    std::mt19937_64 engine(20261213 + static_cast<unsigned>(onlyWay + 1));
    std::printf(
        "game    way                    tickets/look   runs  watch: unusual by 1e6     "
        "by %.0e        every look at 1 %%: by 1e5 / by 1e7\n",
        static_cast<double>(longest));
    for (const Game& each : games()) {
        if (!only.empty() && only != each.name) {
            continue;
        }
        const SoundGame game(each);
        for (int w = 0; w < static_cast<int>(std::size(kWays)); ++w) {
            if (onlyWay >= 0 && w != onlyWay) {
                continue;
            }
            const Way& way = kWays[w];
            Share byMillion{0, runs};
            Share byLongest{0, runs};
            for (int run = 0; run < runs; ++run) {
                SoundRun sound(game, way.perWeek, engine);
                RunWatch watch;
                std::int64_t played = 0;
                for (std::int64_t check = RunWatch::kFirstCheck; check <= longest; check *= 2) {
                    const std::int64_t look = lookAfter(check, way.perLook);
                    if (look <= played) {
                        continue;
                    }
                    sound.play(look - played, engine);
                    played = look;
                    if (sound.look(watch).kind == RunVerdict::Kind::Unusual) {
                        byMillion.hits += played <= 1'000'000;
                        byLongest.hits += 1;
                        break;
                    }
                }
            }
            const auto [by5, by7] = way.perWeek == 0
                                        ? everyLookAlarms(game, way.perLook, runs, engine)
                                        : std::pair<Share, Share>{};
            std::printf("%-7s %-22s %12lld %6d  %22s  %22s   %s / %s (%lld runs)\n", game.name,
                        way.name, static_cast<long long>(way.perLook), runs,
                        shareText(byMillion).c_str(), shareText(byLongest).c_str(),
                        shareText(by5).c_str(), shareText(by7).c_str(),
                        static_cast<long long>(by5.runs));
            std::fflush(stdout);
        }
    }
}

// Each check's own test on sound runs: how often it calls a run of the check's length unusual,
// against the level it is judged at (the chi-square's own error) and against the check's share
// of the false alarms (the watch's promise needs at most 1).
void checkLevels(int samples, int lastCheck, const std::string& only, int onlyWay)
{
    std::mt19937_64 engine(31337);
    std::printf(
        "game    way                    check      tickets      share   "
        "unusual / level judged at   unusual / share\n");
    const RunWatch watch;
    for (const Game& each : games()) {
        if (!only.empty() && only != each.name) {
            continue;
        }
        const SoundGame game(each);
        for (int w = 0; w < static_cast<int>(std::size(kWays)); ++w) {
            const Way& way = kWays[w];
            if (way.perLook != 25 || (onlyWay >= 0 && w != onlyWay)) {
                continue;
            }
            for (int check = 0; check <= lastCheck; ++check) {
                const std::int64_t tickets = RunWatch::kFirstCheck << check;
                const double level = watch.levelAt(check);
                std::int64_t unusual = 0;
                for (int s = 0; s < samples; ++s) {
                    SoundRun sound(game, way.perWeek, engine);
                    sound.play(tickets, engine);
                    unusual += sound.judge(level).kind == RunVerdict::Kind::Unusual;
                }
                const double spread =
                    std::sqrt(static_cast<double>(std::max<std::int64_t>(unusual, 1)));
                const auto ratio = [&](double of) {
                    const double expected = of * samples;
                    return std::to_string(static_cast<double>(unusual) / expected).substr(0, 5) +
                           " ± " + std::to_string(spread / expected).substr(0, 5);
                };
                std::printf("%-7s %-22s %5d %12lld %10.3g   %25s   %15s\n", game.name, way.name,
                            check, static_cast<long long>(tickets), watch.shareAt(check),
                            ratio(level).c_str(), ratio(watch.shareAt(check)).c_str());
                std::fflush(stdout);
            }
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
        falseAlarms(runs, argc > 3 ? std::atoll(argv[3]) : 1'000'000'000'000,
                    argc > 4 ? argv[4] : "", argc > 5 ? std::atoi(argv[5]) : -1);
    } else if (mode == "checks") {
        checkLevels(runs, argc > 3 ? std::atoi(argv[3]) : 12, argc > 4 ? argv[4] : "",
                    argc > 5 ? std::atoi(argv[5]) : -1);
    } else if (mode == "power") {
        power(runs);
    } else if (mode == "shared") {
        shared(runs, argc > 3 ? std::atoll(argv[3]) : 4'194'304, argc > 4 ? argv[4] : "");
    } else {
        std::fprintf(stderr, "usage: verdict_check false|checks|power|shared [runs] [...]\n");
        return 2;
    }
    return 0;
}
