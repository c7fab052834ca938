#include "conversions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view takeDigits(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

// Far beyond any exponent that can still give a value within 64 bits.
constexpr std::int64_t kExponentClamp = 100000;
constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 63;  // |INT64_MIN|

// An exponent after the mantissa ("e-3"), clamped far beyond any digit count; 0 without one,
// nothing for an "e" without digits.
std::optional<std::int64_t> exponentAt(std::string_view text, std::size_t& pos)
{
    std::int64_t exponent = 0;
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) {
        return exponent;
    }
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativeExponent = text[pos] == '-';
        ++pos;
    }
    const std::string_view exponentDigits = takeDigits(text, pos);
    if (exponentDigits.empty()) {
        return std::nullopt;
    }
    for (const char c : exponentDigits) {
        if (exponent < kExponentClamp) {
            exponent = exponent * 10 + (c - '0');
        }
    }
    return negativeExponent ? -exponent : exponent;
}

// The whole part and the fraction's side of one half of the mantissa's digits, the decimal
// point moved by `exponent`; false beyond the magnitude a DecimalNumber holds.
bool valueOf(std::string_view integerDigits, std::string_view fractionDigits, std::int64_t exponent,
             DecimalNumber& number)
{
    // The mantissa's digits read as one string; the decimal point sits after `point` of them.
    const auto intCount = static_cast<std::int64_t>(integerDigits.size());
    const auto digitCount = intCount + static_cast<std::int64_t>(fractionDigits.size());
    const auto digitAt = [&](std::int64_t k) -> int {
        if (k < 0 || k >= digitCount) {
            return 0;
        }
        return k < intCount ? integerDigits[static_cast<std::size_t>(k)] - '0'
                            : fractionDigits[static_cast<std::size_t>(k - intCount)] - '0';
    };
    const std::int64_t point = intCount + exponent;

    for (std::int64_t k = 0; k < point; ++k) {
        const auto digit = static_cast<std::uint64_t>(digitAt(k));
        if (number.whole > (kMagnitudeLimit - digit) / 10) {
            return false;
        }
        number.whole = number.whole * 10 + digit;
    }

    // Compare what is left after the point with one half; a point left of the mantissa
    // puts zeros first, which digitAt gives for negative positions.
    const int first = digitAt(point);
    bool restNonZero = false;
    for (std::int64_t k = std::max<std::int64_t>(point + 1, 0); k < digitCount && !restNonZero;
         ++k) {
        restNonZero = digitAt(k) != 0;
    }
    const bool nonZero = first != 0 || restNonZero;
    using Fraction = DecimalNumber::Fraction;
    if (!nonZero) {
        number.fraction = Fraction::None;
    } else if (first > 5 || (first == 5 && restNonZero)) {
        number.fraction = Fraction::AboveHalf;
    } else if (first == 5) {
        number.fraction = Fraction::Half;
    } else {
        number.fraction = Fraction::BelowHalf;
    }
    return true;
}

}  // namespace

std::optional<DecimalNumber> parseDecimal(std::string_view text)
{
    text = trimBlanks(text);
    std::size_t pos = 0;
    DecimalNumber number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view integerDigits = takeDigits(text, pos);
    std::string_view fractionDigits;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        fractionDigits = takeDigits(text, pos);
    }
    if (integerDigits.empty() && fractionDigits.empty()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> exponent = exponentAt(text, pos);
    if (!exponent || pos != text.size() ||
        !valueOf(integerDigits, fractionDigits, *exponent, number)) {
        return std::nullopt;
    }
    if (number.whole == 0 && number.fraction == DecimalNumber::Fraction::None) {
        number.negative = false;  // "-0" is zero
    }
    return number;
}

std::optional<std::int64_t> DecimalNumber::rounded() const
{
    std::uint64_t magnitude = whole;
    if (fraction == Fraction::AboveHalf || (fraction == Fraction::Half && magnitude % 2 == 1)) {
        ++magnitude;
    }
    if (negative) {
        if (magnitude > kMagnitudeLimit) {
            return std::nullopt;
        }
        return magnitude == kMagnitudeLimit ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude >= kMagnitudeLimit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

int DecimalNumber::compareWith(std::int64_t n) const
{
    const bool hasFraction = fraction != Fraction::None;
    if (!negative) {
        if (n < 0) {
            return 1;
        }
        const auto m = static_cast<std::uint64_t>(n);
        if (whole != m) {
            return whole < m ? -1 : 1;
        }
        return hasFraction ? 1 : 0;
    }
    if (n >= 0) {
        return -1;
    }
    // Both negative: the larger magnitude is the smaller number.
    const std::uint64_t m = static_cast<std::uint64_t>(-(n + 1)) + 1;
    if (whole != m) {
        return whole < m ? 1 : -1;
    }
    return hasFraction ? -1 : 0;
}

std::optional<std::int64_t> parseRoundedInteger(std::string_view text)
{
    // Plain digits, as nearly every box holds, are read straight away: the tickets-a-week
    // box is read on every ticket.
    constexpr std::size_t kSafeDigits = 18;  // below 2^63
    if (!text.empty() && text.size() <= kSafeDigits &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    const auto number = parseDecimal(text);
    return number ? number->rounded() : std::nullopt;
}

FigureText::FigureText(std::int64_t value)
{
    const auto result = std::to_chars(m_buffer.data(), m_buffer.data() + m_buffer.size(), value);
    m_length = static_cast<std::size_t>(result.ptr - m_buffer.data());
}

FigureText::FigureText(float years)
{
    char* const first = m_buffer.data();
    char* const last = first + m_buffer.size();
    // Past seven digits "general" would switch to an exponent; show the whole number
    // the float holds instead, which is what a reader of a years figure expects.
    const auto result = std::fabs(years) < 1e7f
                            ? std::to_chars(first, last, years, std::chars_format::general, 7)
                            : std::to_chars(first, last, years, std::chars_format::fixed, 0);
    m_length = static_cast<std::size_t>(result.ptr - first);
}
