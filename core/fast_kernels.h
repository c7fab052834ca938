#pragma once

#include <cstddef>
#include <cstdint>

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
// for the scalar draw to settle from there.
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

// The kernels this processor runs, chosen once; nullptr where none fits or where the
// environment variable LOTTERY_SCALAR is set, for the scalar loop alone.
ClassifyBlock blockKernel();
DrawBlock drawKernel();
// The processor's kernels whatever the environment says (nullptr where none fits).
ClassifyBlock vectorKernel();
DrawBlock vectorDrawKernel();
// What every kernel must compute, one position at a time.
void classifyBlockScalar(bool vantor, const std::uint32_t* values, const PlayerTables& tables,
                         std::uint8_t* outcomes, std::uint8_t* lengths,
                         std::uint8_t (*elements)[kLanes]);
void drawBlockScalar(bool vantor, const std::uint32_t* values, SetBlock& sets);

}  // namespace fast
