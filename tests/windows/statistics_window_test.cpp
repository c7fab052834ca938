#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "core/exact_odds.h"
#include "tindra/tindra_window.h"
#include "ui/statistics.h"
#include "ui/statistics_window.h"
#include "vantor/vantor_rules.h"
#include "vantor/vantor_window.h"

namespace {

std::unique_ptr<MainWindow> makeWindow(bool vantor)
{
    auto source = std::make_unique<StdRandomSource>(4242);
    return vantor ? makeFrmVantor(std::move(source)) : makeFrmTindra(std::move(source));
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
    const QTableWidget* table = statistics->table();
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, StatisticsWindow::kOutcome)->text() == outcome) {
            return table->item(r, column)->text();
        }
    }
    return QStringLiteral("no row %1").arg(outcome);
}

qint64 countColumnTotal(const StatisticsWindow* statistics)
{
    qint64 total = 0;
    const QTableWidget* table = statistics->table();
    for (int r = 0; r < table->rowCount(); ++r) {
        total +=
            table->item(r, StatisticsWindow::kCount)->text().remove(QLatin1Char(',')).toLongLong();
    }
    return total;
}

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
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
            QCOMPARE(first->table()->rowCount(), vantor ? 12 : 6);
            first->close();
            QCOMPARE(openStatistics(*window), first);
            QVERIFY(first->isVisible());
        }
    }

    // The table counts every ticket by outcome beside the exact odds of the ticket being
    // played, and Clear empties it and the chart.
    void tableCountsOutcomesAndFollowsClear()
    {
        const auto window = makeWindow(true);
        window->show();
        const std::array<const char*, 6> boxes{"txtText6",  "txtSec",  "txtThird",
                                               "txtFourth", "txtFith", "txtSix"};
        const std::array<Number, 6> ticket{3, 14, 27, 35, 40, 9};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            window->findChild<QLineEdit*>(QLatin1String(boxes[i]))
                ->setText(QString::number(ticket[i]));
        }
        click(*window, "cmdPlayown");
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
                    .contains(QStringLiteral("3 14 27 35 40, Mega 9")));
        const OutcomeOdds odds = ticketOdds(drawModel(VantorRules().traits().layout), ticket);
        QCOMPARE(
            cell(statistics, QStringLiteral("5 of 5 and Mega"), StatisticsWindow::kExact),
            QStringLiteral("1 in %1").arg(
                QLocale(QLocale::English).toString(qRound64(1 / odds[outcomeIndex(5, true)]))));
        // Over 20000 tickets the common outcomes are all well inside their ranges.
        QCOMPARE(cell(statistics, QStringLiteral("1 of 5"), StatisticsWindow::kWithin),
                 QStringLiteral("yes"));
        QVERIFY(statistics->costSeries()->count() >= 2);

        click(*window, "cmdClear");
        QTRY_COMPARE(countColumnTotal(statistics), 0);
        QCOMPARE(cell(statistics, QStringLiteral("None of 5"), StatisticsWindow::kObserved),
                 QString());
        QVERIFY(statistics->costSeries()->count() <= 1);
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
        QCOMPARE(last.cost, window->simulation().ticketsPlayed - window->simulation().tally[2]);
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
