#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The instruction sets the batch loops can be asked to run on, by the names people give them,
// and the choice among them that the environment makes.
namespace fast {

// Scalar has no kernels: the batch loop then draws one set at a time, the reference every
// kernel is held to. Avx512 is AVX-512 with VBMI where the processor has it, plain AVX-512
// elsewhere.
enum class Target : std::uint8_t { Scalar, Avx2, Avx512 };

std::string_view targetName(Target target);
std::optional<Target> targetNamed(std::string_view name);

// The Highway targets (HWY_AVX2, ...) that stand for a target; none for Scalar.
std::int64_t highwayTargets(Target target);
// Ours among the Highway targets given (a mask), Scalar first and the widest last.
std::vector<Target> targetsAmong(std::int64_t highway);

// Which target an environment asks for, and the message refusing it where it cannot be
// had: LOTTERY_TARGET names one (scalar, avx2, avx512), LOTTERY_SCALAR set means scalar, and
// neither means the widest supported (the last). A target the processor lacks is refused.
struct TargetChoice {
    Target target;
    std::string refusal;  // empty where the target is the one asked for
};
TargetChoice chooseTarget(const char* lotteryTarget, const char* lotteryScalar,
                          const std::vector<Target>& supported);
// chooseTarget on this process's environment, its refusal said on standard error.
Target environmentTarget(const std::vector<Target>& supported);

}  // namespace fast
