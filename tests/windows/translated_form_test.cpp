#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "core/weeks.h"
#include "tindra/tindra_window.h"
#include "ui/game_form.h"
#include "ui/program_setup.h"
#include "vantor/vantor_window.h"

namespace {

std::unique_ptr<MainWindow> makeWindow(bool vantor)
{
    return vantor ? makeFrmVantor(std::make_unique<StdRandomSource>())
                  : makeFrmTindra(std::make_unique<StdRandomSource>());
}

// What of a caption does not show: empty when it is whole. A label wraps its caption at
// blanks; a word wider than the label, or the lines' ink taller than it (the glyphs as drawn,
// not the room a line keeps below its last descender), are cut.
QString cutOf(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width()) {
            return QStringLiteral("\"%1\" is wider than the label").arg(word);
        }
    }
    QTextLayout layout(label->text(), label->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    qreal y = 0;
    qreal top = 0;
    qreal bottom = 0;
    bool first = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition({0, y});
        y += line.height();
        const QString text = label->text().mid(line.textStart(), line.textLength()).trimmed();
        const QRect ink = metrics.tightBoundingRect(text);
        const qreal baseline = line.y() + line.ascent();
        top = first ? baseline + ink.top() : std::min(top, baseline + ink.top());
        bottom = std::max(bottom, baseline + ink.bottom() + 1);
        first = false;
    }
    layout.endLayout();
    // Lines stand at fractions of a pixel; drawn, the ink rounds to whole ones.
    const int tall = qRound(bottom - std::min<qreal>(top, 0));
    return tall > room.height()
               ? QStringLiteral("ink %1 px tall in %2").arg(tall).arg(room.height())
               : QString();
}

QString cutOf(const QAbstractButton* button)
{
    const QFontMetrics metrics(button->font());
    int room = button->width() - 2 * 6;
    if (qobject_cast<const QCheckBox*>(button)) {
        room = button->width() -
               button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
               button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room) {
            return QStringLiteral("\"%1\" is wider than the button").arg(line);
        }
    }
    const int tall = metrics.lineSpacing() * static_cast<int>(lines.size());
    return tall > button->height()
               ? QStringLiteral("%1 px tall in %2").arg(tall).arg(button->height())
               : QString();
}

}  // namespace

// Every caption of the main form is whole at its designed size in every language the programs
// ship: the form's layout is fixed, so a longer word takes a smaller face, never a clipped one.
class TranslatedFormTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("vantor");
        QStringList languages{QStringLiteral("en")};
        for (QDirIterator it(QStringLiteral(":/translations"), {QStringLiteral("lottery_*.qm")});
             it.hasNext();) {
            languages << it.next().section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        }
        QVERIFY(languages.contains(QStringLiteral("de")));
        for (const QString& language : languages) {
            for (const bool vantor : {true, false}) {
                QTest::addRow("%s %s", qPrintable(language), vantor ? "vantor" : "tindra")
                    << language << vantor;
            }
        }
    }

    void captionsAreWholeInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, vantor);
        QTranslator translator;
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/lottery_%1").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        const auto window = makeWindow(vantor);
        window->show();
        QStringList cut;
        const auto* form = window->findChild<GameForm*>();
        for (const auto* label : form->findChildren<QLabel*>()) {
            if (const QString what = cutOf(label); !what.isEmpty() && !label->text().isEmpty()) {
                cut << label->objectName() + QStringLiteral(": ") + what;
            }
        }
        for (const auto* button : form->findChildren<QAbstractButton*>()) {
            if (const QString what = cutOf(button); !what.isEmpty()) {
                cut << button->objectName() + QStringLiteral(": ") + what;
            }
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // A German reader's program loads both catalogues at start, the windows' and the one the
    // rules and sentences share with lottery-sim (found in the build tree), and every part of
    // the window speaks German: the form's title and captions, the menus, the rules' words.
    // Runs last: it leaves the catalogues installed.
    void aGermanReaderReadsGermanEverywhere()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        setenv("LANGUAGE", "de", 1);
        QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8") != nullptr);
        QCoreApplication::setApplicationName(QStringLiteral("vantor"));
        installTranslations();
        const auto window = makeWindow(true);
        QVERIFY2(window->windowTitle().contains(QStringLiteral("Lotto-Simulator")),
                 qPrintable(window->windowTitle()));
        const auto* label = window->findChild<QLabel*>(QStringLiteral("lblNoPerWeek"));
        QVERIFY2(label->text().contains(QStringLiteral("pro Woche")), qPrintable(label->text()));
        QCOMPARE(QString::fromStdString(ticketsAWeekPhrase("0").text),
                 QStringLiteral("1 pro Woche (0 gilt als 1)"));
        QCOMPARE(window->actions().playToWin->text().remove(QLatin1Char('&')),
                 QStringLiteral("Spielen"));
    }
};

QTEST_MAIN(TranslatedFormTest)
#include "translated_form_test.moc"
