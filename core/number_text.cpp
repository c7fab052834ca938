#include "number_text.h"

#include <algorithm>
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

std::string groupFixed(double value, int decimals)
{
    assert(std::isfinite(value));
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value));
    const std::string fixed = text;
    const std::size_t point = fixed.find('.');
    const std::string whole = point == std::string::npos ? fixed : fixed.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : fixed.substr(point);
    // A value that rounds to zero keeps no sign: "-0.0" says nothing "0.0" does not.
    const bool negative = std::signbit(value) && fixed.find_first_not_of("0.") != std::string::npos;
    return grouped(whole, negative) + fraction;
}

std::string dollarsText(double value)
{
    return "$" + groupRounded(std::abs(value));
}

std::string dollarsAndCentsText(double value)
{
    return "$" + groupFixed(std::abs(value), 2);
}

std::string percentText(double share)
{
    const double percent = 100 * share;
    if (percent == 0 || percent == 100 || (percent >= 1 && percent <= 99)) {
        return std::to_string(std::lround(percent)) + " %";
    }
    if (percent > 99) {
        // Near certain, but not certain: as many figures as show how far from 100 % it is.
        const double rest = 100 - percent;
        const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(rest))), 1, 6);
        const std::string text = groupFixed(percent, decimals);
        return (text.starts_with("100") ? "more than 99.9999" : text) + " %";
    }
    // Two significant figures, never in scientific notation.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(percent))) + 1, 1, 12);
    return groupFixed(percent, decimals) + " %";
}

std::string sharePercentText(double share)
{
    const double percent = 100 * share;
    if (percent >= 1 && percent < 10) {
        return groupFixed(percent, 1) + " %";
    }
    return percentText(share);
}
