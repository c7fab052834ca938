#include "number_text.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A run of digits with a comma before every third from the right.
std::string grouped(const std::string& digits, bool negative)
{
    std::string text = negative ? "-" : "";
    text.reserve(text.size() + digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string groupDigits(std::uint64_t value)
{
    return grouped(std::to_string(value), false);
}

std::string groupDigits(std::int64_t value)
{
    // The magnitude in unsigned arithmetic, so that the least 64-bit value has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return grouped(std::to_string(magnitude), value < 0);
}

std::string groupRounded(double value)
{
    assert(!std::isnan(value));
    if (std::isinf(value)) {
        return value < 0 ? "-∞" : "∞";
    }
    const double rounded = std::round(value);
    // 2^63 is a double exactly; below it every rounded double is a 64-bit integer.
    constexpr double kBeyond = 9223372036854775808.0;
    if (std::abs(rounded) < kBeyond) {
        return groupDigits(static_cast<std::int64_t>(rounded));
    }
    // A whole double this large is written in full by printf's %.0f, exactly.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::abs(rounded));
    return grouped(digits, rounded < 0);
}

std::string oneIn(double chance)
{
    return chance > 0 ? "1 in " + groupRounded(1 / chance) : "never";
}
