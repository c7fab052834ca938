#include <QApplication>

#include "tindra/tindra_window.h"
#include "ui/command_line.h"

int main(int argc, char* argv[])
{
    auto source = randomSourceFromCommandLine(argc, argv);
    QApplication app(argc, argv);
    // Settings are kept under these names.
    QApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QApplication::setApplicationName(QStringLiteral("Tindra Lottery Simulator"));
    QApplication::setDesktopFileName(QStringLiteral("org.dunmere.tindra"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const auto window = makeFrmTindra(std::move(source));
    window->load();
    return QApplication::exec();
}
