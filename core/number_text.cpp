#include "number_text.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "words.h"

namespace {

NumberMarks g_marks;

// A run of digits with the group mark before every third from the right.
std::string grouped(const std::string& digits, bool negative)
{
    const std::string& mark = g_marks.group;
    std::string text = negative ? "-" : "";
    text.reserve(text.size() + digits.size() + digits.size() / 3 * mark.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += mark;
        }
        text += digits[i];
    }
    return text;
}

}  // namespace

void useNumberMarks(const NumberMarks& marks)
{
    g_marks = marks;
}

const NumberMarks& numberMarks()
{
    return g_marks;
}

NumberMarks environmentNumberMarks()
{
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        return {};
    }
    NumberMarks marks;
    const std::string group = nl_langinfo_l(THOUSEP, numeric);
    const std::string decimal = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    // The C locale groups with no mark at all; so do a few others, whose readers are better
    // served by English's than by a run of twenty digits.
    if (!group.empty() && !decimal.empty() && group != decimal) {
        marks = {group, decimal};
    }
    return marks;
}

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
    // The C library writes the point its numeric locale names: found as the first character
    // that is not a digit, so a program that left LC_NUMERIC to the environment reads it too.
    const std::size_t point = digits.find_first_not_of("0123456789");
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
           (decimals > 0 ? g_marks.decimal + kept.substr(whole) : "");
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
        return (text.starts_with("100")
                    ? filled(words("NumberText", "more than %1"), {groupFixed(99.9999, 4)})
                    : text) +
               " %";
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
    return chance > 0 ? filled(words("NumberText", "1 in %1"), {groupRounded(1 / chance)})
                      : words("NumberText", "never");
}
