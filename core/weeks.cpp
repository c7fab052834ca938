/*
 * Reads the tickets-a-week box, runs the week cadence that decides when a quick pick every game
 * gets a fresh draw, and turns tickets into the weeks and years a window shows. ticketsAWeekPhrase
 * reads the typed text with the same 32-bit textToInteger call as ticketsPerWeekOf, then says in
 * words how that count is played.
 */
#include "weeks.h"

#include <algorithm>
#include <limits>

#include "conversions.h"
#include "number_text.h"
#include "words.h"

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

// Example at 3 a week with counts set: ticket 1 gets a draw, ticket 2 is matched against it,
// ticket 3 gets a draw and resets the count to 0, so the next ticket is 1 again.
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
    // Once weekTicket has passed ticketsPerWeek, as at 0 or fewer a week, it is never reset and
    // every later ticket gets a draw.
    if (weekTicket == ticketsPerWeek) {
        weekTicket = 0;
    }
    return true;
}

std::int64_t ticketsPerDraw(std::int64_t ticketsPerWeek)
{
    // Example: 5 a week draws on tickets 1 and 5, so tickets 1 to 4 share one draw, giving 4.
    return ticketsPerWeek > 2 ? ticketsPerWeek - 1 : 1;
}

std::int64_t weeksOf(std::int64_t tickets, std::int64_t ticketsPerWeek)
{
    // Example: 10 tickets at -3 a week give -3 weeks.
    return tickets / (ticketsPerWeek == 0 ? 1 : ticketsPerWeek);
}

float yearsOf(std::int64_t weeks)
{
    // Example: 104 weeks give 2.0 years; 51 weeks give about 0.98, shown as 0.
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
        return {words("TicketsAWeek", "1 a week")};
    }
    if (const auto count = textToInteger<std::int32_t>(typed)) {
        const std::string said = groupDigits(std::int64_t{*count});
        if (*count == 0) {
            return {words("TicketsAWeek", "1 a week (0 is read as 1)"), true};
        }
        if (*count < 0) {
            return {filled(words("TicketsAWeek",
                                 "%1 a week: weeks count backwards, as the game's rule "
                                 "has it"),
                           {said}),
                    true};
        }
        // The trimmed text is compared with the count's plain digits, so a text that reads as a
        // number but is written otherwise names what it was read as.
        if (shown != std::to_string(*count)) {
            return {filled(words("TicketsAWeek", "%1 a week (%2 is read as %3)"),
                           {said, shown, std::to_string(*count)}),
                    true};
        }
        return {filled(words("TicketsAWeek", "%1 a week"), {said})};
    }
    using Limits = std::numeric_limits<std::int32_t>;
    // textToInteger refused the text, yet it is a decimal or a run of digits, so it is taken as
    // beyond 32 bits and its sign picks which bound to name.
    if (const auto number = parseDecimal(typed); number || allDigits(shown)) {
        const bool negative = number ? number->negative : shown.front() == '-';
        return {negative ? filled(words("TicketsAWeek",
                                        "1 a week (%1 is below the least the game can "
                                        "count, %2)"),
                                  {shown, groupDigits(std::int64_t{Limits::min()})})
                         : filled(words("TicketsAWeek",
                                        "1 a week (%1 is more than the game can count, "
                                        "%2 at most)"),
                                  {shown, groupDigits(std::int64_t{Limits::max()})}),
                true};
    }
    return {filled(words("TicketsAWeek", "1 a week (\"%1\" is not a number)"), {shown}), true};
}
