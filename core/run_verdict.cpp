#include "run_verdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace {

// No cell expected fewer than twenty times. The usual five is enough at the 5 % level, but the
// watch judges at far smaller levels, where a rarely expected cell's upper tail outruns the
// chi-square's: at one in 100,000 on three degrees of freedom a cell expected five times
// crosses the line alone (at 17) twice as often as the level, one expected twenty times (at
// 43) half as often. What is still hot, RunWatch leaves room for.
constexpr double kLeastExpected = 20.0;

// P(a, x) by its series; converges quickly for x < a + 1.
double lowerGammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 1000 && std::abs(term) > std::abs(sum) * 1e-16; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); converges quickly for x >= a + 1.
double upperGammaFraction(double a, double x)
{
    constexpr double kTiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        d = std::abs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::abs(c) < kTiny ? kTiny : c;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1.0) < 1e-16) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double chiSquareTail(double x, double degreesOfFreedom)
{
    if (x <= 0.0) {
        return 1.0;
    }
    const double a = degreesOfFreedom / 2.0;
    const double half = x / 2.0;
    return half < a + 1.0 ? 1.0 - lowerGammaSeries(a, half) : upperGammaFraction(a, half);
}

SharedDraws::SharedDraws(const DrawModel& model)
{
    // A week's draw is made the way a quick pick is, so the quick pick's kinds are the draw's.
    for (const WeightedTicket& kind : quickPickTickets(model)) {
        m_draws.push_back({kind.chance, pickOddsAgainst(model, kind.ticket)});
    }
}

SharedDraws::Correction SharedDraws::correction(std::span<const std::uint32_t> cells,
                                                std::int64_t ticketsPerDraw) const
{
    // On the first C - 1 cells (the last follows from them) the statistic weighs chi-squares
    // by the eigenvalues of A = I + (m - 1) Delta^-1 B; the traces of A and A^2 are enough.
    const std::size_t c = cells.empty() ? 0 : cells.size() - 1;
    if (ticketsPerDraw <= 1 || c == 0) {
        return {1.0, static_cast<double>(c)};
    }
    std::vector<double> p(c, 0.0);
    std::vector<double> b(c * c, 0.0);
    std::vector<double> pi(c);
    for (const Draw& draw : m_draws) {
        for (std::size_t i = 0; i < c; ++i) {
            pi[i] = 0.0;
            for (std::size_t k = 0; k < kOutcomeCount; ++k) {
                pi[i] += (cells[i] >> k) & 1u ? draw.odds[k] : 0.0;
            }
            p[i] += draw.chance * pi[i];
        }
        for (std::size_t i = 0; i < c; ++i) {
            for (std::size_t j = 0; j < c; ++j) {
                b[i * c + j] += draw.chance * pi[i] * pi[j];
            }
        }
    }
    double last = 1.0;
    for (std::size_t i = 0; i < c; ++i) {
        last -= p[i];
    }
    if (last <= 0.0 || std::any_of(p.begin(), p.end(), [](double x) { return x <= 0.0; })) {
        return {1.0, static_cast<double>(c)};
    }
    for (std::size_t i = 0; i < c; ++i) {
        for (std::size_t j = 0; j < c; ++j) {
            b[i * c + j] -= p[i] * p[j];
        }
    }
    // Delta^-1 = diag(1 / p) + 1 1' / p_last, so (Delta^-1 B)_ij = B_ij / p_i + colsum_j / p_last.
    const auto m = static_cast<double>(ticketsPerDraw - 1);
    std::vector<double> a(c * c);
    for (std::size_t j = 0; j < c; ++j) {
        double column = 0.0;
        for (std::size_t i = 0; i < c; ++i) {
            column += b[i * c + j];
        }
        for (std::size_t i = 0; i < c; ++i) {
            a[i * c + j] = (i == j ? 1.0 : 0.0) + m * (b[i * c + j] / p[i] + column / last);
        }
    }
    double trace = 0.0;
    double traceOfSquare = 0.0;
    for (std::size_t i = 0; i < c; ++i) {
        trace += a[i * c + i];
        for (std::size_t j = 0; j < c; ++j) {
            traceOfSquare += a[i * c + j] * a[j * c + i];
        }
    }
    const auto n = static_cast<double>(c);
    const double mean = std::max(trace / n, 1.0);
    const double unevenness = std::max(traceOfSquare / n / (mean * mean) - 1.0, 0.0);
    return {mean * (1 + unevenness), n / (1 + unevenness)};
}

RunVerdict judgeRun(const OutcomeCounts& counts, const OutcomeOdds& odds, double falseAlarm,
                    const SharedDraws* shared, std::int64_t ticketsPerDraw)
{
    const std::int64_t tickets =
        std::accumulate(counts.counts.begin(), counts.counts.end(), std::int64_t{0});
    std::array<std::size_t, kOutcomeCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return odds[a] < odds[b]; });

    struct Cell {
        double observed = 0;
        double expected = 0;
        std::uint32_t outcomes = 0;  // a bit a outcome
    };
    std::array<Cell, kOutcomeCount> cells{};
    std::size_t used = 0;
    Cell pending;
    for (const std::size_t outcome : order) {
        const auto observed = static_cast<double>(counts.counts[outcome]);
        if (odds[outcome] <= 0.0) {
            if (observed > 0) {
                return {RunVerdict::Kind::Unusual, 0.0, true, tickets};
            }
            continue;
        }
        pending.observed += observed;
        pending.expected += odds[outcome] * static_cast<double>(tickets);
        pending.outcomes |= 1u << outcome;
        if (pending.expected >= kLeastExpected) {
            cells[used++] = pending;
            pending = {};
        }
    }
    // What is left over is too rare to stand alone; it joins the cell nearest in chance.
    if (used > 0) {
        cells[used - 1].observed += pending.observed;
        cells[used - 1].expected += pending.expected;
        cells[used - 1].outcomes |= pending.outcomes;
    }
    if (used < 2) {
        return {.tickets = tickets};
    }
    double statistic = 0.0;
    std::array<std::uint32_t, kOutcomeCount> outcomes{};
    for (std::size_t i = 0; i < used; ++i) {
        const double gap = cells[i].observed - cells[i].expected;
        statistic += gap * gap / cells[i].expected;
        outcomes[i] = cells[i].outcomes;
    }
    const SharedDraws::Correction correction =
        shared ? shared->correction(std::span(outcomes).first(used), ticketsPerDraw)
               : SharedDraws::Correction{1.0, static_cast<double>(used - 1)};
    statistic /= correction.scale;
    const double degrees = correction.degrees;
    const double chance = chiSquareTail(statistic, degrees);
    return {chance < falseAlarm ? RunVerdict::Kind::Unusual : RunVerdict::Kind::AsExpected, chance,
            false, tickets};
}

double RunWatch::shareAt(int check) const
{
    const double j = check;
    return m_falseAlarm / ((j + 1) * (j + 2));
}

double RunWatch::levelAt(int check) const
{
    return kRoom * shareAt(check);
}

RunVerdict RunWatch::look(const OutcomeCounts& counts, const OutcomeOdds& odds,
                          const SharedDraws* shared, std::int64_t ticketsPerDraw)
{
    const std::int64_t tickets =
        std::accumulate(counts.counts.begin(), counts.counts.end(), std::int64_t{0});
    if (tickets < m_tickets) {
        *this = RunWatch(m_falseAlarm);
    }
    m_tickets = tickets;
    if (m_verdict.kind == RunVerdict::Kind::Unusual) {
        return m_verdict;
    }
    // An outcome the odds say never comes is certain news, whatever the level.
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        if (odds[k] <= 0.0 && counts.counts[k] > 0) {
            m_verdict = {RunVerdict::Kind::Unusual, 0.0, true, tickets};
            return m_verdict;
        }
    }
    int passed = -1;  // the last check the run has passed
    while (passed + 1 < 52 && tickets >= (kFirstCheck << (passed + 1))) {
        ++passed;
    }
    if (passed >= m_nextCheck) {
        m_nextCheck = passed + 1;
        m_verdict = judgeRun(counts, odds, levelAt(passed), shared, ticketsPerDraw);
        // A figure for the whole run: the least false-alarm chance a watch could be set to and
        // still call the run unusual at this check. By the union bound a watch so set calls at
        // most about that share of sound runs unusual; it is below falseAlarm just when this
        // watch calls the run unusual.
        m_verdict.chance = std::min(1.0, m_verdict.chance / levelAt(passed) * m_falseAlarm);
    }
    return m_verdict;
}
