/*
 * Starts Tindra: it reads the random source from the arguments before QApplication exists, sets up
 * the program, then loads the window and runs the event loop.
 */
#include <QApplication>

#include "tindra/tindra_window.h"
#include "ui/command_line.h"
#include "ui/program_setup.h"

int main(int argc, char* argv[])
{
    auto source = randomSourceFromCommandLine(argc, argv);
    QApplication app(argc, argv);
    setUpProgram({.program = "tindra", .formerApplicationName = "Tindra Lottery Simulator"});

    const auto window = makeFrmTindra(std::move(source));
    window->load();
    return QApplication::exec();
}
