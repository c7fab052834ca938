#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "exact_odds.h"
#include "outcome_counts.h"

// Whether a run's outcome counts, all together, lie where a sound draw would put them.
struct RunVerdict {
    enum class Kind : std::uint8_t {
        TooFewTickets,  // not yet two outcomes with enough tickets expected to compare
        AsExpected,
        Unusual,
    };
    Kind kind = Kind::TooFewTickets;
    // About how seldom a sound run is found this far off, by the chi-square approximation
    // (rough far out in the tail); 1 with too few tickets, 0 for an impossible outcome, and it
    // may round to 0 for a run very far off. From judgeRun, the chance at that one test; from
    // RunWatch, a figure for the whole run: at most about this share of sound runs, watched
    // throughout, are ever called unusual this far off.
    double chance = 1.0;
    // An outcome came up that the odds say never can.
    bool impossible = false;
    // The tickets the verdict was reached at (RunWatch judges only now and then).
    std::int64_t tickets = 0;
};

// How quick picks every game that share a week's draw spread the counts. Given the draw, the
// week's tickets are independent fresh quick picks, so two of them are alike only through the
// draw: over a draw D shared by m tickets the counts' covariance is m (Delta + (m - 1) B),
// Delta = diag(p) - p p' being one ticket's and B the covariance over draws of pi(D), the
// outcome chances of a quick pick against D. Worked out exactly over every kind of draw. In
// Tindra B is tiny; in Vantor the Mega cells vary more, as how many of a draw's numbers can be
// a ticket's Mega number varies from draw to draw.
class SharedDraws {
public:
    explicit SharedDraws(const DrawModel& model);

    // How the chi-square statistic over these cells (each a set of outcomes, a bit an outcome
    // index) is to be read with this many tickets on a draw: divided by `scale`, on `degrees`
    // degrees of freedom (the second-order Rao-Scott correction).
    struct Correction {
        double scale;
        double degrees;
    };
    Correction correction(std::span<const std::uint32_t> cells, std::int64_t ticketsPerDraw) const;

private:
    struct Draw {
        double chance;
        OutcomeOdds odds;  // a fresh quick pick's, against this draw
    };
    std::vector<Draw> m_draws;
};

// One chi-square test over every outcome together, so that a sound run is called unusual
// with about the chance falseAlarm however many outcomes there are. Outcomes expected fewer
// than twenty times are pooled, rarest first, for the test's approximation to hold at the
// small levels the watch uses; even so it calls a sound run unusual up to about 1.5 times as
// often as falseAlarm there (`verdict_check checks`), which RunWatch leaves room for.
//
// Where tickets share draws (`shared` given, ticketsPerDraw above 1) the statistic is
// corrected by its cells' design effects (the second-order Rao-Scott correction: divided by
// their mean, weighted by 1 - p, with the degrees of freedom cut by their spread), which holds
// the false alarm rate where the shared draw widens the spread and keeps the test's power
// where it barely does, as for most cells at a few tickets a week.
RunVerdict judgeRun(const OutcomeCounts& counts, const OutcomeOdds& odds, double falseAlarm = 0.01,
                    const SharedDraws* shared = nullptr, std::int64_t ticketsPerDraw = 1);

// Judges a run look after look, however often and however long it is watched, so that a
// sound run is called unusual at some look with chance at most falseAlarm in all.
//
// A test repeated at every look, each at level falseAlarm, calls a sound run unusual far more
// often than that over the run (every look is a fresh chance). Here the run is judged only at
// checks, at 1,024 tickets and each doubling after. Check j has the share
// falseAlarm / ((j + 1) (j + 2)) of the false alarms; the shares add up to falseAlarm, so by
// the union bound a sound run is called unusual at any check with chance at most falseAlarm
// as long as each check's test keeps to its share. The chi-square runs hot at these small
// levels (up to about 1.5 times its level, measured by `verdict_check checks`), so each check
// is judged at half its share, which keeps it within the share with room to spare and costs
// the test next to no power (a bias is caught at the same check). The first look past a
// check judges the counts as they stand then, at that check's level (when the window catches
// up after a pause, the checks in between go unused, which only lowers the chance).
// Between checks the verdict stands as last judged, and a run once found unusual stays so.
// The looks' timing depends on the clock, never on the counts, so it cannot bias a check.
class RunWatch {
public:
    static constexpr std::int64_t kFirstCheck = 1024;

    RunWatch() = default;
    explicit RunWatch(double falseAlarm) : m_falseAlarm(falseAlarm) {}

    // The verdict at this look; a count smaller than at the last look starts a new run.
    RunVerdict look(const OutcomeCounts& counts, const OutcomeOdds& odds,
                    const SharedDraws* shared = nullptr, std::int64_t ticketsPerDraw = 1);
    // The share of the false alarms check j may spend, and the lower level it is judged at.
    double shareAt(int check) const;
    double levelAt(int check) const;

private:
    // What share of its share a check's test is judged at, for the chi-square running hot.
    static constexpr double kRoom = 0.5;

    double m_falseAlarm = 0.01;
    int m_nextCheck = 0;
    std::int64_t m_tickets = 0;
    RunVerdict m_verdict;
};

// The chance that a chi-square variable with the given degrees of freedom exceeds x.
double chiSquareTail(double x, double degreesOfFreedom);
