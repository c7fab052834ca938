#include "fast_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <memory>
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
// whatever the tickets in them), this many ahead: a block left behind is worked on anew as
// the one this many blocks on, so that the kernels work without waiting on the walk, and
// the walk on them. Two measured fastest (one and three slower).
constexpr std::size_t kBlockGroup = 2;

// What the blocks ahead of a walk read: blocks a fixed stride apart, and the last one's reach.
constexpr std::size_t kGroupReach = (kBlockGroup - 1) * fast::kLanes + fast::kBlockReach;

// The generator's values by their place in the stream since the loop began. A reach asked
// for is always in one piece, and a place stays good across refills: the stream refills only
// when a reach asks for it, keeping every value from the first one still wanted, so no loop
// holds an address a refill could move, and a kernel's block never straddles a refill.
class ValueStream {
public:
    explicit ValueStream(StdRandomSource& source) : m_source(source) { refill(1); }
    ValueStream(const ValueStream&) = delete;
    ValueStream& operator=(const ValueStream&) = delete;
    // The values released are the ones used: the generator goes on after them.
    ~ValueStream() { m_source.consume(static_cast<std::size_t>(m_released - m_origin)); }

    // The values from `place` on (not before the last release), `count` of them at least.
    const std::uint32_t* reach(std::uint64_t place, std::size_t count)
    {
        if (place + count > m_end) [[unlikely]] {
            refill(static_cast<std::size_t>(place + count - m_released));
        }
        return m_data + (place - m_origin);
    }
    // The values before `place` are used and wanted no more.
    void release(std::uint64_t place) { m_released = place; }
    // The end of the values in hand, good until the next reach.
    const std::uint32_t* end() const { return m_data + (m_end - m_origin); }

private:
    // Out of line, so the callers' places stay in registers.
    [[gnu::noinline]] void refill(std::size_t count)
    {
        // A set's cascade would need hundreds of redraws in a row to reach this far.
        assert(count <= StdRandomSource::kMaxLookahead);
        m_source.consume(static_cast<std::size_t>(m_released - m_origin));
        const auto unread = m_source.unread(count);
        m_origin = m_released;
        m_data = unread.data();
        m_end = m_origin + unread.size();
    }

    StdRandomSource& m_source;
    const std::uint32_t* m_data = nullptr;  // the value at place m_origin
    std::uint64_t m_origin = 0;
    std::uint64_t m_end = 0;
    std::uint64_t m_released = 0;
};

// The values from a place on, for drawSet and settleSet: a pointer while the values in hand
// last, the place worked out when asked for. A releasing reader lets the stream drop every
// value before the place it asks for more from (a loop that keeps its sets' numbers).
class ValuesFrom {
public:
    ValuesFrom(ValueStream& stream, std::uint64_t place, bool releasing = false)
        : m_stream(stream), m_place(place), m_releasing(releasing)
    {
    }

    void ensure(std::size_t count)
    {
        if (static_cast<std::size_t>(m_end - m_next) < count) [[unlikely]] {
            more(count);
        }
    }
    std::uint32_t next() { return *m_next++; }
    // Where the next value lies.
    std::uint64_t place() const { return m_place + static_cast<std::uint64_t>(m_next - m_first); }

private:
    void more(std::size_t count)
    {
        m_place = place();
        if (m_releasing) {
            m_stream.release(m_place);
        }
        m_first = m_stream.reach(m_place, count);
        m_next = m_first;
        m_end = m_stream.end();
    }

    ValueStream& m_stream;
    std::uint64_t m_place;  // the place of m_first
    bool m_releasing;
    const std::uint32_t* m_first = nullptr;
    const std::uint32_t* m_next = nullptr;
    const std::uint32_t* m_end = nullptr;
};

// What a run of tickets hands back to the simulation and the window.
class Tickets {
public:
    Tickets(Simulation& sim, const GameRules& rules, BatchSurface& surface)
        : m_sim(sim),
          m_rules(rules),
          m_traits(rules.traits()),
          m_surface(surface),
          m_pickCounterBefore(sim.pickCounter)
    {
    }

    Simulation& sim() { return m_sim; }
    bool timerStopped() const { return m_surface.timerStopped(); }

    void count(std::size_t outcome) { m_counts[outcome] += 1; }

    // The simulation already holds this ticket's numbers and week; what the tickets before
    // it added goes in first, then the game evaluates and shows it as a single tick would.
    void evaluate(bool picked, std::int64_t played)
    {
        if (!m_sim.everyGameMode) {
            m_sim.pickCounter = m_pickCounterBefore + played;  // a tick counts every ticket
        }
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
    const std::int64_t m_pickCounterBefore;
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
    // How many tickets after ticket `played` come before the next that is due.
    std::int64_t beforeDue(std::int64_t played) const { return m_nextClock - played - 1; }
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

template <fast::Game game>
std::uint64_t maskOf(const std::array<Number, kMaxElements>& set)
{
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < fast::kSetSize<game>; ++i) {
        mask |= std::uint64_t{1} << set[i];
    }
    return mask;
}

// A ticket's outcome: the player's numbers (by their match bits) against a drawn set's mask.
template <fast::Game game>
std::size_t outcomeOf(const std::array<std::uint8_t, kMaxElements>& bits, std::uint64_t drawnMask)
{
    int mainMatches = 0;
    for (std::size_t i = 0; i < kMainElements; ++i) {
        mainMatches += static_cast<int>((drawnMask >> bits[i]) & 1);
    }
    return outcomeIndex(mainMatches,
                        game == fast::Game::Vantor && ((drawnMask >> bits[kMegaElement]) & 1) != 0);
}

template <fast::Game game, Picks picks>
std::int64_t playTickets(Tickets& tickets, ValueStream& stream, std::int64_t count,
                         BatchDeadline deadline)
{
    Simulation& sim = tickets.sim();
    ValuesFrom values(stream, 0, true);
    std::array<Number, kMaxElements> player = sim.playerNumbers;
    std::array<Number, kMaxElements> drawn = sim.drawnNumbers;
    std::uint64_t drawnMask = maskOf<game>(drawn);
    std::array<std::uint8_t, kMaxElements> bits = matchBits<game>(player);
    std::int64_t weekTicket = sim.weekTicketCounter;
    const std::int64_t perWeek = sim.ticketsPerWeek;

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
        const std::size_t outcome = outcomeOf<game>(bits, drawnMask);
        const bool fiveMains = outcome / 2 == kMaxMainMatches;
        ++played;
        if (fiveMains || stops.due(played)) [[unlikely]] {
            const bool last = stops.last(played);
            if (last || fiveMains) {
                stream.release(values.place());
                sim.playerNumbers = player;
                sim.drawnNumbers = drawn;
                sim.weekTicketCounter = weekTicket;
                tickets.evaluate(picks == Picks::EveryTicket, played);
                if (last || tickets.timerStopped()) {
                    return played;
                }
                continue;
            }
        }
        tickets.count(outcome);
    }
}

// Where a walk is in the blocks a kernel works on kBlockGroup blocks ahead of it: a block left
// behind is worked on anew as the one kBlockGroup blocks on, so that each kernel call falls
// between the walks of two blocks, whose slow steps (a ticket waits for the one before it)
// it fills.
struct BlockWalk {
    std::size_t slot = 0;     // which of the kBlockGroup blocks the walk is in
    std::uint64_t start = 0;  // where that block starts
    std::size_t at = 0;       // where in it the next ticket starts

    std::uint64_t place() const { return start + at; }

    // Has work(slot, values) work on the kBlockGroup blocks from `first` on, the walk at the
    // first one's start.
    template <typename Work>
    void startAt(ValueStream& stream, std::uint64_t first, Work&& work)
    {
        stream.release(first);
        const std::uint32_t* values = stream.reach(first, kGroupReach);
        for (std::size_t b = 0; b < kBlockGroup; ++b) {
            work(b, values + b * fast::kLanes);
        }
        slot = 0;
        start = first;
        at = 0;
    }

    // Moves on to the block the next ticket starts in, the one just left worked on anew.
    template <typename Work>
    [[gnu::always_inline]] void nextBlock(ValueStream& stream, Work&& work)
    {
        const std::uint64_t next = place();
        const std::uint64_t following = start + fast::kLanes;
        if (next - following >= fast::kLanes) {
            startAt(stream, next, work);  // a deep cascade took the walk past the next block
            return;
        }
        stream.release(following);
        work(slot, stream.reach(start + kBlockGroup * fast::kLanes, fast::kBlockReach));
        slot = (slot + 1) % kBlockGroup;
        start = following;
        at = static_cast<std::size_t>(next - following);
    }
};

// The tickets of a player whose numbers stay, in stream order, from blocks a kernel has
// classified ahead of the walk (BlockWalk); a ticket the kernel's rounds left colliding is
// settled here from there.
template <fast::Game game>
class ClassifiedTickets {
public:
    ClassifiedTickets(ValueStream& stream, fast::ClassifyBlock classify,
                      const std::array<Number, kMaxElements>& player,
                      const std::array<Number, kMaxElements>& drawn)
        : m_stream(stream),
          m_classify(classify),
          m_tables(fast::playerTables(kVantor, player.data())),
          m_drawn(drawn)
    {
        m_walk.startAt(m_stream, 0, classifier());
    }

    // Counts the common tickets from here on, at most `most` of them: those with fewer than
    // five main numbers, a set the kernel's rounds left colliding settled here. Stops before
    // any other ticket; returns how many it counted.
    template <typename Count>
    std::int64_t countCommon(std::int64_t most, Count count)
    {
        std::int64_t counted = 0;
        for (;;) {
            const Classified& c = m_group[m_walk.slot];
            std::size_t at = m_walk.at;
            while (at < fast::kLanes) {
                std::size_t outcome = c.outcomes[at];
                std::size_t length = c.lengths[at];
                if (outcome >= kFiveMains || counted == most) [[unlikely]] {
                    // kCollides lies above the outcomes counted here too.
                    if (outcome != fast::kCollides || counted == most) {
                        m_walk.at = at;
                        return counted;
                    }
                    const Settled settled = settle(c, at);
                    if (settled.outcome >= kFiveMains) {
                        m_walk.at = at;  // next() settles it again, for the window to see
                        return counted;
                    }
                    outcome = settled.outcome;
                    length = settled.length;
                }
                at += length;
                ++counted;
                count(outcome);
            }
            m_walk.at = at;
            nextBlock();
        }
    }

    // The next ticket's outcome; numbers() gives its drawn numbers.
    std::size_t next()
    {
        while (m_walk.at >= fast::kLanes) {
            nextBlock();
        }
        const Classified& c = m_group[m_walk.slot];
        m_start = place();
        const std::size_t outcome = c.outcomes[m_walk.at];
        m_inDrawn = outcome == fast::kCollides;
        if (!m_inDrawn) {
            m_walk.at += c.lengths[m_walk.at];  // settled by its position alone
            return outcome;
        }
        const Settled settled = settle(c, m_walk.at, &m_drawn);
        m_walk.at += settled.length;
        return settled.outcome;
    }
    // The drawn numbers of the ticket next() returned last.
    const std::array<Number, kMaxElements>& numbers()
    {
        if (!m_inDrawn) {
            ValuesFrom values(m_stream, m_start);
            fast::drawSet<game>(values, m_drawn);
            m_inDrawn = true;
        }
        return m_drawn;
    }
    // Where the next ticket starts.
    std::uint64_t place() const { return m_walk.place(); }

private:
    static constexpr bool kVantor = game == fast::Game::Vantor;
    static constexpr std::size_t kFiveMains = outcomeIndex(kMaxMainMatches, false);
    struct Classified {
        alignas(64) std::array<std::uint8_t, fast::kLanes> outcomes;
        alignas(64) std::array<std::uint8_t, fast::kLanes> lengths;
        alignas(64) std::uint8_t elements[kMaxElements][fast::kLanes];
    };

    struct Settled {
        std::size_t outcome;
        std::size_t length;  // the values the ticket takes
    };
    // The ticket at `at`, which the kernel's rounds left colliding, settled from there as
    // drawDistinct would; its numbers go to `numbers` if asked for. These tickets come at
    // random: the set is held in one word, a byte an element, and worked on without a branch
    // but the one on whether it still collides.
    Settled settle(const Classified& c, std::size_t at, std::array<Number, kMaxElements>* numbers)
    {
        using Packed = fast::PackedSet<game>;
        std::uint64_t set = 0;
        for (std::size_t k = 0; k < Packed::kSize; ++k) {
            set |= std::uint64_t{c.elements[k][at]} << (8 * k);
        }
        const std::uint64_t start = m_walk.start + at;
        std::uint64_t next = start + c.lengths[at];  // the value the next redraw starts with
        for (std::size_t from = Packed::firstCollision(set); from < Packed::kSize;
             from = Packed::firstCollision(set)) {
            set = Packed::redraw(set, from, m_stream.reach(next, Packed::kSize));
            next += Packed::kSize - from;
        }
        std::size_t outcome = 0;  // a set of different numbers scores its outcome
        for (std::size_t k = 0; k < Packed::kSize; ++k) {
            const auto n = static_cast<std::uint8_t>(set >> (8 * k));
            outcome += m_tables.scores[n];
            if (numbers != nullptr) {
                (*numbers)[k] = n;
            }
        }
        return {outcome, static_cast<std::size_t>(next - start)};
    }
    // Out of line, so the counting loop keeps its places in registers.
    [[gnu::noinline]] Settled settle(const Classified& c, std::size_t at)
    {
        return settle(c, at, nullptr);
    }

    void nextBlock() { m_walk.nextBlock(m_stream, classifier()); }

    // The kernel's work on the block in a slot, from the values it starts with.
    auto classifier()
    {
        return [this](std::size_t slot, const std::uint32_t* values) {
            Classified& c = m_group[slot];
            m_classify(kVantor, values, m_tables, c.outcomes.data(), c.lengths.data(), c.elements);
        };
    }

    ValueStream& m_stream;
    const fast::ClassifyBlock m_classify;
    const fast::PlayerTables m_tables;
    // The block the walk is in and the ones after it, in turn from m_walk.slot.
    std::array<Classified, kBlockGroup> m_group;
    BlockWalk m_walk;
    std::uint64_t m_start = 0;  // where the ticket next() returned last started
    bool m_inDrawn = true;      // whether m_drawn holds that ticket's numbers
    std::array<Number, kMaxElements> m_drawn;
};

// The loop of playTickets for a player whose numbers stay, over tickets a kernel has
// classified: the common ones are counted in a tight loop, the others settled one by one.
template <fast::Game game>
std::int64_t walkTickets(Tickets& tickets, ValueStream& stream, std::int64_t count,
                         BatchDeadline deadline, fast::ClassifyBlock classify)
{
    Simulation& sim = tickets.sim();
    ClassifiedTickets<game> sets(stream, classify, sim.playerNumbers, sim.drawnNumbers);
    const auto countOne = [&tickets](std::size_t outcome) { tickets.count(outcome); };
    std::int64_t played = 0;
    Stops stops(count, deadline);
    for (;;) {
        played += sets.countCommon(stops.beforeDue(played), countOne);
        const std::size_t outcome = sets.next();
        ++played;
        const bool fiveMains = outcome / 2 == kMaxMainMatches;
        if (fiveMains || stops.due(played)) [[unlikely]] {
            const bool last = stops.last(played);
            if (last || fiveMains) {
                sim.drawnNumbers = sets.numbers();
                stream.release(sets.place());
                tickets.evaluate(false, played);
                if (last || tickets.timerStopped()) {
                    return played;
                }
                continue;
            }
        }
        tickets.count(outcome);
    }
}

// The sets a kernel draws at every position, in stream order, for a player who picks anew
// on every ticket: the blocks are drawn ahead of the walk (BlockWalk) and handed out set by
// set here, and a set the kernel's rounds left colliding is settled by settleSet from there.
// A set is handed out as masks, all the matching needs; its numbers are copied out of the
// block only for the few tickets the window sees, or before the block is drawn anew.
template <fast::Game game>
class DrawnSets {
public:
    using Numbers = std::array<Number, kMaxElements>;
    // Who takes a set: each keeps the numbers of the last set it took.
    enum Taker : std::uint8_t { Pick, Draw };
    // A set as the matching needs it: its main numbers' mask, and its Mega number (bit 0,
    // never drawn, in Tindra).
    struct Set {
        std::uint64_t mains = 0;
        unsigned mega = 0;
        // The mask of all its numbers, to match a pick against.
        std::uint64_t whole() const { return kVantor ? mains | (std::uint64_t{1} << mega) : mains; }
    };

    DrawnSets(ValueStream& stream, fast::DrawBlock drawBlock, const Numbers& pick,
              const Numbers& draw)
        : m_stream(stream), m_blocks(std::make_unique<Blocks>(drawBlock, pick, draw))
    {
        m_walk.startAt(m_stream, 0, drawer());
    }

    // The set that starts where the last one ended, for `taker`.
    [[gnu::always_inline]] Set next(Taker taker)
    {
        while (m_walk.at >= fast::kLanes) {
            nextBlock();
        }
        const fast::SetBlock& sets = m_blocks->group[m_walk.slot];
        const std::size_t at = m_walk.at;
        if (((sets.collides >> at) & 1) != 0) [[unlikely]] {
            const Settled settled = m_blocks->settle(m_stream, taker, sets, at, place());
            m_walk.at = static_cast<std::size_t>(settled.end - m_walk.start);
            return settled.set;
        }
        // Masks made here for the few sets a ticket takes cost less than widening every
        // position's set in the kernel.
        Set set;
        for (std::size_t k = 0; k < kMainElements; ++k) {
            set.mains |= std::uint64_t{1} << sets.elements[k][at];
        }
        if constexpr (kVantor) {
            set.mega = sets.elements[kMegaElement][at];
        }
        m_walk.at = at + sets.lengths[at];
        m_blocks->left[taker] = {&sets, at};
        return set;
    }
    // The numbers of the last set `taker` took.
    const Numbers& numbers(Taker taker) { return m_blocks->numbers(taker); }
    // Where the next set starts.
    std::uint64_t place() const { return m_walk.place(); }

private:
    static constexpr bool kVantor = game == fast::Game::Vantor;

    struct Settled {
        Set set;
        std::uint64_t end;  // where the next set starts
    };

    // The blocks and the numbers taken out of them, kept apart from the place in them: the
    // kernels write the blocks through pointers, and a place they could reach would be
    // written back to memory and read again on every set.
    struct Blocks {
        // Where a set's numbers still lie in a block, until the block is drawn anew.
        struct LeftIn {
            const fast::SetBlock* block = nullptr;
            std::size_t at = 0;
        };

        Blocks(fast::DrawBlock kernel, const Numbers& pick, const Numbers& draw)
            : drawBlock(kernel), taken{pick, draw}
        {
        }

        // Draws block `slot` anew from values on, the numbers left in it taken out first.
        void draw(std::size_t slot, const std::uint32_t* values)
        {
            for (const Taker taker : {Pick, Draw}) {
                if (left[taker].block == &group[slot]) {
                    takeOut(taker);
                }
            }
            drawBlock(kVantor, values, group[slot]);
        }

        // Settles the set at `start`, from where the kernel's rounds left it at lane `at`.
        Settled settle(ValueStream& stream, Taker taker, const fast::SetBlock& sets, std::size_t at,
                       std::uint64_t start)
        {
            left[taker] = {&sets, at};
            takeOut(taker);
            ValuesFrom values(stream, start + sets.lengths[at]);
            Settled settled{{fast::settleSet<game>(values, taken[taker]), 0}, 0};
            if constexpr (kVantor) {
                settled.set.mega = static_cast<unsigned>(taken[taker][kMegaElement]);
                settled.set.mains ^= std::uint64_t{1} << settled.set.mega;
            }
            settled.end = values.place();
            return settled;
        }

        const Numbers& numbers(Taker taker)
        {
            takeOut(taker);
            return taken[taker];
        }

        void takeOut(Taker taker)
        {
            if (const fast::SetBlock* block = left[taker].block) {
                for (std::size_t k = 0; k < fast::kSetSize<game>; ++k) {
                    taken[taker][k] = block->elements[k][left[taker].at];
                }
                left[taker].block = nullptr;
            }
        }

        const fast::DrawBlock drawBlock;
        std::array<fast::SetBlock, kBlockGroup> group;
        std::array<Numbers, 2> taken;  // the numbers of each taker's last set, or
        std::array<LeftIn, 2> left;    // where they still lie
    };

    [[gnu::always_inline]] void nextBlock() { m_walk.nextBlock(m_stream, drawer()); }

    // The kernel's work on the block in a slot, from the values it starts with.
    auto drawer()
    {
        return
            [this](std::size_t slot, const std::uint32_t* values) { m_blocks->draw(slot, values); };
    }

    ValueStream& m_stream;
    const std::unique_ptr<Blocks> m_blocks;
    BlockWalk m_walk;  // the block the walk is in, of the group after it
};

// The every-ticket loop of playTickets over sets a kernel has drawn: a ticket is a pick and,
// when the week makes a draw due, the draw right after it. Matching a pick against a draw is
// then mask against mask: a pick's numbers are distinct and in range.
template <fast::Game game>
LOTTERY_POPCNT std::int64_t walkEveryTicket(Tickets& tickets, ValueStream& stream,
                                            std::int64_t count, BatchDeadline deadline,
                                            fast::DrawBlock drawBlock)
{
    using Sets = DrawnSets<game>;
    Simulation& sim = tickets.sim();
    Sets sets(stream, drawBlock, sim.playerNumbers, sim.drawnNumbers);
    std::uint64_t drawnMask = maskOf<game>(sim.drawnNumbers);
    std::int64_t weekTicket = sim.weekTicketCounter;
    const std::int64_t perWeek = sim.ticketsPerWeek;
    std::int64_t played = 0;
    Stops stops(count, deadline);
    for (;;) {
        const typename Sets::Set pick = sets.next(Sets::Pick);
        if (drawDueAfterPick(weekTicket, perWeek, true)) {
            drawnMask = sets.next(Sets::Draw).whole();
        }
        const int mainMatches = std::popcount(pick.mains & drawnMask);
        const std::size_t outcome = outcomeIndex(mainMatches, ((drawnMask >> pick.mega) & 1) != 0);
        ++played;
        if (mainMatches == kMaxMainMatches || stops.due(played)) [[unlikely]] {
            const bool last = stops.last(played);
            if (last || mainMatches == kMaxMainMatches) {
                sim.playerNumbers = sets.numbers(Sets::Pick);
                sim.drawnNumbers = sets.numbers(Sets::Draw);
                sim.weekTicketCounter = weekTicket;
                stream.release(sets.place());
                tickets.evaluate(true, played);
                if (last || tickets.timerStopped()) {
                    return played;
                }
                continue;
            }
        }
        tickets.count(outcome);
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
    // A game that says what its outcomes pay asks for the fast loops; one whose draw they
    // were not built for would play right, but tens of times slower, and nothing would say.
    assert(false && "the fast loops know no game with this draw: add it to fast::Game");
    return std::nullopt;
}

}  // namespace

bool playsFast(const GameTraits& traits)
{
    return fastGame(traits).has_value();
}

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
    ValueStream stream(source);
    using enum fast::Game;
    const fast::Kernels& kernels = fast::activeKernels();
    if (picks == Picks::None) {
        if (const fast::ClassifyBlock classify = kernels.classify) {
            return *game == Vantor ? walkTickets<Vantor>(run, stream, tickets, deadline, classify)
                                   : walkTickets<Tindra>(run, stream, tickets, deadline, classify);
        }
    } else if (const fast::DrawBlock draw = kernels.draw) {
        return *game == Vantor ? walkEveryTicket<Vantor>(run, stream, tickets, deadline, draw)
                               : walkEveryTicket<Tindra>(run, stream, tickets, deadline, draw);
    }
    if (*game == Vantor) {
        return picks == Picks::None
                   ? playTickets<Vantor, Picks::None>(run, stream, tickets, deadline)
                   : playTickets<Vantor, Picks::EveryTicket>(run, stream, tickets, deadline);
    }
    return picks == Picks::None
               ? playTickets<Tindra, Picks::None>(run, stream, tickets, deadline)
               : playTickets<Tindra, Picks::EveryTicket>(run, stream, tickets, deadline);
}
