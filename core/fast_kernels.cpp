#include "fast_kernels.h"

#include <cstdlib>
#include <span>

#include "fast_draws.h"
#include "number_draws.h"
#include "outcome_counts.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define LOTTERY_X86_KERNELS 1
#endif

namespace fast {

PlayerTables playerTables(bool vantor, const std::int16_t* player)
{
    PlayerTables tables{};
    for (std::size_t i = 0; i < 5; ++i) {
        tables.mains[matchBit(player[i])] += 1;
    }
    if (vantor) {
        tables.mega[matchBit(player[5])] = 1;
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
    Number set[6]{};
    std::size_t read = 0;
    bool collides = false;
};

LaneSet laneSet(bool vantor, const std::uint32_t* values)
{
    const std::size_t size = vantor ? 6 : 5;
    const auto formula = [vantor](std::size_t k) {
        return !vantor ? Formula::Tindra : k < 5 ? Formula::VantorMain : Formula::VantorMega;
    };
    LaneSet lane;
    std::size_t from = 0;
    for (int rounds = 0; from < size && rounds < 2; ++rounds) {
        for (std::size_t k = from; k < size; ++k) {
            lane.set[k] = numberFromBits(formula(k), values[lane.read++]);
        }
        from = firstCollision(std::span<const Number>(lane.set, size));
    }
    lane.collides = from < size;
    return lane;
}

}  // namespace

void classifyBlockScalar(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                         std::uint8_t* outcomes, std::uint8_t* lengths,
                         std::uint8_t (*elements)[kLanes])
{
    for (std::size_t p = 0; p < kLanes; ++p) {
        const LaneSet lane = laneSet(vantor, values + p);
        for (std::size_t k = 0; k < 6; ++k) {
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
        for (std::size_t k = 0; k < 6; ++k) {
            sets.elements[k][p] = static_cast<std::uint8_t>(lane.set[k]);
        }
        sets.lengths[p] = static_cast<std::uint8_t>(lane.read);
        sets.collides |= static_cast<std::uint64_t>(lane.collides) << p;
    }
}

#ifdef LOTTERY_X86_KERNELS

namespace {

// GCC 12 takes the intrinsics' own placeholder for an unused operand
// (_mm512_undefined_epi32) for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

#define LOTTERY_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// Numbers, one a byte, from `count` values (16, 32, 48 or 64) by the formula given as the
// multiplier (47 and 27 floor, 39 rounds half to even); the bytes past them are zero.
LOTTERY_AVX512 __m512i numbersOf(const std::uint32_t* values, int multiplier, int count)
{
    const __m512i one = _mm512_set1_epi32(1);
    __m512i bytes = _mm512_setzero_si512();
    for (int i = 0; i < count / 16; ++i) {
        const __m512i v = _mm512_loadu_si512(values + 16 * i);
        const __m512i t = _mm512_mullo_epi32(v, _mm512_set1_epi32(multiplier));
        __m512i n;
        if (multiplier == 39) {
            // Just under a half added where the floor is odd.
            const __m512i odd = _mm512_and_si512(_mm512_srli_epi32(t, 24), one);
            n = _mm512_srli_epi32(
                _mm512_sub_epi32(_mm512_add_epi32(t, _mm512_set1_epi32(0x800000)), odd), 24);
        } else {
            n = _mm512_srli_epi32(t, 24);
        }
        const __m128i packed = _mm512_cvtepi32_epi8(_mm512_add_epi32(n, one));
        switch (i) {
            case 0:
                bytes = _mm512_inserti32x4(bytes, packed, 0);
                break;
            case 1:
                bytes = _mm512_inserti32x4(bytes, packed, 1);
                break;
            case 2:
                bytes = _mm512_inserti32x4(bytes, packed, 2);
                break;
            default:
                bytes = _mm512_inserti32x4(bytes, packed, 3);
                break;
        }
    }
    return bytes;
}

// Each lane's own place.
alignas(64) constexpr std::uint8_t kIota[64] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

// Every position's number by each formula, over kBlockReach positions.
struct Numbers {
    __m512i firstLow;
    __m512i firstHigh;
    __m512i megaLow;
    __m512i megaHigh;
    bool vantor;
};

// Element k of the sets drawn from each lane p on, when it takes the value at index[p]
// (below 128: the low 64 positions, then the high ones).
LOTTERY_AVX512 __m512i elementFrom(const Numbers& numbers, std::size_t k, __m512i index)
{
    const bool mega = numbers.vantor && k == 5;
    return _mm512_permutex2var_epi8(mega ? numbers.megaLow : numbers.firstLow, index,
                                    mega ? numbers.megaHigh : numbers.firstHigh);
}

// Element k of the sets drawn from each lane p on, when it takes the value at p + offset.
LOTTERY_AVX512 __m512i elementAt(const Numbers& numbers, std::size_t k, int offset)
{
    return elementFrom(
        numbers, k,
        _mm512_add_epi8(_mm512_load_si512(kIota), _mm512_set1_epi8(static_cast<char>(offset))));
}

// Whether any two of a set's elements are equal, lane by lane.
template <std::size_t size>
LOTTERY_AVX512 __mmask64 collisionsOf(const __m512i* element)
{
    __mmask64 collides = 0;
    for (std::size_t k = 0; k < size; ++k) {
        for (std::size_t j = k + 1; j < size; ++j) {
            collides |= _mm512_cmpeq_epi8_mask(element[k], element[j]);
        }
    }
    return collides;
}

// The sets drawn from each lane on through at most two rounds, as laneSet draws them.
struct Lanes {
    __m512i element[6];
    __mmask64 collides;  // still colliding after the redraw
    __m512i length;      // values read (where the set does not still collide)
};

// Byte lanes, lane-crossing byte permutes (vpermb, vpermt2b) and byte compares into mask
// registers carry these kernels; written with the compiler's intrinsics under a target
// attribute, so only these functions use AVX-512 and the rest of the program runs on any
// x86-64. Each game's kernel is made with its set size known, so its loops unroll and
// every shifted set is made once.
template <bool vantor>
[[gnu::always_inline]] LOTTERY_AVX512 inline Lanes drawLanes(const std::uint32_t* values)
{
    constexpr std::size_t size = vantor ? 6 : 5;
    constexpr int mainMultiplier = vantor ? 47 : 39;
    // A set and its redraw reach at most 11 values past its lane.
    constexpr int kReachPastLanes = static_cast<int>(kBlockReach - kLanes);
    const __m512i firstLow = numbersOf(values, mainMultiplier, static_cast<int>(kLanes));
    const __m512i firstHigh = numbersOf(values + kLanes, mainMultiplier, kReachPastLanes);
    __m512i megaLow = _mm512_setzero_si512();
    __m512i megaHigh = _mm512_setzero_si512();
    if constexpr (vantor) {
        megaLow = numbersOf(values, 27, static_cast<int>(kLanes));
        megaHigh = numbersOf(values + kLanes, 27, kReachPastLanes);
    }
    // Element k of a set drawn from lane p on takes the value at p + offset.
    const Numbers numbers{firstLow, firstHigh, megaLow, megaHigh, vantor};

    Lanes lanes{};
    for (std::size_t k = 0; k < size; ++k) {
        lanes.element[k] = elementAt(numbers, k, static_cast<int>(k));
    }
    // The later element of the first equal pair: pairs taken last to first, so the first
    // one found equal is written last.
    __m512i later = _mm512_set1_epi8(static_cast<char>(size));
    __mmask64 firstCollides = 0;
    for (std::size_t i = size - 1; i-- > 0;) {
        for (std::size_t j = size; j-- > i + 1;) {
            const __mmask64 equal = _mm512_cmpeq_epi8_mask(lanes.element[i], lanes.element[j]);
            firstCollides |= equal;
            later = _mm512_mask_mov_epi8(later, equal, _mm512_set1_epi8(static_cast<char>(j)));
        }
    }
    // The redraw: element k from the first collision on takes the value at
    // p + size + (k - later), one permute for each element whatever the collision. Lanes
    // that did not collide (later == size) keep their first set.
    const __m512i here = _mm512_load_si512(kIota);
    for (std::size_t k = 1; k < size; ++k) {
        const __mmask64 redrawn =
            _mm512_cmple_epu8_mask(later, _mm512_set1_epi8(static_cast<char>(k)));
        const __m512i index = _mm512_sub_epi8(
            _mm512_add_epi8(here, _mm512_set1_epi8(static_cast<char>(size + k))), later);
        lanes.element[k] =
            _mm512_mask_mov_epi8(lanes.element[k], redrawn, elementFrom(numbers, k, index));
    }
    lanes.collides = collisionsOf<size>(lanes.element);
    const __m512i sizes = _mm512_set1_epi8(static_cast<char>(size));
    lanes.length = _mm512_mask_mov_epi8(sizes, firstCollides,
                                        _mm512_sub_epi8(_mm512_add_epi8(sizes, sizes), later));
    return lanes;
}

template <bool vantor>
LOTTERY_AVX512 void classifyGame(const std::uint32_t* values, const PlayerTables& tables,
                                 std::uint8_t* outcomes, std::uint8_t* lengths,
                                 std::uint8_t (*elements)[kLanes])
{
    constexpr std::size_t size = vantor ? 6 : 5;
    const Lanes lanes = drawLanes<vantor>(values);
    for (std::size_t k = 0; k < size; ++k) {
        _mm512_storeu_si512(elements[k], lanes.element[k]);
    }
    // The outcomeIndex of a set whose numbers differ is what its numbers score.
    const __m512i scoreTable = _mm512_load_si512(tables.scores);
    __m512i outcome = _mm512_setzero_si512();
    for (std::size_t k = 0; k < size; ++k) {
        outcome = _mm512_add_epi8(outcome, _mm512_permutexvar_epi8(lanes.element[k], scoreTable));
    }
    _mm512_storeu_si512(outcomes,
                        _mm512_mask_mov_epi8(outcome, lanes.collides, _mm512_set1_epi8(-1)));
    _mm512_storeu_si512(lengths, lanes.length);
}

template <bool vantor>
LOTTERY_AVX512 void drawGame(const std::uint32_t* values, SetBlock& sets)
{
    constexpr std::size_t size = vantor ? 6 : 5;
    const Lanes lanes = drawLanes<vantor>(values);
    for (std::size_t k = 0; k < size; ++k) {
        _mm512_store_si512(sets.elements[k], lanes.element[k]);
    }
    _mm512_store_si512(sets.lengths, lanes.length);
    sets.collides = lanes.collides;
}

LOTTERY_AVX512 void drawBlockAvx512(bool vantor, const std::uint32_t* values, SetBlock& sets)
{
    if (vantor) {
        drawGame<true>(values, sets);
    } else {
        drawGame<false>(values, sets);
    }
}

LOTTERY_AVX512 void classifyBlockAvx512(bool vantor, const std::uint32_t* values,
                                        const PlayerTables& tables, std::uint8_t* outcomes,
                                        std::uint8_t* lengths, std::uint8_t (*elements)[kLanes])
{
    if (vantor) {
        classifyGame<true>(values, tables, outcomes, lengths, elements);
    } else {
        classifyGame<false>(values, tables, outcomes, lengths, elements);
    }
}

#pragma GCC diagnostic pop

}  // namespace

#endif

namespace {

bool hasVectorKernels()
{
#ifdef LOTTERY_X86_KERNELS
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
#else
    return false;
#endif
}

bool scalarForced()
{
    static const bool forced = std::getenv("LOTTERY_SCALAR") != nullptr;
    return forced;
}

}  // namespace

ClassifyBlock vectorKernel()
{
#ifdef LOTTERY_X86_KERNELS
    if (hasVectorKernels()) {
        return &classifyBlockAvx512;
    }
#endif
    return nullptr;
}

DrawBlock vectorDrawKernel()
{
#ifdef LOTTERY_X86_KERNELS
    if (hasVectorKernels()) {
        return &drawBlockAvx512;
    }
#endif
    return nullptr;
}

ClassifyBlock blockKernel()
{
    static const ClassifyBlock kernel = scalarForced() ? nullptr : vectorKernel();
    return kernel;
}

DrawBlock drawKernel()
{
    static const DrawBlock kernel = scalarForced() ? nullptr : vectorDrawKernel();
    return kernel;
}

}  // namespace fast
