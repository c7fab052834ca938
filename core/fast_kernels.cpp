// The kernels, written once with Google Highway and compiled for each x86-64 vector target
// (AVX2, AVX-512, AVX-512 with VBMI); Highway's dispatch tables give the target's kernels at
// run time.
#include "fast_kernels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "fast_draws.h"
#include "game_kernels.h"
#include "kernel_targets.h"
#include "number_draws.h"
#include "outcome_counts.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "core/fast_kernels.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace fast {
namespace HWY_NAMESPACE {

// The target this copy of the kernels was compiled for, as the dispatch tables hold it.
std::int64_t compiledFor()
{
    return HWY_TARGET;
}

// The file games' kernel, in core/game_kernels.cpp: compiled for the same targets, it shares
// these dispatch tables' indices.
void gameBlock(const GamePlan& plan, const std::uint32_t* words, std::size_t draws,
               std::uint32_t* codes);

#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
// Highway 1.0.3 always compiles a one-lane target as well (HWY_SCALAR with GCC before 12.3,
// HWY_EMU128 with clang): the code under HWY_ONCE is compiled for it, and every dispatch
// table ends with it. The batch loops run no kernels there (the scalar loop plays in their
// place), so the scalar references stand in and no vector code is built for it.
void classifyBlock(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                   std::uint8_t* outcomes, std::uint8_t* lengths, std::uint8_t (*elements)[kLanes])
{
    classifyBlockScalar(vantor, values, tables, outcomes, lengths, elements);
}

void drawBlock(bool vantor, const std::uint32_t* values, SetBlock& sets)
{
    drawBlockScalar(vantor, values, sets);
}

void formulaNumbers(Formula formula, const std::uint32_t* values, std::size_t count,
                    std::uint8_t* out)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>(numberFromBits(formula, values[i]));
    }
}

#else
namespace hn = hwy::HWY_NAMESPACE;

// The furthest a set and its redraw reach past the last lane: every load below stays in
// the block's reach.
static_assert(kLanes + 2 * kMaxElements - 2 <= kBlockReach);

using D8 = hn::ScalableTag<std::uint8_t>;
using V8 = hn::Vec<D8>;
using M8 = hn::Mask<D8>;
using D32 = hn::Repartition<std::uint32_t, D8>;
using V32 = hn::Vec<D32>;

// numberFromBits(formula, value) - 1 for each 32-bit lane, in its byte `place`: the product's
// top byte is the number's floor, or after adding just under or over a half its rounding.
template <Formula formula, int place>
HWY_INLINE V32 numberByte(V32 value)
{
    constexpr FormulaRule rule = formulaRule(formula);
    const D32 d32;
    // Hidden from the compiler, which would multiply by the constant in shifts and
    // subtractions, four instructions where the vector multiply takes one: the AVX2 kernel
    // measured 10 % (Vantor) and 4 % (Tindra) faster with the multiply.
    std::uint32_t multiplier = rule.multiplier;
    asm("" : "+r"(multiplier));
    auto t = value * hn::Set(d32, multiplier);
    if constexpr (rule.rounding == FormulaRule::Rounding::HalfEven) {
        // Just under a half added where the floor is odd.
        t = t + hn::Set(d32, 0x800000u) - (hn::ShiftRight<24>(t) & hn::Set(d32, 1u));
    }
    if constexpr (place == 3) {
        return t & hn::Set(d32, 0xFF000000u);
    } else {
        return hn::ShiftRight<24 - 8 * place>(t) & hn::Set(d32, 0xFFu << (8 * place));
    }
}

// numberFromBits(formula, values[i]) in byte i, for i < count (at most a vector of bytes;
// the bytes past count are 1), made in registers: four vectors of 32-bit lanes share one
// vector, byte k of each lane from the k-th, and two lane shuffles put the bytes in order.
// Storing each quarter and loading the whole back stalls on the stores: about 29 against
// 21 M Vantor blocks a second here with AVX-512.
template <Formula formula, std::size_t count>
HWY_INLINE V8 numbersFrom(const std::uint32_t* HWY_RESTRICT values)
{
    const D8 d;
    const D32 d32;
    constexpr std::size_t kQuarter = hn::MaxLanes(d32);
    static_assert(count <= 4 * kQuarter && count % kQuarter == 0);
    V32 quads = numberByte<formula, 0>(hn::LoadU(d32, values));
    if constexpr (count > kQuarter) {
        quads = quads | numberByte<formula, 1>(hn::LoadU(d32, values + kQuarter));
    }
    if constexpr (count > 2 * kQuarter) {
        quads = quads | numberByte<formula, 2>(hn::LoadU(d32, values + 2 * kQuarter));
    }
    if constexpr (count > 3 * kQuarter) {
        quads = quads | numberByte<formula, 3>(hn::LoadU(d32, values + 3 * kQuarter));
    }
    // In each 16-byte block, lane j's byte k to 4 k + j: the k-th quarter's four lanes of
    // that block as one 32-bit lane k.
    alignas(16) static constexpr std::uint8_t kByQuarter[16] = {0, 4, 8,  12, 1, 5, 9,  13,
                                                                2, 6, 10, 14, 3, 7, 11, 15};
    const V8 grouped = hn::TableLookupBytes(hn::BitCast(d, quads), hn::LoadDup128(d, kByQuarter));
    // Then the k-th quarter's pieces, one a block, in block order: lane blocks * k + b
    // takes block b's lane k.
    constexpr std::size_t kBlocks = kQuarter / 4;
    alignas(64) static constexpr auto kInOrder = [] {
        std::array<std::uint32_t, 4 * kBlocks> in{};
        for (std::size_t k = 0; k < 4; ++k) {
            for (std::size_t b = 0; b < kBlocks; ++b) {
                in[kBlocks * k + b] = static_cast<std::uint32_t>(4 * b + k);
            }
        }
        return in;
    }();
    const V32 ordered =
        hn::TableLookupLanes(hn::BitCast(d32, grouped), hn::SetTableIndices(d32, kInOrder.data()));
    return hn::BitCast(d, ordered) + hn::Set(d, std::uint8_t{1});
}

template <Formula formula>
void numbersBy(const std::uint32_t* values, std::size_t count, std::uint8_t* out)
{
    const D8 d;
    for (std::size_t i = 0; i < count; i += hn::Lanes(d)) {
        hn::StoreU(numbersFrom<formula, hn::MaxLanes(d)>(values + i), d, out + i);
    }
}

void formulaNumbers(Formula formula, const std::uint32_t* values, std::size_t count,
                    std::uint8_t* out)
{
    switch (formula) {
        case Formula::VantorMain:
            return numbersBy<Formula::VantorMain>(values, count, out);
        case Formula::VantorMega:
            return numbersBy<Formula::VantorMega>(values, count, out);
        case Formula::Tindra:
            return numbersBy<Formula::Tindra>(values, count, out);
    }
}

// A game's formulas, each once, and which of them each element takes.
struct Rows {
    std::array<Formula, kMaxElements> formulas{};
    std::size_t count = 0;
    std::array<std::size_t, kMaxElements> ofElement{};
};

template <Game game>
inline constexpr Rows kRows = [] {
    Rows rows;
    for (std::size_t k = 0; k < kSetSize<game>; ++k) {
        std::size_t r = 0;
        while (r < rows.count && rows.formulas[r] != kLayout<game>[k]) {
            ++r;
        }
        if (r == rows.count) {
            rows.formulas[rows.count++] = kLayout<game>[k];
        }
        rows.ofElement[k] = r;
    }
    return rows;
}();

// The largest number any game's formula gives.
inline constexpr Number kLargestNumber = [] {
    Number largest = 0;
    for (const Formula formula : {Formula::VantorMain, Formula::VantorMega, Formula::Tindra}) {
        largest = std::max(largest, numberFromBits(formula, (1u << 24) - 1));
    }
    return largest;
}();

// What each drawn number scores for the player, looked up for a vector of drawn numbers.
class Scores {
public:
    explicit Scores(const std::uint8_t* scores)
    {
        const D8 d;
#if HWY_TARGET == HWY_AVX3_DL
        m_table = hn::LoadU(d, scores);
#else
        // Each piece past the first is held xor the one before it: see of().
        m_chunks[0] = hn::LoadDup128(d, scores);
        for (std::size_t c = 1; c < kChunks; ++c) {
            m_chunks[c] = hn::Xor(hn::LoadDup128(d, scores + 16 * c),
                                  hn::LoadDup128(d, scores + 16 * (c - 1)));
        }
#endif
    }

    V8 of(V8 numbers) const
    {
#if HWY_TARGET == HWY_AVX3_DL
        // Highway 1.0.3 looks bytes up only within 16-byte blocks (TableLookupBytes); vpermb
        // takes the whole 64-byte table in one instruction, where the blockwise lookup takes
        // one for each 16-byte piece and joins them.
        return V8{_mm512_permutexvar_epi8(numbers.raw, m_table.raw)};
#else
        // A lookup reads an index's low four bits, and gives 0 where its top bit is set: the
        // lookup in piece c with numbers - 16 c gives 0 below the piece and, above it, the
        // xor that the next piece's lookup undoes. Numbers lie below 128.
        const D8 d;
        V8 score = hn::TableLookupBytesOr0(m_chunks[0], numbers);
        for (std::size_t c = 1; c < kChunks; ++c) {
            const V8 index = numbers - hn::Set(d, static_cast<std::uint8_t>(16 * c));
            score = hn::Xor(score, hn::TableLookupBytesOr0(m_chunks[c], index));
        }
        return score;
#endif
    }

private:
#if HWY_TARGET == HWY_AVX3_DL
    V8 m_table;
#else
    // The 16-byte pieces of the table a drawn number can fall in.
    static_assert(kLargestNumber < 128);
    static constexpr std::size_t kChunks = static_cast<std::size_t>(kLargestNumber) / 16 + 1;
    V8 m_chunks[kChunks];
#endif
};

#if HWY_TARGET == HWY_AVX3_DL
// Every position's number by each of the game's formulas, held in registers: the 64 lanes'
// own and the 16 past them. Element k of the sets drawn from each lane p on, when it takes
// the value at index[p] (below 128), is one byte permute across both. Highway 1.0.3 has no
// lane-crossing byte permute (its TableLookupLanes stops at 32-bit lanes); reading the
// numbers back from memory at every offset instead, as the other targets do, measured 77
// and 106 M Vantor and Tindra quick-pick tickets/s here against 90 and 108-128 with these
// permutes (the redraw then takes one permute an element, its index varying by lane).
template <Game game>
struct BlockNumbers {
    // The sets' scores are looked up from their numbers (scores.of).
    explicit BlockNumbers(const std::uint32_t* values, const Scores* = nullptr)
    {
        fill(values, std::make_index_sequence<kRows<game>.count>{});
    }
    template <std::size_t... r>
    HWY_INLINE void fill(const std::uint32_t* values, std::index_sequence<r...>)
    {
        ((low[r] = numbersFrom<kRows<game>.formulas[r], kLanes>(values)), ...);
        ((high[r] = numbersFrom<kRows<game>.formulas[r], kBlockReach - kLanes>(values + kLanes)),
         ...);
    }
    V8 at(std::size_t k, V8 index) const
    {
        const std::size_t r = kRows<game>.ofElement[k];
        return V8{_mm512_permutex2var_epi8(low[r].raw, index.raw, high[r].raw)};
    }

    V8 low[kRows<game>.count];
    V8 high[kRows<game>.count];
};
#else
// Every position's number by each of the game's formulas: element k of the set drawn from
// lane p on, when it takes the value at p + offset, is row(k)[p + offset]; given the
// player's scores, what that number scores is scoreRow(k)[p + offset]. Looking a number's
// score up takes a lookup in each 16-byte piece of the table: done once a position here, and
// the sets' scores summed from these rows (scoredLanes), not once an element of every lane's
// set (three times as often in Vantor), the AVX2 kernel measured about 11 % faster.
template <Game game>
struct BlockNumbers {
    explicit BlockNumbers(const std::uint32_t* values, const Scores* scores = nullptr)
    {
        fill(values, std::make_index_sequence<kRows<game>.count>{});
        if (scores != nullptr) {
            for (std::size_t r = 0; r < kRows<game>.count; ++r) {
                for (std::size_t p = 0; p < kBlockReach; p += kVector) {
                    hn::Store(scores->of(hn::Load(D8(), rows[r] + p)), D8(), scoreRows[r] + p);
                }
            }
        }
    }
    template <std::size_t... r>
    HWY_INLINE void fill(const std::uint32_t* values, std::index_sequence<r...>)
    {
        (fillRow<kRows<game>.formulas[r]>(values, rows[r]), ...);
    }
    template <Formula formula, std::size_t from = 0>
    HWY_INLINE void fillRow(const std::uint32_t* values, std::uint8_t* row)
    {
        if constexpr (from < kBlockReach) {
            constexpr std::size_t kCount = std::min(kVector, kBlockReach - from);
            hn::Store(numbersFrom<formula, kCount>(values + from), D8(), row + from);
            fillRow<formula, from + kVector>(values, row);
        }
    }
    const std::uint8_t* row(std::size_t k) const { return rows[kRows<game>.ofElement[k]]; }
    const std::uint8_t* scoreRow(std::size_t k) const
    {
        return scoreRows[kRows<game>.ofElement[k]];
    }

    static constexpr std::size_t kVector = hn::MaxLanes(D8());
    static constexpr std::size_t kRowSize = (kBlockReach + kVector - 1) / kVector * kVector;
    // Filled by the constructor, every byte the lanes read and whole vectors past them.
    alignas(64) std::uint8_t rows[kRows<game>.count][kRowSize];
    alignas(64) std::uint8_t scoreRows[kRows<game>.count][kRowSize];  // given scores
};
#endif

// The sets drawn from lanes p0 on through at most two rounds, as the scalar reference
// draws them.
template <std::size_t size>
struct LaneSets {
    V8 element[size];
    M8 collides;  // still colliding after the redraw
    V8 length;    // values read (where the set does not still collide)
    V8 outcome;   // what the set scores, where asked for
};

// A set's pairs (i, j), i < j, in the order firstCollision takes them.
template <std::size_t size>
inline constexpr auto kPairs = [] {
    std::array<std::pair<std::size_t, std::size_t>, size*(size - 1) / 2> pairs{};
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        for (std::size_t j = i + 1; j < size; ++j) {
            pairs[count++] = {i, j};
        }
    }
    return pairs;
}();

// Whether any of the pairs from `first` to before `last` is equal, lane by lane: joined as
// a tree, 4 joins deep for Vantor's 15 pairs rather than 14 one after another (the AVX2
// kernel measured about 5 % faster).
template <std::size_t size, std::size_t first, std::size_t last>
HWY_INLINE M8 anyEqualPair(const V8 (&element)[size])
{
    if constexpr (last - first == 1) {
        return element[kPairs<size>[first].first] == element[kPairs<size>[first].second];
    } else {
        constexpr std::size_t kMiddle = first + (last - first) / 2;
        return hn::Or(anyEqualPair<size, first, kMiddle>(element),
                      anyEqualPair<size, kMiddle, last>(element));
    }
}

// Whether any two of a set's elements are equal, lane by lane.
template <std::size_t size>
HWY_INLINE M8 anyEqual(const V8 (&element)[size])
{
#if HWY_TARGET <= HWY_AVX3
    // The masks joined in general registers: joined in mask registers (Highway's Or), one
    // after another, the kernel measured about 29 against 33 M Vantor blocks a second here.
    std::uint64_t any = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        for (std::size_t j = i + 1; j < size; ++j) {
            any |= static_cast<std::uint64_t>((element[i] == element[j]).raw);
        }
    }
    return M8{static_cast<__mmask64>(any)};
#else
    return anyEqualPair<size, 0, size*(size - 1) / 2>(element);
#endif
}

#if HWY_TARGET != HWY_AVX3_DL
// What the sets drawn from lanes p0 on score, their first collision's later element being
// `from` where laterIs[from] holds (and past the set where none does): the outcomeIndex of a
// set whose numbers differ is what its numbers score. Worked out as sums, a selection for
// each place the redraw can start rather than for each element it redraws.
template <Game game, std::size_t size = kSetSize<game> >
HWY_INLINE V8 scoredLanes(const BlockNumbers<game>& numbers, std::size_t p0,
                          const M8 (&laterIs)[size])
{
    const D8 d;
    // Every element but perhaps the last shares the first one's formula.
    static_assert(std::all_of(kLayout<game>.begin(), kLayout<game>.end() - 1,
                              [](Formula f) { return f == kLayout<game>[0]; }));
    // before[n]: what the first round's first n elements score.
    V8 before[size + 1];
    before[0] = hn::Zero(d);
    for (std::size_t k = 0; k < size; ++k) {
        before[k + 1] = before[k] + hn::LoadU(d, numbers.scoreRow(k) + p0 + k);
    }
    // shared[n]: what the first n values after the first round score by the first formula.
    V8 shared[size - 1];
    shared[0] = hn::Zero(d);
    for (std::size_t n = 1; n + 1 < size; ++n) {
        shared[n] = shared[n - 1] + hn::LoadU(d, numbers.scoreRow(0) + p0 + size + n - 1);
    }
    V8 outcome = before[size];
    for (std::size_t from = 1; from < size; ++from) {
        // Elements from `from` to the last but one take values size to 2 size - from - 2
        // past p; the last element the value after them.
        const V8 last = hn::LoadU(d, numbers.scoreRow(size - 1) + p0 + 2 * size - 1 - from);
        outcome =
            hn::IfThenElse(laterIs[from], before[from] + shared[size - 1 - from] + last, outcome);
    }
    return outcome;
}
#endif

template <Game game, bool scored = false>
HWY_INLINE LaneSets<kSetSize<game> > drawLanes(const BlockNumbers<game>& numbers, std::size_t p0,
                                               const Scores* scores = nullptr)
{
    constexpr std::size_t size = kSetSize<game>;
    const D8 d;
    LaneSets<size> lanes;
#if HWY_TARGET == HWY_AVX3_DL
    const V8 here = hn::Iota(d, 0);
    for (std::size_t k = 0; k < size; ++k) {
        lanes.element[k] = numbers.at(k, here + hn::Set(d, static_cast<std::uint8_t>(k)));
    }
#else
    for (std::size_t k = 0; k < size; ++k) {
        lanes.element[k] = hn::LoadU(d, numbers.row(k) + p0 + k);
    }
#endif
    // The later element of the first equal pair: pairs taken last to first, so the first
    // one found equal is written last; the earlier and the later half of the pairs apart,
    // two shorter chains of selects, the earlier half's pair winning where it has one (the
    // Vantor kernels measured about 5 % faster than with one chain).
    constexpr auto& pairs = kPairs<size>;
    constexpr std::size_t kHalf = pairs.size() / 2;
    const V8 none = hn::Set(d, static_cast<std::uint8_t>(size));
    V8 laterOf[2] = {none, none};
    for (std::size_t p = pairs.size(); p-- > 0;) {
        const auto [i, j] = pairs[p];
        V8& later = laterOf[p < kHalf ? 0 : 1];
        later = hn::IfThenElse(lanes.element[i] == lanes.element[j],
                               hn::Set(d, static_cast<std::uint8_t>(j)), later);
    }
    const V8 later = hn::IfThenElse(laterOf[0] == none, laterOf[1], laterOf[0]);
    // The redraw: element k from the first collision (later) on takes the value at
    // p + size + (k - later). Lanes that did not collide (later == size) keep their first set.
#if HWY_TARGET == HWY_AVX3_DL
    // One permute an element whatever the collision: the index p + size + k - later.
    (void)p0;
    const hn::RebindToSigned<D8> di;
    for (std::size_t k = 1; k < size; ++k) {
        const M8 redrawn = hn::RebindMask(
            d, hn::BitCast(di, later) < hn::Set(di, static_cast<std::int8_t>(k + 1)));
        const V8 index = here + hn::Set(d, static_cast<std::uint8_t>(size + k)) - later;
        lanes.element[k] = hn::IfThenElse(redrawn, numbers.at(k, index), lanes.element[k]);
    }
#else
    M8 laterIs[size];
    for (std::size_t from = 1; from < size; ++from) {
        laterIs[from] = later == hn::Set(d, static_cast<std::uint8_t>(from));
    }
    for (std::size_t k = 1; k < size; ++k) {
        for (std::size_t from = 1; from <= k; ++from) {
            lanes.element[k] =
                hn::IfThenElse(laterIs[from], hn::LoadU(d, numbers.row(k) + p0 + size + k - from),
                               lanes.element[k]);
        }
    }
    if constexpr (scored) {
        lanes.outcome = scoredLanes<game>(numbers, p0, laterIs);
    }
#endif
    lanes.collides = anyEqual(lanes.element);
#if HWY_TARGET == HWY_AVX3_DL
    if constexpr (scored) {
        // The outcomeIndex of a set whose numbers differ is what its numbers score.
        lanes.outcome = hn::Zero(d);
        for (std::size_t k = 0; k < size; ++k) {
            lanes.outcome = lanes.outcome + scores->of(lanes.element[k]);
        }
    }
#else
    (void)scores;
#endif
    // The first round's size, and the redraw's (size - later) where there was one.
    const V8 sizes = hn::Set(d, static_cast<std::uint8_t>(size));
    lanes.length = sizes + sizes - later;
    return lanes;
}

template <Game game>
void classifyGame(const std::uint32_t* values, const PlayerTables& tables, std::uint8_t* outcomes,
                  std::uint8_t* lengths, std::uint8_t (*elements)[kLanes])
{
    constexpr std::size_t size = kSetSize<game>;
    const D8 d;
    const Scores scores(tables.scores);
    const BlockNumbers<game> numbers(values, &scores);
    for (std::size_t p0 = 0; p0 < kLanes; p0 += hn::Lanes(d)) {
        const LaneSets<size> lanes = drawLanes<game, true>(numbers, p0, &scores);
        for (std::size_t k = 0; k < size; ++k) {
            hn::StoreU(lanes.element[k], d, elements[k] + p0);
        }
        hn::StoreU(hn::IfThenElse(lanes.collides, hn::Set(d, kCollides), lanes.outcome), d,
                   outcomes + p0);
        hn::StoreU(lanes.length, d, lengths + p0);
    }
}

template <Game game>
void drawGame(const std::uint32_t* values, SetBlock& sets)
{
    constexpr std::size_t size = kSetSize<game>;
    const D8 d;
    const BlockNumbers<game> numbers(values);
    alignas(8) std::uint8_t collides[kLanes / 8]{};
    for (std::size_t p0 = 0; p0 < kLanes; p0 += hn::Lanes(d)) {
        const LaneSets<size> lanes = drawLanes<game>(numbers, p0);
        for (std::size_t k = 0; k < size; ++k) {
            hn::StoreU(lanes.element[k], d, sets.elements[k] + p0);
        }
        hn::StoreU(lanes.length, d, sets.lengths + p0);
        hn::StoreMaskBits(d, lanes.collides, collides + p0 / 8);
    }
    std::memcpy(&sets.collides, collides, sizeof collides);  // lane p is bit p (little-endian)
}

void classifyBlock(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                   std::uint8_t* outcomes, std::uint8_t* lengths, std::uint8_t (*elements)[kLanes])
{
    if (vantor) {
        classifyGame<Game::Vantor>(values, tables, outcomes, lengths, elements);
    } else {
        classifyGame<Game::Tindra>(values, tables, outcomes, lengths, elements);
    }
}

void drawBlock(bool vantor, const std::uint32_t* values, SetBlock& sets)
{
    if (vantor) {
        drawGame<Game::Vantor>(values, sets);
    } else {
        drawGame<Game::Tindra>(values, sets);
    }
}

#endif  // HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
}  // namespace HWY_NAMESPACE
}  // namespace fast
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

namespace fast {

PlayerTables playerTables(bool vantor, const std::int16_t* player)
{
    PlayerTables tables{};
    for (std::size_t i = 0; i < kMainElements; ++i) {
        tables.mains[matchBit(player[i])] += 1;
    }
    if (vantor) {
        tables.mega[matchBit(player[kMegaElement])] = 1;
    }
    // Bit 0 stands for every number no draw holds.
    tables.mains[0] = 0;
    tables.mega[0] = 0;
    for (std::size_t n = 0; n < 64; ++n) {
        tables.scores[n] =
            static_cast<std::uint8_t>(outcomeIndex(tables.mains[n], false) + tables.mega[n]);
    }
    return tables;
}

namespace {

// The set drawn from values on through at most two rounds, as the kernels see it: the
// values it read, and whether it still collides.
struct LaneSet {
    Number set[kMaxElements]{};
    std::size_t read = 0;
    bool collides = false;
};

LaneSet laneSet(bool vantor, const std::uint32_t* values)
{
    const std::span<const Formula> layout = vantor ? kLayout<Game::Vantor> : kLayout<Game::Tindra>;
    LaneSet lane;
    std::size_t from = 0;
    for (int rounds = 0; from < layout.size() && rounds < 2; ++rounds) {
        for (std::size_t k = from; k < layout.size(); ++k) {
            lane.set[k] = numberFromBits(layout[k], values[lane.read++]);
        }
        from = firstCollision(std::span<const Number>(lane.set, layout.size()));
    }
    lane.collides = from < layout.size();
    return lane;
}

}  // namespace

void classifyBlockScalar(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                         std::uint8_t* outcomes, std::uint8_t* lengths,
                         std::uint8_t (*elements)[kLanes])
{
    for (std::size_t p = 0; p < kLanes; ++p) {
        const LaneSet lane = laneSet(vantor, values + p);
        for (std::size_t k = 0; k < kMaxElements; ++k) {
            elements[k][p] = static_cast<std::uint8_t>(lane.set[k]);
        }
        int mains = 0;
        int mega = 0;
        for (std::size_t k = 0; k < (vantor ? 6 : 5); ++k) {
            mains += tables.mains[lane.set[k]];
            mega += tables.mega[lane.set[k]];
        }
        outcomes[p] =
            lane.collides ? kCollides : static_cast<std::uint8_t>(outcomeIndex(mains, mega != 0));
        lengths[p] = static_cast<std::uint8_t>(lane.read);
    }
}

void drawBlockScalar(bool vantor, const std::uint32_t* values, SetBlock& sets)
{
    sets.collides = 0;
    for (std::size_t p = 0; p < kLanes; ++p) {
        const LaneSet lane = laneSet(vantor, values + p);
        for (std::size_t k = 0; k < kMaxElements; ++k) {
            sets.elements[k][p] = static_cast<std::uint8_t>(lane.set[k]);
        }
        sets.lengths[p] = static_cast<std::uint8_t>(lane.read);
        sets.collides |= static_cast<std::uint64_t>(lane.collides) << p;
    }
}

HWY_EXPORT(compiledFor);
HWY_EXPORT(classifyBlock);
HWY_EXPORT(drawBlock);
HWY_EXPORT(formulaNumbers);
HWY_EXPORT(gameBlock);

namespace {

// A kernel's pointer in its dispatch table at a chosen target's index, as HWY_DYNAMIC_POINTER
// (Highway 1.0.5 on) reads it; with one target compiled (a build for one processor) the
// tables hold that target's alone.
#if (HWY_TARGETS & (HWY_TARGETS - 1)) == 0
#define LOTTERY_KERNEL_AT(name, index) (static_cast<void>(index), &HWY_STATIC_DISPATCH(name))
#else
#define LOTTERY_KERNEL_AT(name, index) HWY_DISPATCH_TABLE(name)[index]
#endif

Kernels kernelsAt(const hwy::ChosenTarget& chosen)
{
    const std::size_t index = chosen.GetIndex();
    return {LOTTERY_KERNEL_AT(compiledFor, index)(), LOTTERY_KERNEL_AT(classifyBlock, index),
            LOTTERY_KERNEL_AT(drawBlock, index), LOTTERY_KERNEL_AT(formulaNumbers, index),
            LOTTERY_KERNEL_AT(gameBlock, index)};
}

#undef LOTTERY_KERNEL_AT

bool isOneLane(std::int64_t target)
{
    return (target & (HWY_SCALAR | HWY_EMU128)) != 0;
}

}  // namespace

std::vector<std::int64_t> dispatchTargets()
{
    return hwy::SupportedAndGeneratedTargets();
}

std::vector<std::int64_t> vectorTargets()
{
    std::vector<std::int64_t> targets = dispatchTargets();
    std::erase_if(targets, isOneLane);
    return targets;
}

Kernels dispatchedKernels()
{
    // The first HWY_DYNAMIC_DISPATCH makes Highway choose; until then the tables hold its
    // choosers, not kernels.
    HWY_DYNAMIC_DISPATCH(compiledFor)();
    return kernelsAt(hwy::GetChosenTarget());
}

Kernels kernelsAmong(std::int64_t targets)
{
    // Highway's choice, made on a chooser of our own: LOTTERY_TARGET narrows the batch
    // loops' choice alone, where hwy::DisableTargets would narrow Highway's for the whole
    // process, the tests' choices (hwy::SetSupportedTargetsForTest) included.
    hwy::ChosenTarget chosen;
    chosen.Update(targets);
    return kernelsAt(chosen);
}

std::vector<Target> supportedTargets()
{
    return targetsAmong(hwy::SupportedTargets() & HWY_TARGETS);
}

const Kernels& activeKernels()
{
    static const Kernels kernels = [] {
        const Target target = environmentTarget(supportedTargets());
        if (target == Target::Scalar) {
            return Kernels{};
        }
        return kernelsAmong(hwy::SupportedTargets() & highwayTargets(target));
    }();
    return kernels;
}

}  // namespace fast

#endif  // HWY_ONCE
