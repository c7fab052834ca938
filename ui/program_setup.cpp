#include "ui/program_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

#include "core/number_text.h"
#include "core/words.h"

#include "ui/settings.h"

namespace {

// Loads a catalogue for the user's languages, in their order of preference, and installs it;
// a language without one leaves the words as the code has them.
void installTranslation(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void installTranslations()
{
    // Qt set the whole C locale from the environment; numbers written with the C library (the
    // saved files' figures) must read alike everywhere, so they stay the C locale's.
    std::setlocale(LC_NUMERIC, "C");
    // The figures of the windows this project adds take the reader's marks.
    useNumberMarks(environmentNumberMarks());
    // Qt's own words (the file dialogs' and message boxes' buttons) from Qt's catalogues,
    // then ours, built into the program (see ui/CMakeLists.txt).
    installTranslation(QStringLiteral("qtbase"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslation(QStringLiteral("lottery"), QStringLiteral(":/translations"));
    // The games' rules and the players' sentences, from the Qt-free code's catalogue.
    useCatalogue(QCoreApplication::applicationName().toUtf8().constData(), catalogueFolder());
}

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
    installTranslations();
    Settings::moveFrom(QStringLiteral("Dunmere"), QLatin1String(names.formerApplicationName));
}
