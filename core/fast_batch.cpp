#include "fast_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "fast_draws.h"
#include "fast_kernels.h"
#include "random_source.h"

#if defined(__x86_64__)
// Only processors with the vector kernels run the loops that count bits, and they all
// have the instruction.
#define LOTTERY_POPCNT __attribute__((target("popcnt")))
#else
#define LOTTERY_POPCNT
#endif

namespace {

// The walks have their kernels work on blocks a fixed stride apart (kLanes positions,
// whatever the tickets in them), this many before walking through them: the kernels then
// work without waiting on the walk, and the walk on them. Two measured fastest (three as
// fast, one and four slower).
constexpr std::size_t kBlockGroup = 2;

// Hands back `used` values and returns the unread ones, at least `atLeast` of them. Out of
// line and free of the reader's address, so the reader's pointers stay in registers.
std::span<const std::uint32_t> moreValues(StdRandomSource& source, const std::uint32_t* begin,
                                          const std::uint32_t* next, std::size_t atLeast)
{
    source.consume(static_cast<std::size_t>(next - begin));
    return source.unread(atLeast);
}

// The generator's buffer read in place: no call per value, and the position handed back
// once at the end.
class BufferedValues {
public:
    explicit BufferedValues(StdRandomSource& source) : m_source(source) { take(1); }
    BufferedValues(const BufferedValues&) = delete;
    BufferedValues& operator=(const BufferedValues&) = delete;
    ~BufferedValues() { m_source.consume(static_cast<std::size_t>(m_next - m_begin)); }

    void ensure(std::size_t count)
    {
        if (static_cast<std::size_t>(m_end - m_next) < count) [[unlikely]] {
            take(count);
        }
    }
    std::uint32_t next() { return *m_next++; }
    // The next value's place, good until ensure() next takes more values.
    const std::uint32_t* position() const { return m_next; }
    void moveTo(const std::uint32_t* position) { m_next = position; }
    // How many times values were taken afresh: each time, the places given out before lapse.
    // (The new values may lie at the very address the old ones did, shifted.)
    std::uint64_t takes() const { return m_takes; }

private:
    void take(std::size_t count)
    {
        const auto unread = moreValues(m_source, m_begin, m_next, count);
        m_begin = unread.data();
        m_next = m_begin;
        m_end = m_begin + unread.size();
        ++m_takes;
    }

    StdRandomSource& m_source;
    const std::uint32_t* m_begin = nullptr;
    const std::uint32_t* m_next = nullptr;
    const std::uint32_t* m_end = nullptr;
    std::uint64_t m_takes = 0;
};

// Makes ready the values of a group of blocks from `block` on, the next set starting at
// `at` in it; where fresh values had to be taken, the blocks start again at the next set.
// Returns the takes so far, for settledAt.
std::uint64_t readyGroup(BufferedValues& values, const std::uint32_t*& block, std::size_t& at)
{
    const std::uint64_t takes = values.takes();
    values.ensure((kBlockGroup - 1) * fast::kLanes + fast::kBlockReach);
    if (values.takes() != takes) {
        block = values.position();
        at = 0;
    }
    return values.takes();
}

// After a set was settled from the values on: whether they were taken afresh on the way
// (the blocks then start again at the next set), else where in the block the next set starts.
bool settledAt(const BufferedValues& values, std::uint64_t takes, const std::uint32_t*& block,
               std::size_t& at)
{
    if (values.takes() != takes) {
        block = values.position();
        at = 0;
        return true;
    }
    at = static_cast<std::size_t>(values.position() - block);
    return false;
}

// What a run of tickets hands back to the simulation and the window.
class Tickets {
public:
    Tickets(Simulation& sim, const GameRules& rules, BatchSurface& surface)
        : m_sim(sim), m_rules(rules), m_traits(rules.traits()), m_surface(surface)
    {
    }

    Simulation& sim() { return m_sim; }
    bool timerStopped() const { return m_surface.timerStopped(); }

    void count(std::size_t outcome) { m_counts[outcome] += 1; }

    // The simulation already holds this ticket's numbers; what the tickets before it
    // added goes in first, then the game evaluates and shows it as a single tick would.
    void evaluate(bool picked)
    {
        addCounts();
        if (picked) {
            for (std::size_t i = 0; i < m_traits.numberBoxes.size(); ++i) {
                showFigure(m_surface, m_traits.numberBoxes[i], m_sim.playerNumbers[i]);
            }
        }
        m_rules.evaluateTicket(m_sim, m_surface);
    }

private:
    // What evaluateTicket adds for each ticket, for all the counted ones at once.
    void addCounts()
    {
        for (std::size_t outcome = 0; outcome < kOutcomeCount; ++outcome) {
            const std::int64_t tickets = m_counts[outcome];
            const std::size_t mainMatches = outcome / 2;
            const bool megaMatched = outcome % 2 == 1;
            m_sim.ticketsPlayed += tickets;
            if (mainMatches >= 1) {
                m_sim.tally[mainMatches] += tickets;
            }
            m_sim.outcomes.counts[outcome] += tickets;
            m_sim.megaTally += megaMatched ? tickets : 0;
            m_sim.totalWon += tickets * m_traits.outcomePrizes[outcome];
        }
        m_counts = {};
    }

    Simulation& m_sim;
    const GameRules& m_rules;
    const GameTraits& m_traits;
    BatchSurface& m_surface;
    std::array<std::int64_t, kOutcomeCount> m_counts{};
};

// When a run of tickets hands back: after its last ticket, or once the deadline has
// passed, the clock being read every kFastTicketsBetweenClockReads tickets.
class Stops {
public:
    Stops(std::int64_t count, BatchDeadline deadline)
        : m_count(count),
          m_deadline(deadline),
          m_nextClock(std::min(count, kFastTicketsBetweenClockReads))
    {
    }

    // Whether ticket `played` (from 1) must go to last().
    bool due(std::int64_t played) const { return played == m_nextClock; }
    // For a ticket the window must see or one that is due: whether the run ends with it.
    bool last(std::int64_t played)
    {
        if (played == m_count) {
            return true;
        }
        if (played != m_nextClock) {
            return false;
        }
        m_nextClock = std::min(m_count, played + kFastTicketsBetweenClockReads);
        return m_deadline.passed();
    }

private:
    std::int64_t m_count;
    BatchDeadline m_deadline;
    std::int64_t m_nextClock;
};

enum class Picks : std::uint8_t {
    None,         // the player's numbers stay as they are
    EveryTicket,  // Quick Pick Every Game: a pick on every ticket, draws by the week
};

template <fast::Game game>
std::array<std::uint8_t, kMaxElements> matchBits(const std::array<Number, kMaxElements>& numbers)
{
    std::array<std::uint8_t, kMaxElements> bits{};
    for (std::size_t i = 0; i < fast::kSetSize<game>; ++i) {
        bits[i] = fast::matchBit(numbers[i]);
    }
    return bits;
}

template <fast::Game game, Picks picks>
std::int64_t playTickets(Tickets& tickets, StdRandomSource& source, std::int64_t count,
                         BatchDeadline deadline)
{
    Simulation& sim = tickets.sim();
    BufferedValues values(source);
    std::array<Number, kMaxElements> player = sim.playerNumbers;
    std::array<Number, kMaxElements> drawn = sim.drawnNumbers;
    std::uint64_t drawnMask = 0;
    for (std::size_t i = 0; i < fast::kSetSize<game>; ++i) {
        drawnMask |= std::uint64_t{1} << drawn[i];
    }
    std::array<std::uint8_t, kMaxElements> bits = matchBits<game>(player);
    std::int64_t weekTicket = sim.weekTicketCounter;
    const std::int64_t perWeek = sim.ticketsPerWeek;
    const std::int64_t pickCounterBefore = sim.pickCounter;
    const bool countsPicks = !sim.everyGameMode;

    std::int64_t played = 0;
    Stops stops(count, deadline);
    for (;;) {
        if constexpr (picks == Picks::EveryTicket) {
            fast::drawSet<game>(values, player);
            bits = matchBits<game>(player);
            if (drawDueAfterPick(weekTicket, perWeek, true)) {
                drawnMask = fast::drawSet<game>(values, drawn);
            }
        } else {
            drawnMask = fast::drawSet<game>(values, drawn);
        }
        int mainMatches = 0;
        for (std::size_t i = 0; i < kMainElements; ++i) {
            mainMatches += static_cast<int>((drawnMask >> bits[i]) & 1);
        }
        bool megaMatched = false;
        if constexpr (game == fast::Game::Vantor) {
            megaMatched = ((drawnMask >> bits[kMegaElement]) & 1) != 0;
        }
        ++played;
        if (mainMatches == kMaxMainMatches || stops.due(played)) [[unlikely]] {
            const bool last = stops.last(played);
            if (last || mainMatches == kMaxMainMatches) {
                sim.playerNumbers = player;
                sim.drawnNumbers = drawn;
                sim.weekTicketCounter = weekTicket;
                if (countsPicks) {
                    sim.pickCounter = pickCounterBefore + played;
                }
                tickets.evaluate(picks == Picks::EveryTicket);
                if (last || tickets.timerStopped()) {
                    return played;
                }
                continue;
            }
        }
        tickets.count(outcomeIndex(mainMatches, megaMatched));
    }
}

// The loop of playTickets for a player whose numbers stay, walking from one ticket start
// to the next over positions a kernel has classified: a ticket whose first rounds settle
// it is settled by its position alone, the others by settleSet from there.
template <fast::Game game>
std::int64_t walkTickets(Tickets& tickets, StdRandomSource& source, std::int64_t count,
                         BatchDeadline deadline, fast::ClassifyBlock classify)
{
    constexpr bool vantor = game == fast::Game::Vantor;

    struct Classified {
        alignas(64) std::array<std::uint8_t, fast::kLanes> outcomes;
        alignas(64) std::array<std::uint8_t, fast::kLanes> lengths;
        alignas(64) std::uint8_t elements[kMaxElements][fast::kLanes];
    };
    Simulation& sim = tickets.sim();
    BufferedValues values(source);
    std::array<Number, kMaxElements> drawn = sim.drawnNumbers;
    const std::array<std::uint8_t, kMaxElements> bits = matchBits<game>(sim.playerNumbers);
    const fast::PlayerTables tables = fast::playerTables(vantor, sim.playerNumbers.data());
    const std::int64_t pickCounterBefore = sim.pickCounter;
    const bool countsPicks = !sim.everyGameMode;
    std::array<Classified, kBlockGroup> group;

    std::int64_t played = 0;
    Stops stops(count, deadline);
    const std::uint32_t* block = values.position();
    std::size_t at = 0;  // where in the block the next ticket starts
    for (;;) {
        const std::uint64_t takes = readyGroup(values, block, at);
        for (std::size_t b = 0; b < kBlockGroup; ++b) {
            Classified& c = group[b];
            classify(vantor, block + b * fast::kLanes, tables, c.outcomes.data(), c.lengths.data(),
                     c.elements);
        }
        bool moved = false;  // a deep cascade took more values and the buffer moved
        for (std::size_t b = 0; b < kBlockGroup && !moved; ++b) {
            const Classified& c = group[b];
            while (!moved && at < fast::kLanes) {
                // The common ticket in a tight loop: settled by its position, fewer than
                // five main numbers (kCollides lies above those outcomes too), no clock due.
                constexpr std::size_t kFiveMains = outcomeIndex(kMaxMainMatches, false);
                while (at < fast::kLanes) {
                    const std::size_t outcome = c.outcomes[at];
                    if (outcome >= kFiveMains || stops.due(played + 1)) [[unlikely]] {
                        break;
                    }
                    at += c.lengths[at];
                    ++played;
                    tickets.count(outcome);
                }
                if (at >= fast::kLanes) {
                    break;
                }
                const std::size_t start = at;
                auto outcome = static_cast<std::size_t>(c.outcomes[start]);
                const bool settled = outcome != fast::kCollides;  // by its position alone
                if (!settled) [[unlikely]] {
                    // Settled from where the kernel's rounds left it.
                    for (std::size_t k = 0; k < fast::kSetSize<game>; ++k) {
                        drawn[k] = c.elements[k][start];
                    }
                    values.moveTo(block + start + c.lengths[start]);
                    const std::uint64_t mask = fast::settleSet<game>(values, drawn);
                    int mainMatches = 0;
                    for (std::size_t i = 0; i < kMainElements; ++i) {
                        mainMatches += static_cast<int>((mask >> bits[i]) & 1);
                    }
                    outcome = outcomeIndex(mainMatches,
                                           vantor && ((mask >> bits[kMegaElement]) & 1) != 0);
                    moved = settledAt(values, takes, block, at);
                } else {
                    at = start + c.lengths[start];
                }
                ++played;
                const bool fiveMains = outcome / 2 == kMaxMainMatches;
                if (fiveMains || stops.due(played)) [[unlikely]] {
                    const bool last = stops.last(played);
                    if (last || fiveMains) {
                        if (settled) {
                            // Drawn again for its numbers, from values still in place.
                            values.moveTo(block + start);
                            fast::drawSet<game>(values, drawn);
                        } else if (!moved) {
                            values.moveTo(block + at);
                        }
                        sim.drawnNumbers = drawn;
                        if (countsPicks) {
                            sim.pickCounter = pickCounterBefore + played;
                        }
                        tickets.evaluate(false);
                        if (last || tickets.timerStopped()) {
                            return played;
                        }
                        continue;
                    }
                }
                tickets.count(outcome);
            }
            if (!moved) {
                block += fast::kLanes;
                at -= fast::kLanes;
            }
        }
        if (!moved) {
            values.moveTo(block + at);
        }
    }
}

// The every-ticket loop of playTickets over positions a kernel has drawn: a ticket is the
// pick that starts at one position and, when the week makes a draw due, the draw that
// starts right after it, each taken whole from the kernel unless it collides past the
// kernel's rounds and drawSet settles it. Matching a pick against a draw is then mask
// against mask: a pick's numbers are distinct and in range.
template <fast::Game game>
LOTTERY_POPCNT std::int64_t walkEveryTicket(Tickets& tickets, StdRandomSource& source,
                                            std::int64_t count, BatchDeadline deadline,
                                            fast::DrawBlock drawBlock)
{
    constexpr bool vantor = game == fast::Game::Vantor;
    constexpr std::size_t size = fast::kSetSize<game>;
    Simulation& sim = tickets.sim();
    BufferedValues values(source);
    std::array<Number, kMaxElements> player = sim.playerNumbers;
    std::array<Number, kMaxElements> drawn = sim.drawnNumbers;
    std::uint64_t drawnMask = 0;
    for (std::size_t i = 0; i < size; ++i) {
        drawnMask |= std::uint64_t{1} << drawn[i];
    }
    std::uint64_t pickMains = 0;
    unsigned pickMega = 0;  // bit 0, never drawn, in Tindra
    std::int64_t weekTicket = sim.weekTicketCounter;
    const std::int64_t perWeek = sim.ticketsPerWeek;
    bool drawNext = false;  // the next set is the current ticket's draw
    // Where in the current block the pick and the draw lie whose numbers have not yet been
    // copied out of it; kNone once they have.
    constexpr std::size_t kNone = fast::kLanes;
    std::size_t playerLane = kNone;
    std::size_t drawnLane = kNone;
    std::array<fast::SetBlock, kBlockGroup> group;
    const fast::SetBlock* current = group.data();
    const auto copyOut = [&current](std::size_t& lane, std::array<Number, kMaxElements>& numbers) {
        if (lane != kNone) {
            for (std::size_t k = 0; k < size; ++k) {
                numbers[k] = current->elements[k][lane];
            }
            lane = kNone;
        }
    };

    std::int64_t played = 0;
    Stops stops(count, deadline);
    const std::uint32_t* block = values.position();
    std::size_t at = 0;  // where in the block the next set starts
    for (;;) {
        const std::uint64_t takes = readyGroup(values, block, at);
        for (std::size_t b = 0; b < kBlockGroup; ++b) {
            drawBlock(vantor, block + b * fast::kLanes, group[b]);
        }
        bool moved = false;  // a deep cascade took more values and the buffer moved
        for (std::size_t b = 0; b < kBlockGroup && !moved; ++b) {
            current = &group[b];
            const fast::SetBlock& sets = *current;
            while (!moved && at < fast::kLanes) {
                std::uint64_t mains = 0;
                unsigned mega = 0;
                std::size_t lane = at;
                if (((sets.collides >> at) & 1) != 0) [[unlikely]] {
                    // Settled from where the kernel's rounds left it.
                    std::array<Number, kMaxElements>& numbers = drawNext ? drawn : player;
                    lane = at;
                    copyOut(lane, numbers);
                    values.moveTo(block + at + sets.lengths[at]);
                    mains = fast::settleSet<game>(values, numbers);
                    if constexpr (vantor) {
                        mega = static_cast<unsigned>(numbers[kMegaElement]);
                        mains ^= std::uint64_t{1} << mega;
                    }
                    moved = settledAt(values, takes, block, at);
                } else {
                    // Masks made here for the few sets a ticket takes cost less than
                    // widening every position's set in the kernel.
                    for (std::size_t k = 0; k < kMainElements; ++k) {
                        mains |= std::uint64_t{1} << sets.elements[k][at];
                    }
                    if constexpr (vantor) {
                        mega = sets.elements[kMegaElement][at];
                    }
                    at += sets.lengths[at];
                }
                if (!drawNext) {
                    pickMains = mains;
                    pickMega = mega;
                    playerLane = lane;
                    if (drawDueAfterPick(weekTicket, perWeek, true)) {
                        drawNext = true;
                        continue;
                    }
                } else {
                    drawnMask = vantor ? mains | (std::uint64_t{1} << mega) : mains;
                    drawnLane = lane;
                    drawNext = false;
                }
                const int mainMatches = std::popcount(pickMains & drawnMask);
                const std::size_t outcome =
                    outcomeIndex(mainMatches, ((drawnMask >> pickMega) & 1) != 0);
                ++played;
                if (mainMatches == kMaxMainMatches || stops.due(played)) [[unlikely]] {
                    const bool last = stops.last(played);
                    if (last || mainMatches == kMaxMainMatches) {
                        copyOut(playerLane, player);
                        copyOut(drawnLane, drawn);
                        if (!moved) {
                            values.moveTo(block + at);
                        }
                        sim.playerNumbers = player;
                        sim.drawnNumbers = drawn;
                        sim.weekTicketCounter = weekTicket;
                        tickets.evaluate(true);
                        if (last || tickets.timerStopped()) {
                            return played;
                        }
                        continue;
                    }
                }
                tickets.count(outcome);
            }
            copyOut(playerLane, player);
            copyOut(drawnLane, drawn);
            if (!moved) {
                block += fast::kLanes;
                at -= fast::kLanes;
            }
        }
        if (!moved) {
            values.moveTo(block + at);
        }
    }
}

// Which of the loops plays this game, if one does.
std::optional<fast::Game> fastGame(const GameTraits& traits)
{
    if (traits.outcomePrizes.size() != kOutcomeCount) {
        return std::nullopt;
    }
    using enum fast::Game;
    for (const fast::Game game : {Vantor, Tindra}) {
        if (std::ranges::equal(traits.layout,
                               game == Vantor ? fast::kLayout<Vantor> : fast::kLayout<Tindra>)) {
            return game;
        }
    }
    return std::nullopt;
}

}  // namespace

std::int64_t playFastTickets(Simulation& sim, const GameRules& rules, StdRandomSource& source,
                             BatchSurface& surface, std::int64_t tickets, BatchDeadline deadline)
{
    const auto game = fastGame(rules.traits());
    if (!game || tickets < 1) {
        return 0;
    }
    // The draw a ticket matches against may be the one before it, so it must be a real
    // draw (every tick has made one by the end of the first).
    const std::size_t size = rules.traits().layout.size();
    if (!std::all_of(sim.drawnNumbers.begin(),
                     sim.drawnNumbers.begin() + static_cast<std::ptrdiff_t>(size),
                     [](Number n) { return n >= 1 && n < 64; })) {
        return 0;
    }
    const PlayMode mode = playMode(sim);
    if (mode == PlayMode::PickDue) {
        return 0;  // the next tick makes a pick of its own
    }
    const Picks picks = mode == PlayMode::PickEveryTicket ? Picks::EveryTicket : Picks::None;
    Tickets run(sim, rules, surface);
    sim.pauseCounter = 0;
    using enum fast::Game;
    const fast::Kernels& kernels = fast::activeKernels();
    if (picks == Picks::None) {
        if (const fast::ClassifyBlock classify = kernels.classify) {
            return *game == Vantor ? walkTickets<Vantor>(run, source, tickets, deadline, classify)
                                   : walkTickets<Tindra>(run, source, tickets, deadline, classify);
        }
    } else if (const fast::DrawBlock draw = kernels.draw) {
        return *game == Vantor ? walkEveryTicket<Vantor>(run, source, tickets, deadline, draw)
                               : walkEveryTicket<Tindra>(run, source, tickets, deadline, draw);
    }
    if (*game == Vantor) {
        return picks == Picks::None
                   ? playTickets<Vantor, Picks::None>(run, source, tickets, deadline)
                   : playTickets<Vantor, Picks::EveryTicket>(run, source, tickets, deadline);
    }
    return picks == Picks::None
               ? playTickets<Tindra, Picks::None>(run, source, tickets, deadline)
               : playTickets<Tindra, Picks::EveryTicket>(run, source, tickets, deadline);
}
