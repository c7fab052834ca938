#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/lottery_sim.h"
#include "core/number_text.h"
#include "core/output_file.h"
#include "core/words.h"

namespace {

std::atomic<bool> interrupted{false};
std::atomic<int> stopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int signal)
{
    if (!interrupted.exchange(true)) {
        // The first asks the run to stop and leave every file as it was.
        stopSignal = signal;
        return;
    }
    // A second ends the program at once, its temporary file removed first.
    removeOutputTemporaries();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A standard stream the program was started without gets a stand-in that fails every write,
// so that no file the program opens takes its number and receives what was meant for it.
void standInForClosedStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) == -1) {
            const int standIn = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (standIn >= 0 && standIn != fd) {
                dup2(standIn, fd);
                close(standIn);
            }
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    standInForClosedStreams();
    // Messages in the reader's language and its characters, and the text's figures with the
    // reader's marks; the C library's numbers stay the C locale's (LC_NUMERIC is left "C"), so
    // the CSV and JSON read the same in every locale.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    useCatalogue("lottery-sim", catalogueFolder());
    useNumberMarks(environmentNumberMarks());
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CliContext context{std::cout,    std::cerr,   isatty(STDERR_FILENO) == 1,
                             &interrupted, &stopSignal, sameTerminal(STDOUT_FILENO, STDERR_FILENO)};
    int status = runLotterySim(args, context);
    // What the C library still holds, and the close itself, may fail too (a full disk, NFS).
    if (std::fflush(stdout) != 0 || close(STDOUT_FILENO) != 0) {
        std::cerr << "lottery-sim: "
                  << filled(words("Output", "cannot write standard output: %1"),
                            {std::strerror(errno)})
                  << '\n';
        status = status == kExitOk ? kExitFailure : status;
    }
    return status;
}
