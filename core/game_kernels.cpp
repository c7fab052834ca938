// The file games' kernel, written once with Google Highway and compiled for the targets of
// core/fast_kernels.cpp, whose dispatch tables hold it.
#include "game_kernels.h"

#include "game_play.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>

#include "kernel_targets.h"
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "core/game_kernels.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace fast {
namespace HWY_NAMESPACE {

#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
// Highway's one-lane target: the scalar reference stands in, as for the other kernels.
void gameBlock(const GamePlan& plan, const std::uint32_t* words, std::size_t draws,
               std::uint32_t* codes)
{
    gameBlockScalar(plan, words, draws, codes);
}

#else
namespace hn = hwy::HWY_NAMESPACE;

using D32 = hn::ScalableTag<std::uint32_t>;
using V32 = hn::Vec<D32>;
using M32 = hn::Mask<D32>;

// One drum's shuffle in each lane's draw, without a drum to move: step i's ball is the one at
// the place it chose (at or after i), and that place holds its own ball unless an earlier
// step j chose it, when it holds what stood at place j before step j; what stood at place i
// before step i is found the same way. Each ball is then looked up on the ticket: the first
// `counted` add to `matched`, a later one (the bonus ball) sets `extra`.
HWY_INLINE void drumLanes(const GamePlan& plan, const std::uint32_t* words, V32 firstWord,
                          std::uint32_t first, std::uint32_t steps, std::uint32_t counted,
                          std::uint64_t ticket, V32& matched, V32& extra, M32& retry)
{
    const D32 d;
    const hn::RebindToSigned<D32> di;
    const V32 ticketLow = hn::Set(d, static_cast<std::uint32_t>(ticket));
    const V32 ticketHigh = hn::Set(d, static_cast<std::uint32_t>(ticket >> 32));
    V32 chosen[kGameMaskNumbers];
    V32 before[kGameMaskNumbers];
    for (std::uint32_t i = 0; i < steps; ++i) {
        const V32 word =
            hn::GatherIndex(d, words, hn::BitCast(di, firstWord + hn::Set(d, first + i)));
        const V32 product = word * hn::Set(d, plan.bounds[first + i]);
        // Both sides below 2^24: compared as signed, which every target has.
        retry = hn::Or(
            retry,
            hn::RebindMask(d, hn::BitCast(di, product & hn::Set(d, 0xFFFFFFu)) <
                                  hn::Set(di, static_cast<std::int32_t>(plan.rejects[first + i]))));
        const V32 place = hn::Set(d, i);
        chosen[i] = place + hn::ShiftRight<24>(product);
        V32 held = place;
        V32 ball = chosen[i];
        for (std::uint32_t j = 0; j < i; ++j) {
            held = hn::IfThenElse(chosen[j] == place, before[j], held);
            ball = hn::IfThenElse(chosen[j] == chosen[i], before[j], ball);
        }
        before[i] = held;
        const V32 half = hn::IfThenElse(hn::TestBit(ball, hn::Set(d, 32u)), ticketHigh, ticketLow);
        const V32 on = (half >> (ball & hn::Set(d, 31u))) & hn::Set(d, 1u);
        if (i < counted) {
            matched = matched + on;
        } else {
            extra = on;
        }
    }
}

void gameBlock(const GamePlan& plan, const std::uint32_t* words, std::size_t draws,
               std::uint32_t* codes)
{
    const D32 d;
    // Lanes past the last draw repeat it, so that no word past the draws is read.
    const V32 lastDraw = hn::Set(d, static_cast<std::uint32_t>(draws - 1));
    const std::uint32_t secondSteps = plan.steps - plan.mainSteps;
    for (std::size_t d0 = 0; d0 < kGameLanes; d0 += hn::Lanes(d)) {
        const V32 draw = hn::Min(hn::Iota(d, static_cast<std::uint32_t>(d0)), lastDraw);
        const V32 firstWord = draw * hn::Set(d, plan.steps);
        V32 main = hn::Zero(d);
        V32 bonus = hn::Zero(d);
        V32 second = hn::Zero(d);
        M32 retry = hn::FirstN(d, 0);
        drumLanes(plan, words, firstWord, 0, plan.mainSteps, plan.mainPick, plan.mainTicket, main,
                  bonus, retry);
        drumLanes(plan, words, firstWord, plan.mainSteps, secondSteps, secondSteps,
                  plan.secondTicket, second, bonus, retry);
        const V32 code = hn::ShiftLeft<1>(main * hn::Set(d, plan.secondResults) + second) + bonus;
        hn::StoreU(hn::IfThenElse(retry, hn::Set(d, kGameRetry), code), d, codes + d0);
    }
}

#endif  // HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
}  // namespace HWY_NAMESPACE
}  // namespace fast
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

namespace fast {

namespace {

std::uint64_t maskOf(const std::vector<Number>& numbers)
{
    std::uint64_t mask = 0;
    for (const Number n : numbers) {
        mask |= std::uint64_t{1} << (n - 1);
    }
    return mask;
}

}  // namespace

std::optional<GamePlan> gamePlan(const GameShape& shape, const GameTicket& ticket)
{
    const auto fits = [](const Drum& drum) { return drum.of <= kGameMaskNumbers; };
    if (!fits(shape.main) || (shape.second && !fits(*shape.second))) {
        return std::nullopt;
    }
    GamePlan plan;
    plan.mainPick = static_cast<std::uint32_t>(shape.main.pick);
    plan.mainSteps = plan.mainPick + (shape.bonusBall ? 1 : 0);
    plan.steps = plan.mainSteps;
    const auto addSteps = [&plan](const Drum& drum, std::uint32_t steps) {
        for (std::uint32_t i = 0; i < steps; ++i) {
            // As uniformBelow: 2^24 mod bound of a word's products ask for another word.
            const std::uint32_t bound = static_cast<std::uint32_t>(drum.of) - i;
            plan.bounds[plan.steps - steps + i] = bound;
            plan.rejects[plan.steps - steps + i] = ((1u << 24) - bound) % bound;
        }
    };
    addSteps(shape.main, plan.mainSteps);
    if (shape.second) {
        plan.steps += static_cast<std::uint32_t>(shape.second->pick);
        plan.secondResults = static_cast<std::uint32_t>(shape.second->pick) + 1;
        addSteps(*shape.second, static_cast<std::uint32_t>(shape.second->pick));
    }
    plan.mainTicket = maskOf(ticket.main);
    plan.secondTicket = maskOf(ticket.second);
    return plan;
}

void gameBlockScalar(const GamePlan& plan, const std::uint32_t* words, std::size_t draws,
                     std::uint32_t* codes)
{
    // One drum for every draw: each shuffle is undone, last swap first, once its balls are
    // read, which leaves the drum in order again.
    std::array<std::uint8_t, kGameMaskNumbers> drum{};
    std::iota(drum.begin(), drum.end(), std::uint8_t{0});
    std::array<std::uint8_t, kGameMaskNumbers> places{};
    const std::uint32_t secondSteps = plan.steps - plan.mainSteps;
    for (std::size_t lane = 0; lane < kGameLanes; ++lane) {
        const std::uint32_t* word = words + std::min(lane, draws - 1) * plan.steps;
        std::uint32_t retry = 0;
        // Step i of the drum whose steps start at `first`: whether its ball is on `ticket`.
        // Looked up by a shift, not counted from masks: a one-lane build has no popcount
        // instruction to count with.
        const auto step = [&](std::uint32_t first, std::uint32_t i, std::uint64_t ticket) {
            const std::uint64_t product = std::uint64_t{word[first + i]} * plan.bounds[first + i];
            retry |= (product & 0xFFFFFFu) < plan.rejects[first + i] ? 1u : 0u;
            const auto place = static_cast<std::uint8_t>(i + (product >> 24));
            places[i] = place;
            const std::uint8_t ball = drum[place];
            drum[place] = drum[i];
            drum[i] = ball;
            return static_cast<std::uint32_t>(ticket >> ball) & 1u;
        };
        const auto undo = [&](std::uint32_t steps) {
            for (std::uint32_t i = steps; i-- > 0;) {
                std::swap(drum[i], drum[places[i]]);
            }
        };
        std::uint32_t main = 0;
        for (std::uint32_t i = 0; i < plan.mainPick; ++i) {
            main += step(0, i, plan.mainTicket);
        }
        const bool bonus =
            plan.mainSteps > plan.mainPick && step(0, plan.mainPick, plan.mainTicket);
        undo(plan.mainSteps);
        std::uint32_t second = 0;
        for (std::uint32_t i = 0; i < secondSteps; ++i) {
            second += step(plan.mainSteps, i, plan.secondTicket);
        }
        undo(secondSteps);
        codes[lane] = retry != 0 ? kGameRetry : gameResultCode(plan, main, second, bonus);
    }
}

}  // namespace fast

#endif  // HWY_ONCE
