#include <QApplication>

#include "ui/command_line.h"
#include "vantor/vantor_window.h"

int main(int argc, char* argv[])
{
    auto source = randomSourceFromCommandLine(argc, argv);
    QApplication app(argc, argv);
    // Settings are kept under these names.
    QApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QApplication::setApplicationName(QStringLiteral("Vantor Lotto Simulator"));
    QApplication::setDesktopFileName(QStringLiteral("org.dunmere.vantor"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const auto window = makeFrmVantor(std::move(source));
    window->load();
    return QApplication::exec();
}
