#include <QApplication>

#include "vantor/vantor_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Settings are kept under these names.
    QApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QApplication::setApplicationName(QStringLiteral("Vantor Lotto Simulator"));
    QApplication::setDesktopFileName(QStringLiteral("org.dunmere.vantor"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
    window->load();
    return QApplication::exec();
}
