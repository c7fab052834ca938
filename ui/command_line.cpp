/*
 * Turns the program's arguments into options, and those options into the random source the window
 * plays with. parseProgramArguments only reads: it fills a ProgramOptions with help, version, a
 * seed or an error, and always with the help text. randomSourceFromCommandLine then acts on the
 * result in a fixed order: error, help, version, then seed. The first three end the process, so
 * any window can only be made after this returns.
 */
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include "core/players_seed.h"
#include "core/version.h"

ProgramOptions parseProgramArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Plays the lottery until the jackpot comes up."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("main", "Show this help."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("main", "Show the version."));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QCoreApplication::translate(
            "main",
            "Play a repeatable run: every reseed starts this seed's stream again, so a "
            "quick pick from a fresh window plays lottery-sim's player 0 of seed S."),
        QStringLiteral("S"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(seed);

    ProgramOptions options;
    // Without an application object yet, Qt cannot name the program in its usage line.
    options.helpText = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QFileInfo(arguments.value(0)).fileName());
    // A failed parse, such as an unknown option or --seed with no value, returns with only the
    // error and the help text set; help and version stay false.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    // Stray arguments are checked before the seed, so with one present a bad seed goes unreported;
    // only the first stray argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QCoreApplication::translate("main", "Unexpected argument '%1'.")
                            .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(seed)) {
        bool read = false;
        const QString text = parser.value(seed);
        const qulonglong value = text.toULongLong(&read);
        // A leading '+' is refused even when the conversion would read it, so only bare digits
        // pass. A value too large for the type fails the read. For example, "--seed 42" gives 42,
        // and "--seed +42" gives the error.
        if (!read || text.startsWith(QLatin1Char('+'))) {
            options.error = QCoreApplication::translate("main",
                                                        "--seed takes a whole number from 0 to "
                                                        "18446744073709551615, not '%1'.")
                                .arg(text);
        } else {
            options.seed = value;
        }
    }
    return options;
}

std::unique_ptr<RandomSource> randomSourceFromCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const ProgramOptions options = parseProgramArguments(arguments);
    // The error is checked before --help, so "prog --help extra" prints the error and exits with
    // status 2.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(options.error), qPrintable(options.helpText));
        std::exit(2);
    }
    if (options.help) {
        std::fputs(qPrintable(options.helpText), stdout);
        std::exit(0);
    }
    if (options.version) {
        // The "%.*s" precision prints exactly size() characters, so the version text needs no
        // terminator.
        std::printf("%s %.*s\n", qPrintable(QFileInfo(arguments.value(0)).fileName()),
                    static_cast<int>(kReleaseVersion.size()), kReleaseVersion.data());
        std::exit(0);
    }
    // This tests whether a seed was given, not its value, so "--seed 0" still makes a seeded
    // source.
    if (options.seed) {
        return makeSeededRandomSource(*options.seed);
    }
    return std::make_unique<StdRandomSource>();
}
