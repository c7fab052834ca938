#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fast_target.h"
#include "game_kernels.h"
#include "number_draws.h"

// Kernels that look at many positions of the random stream at once: for each position, the
// set a ticket starting there would draw, if at most one redraw settles it, and that set's
// outcome for a fixed player. The batch loop then walks from one real ticket start to
// the next. Plain arrays only here: this header is also read by code compiled for wider
// instruction sets.
namespace fast {

// Positions a kernel call classifies, and how many values from the first it reads.
inline constexpr std::size_t kLanes = 64;
inline constexpr std::size_t kBlockReach = kLanes + 16;
// A position whose set still collides after one redraw: the scalar draw settles it.
inline constexpr std::uint8_t kCollides = 0xFF;

// What each drawn number n (below 64) scores for the player: how many of the player's main
// numbers are n (a repeated number counts for each copy), and whether the Mega number is n.
struct PlayerTables {
    alignas(64) std::uint8_t mains[64];
    alignas(64) std::uint8_t mega[64];
    // Both at once, as outcomeIndex weighs them: a set of different numbers scores its
    // outcomeIndex (its main matches times two, plus one for the Mega number).
    alignas(64) std::uint8_t scores[64];
};

// The tables for a player's set (five main numbers, then the Mega number in Vantor).
PlayerTables playerTables(bool vantor, const std::int16_t* player);

// Writes, for p < kLanes, outcomes[p]: the outcomeIndex of the set drawDistinct draws from
// values[p] on (Vantor: five main numbers and a Mega number; Tindra: five numbers), or
// kCollides; and lengths[p]: how many values that set takes. Where outcomes[p] is
// kCollides, lengths[p] and elements[k][p] give the set as the kernel's last round left it,
// for the scalar draw to settle from there. values holds kBlockReach values.
using ClassifyBlock = void (*)(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                               std::uint8_t* outcomes, std::uint8_t* lengths,
                               std::uint8_t (*elements)[kLanes]);

// The sets themselves, for players whose numbers change from ticket to ticket: for each
// position p < kLanes whose bit in `collides` is clear, the set drawDistinct draws from
// values[p] on and the values it takes. Where the bit is set, elements and lengths hold the
// set as the kernel's last round left it, for the scalar draw to settle from there.
struct SetBlock {
    alignas(64) std::uint8_t elements[6][kLanes];  // element k of the set at p (Tindra: k < 5)
    alignas(64) std::uint8_t lengths[kLanes];
    std::uint64_t collides;  // bit p: the scalar draw settles the set at p
};

using DrawBlock = void (*)(bool vantor, const std::uint32_t* values, SetBlock& sets);

// out[i] = numberFromBits(formula, values[i]) for i < count, a multiple of kLanes.
using FormulaNumbers = void (*)(Formula formula, const std::uint32_t* values, std::size_t count,
                                std::uint8_t* out);

// A target's kernels as the batch loops hold them: a pointer a kernel, looked up once.
struct Kernels {
    std::int64_t target = 0;  // the Highway target they were built for (HWY_AVX2, ...); 0: none
    ClassifyBlock classify = nullptr;
    DrawBlock draw = nullptr;
    FormulaNumbers numbers = nullptr;
    GameBlock game = nullptr;
};

// The Highway targets the kernels were built for that this processor runs, the best first
// and Highway's one-lane fallback last: the scalar references stand in for kernels there.
std::vector<std::int64_t> dispatchTargets();
// The same without the one-lane fallback: the targets with vector kernels.
std::vector<std::int64_t> vectorTargets();
// The kernels of the target Highway's dispatch has chosen (hwy::GetChosenTarget): the best
// this processor runs, or the one a test set with hwy::SetSupportedTargetsForTest.
Kernels dispatchedKernels();
// The kernels Highway's dispatch would choose among the Highway targets given (a mask): the
// best of them the kernels were built for, or the one-lane fallback.
Kernels kernelsAmong(std::int64_t targets);
// Ours this processor runs, Scalar first and the widest last.
std::vector<Target> supportedTargets();
// The kernels the batch loops use, chosen once: those of the widest target, or of the one
// the environment names (environmentTarget); none for Scalar.
const Kernels& activeKernels();

// What every kernel must compute, one position at a time.
void classifyBlockScalar(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                         std::uint8_t* outcomes, std::uint8_t* lengths,
                         std::uint8_t (*elements)[kLanes]);
void drawBlockScalar(bool vantor, const std::uint32_t* values, SetBlock& sets);

}  // namespace fast
