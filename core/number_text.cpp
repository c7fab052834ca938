#include "number_text.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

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
    assert(std::isfinite(value) && decimals >= 0 && decimals < 100);
    // The value's exact decimal expansion (every double has a finite one, printf writes it
    // whole), rounded here with ties away from zero, as the windows have always shown them:
    // 30.25 years is "30.3", where printf's own rounding would give "30.2".
    std::vector<char> buffer(1500);
    std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::abs(value));
    std::string digits = buffer.data();
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    if (digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
    const bool negative = value < 0;
    return grouped(kept.substr(0, whole), negative) +
           (decimals > 0 ? "." + kept.substr(whole) : "");
}

std::string dollarsText(double value)
{
    return "$" + groupRounded(std::abs(value));
}

std::string dollarsAndCentsText(double value)
{
    return "$" + groupFixed(std::abs(value), 2);
}

std::string centsText(std::int64_t cents, bool withCents)
{
    // Whole units and cents apart, in unsigned, so the most negative count has its digits too.
    const std::uint64_t size =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::uint64_t part = size % 100;
    std::string text = (cents < 0 ? "-" : "") + groupDigits(size / 100);
    if (withCents || part != 0) {
        text += '.';
        text += static_cast<char>('0' + part / 10);
        text += static_cast<char>('0' + part % 10);
    }
    return text;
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

std::string oneIn(double chance)
{
    return chance > 0 ? "1 in " + groupRounded(1 / chance) : "never";
}
