/*
 * Runs lottery-sim from its arguments and returns its exit status. parse builds a CLI11 app whose
 * play and summary commands are set up elsewhere, then reads the arguments. It turns CLI11's
 * errors into one-line UsageError messages and refuses arguments it did not take. dispatch gives
 * help first, then the version, then the chosen command. It maps UsageError to status 2 with the
 * usage lines, and any other exception to status 1. runLotterySim then checks that standard output
 * took everything. sameTerminal tells whether two descriptors are the same terminal device.
 */
#include "cli/lottery_sim.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "cli/arguments.h"
#include "cli/play.h"
#include "cli/summary.h"
#include "core/version.h"
#include "core/words.h"

namespace {

// What lottery-sim is, above the options in its help, in the reader's language.
std::string description()
{
    return words(
        "Help",
        "Plays many players of a lottery game, each until its own jackpot, and sums up how many\n"
        "tickets, years and dollars a jackpot took, beside what the exact odds say. With --years,\n"
        "--weeks, --tickets or --budget each player plays that long instead, jackpots or not, and\n"
        "the summary tells what it came to: the spread of the net result, the share of players\n"
        "ahead and with a jackpot, beside the exact figures. The game and its settings, the seed\n"
        "and the threads are printed on standard error before the first player starts; the\n"
        "summary comes on standard output at the end.\n");
}

// The help's paragraphs below the options, in the reader's language.
std::string footer()
{
    // Each paragraph goes through words under "Help", so each can be translated on its own.
    const std::string paragraphs[] = {
        words("Help",
              "Ways of play: quick-pick plays one quick pick on every ticket; every-game a new "
              "quick\n"
              "pick every ticket, the tickets of one week sharing its draws as in the windows; own "
              "the\n"
              "numbers of --numbers (--numbers alone means --way own)."),
        words(
            "Help",
            "--game FILE plays the game a game file describes (every key in docs/game-files.md,\n"
            "examples in /usr/share/doc/lottery-sim/examples/) in place of vantor or tindra, with\n"
            "every option here. --numbers takes its main numbers, and after a + its second "
            "drum's:\n"
            "--numbers 1,2,3,4,5+7,9. Its players play at least 1 ticket a week; a budget is "
            "whole\n"
            "units of its money, floor(budget / price) tickets; money is shown in its units, to "
            "the\n"
            "cent where its price has cents. Shared jackpots are not simulated: a jackpot pays "
            "the\n"
            "file's amount whole. A file that is not a game gives one line FILE:LINE: what is "
            "wrong,\n"
            "exit status 2, and nothing is played."),
        words(
            "Help",
            "A lifetime of play (--years, --weeks, --tickets or --budget, one of them): a jackpot\n"
            "does not end play; the player goes on with the same numbers, as the windows do when\n"
            "Pause is pressed twice. Years are 52 weeks of --per-week tickets. A budget is spent "
            "on\n"
            "tickets alone, a free replay costing nothing; prizes are not played again. Money is\n"
            "spent, won and net = spent - won, negative for a player who ended ahead."),
        words(
            "Help",
            "--csv FILE is checked before the first player starts and written when the run is\n"
            "complete: a regular file through a temporary file beside it, renamed over it at the "
            "end\n"
            "(a symlink's target is replaced, the link and the file's mode kept); a FIFO, a device "
            "or\n"
            "- directly. A failed or interrupted run leaves an existing file as it was. Shards of "
            "one\n"
            "seed (--first K --players N) hold exactly the rows of one big run; with --of T each\n"
            "says it is a shard of players 0 to T-1, so that summary names a shard missing at an "
            "end."),
        words("Help",
              "--json and --csv are written for programs: never translated, and their numbers\n"
              "never grouped or written with the reader's marks, whatever the language."),
        words(
            "Help",
            "lottery-sim summary [--json] FILE... reads CSV files written with --csv by runs of "
            "one\n"
            "game, way of play, tickets a week, seed and horizon (shards made with --first and\n"
            "--players), checks that no player is missing or repeated, and prints the summary of\n"
            "the whole run."),
        words(
            "Help",
            "Every run holds all its players' results until it ends, about 300 bytes a player: at\n"
            "most 10,000,000 players a run (some 3 GB). Play more as shards and sum them up."),
        words(
            "Help",
            "Exit status: 0 done; 1 failed (an output that cannot be written, or a bad summary\n"
            "file); 2 bad arguments; 128 + the signal when interrupted (130 Ctrl+C, 143 SIGTERM),\n"
            "nothing written then.\n"),
    };
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        // Paragraphs are joined by one blank line, with none before the first.
        text += (text.empty() ? "" : "\n\n") + paragraph;
    }
    return text;
}

// CLI11's own message for a parse error, as one line of ours.
std::string messageOf(const CLI::ParseError& error, const CLI::App& app)
{
    const std::string what = error.what();
    // A missing required option can come from clashing horizon options, and horizonClash's own
    // message is preferred then.
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        if (const auto clash = horizonClash(app)) {
            return *clash;
        }
    }
    // The text before the first ": " is taken as the option's name. With no colon, substr(0, npos)
    // keeps the whole text.
    const auto colon = what.find(": ");
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string option = what.substr(0, colon);
        return filled(option == "--csv" ? words("Usage", "%1 needs a file name")
                                        : words("Usage", "%1 needs a value"),
                      {option});
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Only a flag's value gets this far unchecked: --json=maybe.
        const auto equals = what.find(" = ");
        if (colon != std::string::npos && equals != std::string::npos) {
            // From a message shaped "…: NAME = VALUE", the text between ": " and " = " is the
            // flag, and what follows " = " is the value, quoted through typed.
            return filled(
                words("Usage", "%1 is on or off, not %2"),
                {what.substr(colon + 2, equals - colon - 2), typed(what.substr(equals + 3))});
        }
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr &&
        colon != std::string::npos) {
        // A validator's message, such as one from integerProblem or checkedBy, is what follows the
        // first ": ".
        return what.substr(colon + 2);
    }
    return printableName(what);
}

// An argument the declarations did not take, said the way the user would put it. After "--"
// every argument is a positional one.
void refuseExtras(const std::vector<std::string>& args)
{
    const auto end = std::find(args.begin(), args.end(), "--");
    for (auto arg = args.begin(); arg != end; ++arg) {
        // Before "--", any argument that starts with '-' and is longer than one character is an
        // unknown option. A lone "-" is not. The name is cut at '=', so "--foo=1" reports "--foo".
        if (arg->size() > 1 && arg->starts_with('-') && *arg != "--") {
            throw UsageError(filled(words("Usage", "unknown option %1"),
                                    {printableName(arg->substr(0, arg->find('=')))}));
        }
    }
    // Any leftover that is not "--", after it or before it, counts as a second game.
    for (const std::string& extra : args) {
        if (extra != "--") {
            throw UsageError(
                filled(words("Usage", "one game only, not %1 as well"), {typed(extra)}));
        }
    }
}

// What the arguments ask for: the help, the version, or a command to run (play or summary).
struct Parsed {
    // Empty unless help was asked for. dispatch uses that emptiness to tell whether to print the
    // help.
    std::string help;
    bool version = false;
    // Handed by reference to setupPlay and setupSummary, which fill it in during parsing.
    Command command;
};

Parsed parse(std::span<const std::string> args)
{
    Parsed parsed;
    CLI::App app("", "lottery-sim");
    app.formatter(std::make_shared<HelpFormatter>());
    // Unknown arguments are kept rather than rejected by CLI11, so that refuseExtras can word the
    // message itself.
    app.allow_extras();
    app.get_formatter()->column_width(22);
    // A repeated option keeps its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // CLI11's own words, in the reader's language too.
    app.option_defaults()->group(words("Help", "Options"));
    app.get_formatter()->label("Positionals", words("Help", "Positionals"));
    app.set_help_flag("-h,--help", words("Help", "Print this help message and exit"));
    setupPlay(app, parsed.command);
    app.add_flag("--version", parsed.version, words("Help", "the version, and nothing else"));
    setupSummary(app, parsed.command);
    // Set last: a command made before takes them over, and summary's help has its own.
    app.description(description());
    app.footer(footer());
    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // The help is returned as text for dispatch to print on standard output, with status 0.
        parsed.help = app.help();
        return parsed;
    } catch (const UsageError&) {
        // A UsageError from a validator or callback passes to dispatch unchanged, its message
        // already worded.
        throw;
    } catch (const CLI::ParseError& error) {
        throw UsageError(messageOf(error, app));
    }
    // With --version, leftover arguments are not refused, so the version is still printed.
    if (!parsed.version) {
        refuseExtras(app.remaining(true));
    }
    return parsed;
}

// Standard output must have taken everything: a full disk or a closed pipe is a failure.
int checkedOutput(int status, const CliContext& context)
{
    // A write that failed earlier left its reason in errno, which later calls that succeed
    // keep; only a stream still good starts from a clean errno.
    if (context.out.good()) {
        errno = 0;
    }
    // flush returns the stream, which tests false once any write has failed, now or earlier.
    if (context.out.flush()) {
        return status;
    }
    const int error = errno;
    context.err << "lottery-sim: "
                << filled(words("Output", "cannot write standard output: %1"),
                          {error != 0 ? std::string(std::strerror(error))
                                      : words("Output", "write failed")})
                << '\n';
    // Only a success becomes failure: a usage status of 2 stays 2.
    return status == kExitOk ? kExitFailure : status;
}

int dispatch(std::span<const std::string> args, const CliContext& context)
{
    try {
        const Parsed parsed = parse(args);
        // Help wins over --version, and both win over running a command.
        if (!parsed.help.empty()) {
            context.out << parsed.help;
            return kExitOk;
        }
        if (parsed.version) {
            context.out << "lottery-sim " << kReleaseVersion << '\n';
            return kExitOk;
        }
        return parsed.command(context);
    } catch (const UsageError& error) {
        // A usage error prints one line, then the usage lines, and ends with status 2.
        context.err << "lottery-sim: " << error.what() << '\n' << usage();
        return kExitUsage;
    } catch (const std::exception& error) {
        // Any other exception is a failure, status 1, with its text made printable.
        context.err << "lottery-sim: " << printableName(error.what()) << '\n';
        return kExitFailure;
    }
}

}  // namespace

int runLotterySim(std::span<const std::string> args, const CliContext& context)
{
    // Output is checked even when dispatch returned an error status.
    return checkedOutput(dispatch(args, context), context);
}

bool sameTerminal(int first, int second)
{
    struct stat a {};
    struct stat b {};
    // True only when both descriptors are terminals and fstat gives the same device number for
    // each, as when standard output and standard error both go to one terminal.
    return isatty(first) == 1 && isatty(second) == 1 && fstat(first, &a) == 0 &&
           fstat(second, &b) == 0 && a.st_rdev == b.st_rdev;
}
