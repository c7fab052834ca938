/*
 * Builds the shared parts of lottery-sim's argument handling: quoted echoes of user input, the
 * option name for a horizon, CLI11 validators made from functions that throw UsageError, and exit
 * status after a signal. HelpFormatter moves an option group's options into the main list right
 * after a chosen option, and hides the group's own section. listAfter must be called before the
 * help text is made, since make_group and make_expanded only read m_listed.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "core/players_csv.h"
#include "core/words.h"

std::string typed(std::string_view text)
{
    return "'" + printableName(text) + "'";
}

std::string horizonOption(HorizonKind kind)
{
    return "--" + std::string(horizonName(kind));
}

CLI::Validator checkedBy(void (*check)(const std::string&), std::string description)
{
    return CLI::Validator(
        [check](std::string& text) {
            try {
                check(text);
            } catch (const UsageError& error) {
                return std::string(error.what());
            }
            return std::string();
        },
        std::move(description));
}

bool interrupted(const CliContext& context)
{
    return context.interrupted != nullptr && context.interrupted->load();
}

int interruptedStatus(const CliContext& context)
{
    const int signal = context.signal != nullptr ? context.signal->load() : 0;
    // Signal 2 gives 128 + 2 = 130. A missing or zero signal falls back to kExitInterrupted.
    return signal > 0 ? 128 + signal : kExitInterrupted;
}

void HelpFormatter::listAfter(const CLI::Option* option, const CLI::App* group)
{
    m_listed.emplace_back(option, group);
}

std::string usage()
{
    return words("Help",
                 "usage: lottery-sim [OPTIONS] [--] vantor|tindra\n"
                 "       lottery-sim summary [--json] FILE...\n");
}

std::string HelpFormatter::make_usage(const CLI::App*, std::string) const
{
    return usage();
}

std::string HelpFormatter::make_group(std::string name, bool positional,
                                      std::vector<const CLI::Option*> options) const
{
    // Each listed group is spliced in only when its anchor option is in this section; otherwise
    // the section is left as it was.
    for (const auto& [option, group] : m_listed) {
        const auto at = std::find(options.begin(), options.end(), option);
        if (at != options.end()) {
            const auto more = optionsOf(*group);
            options.insert(at + 1, more.begin(), more.end());
        }
    }
    return CLI::Formatter::make_group(std::move(name), positional, std::move(options));
}

std::string HelpFormatter::make_expanded(const CLI::App* sub) const
{
    const bool listed = std::any_of(m_listed.begin(), m_listed.end(),
                                    [&](const auto& entry) { return entry.second == sub; });
    // A listed group prints nothing on its own, because make_group has already shown its options.
    return listed ? std::string() : CLI::Formatter::make_expanded(sub);
}

std::vector<const CLI::Option*> optionsOf(const CLI::App& app)
{
    std::vector<const CLI::Option*> options =
        app.get_options([&](const CLI::Option* option) { return option != app.get_help_ptr(); });
    // Nameless subcommands are walked recursively, so nested groups' options are collected too.
    for (const CLI::App* group :
         app.get_subcommands([](const CLI::App* sub) { return sub->get_name().empty(); })) {
        const auto more = optionsOf(*group);
        options.insert(options.end(), more.begin(), more.end());
    }
    return options;
}
