#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// A decimal number read exactly from text, as its whole part and how the fraction left
// over compares with one half.
struct DecimalNumber {
    enum class Fraction : std::uint8_t { None, BelowHalf, Half, AboveHalf };

    bool negative = false;
    std::uint64_t whole = 0;  // at most 2^63
    Fraction fraction = Fraction::None;

    // Nearest integer, a tie going to the even one; nullopt beyond 64 bits.
    std::optional<std::int64_t> rounded() const;
    // The exact value against n: negative, zero or positive.
    int compareWith(std::int64_t n) const;
};

// Reads a box's text as a decimal number: optional blanks around, an optional sign,
// digits with an optional fraction and exponent ("12", " -3 ", "+7", "26.5", "1e3").
// Empty text, anything else, and magnitudes of 2^63 and beyond give nullopt.
std::optional<DecimalNumber> parseDecimal(std::string_view text);

// The text's number rounded to the nearest integer, a tie going to the even one.
std::optional<std::int64_t> parseRoundedInteger(std::string_view text);

// As above, and nullopt as well when the value does not fit in T.
template <std::integral T>
std::optional<T> textToInteger(std::string_view text)
{
    const auto value = parseRoundedInteger(text);
    if (!value || *value < std::numeric_limits<T>::min() ||
        *value > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(*value);
}

// A figure formatted into a fixed buffer, so showing it allocates nothing.
class FigureText {
public:
    // Plain decimal digits, "-" for negatives, no grouping or padding.
    explicit FigureText(std::int64_t value);
    // At most seven significant digits, no trailing zeros: 1.923077, 1, 0.
    explicit FigureText(float years);

    std::string_view view() const { return {m_buffer.data(), m_length}; }

private:
    std::array<char, 48> m_buffer{};
    std::size_t m_length = 0;
};
