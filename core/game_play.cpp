#include "game_play.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "fair_draw.h"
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
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](Number n) {
        return std::find(marked.begin(), marked.end(), n) != marked.end();
    }));
}

Match matchOf(const FairDraw& draw, const GameTicket& ticket)
{
    return {matched(draw.main(), ticket.main), matched(draw.second(), ticket.second),
            std::find(ticket.main.begin(), ticket.main.end(), draw.bonus()) != ticket.main.end()};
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
    }

    // Counts one ticket of the current draw; whether it won the jackpot.
    bool score(const Match& match)
    {
        ++totals.tickets;
        totals.spentCents += game.priceCents;
        const auto tier = tierOf(game, match.main, match.second, match.bonus);
        if (!tier) {
            return false;
        }
        ++totals.tierCounts[*tier];
        totals.wonCents += game.tiers[*tier].cents;
        const bool jackpot = game.tiers[*tier].jackpot;
        totals.jackpots += jackpot ? 1 : 0;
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
};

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
    return playReference(tickets, stopAtJackpot);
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
        if (s.score(s.current) && stopAtJackpot) {
            break;
        }
    }
    return played;
}

const GamePlayTotals& GamePlayer::totals() const
{
    return m_state->totals;
}
