/*
 * Reads the random source from the arguments before QApplication sees them, then sets the program
 * up, loads the Vantor window and runs the event loop.
 */
#include <QApplication>

#include "ui/command_line.h"
#include "ui/program_setup.h"
#include "vantor/vantor_window.h"

int main(int argc, char* argv[])
{
    auto source = randomSourceFromCommandLine(argc, argv);
    QApplication app(argc, argv);
    setUpProgram({.program = "vantor", .formerApplicationName = "Vantor Lotto Simulator"});

    const auto window = makeFrmVantor(std::move(source));
    window->load();
    return QApplication::exec();
}
