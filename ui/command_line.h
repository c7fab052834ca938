#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

#include "core/random_source.h"

// What a program's command line asks for.
struct ProgramOptions {
    std::optional<std::uint64_t> seed;  // --seed S: a repeatable run
    bool help = false;
    bool version = false;
    QString error;  // why the arguments were refused; empty when they were not
    QString helpText;
};

ProgramOptions parseProgramArguments(const QStringList& arguments);

// The random source for the program's window, from its command line. --help and --version
// are answered on standard output and end the program, before any window (and so without a
// display); a bad argument ends it with the reason on standard error and status 2.
std::unique_ptr<RandomSource> randomSourceFromCommandLine(int argc, char* argv[]);
