/*
 * Maps the three targets to the names the environment uses and to the Highway target bits that
 * stand for them, and turns LOTTERY_TARGET and LOTTERY_SCALAR into one choice. chooseTarget
 * depends only on its arguments; environmentTarget hands it this process's environment and prints
 * any refusal. The supported list is read as targetsAmong builds it, Scalar first and widest last,
 * since the default is its last entry.
 */
#include "fast_target.h"

#include <hwy/detect_targets.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fast {

namespace {

// The one table both lookups read: a target missing from it names as an empty view, and a name
// missing from it gives nullopt.
constexpr std::array<std::pair<Target, std::string_view>, 3> kTargetNames{{
    {Target::Scalar, "scalar"},
    {Target::Avx2, "avx2"},
    {Target::Avx512, "avx512"},
}};

}  // namespace

std::string_view targetName(Target target)
{
    for (const auto& [t, name] : kTargetNames) {
        if (t == target) {
            return name;
        }
    }
    return {};
}

std::optional<Target> targetNamed(std::string_view name)
{
    for (const auto& [target, targetName] : kTargetNames) {
        if (targetName == name) {
            return target;
        }
    }
    return std::nullopt;
}

std::int64_t highwayTargets(Target target)
{
    switch (target) {
        case Target::Scalar:
            return 0;
        case Target::Avx2:
            return HWY_AVX2;
        case Target::Avx512:
            // Either AVX-512 bit stands for Avx512, so a mask holding only one of them still lists
            // Avx512 in targetsAmong.
            return HWY_AVX3_DL | HWY_AVX3;
    }
    return 0;
}

std::vector<Target> targetsAmong(std::int64_t highway)
{
    // Scalar is listed whatever the mask, even 0, so the list always has a last entry for
    // chooseTarget to default to.
    std::vector<Target> targets{Target::Scalar};
    for (const Target target : {Target::Avx2, Target::Avx512}) {
        if ((highway & highwayTargets(target)) != 0) {
            targets.push_back(target);
        }
    }
    return targets;
}

TargetChoice chooseTarget(const char* lotteryTarget, const char* lotteryScalar,
                          const std::vector<Target>& supported)
{
    // supported must hold at least one target.
    const Target best = supported.back();
    // LOTTERY_TARGET wins over LOTTERY_SCALAR, and LOTTERY_SCALAR counts by being set, whatever
    // its value; an empty LOTTERY_TARGET asks for nothing.
    const std::string_view asked = lotteryTarget != nullptr   ? std::string_view(lotteryTarget)
                                   : lotteryScalar != nullptr ? "scalar"
                                                              : "";
    if (asked.empty()) {
        return {best, {}};
    }
    const auto target = targetNamed(asked);
    const std::string using_ = "; using " + std::string(targetName(best)) + ".";
    if (!target) {
        return {best, "LOTTERY_TARGET=" + std::string(asked) +
                          " names no target (scalar, avx2 or avx512)" + using_};
    }
    if (std::find(supported.begin(), supported.end(), *target) == supported.end()) {
        return {best, "LOTTERY_TARGET=" + std::string(asked) +
                          ": this processor cannot run that target" + using_};
    }
    return {*target, {}};
}

Target environmentTarget(const std::vector<Target>& supported)
{
    const TargetChoice choice =
        chooseTarget(std::getenv("LOTTERY_TARGET"), std::getenv("LOTTERY_SCALAR"), supported);
    if (!choice.refusal.empty()) {
        std::fprintf(stderr, "%s\n", choice.refusal.c_str());
    }
    return choice.target;
}

}  // namespace fast
