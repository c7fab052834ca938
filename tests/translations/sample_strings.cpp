// Window strings of every shape the catalogue check reads: a menu item with its accelerator,
// text lupdate writes with XML escapes, a text over two lines, a count with plural forms and one
// word told apart by where it shows.
// Read by lupdate in the check's own test; never compiled.
#include <QCoreApplication>

const char* const kSamples[] = {
    QT_TRANSLATE_NOOP("Sample", "&Game"),
    QT_TRANSLATE_NOOP("Sample", "Tickets < 5 & \"won\" isn't all"),
    QT_TRANSLATE_NOOP("Sample", "First line\nsecond line"),
};

QString ticketsText(int tickets)
{
    return QCoreApplication::translate("Sample", "%n ticket(s)", nullptr, tickets);
}

QString clearTexts()
{
    return QCoreApplication::translate("Sample", "Clear", "button") +
           QCoreApplication::translate("Sample", "Clear", "menu");
}
