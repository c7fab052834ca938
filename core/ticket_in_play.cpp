#include "ticket_in_play.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <vector>

#include "exact_odds.h"
#include "players_law.h"

namespace {

// Whether the draw can ever give every number of the ticket: the rule the players engine
// refuses an impossible own ticket by. The status bar asks on every command, so the last
// answer is kept; a new ticket costs one pass of the exact odds.
bool canWinJackpot(std::span<const Formula> layout, std::span<const Number> ticket)
{
    struct Answer {
        std::vector<Formula> layout;
        std::vector<Number> ticket;
        bool canWin = true;
    };
    static std::mutex guard;
    static Answer last;
    const std::scoped_lock lock(guard);
    if (!std::ranges::equal(last.layout, layout) || !std::ranges::equal(last.ticket, ticket)) {
        const DrawModel model = drawModel(layout);
        last = {{layout.begin(), layout.end()},
                {ticket.begin(), ticket.end()},
                jackpotChance(model, ticketOdds(model, ticket)) > 0.0};
    }
    return last.canWin;
}

TicketKind fixedKind(NumbersFrom from)
{
    switch (from) {
        case NumbersFrom::QuickPick:
            return TicketKind::QuickPick;
        case NumbersFrom::OwnNumbers:
            return TicketKind::OwnNumbers;
        case NumbersFrom::Unchosen:
            break;
    }
    return TicketKind::Unchosen;
}

}  // namespace

TicketInPlay ticketInPlay(const Simulation& sim, const GameTraits& traits)
{
    switch (playMode(sim)) {
        case PlayMode::PickDue:
            return {.kind = TicketKind::PickDue};
        case PlayMode::PickEveryTicket:
            return {.kind = TicketKind::EveryTicket};
        case PlayMode::NumbersInPlace:
            break;
    }
    TicketInPlay ticket{.kind = fixedKind(sim.numbersFrom), .numbers = sim.playerNumbers};
    ticket.canWinJackpot =
        canWinJackpot(traits.layout, std::span(ticket.numbers).first(traits.layout.size()));
    return ticket;
}
