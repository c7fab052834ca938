#include "ui/program_setup.h"

#include <QApplication>
#include <QIcon>

#include "ui/settings.h"

void setUpProgram(const ProgramNames& names)
{
    const QString program = QLatin1String(names.program);
    const QString domain = QStringLiteral("dunmere.org");
    // Settings live in ~/.config/dunmere.org/<program>.conf. On X11 the application name is
    // the window's class, which the desktop entry's StartupWMClass names.
    QApplication::setOrganizationName(domain);
    QApplication::setOrganizationDomain(domain);
    QApplication::setApplicationName(program);
    QApplication::setDesktopFileName(QStringLiteral("org.dunmere.") + program);
    // The icon the desktop entry shows, built into the program (see its CMakeLists.txt).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.dunmere.%1.svg").arg(program)));
    QApplication::setStyle(QStringLiteral("Fusion"));
    Settings::moveFrom(QStringLiteral("Dunmere"), QLatin1String(names.formerApplicationName));
}
