// Reads any bytes as a box's text and holds the conversions to what a user relies on:
// a text either reads as a number or not at all, the number rounds to the nearest
// integer (a tie to the even one) and a figure shown reads back as itself.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/conversions.h"

namespace {

void require(bool holds, const char* what, std::string_view text)
{
    if (!holds) {
        std::fprintf(stderr, "conversion fault: %s, for a text of %zu bytes\n", what, text.size());
        std::abort();
    }
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Significant digits of the mantissa, and whether the text has the plain
// [sign] digits [. digits] [e [sign] digits] shape with a small exponent.
bool smallDecimal(std::string_view text)
{
    int significant = 0;
    bool leading = true;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] >= '1' && text[i] <= '9') {
            leading = false;
        }
        if (!leading && text[i] >= '0' && text[i] <= '9') {
            ++significant;
        }
    }
    const bool smallExponent = text.size() - i <= 4;  // "e-99" at most
    return significant <= 15 && smallExponent;
}

template <typename T>
void checkWidth(std::string_view text, const std::optional<std::int64_t>& rounded)
{
    const auto value = textToInteger<T>(text);
    const bool fits = rounded && *rounded >= std::numeric_limits<T>::min() &&
                      *rounded <= std::numeric_limits<T>::max();
    require(value.has_value() == fits, "a width check disagrees with the rounded value", text);
    require(!fits || *value == *rounded, "a narrowed value differs", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = parseDecimal(text);
    const auto rounded = parseRoundedInteger(text);
    checkWidth<std::int16_t>(text, rounded);
    checkWidth<std::int32_t>(text, rounded);

    if (!number) {
        require(!rounded, "no number, yet a rounded value", text);
    } else {
        require(std::all_of(text.begin(), text.end(),
                            [](char c) { return std::strchr(" \t+-.eE0123456789", c) && c != 0; }),
                "a number read from a stray character", text);
        if (rounded) {
            const std::int64_t r = *rounded;
            // The value lies within a half of its rounding.
            require(r == INT64_MIN || number->compareWith(r - 1) > 0, "rounded too far up", text);
            require(r == INT64_MAX || number->compareWith(r + 1) < 0, "rounded too far down", text);
            const FigureText figure(r);
            require(parseRoundedInteger(figure.view()) == r, "a figure does not read back", text);
        }
        const std::string_view bare = trimmed(text);
        if (smallDecimal(bare)) {
            const std::string copy(bare);
            const double approx = std::strtod(copy.c_str(), nullptr);
            if (std::fabs(approx) < 1e15) {
                require(rounded && *rounded == static_cast<std::int64_t>(std::nearbyint(approx)),
                        "rounds unlike the nearest double", text);
            }
        }
    }

    // Any float's years figure is short and reads back to seven significant digits.
    if (size >= sizeof(float)) {
        float years = 0;
        std::memcpy(&years, data, sizeof years);
        if (std::isfinite(years)) {
            const FigureText figure(years);
            const std::string shown(figure.view());
            require(!shown.empty() && shown.size() < 48, "a years figure is empty or long", text);
            const double back = std::strtof(shown.c_str(), nullptr);
            // Seven digits are within half a unit of the seventh; reading them back into a
            // float adds at most half a float step (2^-24 of the value).
            const double tolerance = (5e-7 + 0x1.0p-24) * std::fabs(years) + 1e-38;
            require(std::fabs(back - years) <= tolerance, "a years figure does not read back", text);
        }
    }
    return 0;
}
