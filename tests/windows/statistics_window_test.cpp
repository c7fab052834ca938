#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "core/exact_odds.h"
#include "info/info_windows.h"
#include "support/low_leaning_source.h"
#include "tindra/tindra_window.h"
#include "ui/spoken_notice.h"
#include "ui/statistics.h"
#include "ui/statistics_window.h"
#include "ui/window_placement.h"
#include "vantor/vantor_rules.h"
#include "vantor/vantor_window.h"
#include "windows/fake_prompts.h"

namespace {

std::unique_ptr<MainWindow> makeWindow(
    bool vantor, std::unique_ptr<RandomSource> source = std::make_unique<StdRandomSource>(4242))
{
    return vantor ? makeFrmVantor(std::move(source)) : makeFrmTindra(std::move(source));
}

// Types a Vantor ticket into the number boxes and plays it as own numbers.
void playOwnVantorTicket(MainWindow& window, const std::array<Number, 6>& ticket)
{
    const std::array<const char*, 6> boxes{"txtText6",  "txtSec",  "txtThird",
                                           "txtFourth", "txtFith", "txtSix"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        window.findChild<QLineEdit*>(QLatin1String(boxes[i]))->setText(QString::number(ticket[i]));
    }
    window.findChild<QAbstractButton*>(QStringLiteral("cmdPlayown"))->click();
}

QString verdictOf(const StatisticsWindow* statistics)
{
    return statistics->findChild<QLabel*>(QStringLiteral("lblVerdict"))->text();
}

QString textAt(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

QString heading(const QTableView* table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal).toString();
}

QStringList tableAsLines(const QTableView* table, QChar separator)
{
    QStringList lines;
    QStringList fields;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        fields << heading(table, c);
    }
    lines << fields.join(separator);
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        fields.clear();
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            fields << textAt(table, r, c);
        }
        lines << fields.join(separator);
    }
    return lines;
}

// Reads a CSV file back into rows of fields, quotes and doubled quotes undone.
QList<QStringList> readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> rows{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += ch;
                ++i;
            } else if (ch == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(',')) {
            rows.last() << field;
            field.clear();
        } else if (ch == QLatin1Char('\n')) {
            rows.last() << field;
            field.clear();
            rows.append(QStringList());
        } else {
            field += ch;
        }
    }
    if (rows.last().isEmpty()) {
        rows.removeLast();
    }
    return rows;
}

StatisticsWindow* openStatistics(MainWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("mnuHelpStatistics"))->trigger();
    return window.findChild<StatisticsWindow*>();
}

Statistics& statisticsOf(MainWindow& window)
{
    return *window.findChild<Statistics*>();
}

void click(MainWindow& window, const char* control)
{
    window.findChild<QAbstractButton*>(QLatin1String(control))->click();
}

// Plays tickets one tick at a time. The window's timer stays on, so that its figures are
// shown at its refresh pace, but far too slow to tick by itself.
void play(MainWindow& window, int tickets)
{
    window.timer()->start(3'600'000);
    for (int i = 0; i < tickets; ++i) {
        window.onTimerTick();
    }
}

QString cell(const StatisticsWindow* statistics, const QString& outcome, int column)
{
    const QTableView* table = statistics->table();
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        if (textAt(table, r, StatisticsWindow::kOutcome) == outcome) {
            return textAt(table, r, column);
        }
    }
    return QStringLiteral("no row %1").arg(outcome);
}

// Every column at least as wide as its heading and figures ask, and either all of them in
// the table's sight or its scroll bar there to reach them.
bool columnsWholeOrScrolled(const QTableView* table)
{
    const QHeaderView* header = table->horizontalHeader();
    int total = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QAbstractItemView* view = table;  // QTableView hides the public hint
        const int needed = std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
        if (table->columnWidth(c) < needed) {
            qWarning("column %d is %d wide for %d", c, table->columnWidth(c), needed);
            return false;
        }
        total += table->columnWidth(c);
    }
    const QScrollBar* bar = table->horizontalScrollBar();
    if (total > table->viewport()->width() && !(bar->isVisible() && bar->maximum() > 0)) {
        qWarning("columns %d wide in a view %d wide, no scroll bar", total,
                 table->viewport()->width());
        return false;
    }
    return true;
}

qint64 countColumnTotal(const StatisticsWindow* statistics)
{
    qint64 total = 0;
    const QTableView* table = statistics->table();
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        total += textAt(table, r, StatisticsWindow::kCount).remove(QLatin1Char(',')).toLongLong();
    }
    return total;
}

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The last folder saved to is a setting; keep the user's own out of reach.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }

    // Help > Statistics opens one modeless window per program, a row for every outcome;
    // choosing it again brings the same window forward.
    void menuOpensOneModelessWindow()
    {
        for (const bool vantor : {true, false}) {
            const auto window = makeWindow(vantor);
            window->show();
            StatisticsWindow* first = openStatistics(*window);
            QVERIFY(first);
            QVERIFY(first->isVisible());
            QVERIFY(!first->isModal());
            QCOMPARE(openStatistics(*window), first);
            QCOMPARE(window->findChildren<StatisticsWindow*>().size(), 1);
            QCOMPARE(first->table()->model()->rowCount(), vantor ? 12 : 6);
            first->close();
            QCOMPARE(openStatistics(*window), first);
            QVERIFY(first->isVisible());
        }
    }

    // The table counts every ticket by outcome beside the exact odds of the ticket being
    // played, which it reads as the screen shows it (the fifth box stands first), and Clear
    // empties it and the chart.
    void tableCountsOutcomesAndFollowsClear()
    {
        const auto window = makeWindow(true);
        window->show();
        const std::array<Number, 6> ticket{3, 14, 27, 35, 40, 9};
        playOwnVantorTicket(*window, ticket);
        StatisticsWindow* statistics = openStatistics(*window);
        play(*window, 20000);
        statisticsOf(*window).sample();

        const Simulation& sim = window->simulation();
        QCOMPARE(countColumnTotal(statistics), 20000);
        QCOMPARE(cell(statistics, QStringLiteral("None of 5"), StatisticsWindow::kCount)
                     .remove(QLatin1Char(','))
                     .toLongLong(),
                 sim.outcomes(0, false));
        QCOMPARE(cell(statistics, QStringLiteral("2 of 5 and Mega"), StatisticsWindow::kCount)
                     .toLongLong(),
                 sim.outcomes(2, true));
        QVERIFY(statistics->findChild<QLabel*>(QStringLiteral("lblOddsFor"))
                    ->text()
                    .endsWith(QStringLiteral(" 40 3 14 27 35, Mega 9")));
        const OutcomeOdds odds = ticketOdds(drawModel(VantorRules().traits().layout), ticket);
        QCOMPARE(cell(statistics, QStringLiteral("5 of 5 and Mega"), StatisticsWindow::kExpected),
                 QLocale(QLocale::English).toString(qRound64(1 / odds[outcomeIndex(5, true)])));
        const QStringList usual =
            cell(statistics, QStringLiteral("1 of 5"), StatisticsWindow::kUsual)
                .remove(QLatin1Char(','))
                .split(QStringLiteral(" \u2013 "));
        QCOMPARE(usual.size(), 2);
        QVERIFY(usual[0].toLongLong() <= sim.outcomes(1, false));
        QVERIFY(usual[1].toLongLong() >= sim.outcomes(1, false));
        QVERIFY(statistics->costSeries()->count() >= 2);

        click(*window, "cmdClear");
        QCOMPARE(countColumnTotal(statistics), 0);
        QCOMPARE(cell(statistics, QStringLiteral("None of 5"), StatisticsWindow::kSoFar),
                 QString());
        QVERIFY(statistics->costSeries()->count() <= 1);
    }

    // The verdict on the whole table: a sound seeded run reads "as expected", the same run
    // from a source that favours low numbers reads "unusual", and a run whose ticket
    // changed is not judged.
    void verdictTellsASoundRunFromABiasedOne()
    {
        struct Case {
            const char* name;
            bool biased;
            const char* verdict;
        };
        const Case cases[] = {{"sound", false, "as expected"},
                              {"low-leaning", true,
                               "tickets: watched throughout, fewer than one sound run in a "
                               "million is called unusual this far off"}};
        for (const Case& c : cases) {
            std::unique_ptr<RandomSource> source;
            if (c.biased) {
                source = std::make_unique<LowLeaningSource>(99);
            } else {
                source = std::make_unique<StdRandomSource>(99);
            }
            const auto window = makeWindow(true, std::move(source));
            StatisticsWindow* statistics = openStatistics(*window);
            QVERIFY(verdictOf(statistics).contains(QStringLiteral("too few tickets")));
            playOwnVantorTicket(*window, {1, 2, 3, 4, 5, 1});
            play(*window, 8000);
            statisticsOf(*window).sample();
            QVERIFY2(verdictOf(statistics).contains(QLatin1String(c.verdict)),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name),
                                                             verdictOf(statistics))));

            playOwnVantorTicket(*window, {10, 20, 30, 40, 47, 27});
            play(*window, 10);
            statisticsOf(*window).sample();
            QVERIFY(verdictOf(statistics).contains(QStringLiteral("ticket changed")));
            click(*window, "cmdClear");
            play(*window, 10);
            statisticsOf(*window).sample();
            QVERIFY(!verdictOf(statistics).contains(QStringLiteral("ticket changed")));
        }
    }

    // The Instructions keep the game's own odds table and, below it, the odds this program
    // plays: a quick pick's wait, the current ticket's exact odds to the last digit, and a word
    // on a ticket with a repeated number.
    void instructionsShowTheOddsThisProgramPlays()
    {
        const auto vantor = makeWindow(true);
        playOwnVantorTicket(*vantor, {1, 24, 30, 41, 47, 3});
        vantor->infoWindows().showInstructions();
        const auto page = [](const MainWindow& window) {
            return window.infoWindows()
                .instructionsWindow()
                ->findChild<QTextBrowser*>(QStringLiteral("Image1"))
                ->toPlainText();
        };
        QString text = page(*vantor);
        QVERIFY(text.indexOf(QStringLiteral("1 in 41,416,353")) <
                text.indexOf(QStringLiteral("Odds this program plays")));
        // The answer a player wants comes first and in plain words, the details last; no
        // superscript that reads "224" aloud or in a copy.
        const QString played = text.mid(text.indexOf(QStringLiteral("Odds this program plays")));
        QVERIFY2(played.contains(QStringLiteral(
                     "In short: here a quick pick wins the jackpot about once in 9.4 million "
                     "tickets; the table above says 1 in 41,416,353. That is about 4.4 times "
                     "as often.")),
                 qPrintable(played));
        QVERIFY(played.indexOf(QStringLiteral("In short")) < played.indexOf(QStringLiteral("Why")));
        QVERIFY(played.indexOf(QStringLiteral("Why")) <
                played.indexOf(QStringLiteral("The details")));
        QVERIFY(played.contains(QStringLiteral("2 to the power 24")));
        QVERIFY(!played.contains(QStringLiteral("224")));
        for (const char* words :
             {"waits 10,698,813 tickets on average", "within 6,769,926",
              "Your ticket now: 1 24 30 41 47 Mega 3", "1 in 12,782,776", "two reasons"}) {
            QVERIFY2(text.contains(QLatin1String(words)), words);
        }

        const auto tindra = makeWindow(false);
        for (const char* box : {"txtText6", "txtSec", "txtThird", "txtFourth", "txtFith"}) {
            tindra->findChild<QLineEdit*>(QLatin1String(box))->setText(QStringLiteral("7"));
        }
        tindra->findChild<QAbstractButton*>(QStringLiteral("cmdPlayown"))->click();
        tindra->infoWindows().showInstructions();
        text = page(*tindra);
        QVERIFY(text.contains(QStringLiteral("a free ticket")));
        QVERIFY(text.contains(QStringLiteral("1 and 40 half the chance")));
        QVERIFY2(text.contains(QStringLiteral("In short: here a quick pick wins the jackpot "
                                              "about once in 617,000 tickets; the table above "
                                              "says 1 in 575,757.")),
                 qPrintable(text));
        QVERIFY(
            text.contains(QStringLiteral("wins far more often than any ticket a real lottery")));
    }

    // While the simulation runs, the open window refreshes by itself.
    void refreshesWhileTheSimulationRuns()
    {
        const auto window = makeWindow(false);
        window->show();
        click(*window, "chkQuickpickEveryGame");
        StatisticsWindow* statistics = openStatistics(*window);
        QVERIFY(statistics->findChild<QLabel*>(QStringLiteral("lblOddsFor"))
                    ->text()
                    .contains(QStringLiteral("average")));
        click(*window, "cmdPlay");
        QTRY_VERIFY(countColumnTotal(statistics) >= 10);
        QVERIFY(statistics->costSeries()->count() >= 2);
        window->timer()->stop();
    }

    // However many tickets are played, the chart holds a bounded number of points running
    // from the start of the run to its latest sample.
    void chartKeepsABoundedNumberOfPoints()
    {
        const auto window = makeWindow(false);
        click(*window, "chkQuickpickEveryGame");
        StatisticsWindow* statistics = openStatistics(*window);
        Statistics& keeper = statisticsOf(*window);
        for (int sample = 0; sample < 1500; ++sample) {
            play(*window, 20);
            keeper.sample();
        }
        const QLineSeries* series = statistics->costSeries();
        QVERIFY(series->count() <= static_cast<int>(keeper.history().capacity()));
        QVERIFY(series->count() >= 100);
        QCOMPARE(series->at(0).x(), 0.0);
        for (int i = 1; i < series->count(); ++i) {
            QVERIFY(series->at(i).x() > series->at(i - 1).x());
        }
        const CostPoint last = keeper.history().points().back();
        QCOMPARE(last.tickets, window->simulation().ticketsPlayed);
        // The net, the same in both games: Tindra's tickets paid (replays are free) less its
        // prizes, negative when ahead.
        const Simulation& sim = window->simulation();
        QCOMPARE(last.cost, sim.ticketsPlayed - sim.tally[2] - sim.totalWon);
    }

    // A save that succeeds shows nothing on the screen, so it is spoken by a notification,
    // whatever has the focus; one that fails is spoken through its message box instead.
    void aSaveIsSpoken()
    {
        const auto window =
            makeFrmVantor(std::make_unique<StdRandomSource>(4242), std::make_unique<FakePrompts>());
        FakePrompts& prompts = fakePrompts(*window);
        StatisticsWindow* statistics = openStatistics(*window);
        QTemporaryDir folder;
        prompts.answer = folder.filePath(QStringLiteral("table.csv"));
        statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))->click();
        const QWidget* notice = spokenNoticeOf(statistics);
        QVERIFY(notice);
        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(notice));
        QCOMPARE(reader->role(), QAccessible::Notification);
        const QString said = QStringLiteral("Saved ") + prompts.answer;
        QCOMPARE(reader->text(QAccessible::Name), said);
        prompts.answer = QStringLiteral("/proc/nope/stats.png");
        statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveChart"))->click();
        QCOMPARE(reader->text(QAccessible::Name), said);
        QCOMPARE(prompts.warnings.size(), 1);
    }

    // Copy puts the selected cells under their headings on the clipboard, tab-separated
    // (the whole table when nothing is selected); Save Table writes a CSV that reads back
    // as the table; Save Chart writes a PNG or an SVG; the next save offers the last folder.
    void copyAndSave()
    {
        const auto window =
            makeFrmVantor(std::make_unique<StdRandomSource>(4242), std::make_unique<FakePrompts>());
        FakePrompts& prompts = fakePrompts(*window);
        playOwnVantorTicket(*window, {3, 14, 27, 35, 40, 9});
        StatisticsWindow* statistics = openStatistics(*window);
        play(*window, 5000);
        statisticsOf(*window).sample();
        QTableView* table = statistics->table();

        statistics->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(statistics));
        table->setFocus();
        table->clearSelection();
        QTest::keySequence(table, QKeySequence::Copy);
        QCOMPARE(
            QApplication::clipboard()->text(),
            tableAsLines(table, QLatin1Char('\t')).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        table->selectionModel()->select(
            QItemSelection(table->model()->index(2, StatisticsWindow::kCount),
                           table->model()->index(3, StatisticsWindow::kSoFar)),
            QItemSelectionModel::Select);
        QTest::keySequence(table, QKeySequence::Copy);
        const QString expected =
            QStringLiteral("%1\t%2\n%3\t%4\n%5\t%6\n")
                .arg(heading(table, 1), heading(table, 2), textAt(table, 2, 1), textAt(table, 2, 2),
                     textAt(table, 3, 1), textAt(table, 3, 2));
        QCOMPARE(QApplication::clipboard()->text(), expected);

        QTemporaryDir first;
        QTemporaryDir second;
        QString& answer = prompts.answer;
        answer = first.filePath(QStringLiteral("table.csv"));
        statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))->click();
        QList<QStringList> csv = readCsv(answer);
        // A few "#" lines say which program, ticket, way and run; then plain numbers.
        QStringList notes;
        while (!csv.isEmpty() && csv.front().value(0).startsWith(QLatin1Char('#'))) {
            notes << csv.takeFirst().join(QLatin1Char(','));
        }
        const QString said = notes.join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("Vantor")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("40 3 14 27 35, Mega 9")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("own numbers")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("tickets played: 5000")), qPrintable(said));
        QCOMPARE(csv.size(), table->model()->rowCount() + 1);
        QCOMPARE(csv[0].value(1), QStringLiteral("count"));
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            QCOMPARE(csv[r + 1][0], textAt(table, r, StatisticsWindow::kOutcome));
            QCOMPARE(csv[r + 1][1],
                     textAt(table, r, StatisticsWindow::kCount).remove(QLatin1Char(',')));
            for (const QString& field : csv[r + 1].mid(1)) {
                bool number = field.isEmpty();
                field.toDouble(&number);
                QVERIFY2(number || field.isEmpty(), qPrintable(field));
            }
        }

        // A save that fails says why and is not remembered as the last folder; a device is
        // written in place, never replaced.
        const QStringList& warnings = prompts.warnings;
        answer = QStringLiteral("/proc/nope/stats.csv");
        statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))->click();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QStringLiteral("No such file or directory")),
                 qPrintable(warnings[0]));
        if (QFileInfo(QStringLiteral("/dev/full")).exists()) {
            answer = QStringLiteral("/dev/full");
            statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))->click();
            QCOMPARE(warnings.size(), 2);
            QVERIFY2(warnings[1].contains(QStringLiteral("No space left on device")),
                     qPrintable(warnings[1]));
            QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
        }

        for (const QString& name : {QStringLiteral("cost.png"), QStringLiteral("cost.svg")}) {
            answer = second.filePath(name);
            statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveChart"))->click();
            QFile saved(answer);
            QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(answer));
            const QByteArray bytes = saved.readAll();
            if (name.endsWith(QLatin1String("png"))) {
                QVERIFY(!QImage::fromData(bytes, "PNG").isNull());
            } else {
                QVERIFY(bytes.contains("<svg"));
                QVERIFY(bytes.contains("Net: dollars spent on tickets less prizes won"));
            }
        }
        // A quick pick played on is one quick pick, however many tickets it has played.
        click(*window, "cmdQuickPick");
        play(*window, 3);
        answer = second.filePath(QStringLiteral("quick.csv"));
        statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))->click();
        const QString quick = readCsv(answer).value(2).join(QLatin1Char(','));
        QCOMPARE(quick, QStringLiteral("# way of play: one quick pick"));

        QStringList offered;
        for (const QString& start : prompts.offered) {
            offered << QFileInfo(start).absolutePath();
        }
        const qsizetype saves = offered.size() - 1;
        QVERIFY(saves >= 4);
        QCOMPARE(offered[1], QFileInfo(first.path()).absoluteFilePath());
        // The failed saves left the first folder as the one offered.
        QCOMPARE(offered[saves - 2], QFileInfo(first.path()).absoluteFilePath());
        QCOMPARE(offered[saves - 1], QFileInfo(second.path()).absoluteFilePath());
    }

    // A window made without fakes asks the desktop's own dialog where to save, whatever the
    // tests before it did with theirs; cancelling it writes nothing.
    void saveAsksTheDesktopsDialog()
    {
        const auto window = makeWindow(false);
        StatisticsWindow* statistics = openStatistics(*window);
        QString asked;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                asked = dialog->windowTitle();
                dialog->reject();
            }
        });
        poll.start(10);
        statistics->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))->click();
        QCOMPARE(asked, QStringLiteral("Save Table"));
    }

    // Each main window's dialogs go to the prompts it was made with, and so do those of the
    // windows it opens: one window's fake never answers another's.
    void dialogsGoToTheirOwnWindowsPrompts()
    {
        const auto first =
            makeFrmVantor(std::make_unique<StdRandomSource>(1), std::make_unique<FakePrompts>());
        const auto second =
            makeFrmTindra(std::make_unique<StdRandomSource>(2), std::make_unique<FakePrompts>());
        QTemporaryDir folder;
        fakePrompts(*second).answer = folder.filePath(QStringLiteral("second.csv"));
        openStatistics(*second)
            ->findChild<QAbstractButton*>(QStringLiteral("cmdSaveTable"))
            ->click();
        click(*first, "cmdPlayown");  // empty boxes: the game's messages
        QCOMPARE(fakePrompts(*second).offered.size(), 1);
        QVERIFY(QFileInfo::exists(fakePrompts(*second).answer));
        QVERIFY(fakePrompts(*second).messages.isEmpty());
        QVERIFY(fakePrompts(*first).offered.isEmpty());
        QCOMPARE(fakePrompts(*first).messages.size(), 3);
    }

    // At its least size, with figures as wide as a year at Maximum makes them, nothing in
    // the window overlaps and no text is cut: a column the window cannot show whole is
    // reached with the table's scroll bar.
    void layoutHoldsAtItsLeastSize()
    {
        for (const bool vantor : {true, false}) {
            const auto window = makeWindow(vantor);
            StatisticsWindow* statistics = openStatistics(*window);
            auto& sim = const_cast<Simulation&>(window->simulation());
            sim.ticketsPlayed = 123'456'789'012;
            for (std::size_t k = 0; k < kOutcomeCount; k += vantor ? 1 : 2) {
                sim.outcomes.counts[k] = 9'876'543'210;
            }
            sim.pickCounter = 2;
            statisticsOf(*window).sample();
            statistics->resize(statistics->minimumSize());
            QVERIFY(QTest::qWaitForWindowExposed(statistics));
            QCOMPARE(statistics->size(), statistics->minimumSize());

            QList<QWidget*> parts;
            const QLayout* layout = statistics->layout();
            for (int i = 0; i < layout->count(); ++i) {
                if (QWidget* part = layout->itemAt(i)->widget()) {
                    parts << part;
                }
            }
            for (int i = 0; i < parts.size(); ++i) {
                const QRect place = parts[i]->geometry();
                QVERIFY2(statistics->rect().contains(place), qPrintable(parts[i]->objectName()));
                QVERIFY(place.height() >= parts[i]->minimumSizeHint().height() ||
                        parts[i]->minimumSizeHint().height() < 0);
                if (parts[i]->hasHeightForWidth()) {
                    QVERIFY2(place.height() >= parts[i]->heightForWidth(place.width()),
                             qPrintable(parts[i]->objectName()));
                }
                for (int j = i + 1; j < parts.size(); ++j) {
                    QVERIFY2(!place.intersects(parts[j]->geometry()),
                             qPrintable(parts[i]->objectName() + QLatin1String(" overlaps ") +
                                        parts[j]->objectName()));
                }
            }
            const QTableView* table = statistics->table();
            QVERIFY(table->viewport()->rect().contains(
                table->visualRect(table->model()->index(table->model()->rowCount() - 1, 0))));
            QVERIFY(columnsWholeOrScrolled(table));
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                const int width = table->columnWidth(c);
                for (int r = 0; r < table->model()->rowCount(); ++r) {
                    const int needed = table->fontMetrics().horizontalAdvance(textAt(table, r, c));
                    QVERIFY2(needed < width, qPrintable(textAt(table, r, c)));
                }
            }
        }
    }

    // The window keeps the size and place it opened with while figures grow through a run,
    // even standing at the screen's right edge: the table scrolls rather than the window
    // widening itself and jumping left.
    void keepsItsSizeAndPlaceThroughARun()
    {
        const auto window = makeWindow(true);
        window->show();
        StatisticsWindow* statistics = openStatistics(*window);
        QVERIFY(QTest::qWaitForWindowExposed(statistics));
        const QRect screen = statistics->screen()->availableGeometry();
        statistics->resize(statistics->minimumSize());
        statistics->move(screen.right() + 1 - statistics->frameGeometry().width(),
                         statistics->frameGeometry().top());
        QCoreApplication::processEvents();
        const QRect opened = statistics->geometry();
        const QSize least = statistics->minimumSize();
        auto& sim = const_cast<Simulation&>(window->simulation());
        for (const std::int64_t tickets : {std::int64_t{1'000}, std::int64_t{123'456'789'012}}) {
            sim.ticketsPlayed = tickets;
            for (std::size_t k = 0; k < kOutcomeCount; ++k) {
                sim.outcomes.counts[k] = tickets / 12;
            }
            sim.pickCounter = 2;
            statisticsOf(*window).sample();
            QTest::qWait(50);
            QCOMPARE(statistics->geometry(), opened);
            QCOMPARE(statistics->minimumSize(), least);
            QVERIFY(columnsWholeOrScrolled(statistics->table()));
        }
    }

    // Opened fresh, on whatever screen the test runs on (800 by 600 offscreen, and 1024 by
    // 768 in a second run), every column of the table is whole or the table scrolls; the
    // window fits the screen, as its least size does on a 1024 by 768 screen with a taskbar.
    void opensWithEveryColumnInReach()
    {
        for (const bool vantor : {true, false}) {
            QSettings().clear();
            const auto window = makeWindow(vantor);
            window->show();
            StatisticsWindow* statistics = openStatistics(*window);
            QVERIFY(QTest::qWaitForWindowExposed(statistics));
            QCoreApplication::processEvents();
            QVERIFY(columnsWholeOrScrolled(statistics->table()));
            const QRect screen = statistics->screen()->availableGeometry();
            QVERIFY(screen.contains(statistics->geometry()));
            constexpr int kTaskbar = 48;
            constexpr int kTitleBar = 32;
            QVERIFY2(statistics->minimumHeight() <= 768 - kTaskbar - kTitleBar,
                     qPrintable(QString::number(statistics->minimumHeight())));
            QVERIFY(statistics->minimumWidth() <= 1024 / 2);
        }
    }

    // Tab stops at the table once (arrows move within it, Tab leaves it), then at every
    // button left to right, Close last, and comes round again; Escape closes the window.
    void keyboardReachesEveryControlOnce()
    {
        const auto window = makeWindow(true);
        window->show();
        StatisticsWindow* statistics = openStatistics(*window);
        QApplication::setActiveWindow(statistics);
        QVERIFY(QTest::qWaitForWindowActive(statistics));
        QTableView* table = statistics->table();
        table->setFocus();
        QStringList walked;
        for (int i = 0; i < 6; ++i) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QStringList order{"tblOutcomes",  "cmdCopy",  "cmdSaveTable",
                                "cmdSaveChart", "cmdClose", "tblOutcomes"};
        QCOMPARE(walked, order);
        for (const char* back : {"tblOutcomes", "cmdClose"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(back));
        }

        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCopy"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!statistics->isVisible());
    }

    // Screen readers meet a window, which they announce by its title as it opens: a dialog
    // named by that title, whose table cells carry their column headings.
    void reachesScreenReadersAsAWindow()
    {
        const auto window = makeWindow(false);
        window->show();
        StatisticsWindow* statistics = openStatistics(*window);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(statistics);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), statistics->windowTitle());
        QCOMPARE(statistics->windowTitle(),
                 QStringLiteral("Statistics - Tindra Lottery Simulator"));

        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(statistics->table())->tableInterface();
        QVERIFY(table);
        for (int c = 0; c < StatisticsWindow::kColumnCount; ++c) {
            QAccessibleInterface* cellFace = table->cellAt(3, c);
            QVERIFY(cellFace);
            const QList<QAccessibleInterface*> headings =
                cellFace->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headings.size(), 1);
            const QString announced = headings.front()->text(QAccessible::Name);
            // Qt hands out new heading cells that no cache owns; handed to the cache, they
            // are freed.
            for (QAccessibleInterface* cellHeading : headings) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cellHeading));
            }
            QCOMPARE(announced, heading(statistics->table(), c));
        }
    }

    // The refresh timer runs only while the window is open and the run is going: closed,
    // or with the run paused, the program wakes no more often for the window's sake.
    void refreshTimerIdlesWhileClosedOrStopped()
    {
        const auto window = makeWindow(false);
        window->show();
        Statistics& statistics = statisticsOf(*window);
        QVERIFY(!statistics.refreshTimer()->isActive());
        click(*window, "cmdPlay");
        QVERIFY(window->timer()->isActive());
        QVERIFY(!statistics.refreshTimer()->isActive());
        StatisticsWindow* statisticsWindow = openStatistics(*window);
        QVERIFY(statistics.refreshTimer()->isActive());
        statisticsWindow->close();
        QVERIFY(!statistics.refreshTimer()->isActive());
        openStatistics(*window);
        QVERIFY(statistics.refreshTimer()->isActive());
        click(*window, "cmdPause");
        QVERIFY(!window->timer()->isActive());
        QVERIFY(!statistics.refreshTimer()->isActive());
        click(*window, "cmdPause");
        QVERIFY(statistics.refreshTimer()->isActive());
        click(*window, "cmdClear");
        QVERIFY(!statistics.refreshTimer()->isActive());
    }

    // The window, frame and all, opens beside the main window's controls and below its
    // title bar, and stays on the screen, shrinking to fit where it must and to cover as
    // little of the controls as it can (never below its least size).
    void placeBesideTheControls()
    {
        struct Case {
            const char* name;
            QRect controls;
            QRect client;
            QSize size;
            QRect expected;
        };
        const QSize least(400, 500);
        const QRect screen(0, 0, 1600, 1000);
        const QMargins frame(4, 20, 4, 4);  // a title bar 20 high, borders 4 wide
        const Case cases[] = {
            {"room to the right",
             {8, 60, 750, 450},
             {0, 30, 1600, 970},
             {640, 760},
             {773, 62, 640, 760}},
            {"too tall", {8, 60, 750, 450}, {0, 30, 1600, 970}, {640, 1200}, {773, 62, 640, 934}},
            {"too wide for the room",
             {8, 60, 1200, 450},
             {0, 30, 1600, 970},
             {640, 760},
             {1196, 62, 400, 760}},
            {"main window lower down",
             {108, 330, 750, 450},
             {100, 300, 1000, 600},
             {640, 760},
             {873, 332, 640, 664}},
        };
        for (const Case& c : cases) {
            QCOMPARE(besideControls(c.controls, c.client, c.size, least, screen, frame),
                     c.expected);
        }
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
