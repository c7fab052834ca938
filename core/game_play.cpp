#include "game_play.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "fair_draw.h"
#include "fast_kernels.h"
#include "random_source.h"

namespace {

// The generator's 24-bit values as they are: the same words RandomSourceWords reads through
// the float, without the round trip.
class GeneratorWords final : public WordSource {
public:
    explicit GeneratorWords(StdRandomSource& source) : m_source(source) {}
    unsigned bits() const override { return 24; }
    std::uint32_t next() override { return m_source.nextBits(); }

private:
    StdRandomSource& m_source;
};

// What one ticket matched in one draw.
struct Match {
    int main = 0;
    int second = 0;
    bool bonus = false;
};

GameShape quickPickShape(const GameShape& shape)
{
    GameShape pick = shape;
    pick.bonusBall = false;
    return pick;
}

// A quick pick as a ticket: its numbers in order, as a person reads a ticket.
void setTicket(GameTicket& ticket, const FairDraw& pick)
{
    ticket.main.assign(pick.main().begin(), pick.main().end());
    ticket.second.assign(pick.second().begin(), pick.second().end());
    std::sort(ticket.main.begin(), ticket.main.end());
    std::sort(ticket.second.begin(), ticket.second.end());
}

int matched(std::span<const Number> drawn, const std::vector<Number>& marked)
{
    // Marked numbers as a table, so that a drum of 99 takes 99 look-ups, not 99 x 99.
    std::array<bool, kMaxDrumNumbers + 1> on{};
    for (const Number n : marked) {
        on[static_cast<std::size_t>(n)] = true;
    }
    return static_cast<int>(std::count_if(
        drawn.begin(), drawn.end(), [&](Number n) { return on[static_cast<std::size_t>(n)]; }));
}

Match matchOf(const FairDraw& draw, const GameTicket& ticket)
{
    const Number bonus[] = {draw.bonus()};
    return {matched(draw.main(), ticket.main), matched(draw.second(), ticket.second),
            draw.bonus() != 0 && matched(bonus, ticket.main) == 1};
}

// A draw of a week that has tickets: the first of them (counted from 0 in the week) and how
// many there are.
struct WeekDraw {
    std::int64_t first = 0;
    std::int64_t tickets = 0;
};

// The draws of a week that drawOfTicket gives tickets, in order: ticket j plays in draw e
// exactly when e T / D <= j < (e + 1) T / D, so draw e's first ticket is ceil(e T / D).
std::vector<WeekDraw> weekDraws(std::int64_t ticketsAWeek, int drawsAWeek)
{
    __extension__ using Wide = __int128;
    const auto firstOf = [&](int draw) {
        return static_cast<std::int64_t>((Wide{draw} * ticketsAWeek + drawsAWeek - 1) / drawsAWeek);
    };
    std::vector<WeekDraw> draws;
    for (int e = 0; e < drawsAWeek; ++e) {
        const std::int64_t first = firstOf(e);
        if (const std::int64_t next = firstOf(e + 1); next > first) {
            draws.push_back({first, next - first});
        }
    }
    return draws;
}

}  // namespace

std::int64_t drawOfTicket(std::int64_t ticket, std::int64_t ticketsAWeek, int drawsAWeek)
{
    assert(ticket >= 0 && ticketsAWeek >= 1 && drawsAWeek >= 1);
    const std::int64_t week = ticket / ticketsAWeek;
    // j x draws passes 64 bits for tickets a week near the limit of what a box holds.
    __extension__ using Wide = __int128;
    const auto inWeek =
        static_cast<std::int64_t>(Wide{ticket % ticketsAWeek} * drawsAWeek / ticketsAWeek);
    return week * drawsAWeek + inWeek;
}

std::optional<std::size_t> tierOf(const LotteryGame& game, int main, int second, bool bonus)
{
    for (std::size_t i = 0; i < game.tiers.size(); ++i) {
        const PrizeTier& tier = game.tiers[i];
        if (tier.main == main && tier.second == second && (!tier.bonus || *tier.bonus == bonus)) {
            return i;
        }
    }
    return std::nullopt;
}

struct GamePlayer::State {
    State(const LotteryGame& g, WayOfPlay w, std::int64_t t, std::uint64_t seed)
        : game(g),
          way(w),
          ticketsAWeek(t),
          source(seed),
          draw(g.shape),
          pick(quickPickShape(g.shape))
    {
    }

    // The ticket in play before the first ticket: the one quick pick is the first words taken.
    void start(const GameTicket& own)
    {
        assert(ticketsAWeek >= 1);
        totals.tierCounts.assign(game.tiers.size(), 0);
        if (way == WayOfPlay::OwnNumbers) {
            ticket = own;
        } else if (way == WayOfPlay::QuickPick) {
            pick.draw(*words);
            setTicket(ticket, pick);
        }
        totals.lastTicket = ticket;
        if (way != WayOfPlay::EveryGame && words == &generatorWords) {
            plan = fast::gamePlan(game.shape, ticket);
        }
        if (plan) {
            const std::size_t codes = (plan->mainPick + 1) * plan->secondResults * 2;
            tierOfCode.resize(codes);
            for (std::uint32_t code = 0; code < codes; ++code) {
                const Match match = matchOfCode(code);
                tierOfCode[code] = tierOf(game, match.main, match.second, match.bonus);
            }
            ticketsOfCode.assign(codes, 0);
            week = weekDraws(ticketsAWeek, game.drawsPerWeek);
            kernel = fast::activeKernels().game;
        }
    }

    Match matchOfCode(std::uint32_t code) const
    {
        const std::uint32_t drums = code / 2;
        return {static_cast<int>(drums / plan->secondResults),
                static_cast<int>(drums % plan->secondResults), (code & 1) != 0};
    }

    bool isJackpot(std::uint32_t code) const
    {
        return tierOfCode[code] && game.tiers[*tierOfCode[code]].jackpot;
    }

    std::int64_t playFast(std::int64_t tickets, bool stopAtJackpot);

    // Counts n tickets that paid `tier` (or nothing); whether they won the jackpot.
    bool count(std::optional<std::size_t> tier, std::int64_t n)
    {
        totals.tickets += n;
        totals.spentCents += n * game.priceCents;
        if (!tier) {
            return false;
        }
        totals.tierCounts[*tier] += n;
        totals.wonCents += n * game.tiers[*tier].cents;
        const bool jackpot = game.tiers[*tier].jackpot;
        totals.jackpots += jackpot ? n : 0;
        return jackpot;
    }

    // Whether the next ticket opens a draw of its own.
    bool opensDraw() const
    {
        const std::int64_t t = totals.tickets;
        return t == 0 || drawOfTicket(t - 1, ticketsAWeek, game.drawsPerWeek) !=
                             drawOfTicket(t, ticketsAWeek, game.drawsPerWeek);
    }

    LotteryGame game;
    WayOfPlay way;
    std::int64_t ticketsAWeek;
    StdRandomSource source;
    GeneratorWords generatorWords{source};
    WordSource* words = &generatorWords;
    FairDraw draw;
    FairDraw pick;
    GameTicket ticket;  // the ticket in play: own numbers, the one quick pick or the latest
    Match current;      // what the ticket in play matched in the current draw
    GamePlayTotals totals;

    // The fast path, where the game and the way of play have one.
    std::optional<fast::GamePlan> plan;
    fast::GameBlock kernel = nullptr;                    // null: the scalar one
    std::vector<std::optional<std::size_t>> tierOfCode;  // by result code: the tier it pays
    std::vector<std::int64_t> ticketsOfCode;             // tickets of a play call, by result code
    std::vector<WeekDraw> week;
};

std::int64_t GamePlayer::State::playFast(std::int64_t tickets, bool stopAtJackpot)
{
    std::int64_t played = 0;
    std::int64_t draws = 0;
    bool stopped = false;
    std::uint32_t code = gameResultCode(*plan, static_cast<std::uint32_t>(current.main),
                                        static_cast<std::uint32_t>(current.second), current.bonus);
    // Up to `available` tickets of the draw whose result is `code`; whether they were all.
    const auto take = [&](std::int64_t available) {
        std::int64_t n = std::min(available, tickets - played);
        if (stopAtJackpot && isJackpot(code)) {
            n = 1;
            stopped = true;
        }
        ticketsOfCode[code] += n;
        played += n;
        return n == available;
    };
    const std::int64_t firstTicket = totals.tickets;
    // The week's draw of the next ticket, and its tickets not yet played.
    const std::int64_t inWeek = firstTicket % ticketsAWeek;
    auto at = static_cast<std::size_t>(
        std::upper_bound(week.begin(), week.end(), inWeek,
                         [](std::int64_t j, const WeekDraw& e) { return j < e.first; }) -
        week.begin() - 1);
    if (tickets > 0 && !opensDraw() && take(week[at].first + week[at].tickets - inWeek)) {
        at = (at + 1) % week.size();
    }
    // Each draw made: its tickets played and the next draw of the week on.
    const auto drawn = [&]() {
        ++draws;
        if (take(week[at].tickets)) {
            at = (at + 1) % week.size();
        }
    };
    const fast::GameBlock block = kernel != nullptr ? kernel : &fast::gameBlockScalar;
    const std::size_t lanes =
        std::min(fast::kGameLanes, StdRandomSource::kMaxLookahead / plan->steps);
    alignas(64) std::array<std::uint32_t, fast::kGameLanes> codes{};
    while (!stopped && played < tickets) {
        const std::span<const std::uint32_t> unread = source.unread(lanes * plan->steps);
        block(*plan, unread.data(), lanes, codes.data());
        std::size_t d = 0;
        for (; d < lanes && !stopped && played < tickets && codes[d] != fast::kGameRetry; ++d) {
            code = codes[d];
            drawn();
        }
        source.consume(d * plan->steps);
        if (d < lanes && !stopped && played < tickets) {
            // A word asked for another: FairDraw's own draw takes as many as it needs.
            draw.draw(generatorWords);
            const Match match = matchOf(draw, ticket);
            code = gameResultCode(*plan, static_cast<std::uint32_t>(match.main),
                                  static_cast<std::uint32_t>(match.second), match.bonus);
            drawn();
        }
    }
    current = matchOfCode(code);
    totals.draws += draws;
    for (std::uint32_t c = 0; c < ticketsOfCode.size(); ++c) {
        if (const std::int64_t n = std::exchange(ticketsOfCode[c], 0); n > 0) {
            count(tierOfCode[c], n);
        }
    }
    return played;
}

GamePlayer::GamePlayer(const LotteryGame& game, WayOfPlay way, std::int64_t ticketsAWeek,
                       const GameTicket& own, std::uint64_t seed)
    : m_state(std::make_unique<State>(game, way, ticketsAWeek, seed))
{
    m_state->start(own);
}

GamePlayer::GamePlayer(const LotteryGame& game, WayOfPlay way, std::int64_t ticketsAWeek,
                       const GameTicket& own, WordSource& words)
    : m_state(std::make_unique<State>(game, way, ticketsAWeek, 0))
{
    m_state->words = &words;
    m_state->start(own);
}

GamePlayer::~GamePlayer() = default;

std::int64_t GamePlayer::play(std::int64_t tickets, bool stopAtJackpot)
{
    return m_state->plan ? m_state->playFast(tickets, stopAtJackpot)
                         : playReference(tickets, stopAtJackpot);
}

void GamePlayer::useKernel(fast::GameBlock kernel)
{
    m_state->kernel = kernel;
}

std::int64_t GamePlayer::playReference(std::int64_t tickets, bool stopAtJackpot)
{
    State& s = *m_state;
    std::int64_t played = 0;
    while (played < tickets) {
        const bool opens = s.opensDraw();
        if (opens) {
            s.draw.draw(*s.words);
            ++s.totals.draws;
        }
        if (s.way == WayOfPlay::EveryGame) {
            s.pick.draw(*s.words);
            setTicket(s.ticket, s.pick);
            s.totals.lastTicket = s.ticket;
        }
        if (opens || s.way == WayOfPlay::EveryGame) {
            s.current = matchOf(s.draw, s.ticket);
        }
        ++played;
        if (s.count(tierOf(s.game, s.current.main, s.current.second, s.current.bonus), 1) &&
            stopAtJackpot) {
            break;
        }
    }
    return played;
}

const GamePlayTotals& GamePlayer::totals() const
{
    return m_state->totals;
}
