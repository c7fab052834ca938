#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct GameShape;
struct GameTicket;

// The fast path of a file game's fixed ticket (own numbers or one quick pick): many draws at
// once, each as FairDraw makes it from the same words, reduced to what the ticket matched.
// The kernels take plain arrays only: this header is also read by code compiled for wider
// instruction sets.
namespace fast {

// The largest drum the fast path draws from: a draw's numbers and a ticket's are then each a
// 64-bit mask. Larger drums (up to 99) take the plain path.
inline constexpr int kGameMaskNumbers = 64;
// Draws a kernel call makes at most.
inline constexpr std::size_t kGameLanes = 64;
// Steps of a draw at most: the main drum's shuffle (with its bonus ball), then the second's.
inline constexpr std::size_t kGameMaxSteps = 2 * kGameMaskNumbers;
// A draw one of whose words asks uniformBelow for another: FairDraw settles it.
inline constexpr std::uint32_t kGameRetry = 0xFFFFFFFFu;

// A game and a ticket as the kernels read them. Step i of a draw takes word i of the draw's
// `steps` and chooses place i' + (word x bound >> 24) of its drum, i' its step within that
// drum; the word asks for another where its product's low 24 bits fall below `rejects[i]`.
struct GamePlan {
    std::uint32_t steps = 0;
    std::uint32_t mainSteps = 0;  // the main drum's: its pick, and one more for a bonus ball
    std::uint32_t mainPick = 0;
    std::uint32_t secondResults = 1;  // the second drum's pick + 1 (1 without one)
    std::uint64_t mainTicket = 0;     // bit n - 1: the ticket has main number n
    std::uint64_t secondTicket = 0;
    alignas(64) std::uint32_t bounds[kGameMaxSteps]{};
    alignas(64) std::uint32_t rejects[kGameMaxSteps]{};
};

// The plan of a game's shape and a ticket of it; nothing where a drum passes
// kGameMaskNumbers.
std::optional<GamePlan> gamePlan(const GameShape& shape, const GameTicket& ticket);

// A draw's result as one whole number: ((main matched x secondResults) + second matched) x 2
// + bonus matched.
constexpr std::uint32_t gameResultCode(const GamePlan& plan, std::uint32_t main,
                                       std::uint32_t second, bool bonus)
{
    return (main * plan.secondResults + second) * 2 + (bonus ? 1 : 0);
}

// Writes, for d < draws (at most kGameLanes), codes[d]: the result code of the draw that takes
// words[d x steps] to words[d x steps + steps - 1], or kGameRetry. Reads no word past
// words[draws x steps - 1]; codes holds kGameLanes codes.
using GameBlock = void (*)(const GamePlan& plan, const std::uint32_t* words, std::size_t draws,
                           std::uint32_t* codes);

// What every kernel must compute, one draw at a time through a drum.
void gameBlockScalar(const GamePlan& plan, const std::uint32_t* words, std::size_t draws,
                     std::uint32_t* codes);

}  // namespace fast
