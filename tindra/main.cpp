#include <QApplication>

#include "tindra/tindra_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Settings are kept under these names.
    QApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QApplication::setApplicationName(QStringLiteral("Tindra Lottery Simulator"));
    QApplication::setDesktopFileName(QStringLiteral("org.dunmere.tindra"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const auto window = makeFrmTindra(std::make_unique<StdRandomSource>());
    window->load();
    return QApplication::exec();
}
