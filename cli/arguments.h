#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/lottery_sim.h"
#include "core/conversions.h"
#include "core/output_file.h"
#include "core/players.h"
#include "core/words.h"

// What lottery-sim's commands share to read their arguments: how a bad one is reported, the
// checks of whole numbers, and the work a parse chooses.

// A bad argument: one line, then the usage, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The usage lines, in the reader's language.
std::string usage();

// The work a parse chose (play, or a summary of files), run once the arguments are all
// checked; it throws UsageError for a bad combination of them.
using Command = std::function<int(const CliContext&)>;

// What the user typed, as a message may show it: one line, control characters tamed.
std::string typed(std::string_view text);

// The option that plays for a horizon of this kind: --years, --weeks, --tickets, --budget.
std::string horizonOption(HorizonKind kind);

// Why `text` is not a whole number from `low` to `high`, or nothing.
template <typename T>
std::string integerProblem(std::string_view option, std::string_view text, T low, T high)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool digits = !text.empty() && end == text.data() + text.size();
    // A negative number for an unsigned option, or one beyond the type, is out of range.
    const bool negative = text.starts_with('-') && text.size() > 1 &&
                          text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    const std::string range =
        filled(words("Usage", "%1 must be from %2 to %3, not %4"),
               {option, std::to_string(low), std::to_string(high), printableName(text)});
    if (error == std::errc::result_out_of_range || (error != std::errc{} && negative)) {
        return range;
    }
    if (error != std::errc{} || !digits) {
        return filled(words("Usage", "%1 takes a whole number, not %2"), {option, typed(text)});
    }
    if (value < low || value > high) {
        return range;
    }
    return {};
}

template <typename T>
CLI::Validator wholeNumber(std::string option, T low, T high)
{
    return CLI::Validator(
        [=](std::string& text) { return integerProblem<T>(option, text, low, high); }, "");
}

// lottery-sim's help: its own usage lines, and an option group's options listed among the
// program's where the group was declared (CLI11 shows a group apart, under its name).
class HelpFormatter : public CLI::Formatter {
public:
    // Lists `group`'s options right after `option`.
    void listAfter(const CLI::Option* option, const CLI::App* group);

    std::string make_usage(const CLI::App*, std::string) const override;
    std::string make_group(std::string name, bool positional,
                           std::vector<const CLI::Option*> options) const override;
    std::string make_expanded(const CLI::App* sub) const override;

private:
    std::vector<std::pair<const CLI::Option*, const CLI::App*>> m_listed;
};

// The options of `app` and of its option groups, the help flags left out.
std::vector<const CLI::Option*> optionsOf(const CLI::App& app);

// A check given as a function that throws UsageError, for CLI11.
CLI::Validator checkedBy(void (*check)(const std::string&), std::string description = {});

// Whether a signal asked the program to stop, and the exit status that says which.
bool interrupted(const CliContext& context);
int interruptedStatus(const CliContext& context);
