#pragma once

#include <atomic>
#include <ostream>
#include <span>
#include <string>

// Where lottery-sim writes, and what tells it to stop.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    bool progressBar = false;                        // standard error is a terminal
    const std::atomic<bool>* interrupted = nullptr;  // set on Ctrl+C, SIGTERM or SIGHUP
    const std::atomic<int>* signal = nullptr;        // the signal that set it, if known
    // Standard output and standard error show on one terminal: what one said, the other
    // need not say again.
    bool oneScreen = false;
};

// Whether the two descriptors are the same terminal (one device), as a shell's standard
// output and standard error are unless one is redirected.
bool sameTerminal(int first, int second);

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;  // as a shell reports SIGINT (128 + 2)

// The most players one run plays: every player's result is held until the end.
inline constexpr std::int64_t kMaxPlayers = 10'000'000;

// lottery-sim with its arguments (the program name left out); returns the exit status.
int runLotterySim(std::span<const std::string> args, const CliContext& context);
