#include "lifetime_law.h"
#include "net_sum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include "exact_odds.h"
#include "money.h"
#include "players.h"
#include "players_law.h"

namespace {

// Nets within this many dollars of nothing (a ticket lost, a free replay, the small prizes)
// are summed by convolution; the big prizes, rare and far apart, by counting how many of
// each a player wins.
constexpr std::int64_t kDenseReach = 64;
// The mass cut from each tail of every convolution: it keeps a sum of n tickets as wide as
// its spread (tens of standard deviations) instead of n times a ticket's reach.
constexpr double kTrim = 1e-19;
// Counts of a big prize are listed out to this fraction of the likeliest count's chance;
// a combination of counts less likely than kLeast is left out, and so is a net.
constexpr double kCountReach = 1e-22;
constexpr double kLeast = 1e-20;
// Multiply-adds beyond which the distribution is given up as taking too long: a couple of
// seconds on one core.
constexpr double kMaxWork = 4e9;
constexpr std::size_t kMaxCombinations = 1'000'000;

// Said in English here (the JSON keeps them so); words("Law", ...) where they are shown.
constexpr const char* kSharedDraws = WORDS_NOOP(
    "Law",
    "A week's quick picks share its draws at three or more tickets a week, so their results "
    "are not independent and the spread of net results cannot be worked out exactly; the "
    "players' own figures show it.");
constexpr const char* kFreeWins = WORDS_NOOP(
    "Law",
    "A ticket that costs nothing can win here, so a budget's spread of net results is not "
    "worked out exactly; the players' own figures show it.");

struct TooLong {};

// Counts multiply-adds and gives up past kMaxWork.
struct Work {
    double done = 0;
    void add(double more)
    {
        done += more;
        if (done > kMaxWork) {
            throw TooLong{};
        }
    }
};

// Chances of the consecutive nets first, first + 1, ...
struct Dense {
    std::int64_t first = 0;
    std::vector<double> chances;
    // What the chances add up to, kept apart from them: one less every tail cut off.
    double mass = 1;

    std::int64_t size() const { return static_cast<std::int64_t>(chances.size()); }
};

void addScaled(double* __restrict out, const double* __restrict in, std::size_t n, double x)
{
    for (std::size_t j = 0; j < n; ++j) {
        out[j] += x * in[j];
    }
}

// Cuts the tails holding less than kTrim each.
void trim(Dense& law)
{
    std::size_t low = 0;
    double cut = 0;
    while (low + 1 < law.chances.size() && cut + law.chances[low] < kTrim) {
        cut += law.chances[low++];
    }
    law.mass -= cut;
    std::size_t high = law.chances.size();
    cut = 0;
    while (high - 1 > low && cut + law.chances[high - 1] < kTrim) {
        cut += law.chances[--high];
    }
    law.mass -= cut;
    law.chances.erase(law.chances.begin() + static_cast<std::ptrdiff_t>(high), law.chances.end());
    law.chances.erase(law.chances.begin(), law.chances.begin() + static_cast<std::ptrdiff_t>(low));
    law.first += static_cast<std::int64_t>(low);
}

// Cuts the tails, and scales the chances to add up to the mass kept. A chance rounded in its
// last bit is off by 1e-16 of itself, and n tickets' sum would carry that n times over; scaled
// at every step, the sum of a million tickets adds up to what is left of it to a few bits.
void settle(Dense& law)
{
    trim(law);
    long double sum = 0;
    for (const double c : law.chances) {
        sum += c;
    }
    const auto scale = static_cast<double>(law.mass / sum);
    for (double& c : law.chances) {
        c *= scale;
    }
}

// The law of the sum of two independent nets. Every term is a product of chances, so each
// result is as exact as a double holds it: no cancellation, as a Fourier transform would have.
Dense convolve(const Dense& a, const Dense& b, Work& work)
{
    const Dense& outer = a.chances.size() <= b.chances.size() ? a : b;
    const Dense& inner = &outer == &a ? b : a;
    Dense sum{a.first + b.first, std::vector<double>(a.chances.size() + b.chances.size() - 1),
              a.mass * b.mass};
    for (std::size_t i = 0; i < outer.chances.size(); ++i) {
        if (outer.chances[i] != 0) {
            work.add(static_cast<double>(inner.chances.size()));
            addScaled(sum.chances.data() + i, inner.chances.data(), inner.chances.size(),
                      outer.chances[i]);
        }
    }
    settle(sum);
    return sum;
}

// The law of the sum of two independent nets of the same law: each pair of values once, so
// half the work of convolving it with itself.
Dense square(const Dense& a, Work& work)
{
    const std::size_t n = a.chances.size();
    work.add(static_cast<double>(n) * static_cast<double>(n) / 2);
    Dense sum{2 * a.first, std::vector<double>(2 * n - 1), a.mass * a.mass};
    for (std::size_t i = 0; i < n; ++i) {
        sum.chances[2 * i] += a.chances[i] * a.chances[i];
        addScaled(sum.chances.data() + 2 * i + 1, a.chances.data() + i + 1, n - i - 1,
                  2 * a.chances[i]);
    }
    settle(sum);
    return sum;
}

// The law of the sum of `times` independent nets of one law: the square of half as many,
// and one more for an odd count. The squares grow as the spread does, so the last one costs
// most, about half the final width squared.
Dense power(const Dense& one, std::int64_t times, Work& work)
{
    if (times <= 1) {
        return times == 1 ? one : Dense{0, {1.0}};
    }
    const Dense sum = square(power(one, times / 2, work), work);
    return times % 2 == 1 ? convolve(sum, one, work) : sum;
}

// The binomial law of `trials` with this chance each, from the likeliest count outward while
// above kCountReach of it, scaled to sum to one: the counts left out weigh less than a
// double's last digit of the rest, and scaling takes out lgamma's rounding of big factorials.
Dense binomialCounts(std::int64_t trials, double chance, Work& work)
{
    if (chance >= 1) {
        return {trials, {1.0}};
    }
    if (chance <= 0 || trials == 0) {
        return {0, {1.0}};
    }
    const double odds = chance / (1 - chance);
    const std::int64_t mode = std::min(
        trials, static_cast<std::int64_t>(std::floor(static_cast<double>(trials + 1) * chance)));
    std::vector<double> up{1.0};
    for (std::int64_t c = mode; c < trials && up.back() > kCountReach; ++c) {
        up.push_back(up.back() * static_cast<double>(trials - c) / static_cast<double>(c + 1) *
                     odds);
    }
    std::vector<double> down;
    double w = 1.0;
    for (std::int64_t c = mode; c > 0 && w > kCountReach; --c) {
        w *= static_cast<double>(c) / static_cast<double>(trials - c + 1) / odds;
        down.push_back(w);
    }
    work.add(static_cast<double>(up.size() + down.size()));
    Dense law{mode - static_cast<std::int64_t>(down.size()), {}};
    law.chances.assign(down.rbegin(), down.rend());
    law.chances.insert(law.chances.end(), up.begin(), up.end());
    double sum = 0;
    for (const double c : law.chances) {
        sum += c;
    }
    for (double& c : law.chances) {
        c /= sum;
    }
    return law;
}

// Counts of every big prize a player may win: tickets among them, their nets' sum, and the
// chance of those counts.
struct Counts {
    std::int64_t tickets = 0;
    std::int64_t net = 0;
    double chance = 1;
};

// Lists the counts of big[j...] among ticketsLeft tickets, each big prize's count binomial
// among the tickets that won none of the earlier ones; `massLeft[j]` is the chance of a
// ticket that won none of them.
void listCounts(const NetLaw& big, const std::vector<double>& massLeft, std::size_t j,
                std::int64_t ticketsLeft, const Counts& so, std::vector<Counts>& out, Work& work)
{
    if (j == big.size()) {
        // Each combination adds the small tickets' law once more: past this many, a law of
        // many rare big prizes would take far longer than the work counted so far shows.
        if (out.size() >= kMaxCombinations) {
            throw TooLong{};
        }
        out.push_back(so);
        return;
    }
    const double chance = std::min(1.0, big[j].chance / massLeft[j]);
    const Dense counts = binomialCounts(ticketsLeft, chance, work);
    for (std::size_t i = 0; i < counts.chances.size(); ++i) {
        const double each = so.chance * counts.chances[i];
        if (each < kLeast) {
            continue;
        }
        const std::int64_t c = counts.first + static_cast<std::int64_t>(i);
        listCounts(big, massLeft, j + 1, ticketsLeft - c,
                   {so.tickets + c, so.net + c * big[j].value, each}, out, work);
    }
}

// A law built up from weighted pieces that may lie far apart: chances in blocks of
// consecutive nets, only where some piece lands.
class Gathered {
public:
    void add(std::int64_t first, std::span<const double> chances, double weight, Work& work)
    {
        work.add(static_cast<double>(chances.size()));
        std::size_t done = 0;
        while (done < chances.size()) {
            const std::int64_t at = first + static_cast<std::int64_t>(done);
            const std::int64_t block = at >= 0 ? at / kBlock : (at + 1) / kBlock - 1;
            const auto offset = static_cast<std::size_t>(at - block * kBlock);
            std::vector<double>& chancesHere = m_blocks[block];
            chancesHere.resize(static_cast<std::size_t>(kBlock));
            const std::size_t n =
                std::min(chances.size() - done, static_cast<std::size_t>(kBlock) - offset);
            addScaled(chancesHere.data() + offset, chances.data() + done, n, weight);
            done += n;
        }
    }

    void add(const Gathered& other)
    {
        for (const auto& [block, chances] : other.m_blocks) {
            std::vector<double>& here = m_blocks[block];
            here.resize(chances.size());
            addScaled(here.data(), chances.data(), chances.size(), 1.0);
        }
    }

    NetLaw law() const
    {
        NetLaw law;
        for (const auto& [block, chances] : m_blocks) {
            for (std::size_t i = 0; i < chances.size(); ++i) {
                if (chances[i] > kLeast) {
                    law.push_back({block * kBlock + static_cast<std::int64_t>(i), chances[i]});
                }
            }
        }
        return law;
    }

private:
    static constexpr std::int64_t kBlock = 1024;
    std::map<std::int64_t, std::vector<double>> m_blocks;
};

// About the multiply-adds addSum takes at the least, to give up at once on what would clearly
// take too long: the small tickets' sum is some 18 standard deviations wide and its powers
// cost about half its width squared; each count of a big prize that players win often runs
// over some 20 standard deviations, and each combination of counts adds the sum once.
double workFor(const NetLaw& ticket, std::int64_t n)
{
    double mean = 0;
    double square = 0;
    double smallMass = 0;
    double combinations = 1;
    for (const Net& each : ticket) {
        if (std::abs(each.value) <= kDenseReach) {
            mean += static_cast<double>(each.value) * each.chance;
            square += static_cast<double>(each.value * each.value) * each.chance;
            smallMass += each.chance;
        } else {
            combinations *= std::max(1.0, 20 * std::sqrt(static_cast<double>(n) * each.chance));
        }
    }
    const double variance =
        smallMass > 0 ? square / smallMass - (mean / smallMass) * (mean / smallMass) : 0;
    const double width = 18 * std::sqrt(variance * static_cast<double>(n)) + 2 * kDenseReach;
    return width * width / 2 + combinations * width;
}

// Adds the law of the net of n independent tickets of one law, weighted.
void addSum(const NetLaw& ticket, std::int64_t n, double weight, Gathered& out, Work& work)
{
    NetLaw small;
    NetLaw big;
    for (const Net& each : ticket) {
        (std::abs(each.value) <= kDenseReach ? small : big).push_back(each);
    }
    double smallMass = 0;
    for (const Net& each : small) {
        smallMass += each.chance;
    }
    // A ticket that won none of the big prizes, by its net.
    Dense one{0, {1.0}};
    if (!small.empty()) {
        one = {small.front().value, std::vector<double>(static_cast<std::size_t>(
                                        small.back().value - small.front().value + 1))};
        for (const Net& each : small) {
            one.chances[static_cast<std::size_t>(each.value - one.first)] = each.chance / smallMass;
        }
        settle(one);
    }
    std::vector<double> massLeft(big.size());
    double left = smallMass;
    for (std::size_t j = big.size(); j-- > 0;) {
        left += big[j].chance;
        massLeft[j] = left;
    }

    std::vector<Counts> counts;
    // Where every ticket wins a big prize, the last one's chance among the tickets left is
    // its chance over itself, exactly one, and its count is all of them.
    listCounts(big, massLeft, 0, n, {}, counts, work);

    // The small tickets' law for every number of them the counts leave, built up from the
    // fewest one ticket at a time.
    std::int64_t mostBig = 0;
    std::int64_t fewestBig = n;
    for (const Counts& c : counts) {
        mostBig = std::max(mostBig, c.tickets);
        fewestBig = std::min(fewestBig, c.tickets);
    }
    std::map<std::int64_t, Dense> smallSums;  // by big tickets
    if (!counts.empty()) {
        std::vector<bool> needed(static_cast<std::size_t>(mostBig - fewestBig + 1));
        for (const Counts& c : counts) {
            needed[static_cast<std::size_t>(c.tickets - fewestBig)] = true;
        }
        Dense sum = small.empty() ? Dense{0, {1.0}} : power(one, n - mostBig, work);
        for (std::int64_t m = mostBig;; --m) {
            if (needed[static_cast<std::size_t>(m - fewestBig)]) {
                smallSums.emplace(m, sum);
            }
            if (m == fewestBig) {
                break;
            }
            sum = convolve(sum, one, work);
        }
    }

    // Each combination of counts places its small tickets' law at its big prizes' net.
    for (const Counts& c : counts) {
        const Dense& law = smallSums.at(c.tickets);
        out.add(c.net + law.first, law.chances, weight * c.chance, work);
    }
}

// The law of the net of n tickets, mixed over the kinds of ticket players hold; none where it
// would take too long. The kinds are shared out among workers the same way on every machine,
// so the sums add up in the same order and the law is the same to the last bit.
std::optional<NetLaw> sumOfKinds(const std::map<NetLaw, double>& kinds, std::int64_t n)
{
    constexpr std::size_t kParts = 2;
    std::vector<std::pair<const NetLaw*, double>> listed;
    for (const auto& [ticket, weight] : kinds) {
        listed.emplace_back(&ticket, weight);
    }
    std::array<Gathered, kParts> parts;
    std::array<std::exception_ptr, kParts> failed;
    std::array<bool, kParts> tooLong{};
    const auto sumPart = [&](std::size_t part) {
        try {
            Work work;
            for (std::size_t k = part; k < listed.size(); k += kParts) {
                addSum(*listed[k].first, n, listed[k].second, parts[part], work);
            }
        } catch (const TooLong&) {
            tooLong[part] = true;
        } catch (...) {
            failed[part] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers;
        for (std::size_t part = 1; part < std::min(kParts, listed.size()); ++part) {
            workers.emplace_back(sumPart, part);
        }
        sumPart(0);
    }
    for (std::size_t part = 0; part < kParts; ++part) {
        if (failed[part]) {
            std::rethrow_exception(failed[part]);
        }
        if (tooLong[part]) {
            return std::nullopt;
        }
    }
    for (std::size_t part = 1; part < kParts; ++part) {
        parts[0].add(parts[part]);
    }
    return parts[0].law();
}

// A kind of ticket a player holds: its share of players and its outcome chances.
struct Kind {
    double weight;
    OutcomeOdds odds;
};

std::vector<Kind> kindsOf(const DrawModel& model, const PlayersSetup& setup)
{
    switch (setup.way) {
        case WayOfPlay::QuickPick: {
            // Kinds with the same odds are one law, worked out once.
            std::map<OutcomeOdds, double> byOdds;
            for (const WeightedTicket& kind : quickPickTickets(model)) {
                byOdds[ticketOdds(model, kind.ticket)] += kind.chance;
            }
            std::vector<Kind> kinds;
            for (const auto& [odds, weight] : byOdds) {
                kinds.push_back({weight, odds});
            }
            return kinds;
        }
        case WayOfPlay::EveryGame:
            return {{1.0, quickPickOdds(model)}};
        case WayOfPlay::OwnNumbers:
            return {
                {1.0, ticketOdds(model, std::span(setup.ownNumbers).first(model.weights.size()))}};
    }
    return {};
}

// What one ticket of a kind comes to.
struct TicketFacts {
    NetLaw net;        // every ticket, or for a budget the tickets paid for
    double spent = 0;  // expected, a ticket
    double won = 0;
    double paid = 0;     // the chance that a ticket is paid for
    double jackpot = 0;  // the jackpot chance of a ticket
    bool jackpotPaid = true;
    bool freeWins = false;  // a ticket not paid for wins, or one costs more than a dollar
};

TicketFacts factsOf(const GameTraits& traits, const DrawModel& model, const OutcomeOdds& odds,
                    bool budget)
{
    TicketFacts facts;
    facts.jackpot = jackpotChance(model, odds);
    std::map<std::int64_t, double> byNet;
    for (int matches = 0; matches <= kMaxMainMatches; ++matches) {
        for (const bool mega : {false, true}) {
            const double chance = odds[outcomeIndex(matches, mega)];
            if (chance <= 0) {
                continue;
            }
            const Money money = ticketMoney(traits, matches, mega);
            facts.spent += chance * static_cast<double>(money.spent);
            facts.won += chance * static_cast<double>(money.won);
            const bool paid = money.spent > 0;
            facts.paid += paid ? chance : 0;
            facts.freeWins = facts.freeWins || (!paid && money.won != 0) || money.spent > 1;
            if (matches == static_cast<int>(model.mainElements) && mega == model.hasMega()) {
                facts.jackpotPaid = paid;
            }
            if (paid || !budget) {
                byNet[money.net] += chance;
            }
        }
    }
    for (const auto& [value, chance] : byNet) {
        facts.net.push_back({value, budget ? chance / facts.paid : chance});
    }
    return facts;
}

}  // namespace

double anyJackpot(double chance, double tickets)
{
    return -std::expm1(tickets * std::log1p(-chance));
}

double severalJackpots(double chance, double tickets, double single)
{
    const double exactlyOne = single * chance * std::exp((tickets - 1) * std::log1p(-chance));
    return std::max(0.0, anyJackpot(chance, tickets) - exactlyOne);
}

std::optional<NetLaw> sumOfIndependent(const NetLaw& one, std::int64_t n)
{
    if (workFor(one, n) > kMaxWork) {
        return std::nullopt;
    }
    return sumOfKinds({{one, 1.0}}, n);
}

double LifetimeLaw::atMost(std::int64_t value) const
{
    double sum = 0;
    for (std::size_t i = 0; i < netValues.size() && netValues[i] <= value; ++i) {
        sum += netChances[i];
    }
    return sum;
}

std::int64_t LifetimeLaw::quantile(double share) const
{
    double sum = 0;
    for (std::size_t i = 0; i < netValues.size(); ++i) {
        sum += netChances[i];
        if (sum >= share) {
            return netValues[i];
        }
    }
    return netValues.empty() ? 0 : netValues.back();
}

namespace {

// The tickets the law adds up: the horizon's, or for a budget the tickets paid for.
std::int64_t lawTickets(const PlayersSetup& setup)
{
    if (setup.horizon.kind == HorizonKind::Jackpot) {
        throw std::invalid_argument("a run until the jackpot has no lifetime law");
    }
    if (const auto problem = horizonProblem(setup)) {
        throw std::invalid_argument(*problem);
    }
    return horizonTickets(setup).value_or(setup.horizon.amount);
}

}  // namespace

LifetimeLaw lifetimeLaw(const GameRules& rules, const PlayersSetup& setup)
{
    const std::int64_t n = lawTickets(setup);
    const bool budget = setup.horizon.kind == HorizonKind::Budget;
    const GameTraits& traits = rules.traits();
    const DrawModel model = drawModel(traits.layout);
    // Quick picks every game may match several tickets against one draw.
    const bool sharedDraws = setup.way == WayOfPlay::EveryGame &&
                             ticketsPerDraw(ticketsPerWeekOf(setup.ticketsPerWeek)) > 1;

    LifetimeLaw law;
    std::vector<std::pair<double, TicketFacts>> kinds;
    bool freeWins = false;
    for (const Kind& kind : kindsOf(model, setup)) {
        kinds.emplace_back(kind.weight, factsOf(traits, model, kind.odds, budget));
        freeWins = freeWins || kinds.back().second.freeWins;
    }
    const auto count = static_cast<double>(n);
    for (const auto& [weight, facts] : kinds) {
        // A budget's tickets: n paid for, and the free ones between them (Wald's identity
        // makes its expected money that many tickets' worth).
        const double tickets = budget ? count / facts.paid : count;
        law.tickets += weight * tickets;
        law.spent += weight * tickets * facts.spent;
        law.won += weight * tickets * facts.won;
        // A budget's jackpots fall on its paid tickets, where a jackpot costs its ticket.
        const bool paidOnly = budget && facts.jackpotPaid;
        const double chance = paidOnly ? facts.jackpot / facts.paid : facts.jackpot;
        const double played = paidOnly ? count : tickets;
        law.jackpotChance += weight * anyJackpot(chance, played);
        law.moreThanOneChance += weight * severalJackpots(chance, played, played);
    }
    law.net = law.spent - law.won;
    if (sharedDraws) {
        // As JackpotLaw has it: the week's tickets taken as independent, off by far less
        // than any figure shows.
        law.jackpotChanceExact = false;
        law.jackpotNote = WORDS_NOOP(
            "Law",
            "A week's quick picks share its draws; this takes them as independent, which moves "
            "the chance by less than 0.00001 percentage points.");
        law.why = kSharedDraws;
        return law;
    }
    if (budget && freeWins) {
        law.why = kFreeWins;
        return law;
    }

    std::map<NetLaw, double> byLaw;  // kinds that come to the same net law, computed once
    for (const auto& [weight, facts] : kinds) {
        byLaw[facts.net] += weight;
    }
    double expectedWork = 0;
    for (const auto& [ticket, weight] : byLaw) {
        expectedWork += workFor(ticket, n);
    }
    if (expectedWork > kMaxWork) {
        law.why = kSpreadTooLong;
        return law;
    }
    const std::optional<NetLaw> net = sumOfKinds(byLaw, n);
    if (!net) {
        law.why = kSpreadTooLong;
        return law;
    }
    long double total = 0;
    for (const Net& each : *net) {
        law.netValues.push_back(each.value);
        law.netChances.push_back(each.chance);
        total += each.chance;
    }
    law.dropped = std::max(0.0, static_cast<double>(1 - total));
    return law;
}
