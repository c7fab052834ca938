#include "weeks.h"

#include <algorithm>
#include <limits>

#include "conversions.h"
#include "number_text.h"

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A sign and digits only: a whole number, however many digits.
bool allDigits(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::int64_t ticketsPerWeekOf(std::string_view text)
{
    return textToInteger<std::int32_t>(text).value_or(1);
}

bool drawDueAfterPick(std::int64_t& weekTicket, std::int64_t ticketsPerWeek, bool counts)
{
    if (counts) {
        weekTicket += 1;
    }
    if (weekTicket == 1) {
        return true;
    }
    if (weekTicket < ticketsPerWeek) {
        return false;  // matched against the draw before it
    }
    if (weekTicket == ticketsPerWeek) {
        weekTicket = 0;
    }
    return true;
}

std::int64_t ticketsPerDraw(std::int64_t ticketsPerWeek)
{
    return ticketsPerWeek > 2 ? ticketsPerWeek - 1 : 1;
}

std::int64_t weeksOf(std::int64_t tickets, std::int64_t ticketsPerWeek)
{
    return tickets / (ticketsPerWeek == 0 ? 1 : ticketsPerWeek);
}

float yearsOf(std::int64_t weeks)
{
    const auto years = static_cast<float>(static_cast<double>(weeks) / kWeeksAYear);
    return years < 1.0f ? 0.0f : years;
}

float yearsAfter(std::int64_t tickets, std::int64_t ticketsPerWeek)
{
    return yearsOf(weeksOf(tickets, ticketsPerWeek));
}

TicketsAWeekPhrase ticketsAWeekPhrase(std::string_view typed)
{
    const std::string shown(trimmed(typed));
    if (shown.empty()) {
        return {"1 a week"};
    }
    if (const auto count = textToInteger<std::int32_t>(typed)) {
        const std::string said = groupDigits(std::int64_t{*count}) + " a week";
        if (*count == 0) {
            return {"1 a week (0 is read as 1)", true};
        }
        if (*count < 0) {
            return {said + ": weeks count backwards, as the game's rule has it", true};
        }
        if (shown != std::to_string(*count)) {
            return {said + " (" + shown + " is read as " + std::to_string(*count) + ")", true};
        }
        return {said};
    }
    using Limits = std::numeric_limits<std::int32_t>;
    if (const auto number = parseDecimal(typed); number || allDigits(shown)) {
        const bool negative = number ? number->negative : shown.front() == '-';
        return {negative ? "1 a week (" + shown + " is below the least the game can count, " +
                               groupDigits(std::int64_t{Limits::min()}) + ")"
                         : "1 a week (" + shown + " is more than the game can count, " +
                               groupDigits(std::int64_t{Limits::max()}) + " at most)",
                true};
    }
    return {"1 a week (\"" + shown + "\" is not a number)", true};
}
