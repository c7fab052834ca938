/*
 * Builds and fills the Statistics dialog: a table of each outcome's count against its exact odds,
 * the verdict on the run, and a chart of the net against tickets played. refresh() is the one
 * update. currentOdds() picks the odds for the way the ticket is played, and each row is filled
 * from the simulation's counts. The verdict label changes only when its text does, and the chart
 * is redrawn only when the history's revision moves. Copy, Save Table and Save Chart are actions
 * shown both as buttons and in context menus; the saves go through output_save with the main
 * window's prompts.
 */
#include "ui/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QSvgGenerator>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/count_range.h"
#include "core/number_text.h"
#include "core/run_verdict.h"
#include "core/version.h"
#include "ui/outcome_table_model.h"
#include "ui/output_save.h"

namespace {

// Short enough that the whole window fits a 1024 by 768 screen with a taskbar.
constexpr int kLeastChartHeight = 160;

// Where the last good save went.
constexpr auto kFolderKey = "statistics/folder";

QString grouped(std::int64_t n)
{
    return QString::fromStdString(groupDigits(n));
}

// Tickets per time an outcome comes up, as "once in 41.2" reads it.
QString onceIn(double n)
{
    // From 100 up the figure is rounded to a whole number; below that it has two decimals under 10
    // and one from 10. So 4.256 reads 4.26 and 41.23 reads 41.2.
    if (n >= 100) {
        return QString::fromStdString(groupRounded(n));
    }
    return QString::fromStdString(groupFixed(n, n < 10 ? 2 : 1));
}

QString outcomeName(int mainMatches, bool megaFound, bool hasMega)
{
    const QString mains =
        mainMatches == 0
            ? QCoreApplication::translate("StatisticsWindow", "None of 5")
            : QCoreApplication::translate("StatisticsWindow", "%1 of 5").arg(mainMatches);
    // Rows where the Mega number was not found, and every row of a game without one, carry the
    // main count alone.
    return hasMega && megaFound
               ? QCoreApplication::translate("StatisticsWindow", "%1 and Mega").arg(mains)
               : mains;
}

// Why these odds are not the Instructions' textbook figures, from the way this game draws.
QString whyOddsDiffer(const DrawModel& model)
{
    if (model.hasMega()) {
        return StatisticsWindow::tr(
            "These odds differ from the Instructions' table for two reasons: every main number "
            "is matched against all six drawn numbers, the Mega number included, and the "
            "ticket's Mega number is found among the drawn main numbers too.");
    }
    // Numbers weighing about half the others (a count of the 2^24 random values may be one
    // more or less than another's; that is not what the note is about).
    const std::vector<double>& weights = model.weights.front();
    // most is the heaviest weight, and a number counts as rarer below three quarters of it.
    // Against a most of 1, a weight of 0.5 is listed and 0.8 is not; a weight of 0 is left out.
    const double most = *std::max_element(weights.begin(), weights.end());
    QStringList rarer;
    for (std::size_t v = 0; v < weights.size(); ++v) {
        if (weights[v] > 0 && weights[v] < 0.75 * most) {
            rarer << QString::number(v);
        }
    }
    if (rarer.isEmpty()) {
        return {};
    }
    // The last number is joined with "and", so rarer 3, 7, 9 reads "3, 7 and 9"; a single number
    // reads alone.
    const QString last = rarer.takeLast();
    const QString numbers =
        rarer.isEmpty()
            ? last
            : StatisticsWindow::tr("%1 and %2").arg(rarer.join(QStringLiteral(", ")), last);
    return StatisticsWindow::tr(
               "These odds differ from the Instructions' table because this draw gives %1 a "
               "smaller chance than the other numbers.")
        .arg(numbers);
}

QString verdictText(const RunVerdict& verdict, const RunRecord& run)
{
    // A mixed run gets no verdict, whatever the watch found.
    if (run.mixed) {
        return StatisticsWindow::tr(
            "Verdict: none, as the ticket changed during the run; Clear to judge a new one.");
    }
    switch (verdict.kind) {
        case RunVerdict::Kind::TooFewTickets:
            return StatisticsWindow::tr("Verdict: too few tickets yet to judge the run.");
        case RunVerdict::Kind::AsExpected:
            return StatisticsWindow::tr("Verdict: as expected at %1 tickets, the last check.")
                .arg(grouped(verdict.tickets));
        case RunVerdict::Kind::Unusual:
            // Unusual falls through to the wording below, which depends on how far off the run is.
            break;
    }
    if (verdict.impossible) {
        return StatisticsWindow::tr(
            "Verdict: unusual: an outcome came up that these odds say never can.");
    }
    // The run's figure is a union bound over rough tail chances, measured down to about
    // one in 100,000: below one in a million it is said as a bound only.
    if (verdict.chance < 1e-6) {
        return StatisticsWindow::tr(
                   "Verdict: unusual at %1 tickets: watched throughout, fewer "
                   "than one sound run in a million is called unusual this "
                   "far off.")
            .arg(grouped(verdict.tickets));
    }
    // The bound is turned into a count of runs: a chance of 0.0004 gives 1 / 0.0004 = 2500.
    return StatisticsWindow::tr(
               "Verdict: unusual at %1 tickets: watched throughout, at most "
               "about one sound run in %2 is called unusual this far off.")
        .arg(grouped(verdict.tickets), QString::fromStdString(groupRounded(1 / verdict.chance)));
}

// A field as a spreadsheet reads it back: quoted when it holds a comma, quote or line break.
QString csvField(const QString& text)
{
    // Only text holding a comma, a quote or a newline is quoted, with any quotes inside doubled:
    // a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Tickets and dollars run into the millions; axes count in thousands or millions then.
struct AxisScale {
    double divisor;
    QString unit;
};

AxisScale scaleFor(double largest)
{
    // The scale follows the largest magnitude: 1999 stays in units, 2000 up to 1999999 goes into
    // thousands, and 2000000 or more into millions.
    if (largest >= 2e6) {
        return {1e6, QCoreApplication::translate("StatisticsWindow", " (millions)")};
    }
    if (largest >= 2e3) {
        return {1e3, QCoreApplication::translate("StatisticsWindow", " (thousands)")};
    }
    return {1.0, {}};
}

// Rescales the axis only when the values have outgrown it or shrunk well inside it: a new
// range lays the whole chart out again.
void fitRange(QValueAxis* axis, const QString& title, double low, double high)
{
    // The divisor turns the axis's shown range back into dollars or tickets, so it can be compared
    // with low and high.
    const AxisScale scale = scaleFor(std::max(std::abs(low), std::abs(high)));
    const double shownLow = axis->min() * scale.divisor;
    const double shownHigh = axis->max() * scale.divisor;
    // The range fits while the unit is unchanged, both ends lie inside it, and the values span at
    // least 40% of it. For example, 0 to 1000 on an axis showing 0 to 3000 gives 1000 * 2.5 = 2500
    // < 3000, so the axis is rescaled.
    const bool fits = axis->titleText() == title + scale.unit && low >= shownLow &&
                      high <= shownHigh && (high - low) * 2.5 >= shownHigh - shownLow;
    if (fits) {
        return;
    }
    axis->setTitleText(title + scale.unit);
    axis->setRange(low / scale.divisor, high / scale.divisor);
    // applyNiceNumbers moves the ends to round tick values.
    axis->applyNiceNumbers();
}

}  // namespace

StatisticsWindow::StatisticsWindow(Source source, QWidget* parent)
    : QDialog(parent),
      m_source(std::move(source)),
      m_odds(drawModel(m_source.rules.traits().layout))
{
    setObjectName(QStringLiteral("frmStatistics"));
    // The main window's caption is long and carries the copyright; the program's own name
    // reads better here.
    setWindowTitle(tr("Statistics - %1").arg(m_source.programTitle));
    setModal(false);
    setSizeGripEnabled(true);
    const bool hasMega = m_odds.model().hasMega();
    // Rows run from the most matches down to none; kMaxMainMatches + 1 rows, twice that with a
    // Mega. With a Mega, each count comes first with the Mega found, then without it.
    for (int n = kMaxMainMatches; n >= 0; --n) {
        if (hasMega) {
            m_rows.push_back({n, true});
        }
        m_rows.push_back({n, false});
    }

    buildLabels();
    buildTable(hasMega);
    auto* note = new QLabel(
        tr("Counts cover every ticket since Clear. %1").arg(whyOddsDiffer(m_odds.model())), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    buildChart();
    QDialogButtonBox* buttons = buildCommands();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_oddsFor);
    layout->addWidget(m_tickets);
    layout->addWidget(m_verdict);
    layout->addWidget(m_table);
    layout->addWidget(note);
    layout->addWidget(m_chartView, 1);
    layout->addWidget(buttons);
    // Tab goes as the eye reads: the table, then the buttons left to right, Close last. The
    // box hands the focus to its first button, so that Tab from the last button landed on
    // the first again, never reaching the table: it takes no focus of its own.
    buttons->setFocusProxy(nullptr);
    // Buttons outside the reject role are chained in the box's own order; Close is set last, after
    // all of them.
    QWidget* previous = m_table;
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) != QDialogButtonBox::RejectRole) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, buttons->button(QDialogButtonBox::Close));
    refresh();
    fixLeastSize();
    // Wide enough for every column as the run starts and a good way into it; a narrower
    // screen gives the table a scroll bar. The window never sizes itself again.
    constexpr int kRoomToGrow = 80;
    const QMargins margins = layout->contentsMargins();
    // Measured once, from the figures as the first refresh() filled them. Statistics uses this
    // width to place the window beside the main window's controls.
    m_wholeTableWidth = tableWidth() + kRoomToGrow + margins.left() + margins.right();
    // The window starts at least 640 by 760; the least size that fixLeastSize set still holds.
    resize(std::max(640, m_wholeTableWidth), 760);
}

void StatisticsWindow::buildLabels()
{
    m_oddsFor = new QLabel(this);
    m_oddsFor->setObjectName(QStringLiteral("lblOddsFor"));
    m_oddsFor->setWordWrap(true);
    m_tickets = new QLabel(this);
    m_tickets->setObjectName(QStringLiteral("lblTickets"));
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("lblVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setToolTip(
        tr("One test over all outcomes together. A sound run is called unusual in at most one "
           "run in 100, however often you look; tickets sharing a draw are allowed for."));
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
}

void StatisticsWindow::buildTable(bool hasMega)
{
    std::vector<OutcomeTableModel::Heading> headings{
        {tr("Outcome"), hasMega ? tr("How many of the ticket's five main numbers were drawn, "
                                     "and whether its Mega number was")
                                : tr("How many of the ticket's five numbers were drawn")},
        {tr("Came up"), tr("Tickets since Clear with this outcome")},
        {tr("Once in \u2026 so far"), tr("Tickets played for each time it came up, so far")},
        {tr("Once in \u2026 expected"),
         tr("Tickets for each time it comes up at the exact odds of the ticket being played")},
        {tr("Usual count"),
         tr("99 sound runs in 100 of this length count it within this range; each row on its "
            "own, so in a sound run one row or another often falls outside. Tickets sharing a "
            "draw (several a week, new numbers every game) spread more widely")},
    };
    // The per-row ranges in a quieter ink than the counts, yet dark enough to read: halfway
    // between the text and the background (disabled grey is too faint for many eyes).
    const QColor ink = palette().color(QPalette::Text);
    const QColor paper = palette().color(QPalette::Base);
    // Each colour channel is averaged: black text on white paper gives (0 + 255) / 2 = 127, a mid
    // grey.
    const QBrush quiet(QColor((ink.red() + paper.red()) / 2, (ink.green() + paper.green()) / 2,
                              (ink.blue() + paper.blue()) / 2));
    m_model = new OutcomeTableModel(std::move(headings), static_cast<int>(m_rows.size()), kUsual,
                                    quiet, this);
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        m_model->setText(r, kOutcome, outcomeName(row.mainMatches, row.megaFound, hasMega));
    }

    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setObjectName(QStringLiteral("tblOutcomes"));
    m_table->setAccessibleName(tr("Outcomes"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font's height plus 6 pixels, so fitTableHeight can count the height
    // exactly.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // There is no vertical scroll bar; fitTableHeight makes the table tall enough for every row
    // instead.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A window narrower than the figures scrolls the table rather than cutting a column.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    fitTableHeight();
    // When the columns outgrow the width, the bar's range changes and the height is refitted to
    // make room for the bar.
    connect(m_table->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &StatisticsWindow::fitTableHeight);
}

void StatisticsWindow::fitTableHeight()
{
    // Every row in sight, and the scroll bar below the last while the columns overflow.
    const QScrollBar* bar = m_table->horizontalScrollBar();
    // The bar counts only while its maximum is above 0, that is, while there is something to
    // scroll.
    const int barHeight =
        bar->maximum() > 0 ? m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // The height is the header, plus the rows, plus both frames, plus the bar: 25 + 12 * 22 + 2 *
    // 1 + 0 = 291 pixels for twelve rows with no bar.
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            m_model->rowCount() * m_table->verticalHeader()->defaultSectionSize() +
                            2 * m_table->frameWidth() + barHeight);
}

void StatisticsWindow::buildChart()
{
    // The chart takes the series and both axes as they are added, and the view takes the chart.
    m_series = new QLineSeries;
    // The same net as Many Players and lottery-sim show, in both games; the main window's
    // Total Cost To Play keeps each game's own meaning and may differ.
    m_series->setName(tr("Net"));
    m_chart = new QChart;
    m_chart->setTitle(tr("Net: dollars spent on tickets less prizes won (below 0: ahead)"));
    m_chart->legend()->hide();
    m_chart->addSeries(m_series);
    m_ticketAxis = new QValueAxis;
    // %g keeps the labels short, with no trailing zeros.
    m_ticketAxis->setLabelFormat(QStringLiteral("%g"));
    m_ticketAxis->setTickCount(6);
    m_costAxis = new QValueAxis;
    m_costAxis->setLabelFormat(QStringLiteral("%g"));
    m_chart->addAxis(m_ticketAxis, Qt::AlignBottom);
    m_chart->addAxis(m_costAxis, Qt::AlignLeft);
    m_series->attachAxis(m_ticketAxis);
    m_series->attachAxis(m_costAxis);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chtCost"));
    m_chartView->setAccessibleName(
        tr("Chart of the net, dollars spent less prizes won, against tickets played"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // A picture of the table's money column: read through the table and saved with its
    // button, it takes no stop of its own in the Tab order.
    m_chartView->setFocusPolicy(Qt::NoFocus);
    m_chartView->setMinimumHeight(kLeastChartHeight);
}

QDialogButtonBox* StatisticsWindow::buildCommands()
{
    auto* copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // With this context the shortcut works anywhere inside this window and nowhere in the main
    // window.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &StatisticsWindow::copy);
    auto* saveTableAction = new QAction(tr("Save &Table\u2026"), this);
    saveTableAction->setObjectName(QStringLiteral("actSaveTable"));
    connect(saveTableAction, &QAction::triggered, this, [this] {
        // The table's CSV needs no path; the chart's bytes below are given the chosen path as
        // well.
        output_save::ask(m_source.prompts, this, tr("Save Table"), tr("statistics.csv"),
                         tr("CSV table (*.csv)"), kFolderKey,
                         [this](const QString&) { return tableCsv(); });
    });
    auto* saveChartAction = new QAction(tr("Save C&hart\u2026"), this);
    saveChartAction->setObjectName(QStringLiteral("actSaveChart"));
    connect(saveChartAction, &QAction::triggered, this, [this] {
        output_save::ask(m_source.prompts, this, tr("Save Chart"), tr("cost.png"),
                         tr("PNG image (*.png);;SVG image (*.svg)"), kFolderKey,
                         [this](const QString& path) {
                             return output_save::chartBytes(m_chartView, m_chart->title(), path);
                         });
    });
    // Ctrl+C from anywhere in the window. The context menus show the same actions; a menu,
    // unlike a second widget, does not make the shortcut ambiguous.
    addAction(copy);
    const auto contextMenu = [this](QWidget* widget, QList<QAction*> actions) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu lives only while exec() runs. The actions it shows belong to the window, so
        // they outlive each menu.
        connect(widget, &QWidget::customContextMenuRequested, this, [widget, actions](QPoint at) {
            QMenu menu;
            menu.addActions(actions);
            menu.exec(widget->mapToGlobal(at));
        });
    };
    contextMenu(m_table, {copy, saveTableAction});
    contextMenu(m_chartView, {saveChartAction});

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    // Each action gets a button with its text. The object name swaps the three-letter act prefix
    // for cmd, so actSaveTable becomes cmdSaveTable.
    for (QAction* action : {copy, saveTableAction, saveChartAction}) {
        QPushButton* button = buttons->addButton(action->text(), QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("cmd") + action->objectName().mid(3));
        // This way no button becomes the dialog's default when it takes the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    }
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // The Close button closes the window through QWidget::close.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    return buttons;
}

const OutcomeOdds* StatisticsWindow::currentOdds()
{
    const Simulation& sim = m_source.sim;
    const PlayMode mode = playMode(sim);
    // Quick picks every game use the average over all picks, whatever numbers the form shows now.
    if (mode == PlayMode::PickEveryTicket) {
        showOddsFor(tr("Exact odds: the average over quick picks, a new ticket every game"));
        return &m_odds.forQuickPicks();
    }
    // Own numbers are in place from Play Own Numbers on; a quick pick from its first ticket.
    if (sim.ticketsPlayed == 0 && mode != PlayMode::NumbersInPlace) {
        showOddsFor(tr("Exact odds: shown from the first ticket on"));
        return nullptr;
    }
    QStringList numbers;
    // Numbers are listed in the order their boxes appear on screen, not the order in which they
    // are stored.
    for (const std::size_t element : m_source.screenOrder) {
        numbers << QString::number(sim.playerNumbers[element]);
    }
    QString ticket = numbers.join(QLatin1Char(' '));
    if (m_odds.model().hasMega()) {
        ticket += tr(", Mega %1").arg(sim.playerMega());
    }
    showOddsFor(tr("Exact odds for the ticket %1").arg(ticket));
    // One weight list per element, so the ticket is cut to the model's own count of numbers.
    const std::size_t elements = m_odds.model().weights.size();
    return &m_odds.forTicket(std::span(sim.playerNumbers).first(elements));
}

void StatisticsWindow::showOddsFor(const QString& text)
{
    // Kept so the CSV's comment line can repeat it.
    m_oddsForText = text;
    m_oddsFor->setText(text);
}

void StatisticsWindow::setCell(int row, Column column, const QString& text)
{
    m_model->setText(row, column, text);
}

void StatisticsWindow::refresh()
{
    const Simulation& sim = m_source.sim;
    const OutcomeOdds* odds = currentOdds();
    const std::int64_t tickets = sim.ticketsPlayed;
    m_tickets->setText(tr("Tickets played: %1").arg(grouped(tickets)));
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        const std::int64_t count = sim.outcomes(row.mainMatches, row.megaFound);
        setCell(r, kCount, grouped(count));
        // A row that has never come up has no ratio, so its cell stays blank rather than dividing
        // by zero.
        setCell(r, kSoFar,
                count > 0 ? onceIn(static_cast<double>(tickets) / static_cast<double>(count))
                          : QString());
        if (!odds) {
            setCell(r, kExpected, {});
            setCell(r, kUsual, {});
            continue;
        }
        const double chance = (*odds)[outcomeIndex(row.mainMatches, row.megaFound)];
        // An outcome these odds rule out reads "never".
        setCell(r, kExpected, chance > 0 ? onceIn(1 / chance) : tr("never"));
        const CountRange usual = likelyCounts(tickets, chance);
        // The cell is blank before any ticket; a range whose ends agree shows one number.
        setCell(r, kUsual,
                tickets == 0 ? QString()
                : usual.low == usual.high
                    ? grouped(usual.low)
                    : QStringLiteral("%1 \u2013 %2").arg(grouped(usual.low), grouped(usual.high)));
    }
    showVerdict(odds);
    // refresh runs four times a second during a run, so the chart is redrawn only when the
    // history's revision has changed since the last drawing.
    if (m_source.history.revision() != m_chartRevision) {
        refreshChart();
    }
}

void StatisticsWindow::showVerdict(const OutcomeOdds* odds)
{
    RunRecord& run = m_source.run;
    // The shared-draw model is made once, the first time the run shares a draw while odds exist,
    // and then kept for the window's life.
    if (odds && run.ticketsPerDraw > 1 && !m_sharedDraws) {
        m_sharedDraws.emplace(m_odds.model());
    }
    // With no odds the default RunVerdict goes to verdictText, which picks its wording.
    const RunVerdict verdict =
        odds ? run.watch.look(m_source.sim.outcomes, *odds,
                              m_sharedDraws ? &*m_sharedDraws : nullptr, run.ticketsPerDraw)
             : RunVerdict{};
    const QString text = verdictText(verdict, m_source.run);
    // Unchanged text is not set again on each refresh.
    if (m_verdict->text() != text) {
        m_verdict->setText(text);
    }
}

int StatisticsWindow::tableWidth() const
{
    int width = 2 * m_table->frameWidth();
    const QAbstractItemView* view = m_table;  // QTableView hides the public hint
    for (int c = 0; c < kColumnCount; ++c) {
        // Each column counts at the wider of its cells and its header.
        width +=
            std::max(view->sizeHintForColumn(c), m_table->horizontalHeader()->sectionSizeHint(c));
    }
    return width;
}

void StatisticsWindow::fixLeastSize()
{
    // Set once: a least size that followed the figures made the window widen itself and
    // jump across the screen during a run. The table scrolls instead; the wrapped texts get
    // the lines their longest wording needs at the least width, and the table room for its
    // scroll bar, so nothing is ever squeezed when they change.
    const QString verdict = m_verdict->text();
    const QString oddsFor = m_oddsFor->text();
    // This is the longest verdict wording: tickets at the int64 maximum, and a chance just over
    // one in a million, which keeps the "one in %2" form with 999999 filled in.
    const RunVerdict farOff{.kind = RunVerdict::Kind::Unusual,
                            .chance = 1.0 / 999'999,
                            .tickets = std::numeric_limits<std::int64_t>::max()};
    m_verdict->setText(verdictText(farOff, RunRecord{}));
    m_oddsFor->setText(tr("Exact odds: the average over quick picks, a new ticket every game"));
    const int tableHeight = m_table->height();
    // maximumHeight is the fixed height fitTableHeight set, so this adds the bar's room on top of
    // it.
    m_table->setFixedHeight(m_table->maximumHeight() +
                            m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QLayout* box = layout();
    box->invalidate();
    const int width = box->minimumSize().width();
    // Wrapped labels can need more height at the least width than minimumSize shows, so the larger
    // of the two is taken.
    const int height = std::max(box->minimumHeightForWidth(width), box->minimumSize().height());
    setMinimumSize(width, height);
    // The real texts and table height go back, and fitTableHeight then works from the current bar.
    m_verdict->setText(verdict);
    m_oddsFor->setText(oddsFor);
    m_table->setFixedHeight(tableHeight);
    fitTableHeight();
}

void StatisticsWindow::refreshChart()
{
    m_chartRevision = m_source.history.revision();
    const auto points = m_source.history.points();
    // Floors of 10 tickets and 0 to 10 dollars keep the axes from an empty range before any point,
    // and the cost range always takes in 0.
    double lastTickets = 10;
    double lowCost = 0;
    double highCost = 10;
    for (const CostPoint& p : points) {
        lastTickets = std::max(lastTickets, static_cast<double>(p.tickets));
        lowCost = std::min(lowCost, static_cast<double>(p.cost));
        highCost = std::max(highCost, static_cast<double>(p.cost));
    }
    fitRange(m_ticketAxis, tr("Tickets played"), 0, lastTickets);
    fitRange(m_costAxis, tr("Dollars"), lowCost, highCost);
    // This is the same divisor fitRange chose, so 5000000 tickets plot at 5 on an axis titled in
    // millions.
    const double ticketUnit = scaleFor(lastTickets).divisor;
    const double costUnit = scaleFor(std::max(std::abs(lowCost), highCost)).divisor;
    QList<QPointF> shown;
    shown.reserve(static_cast<qsizetype>(points.size()));
    for (const CostPoint& p : points) {
        shown.append(
            {static_cast<double>(p.tickets) / ticketUnit, static_cast<double>(p.cost) / costUnit});
    }
    m_series->replace(shown);
}

QString StatisticsWindow::selectionAsText() const
{
    const QItemSelectionModel* selection = m_table->selectionModel();
    // With nothing selected, the whole table is copied.
    const bool all = !selection->hasSelection();
    const auto chosen = [&](int r, int c) {
        return all || selection->isSelected(m_model->index(r, c));
    };
    std::vector<int> rows;
    std::vector<int> columns;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            if (chosen(r, c)) {
                // Each row and column of any chosen cell is noted once. Rows come in order from
                // the loop; columns are sorted afterwards.
                if (std::find(rows.begin(), rows.end(), r) == rows.end()) {
                    rows.push_back(r);
                }
                if (std::find(columns.begin(), columns.end(), c) == columns.end()) {
                    columns.push_back(c);
                }
            }
        }
    }
    std::sort(columns.begin(), columns.end());
    QStringList lines;
    QStringList fields;
    for (const int c : columns) {
        fields << m_model->headerData(c, Qt::Horizontal).toString();
    }
    lines << fields.join(QLatin1Char('\t'));
    for (const int r : rows) {
        fields.clear();
        for (const int c : columns) {
            // Cells outside a ragged selection stay empty, so every line keeps the same columns.
            fields << (chosen(r, c) ? m_model->text(r, c) : QString());
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    // The result is tab-separated with a header line and ends in a newline, so a spreadsheet
    // pastes it as rows and columns.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void StatisticsWindow::copy() const
{
    QApplication::clipboard()->setText(selectionAsText());
}

QString StatisticsWindow::wayOfPlay(const Simulation& sim) const
{
    // PickDue and QuickPick both read as one quick pick.
    switch (ticketInPlay(sim, m_source.rules.traits()).kind) {
        case TicketKind::EveryTicket:
            return tr("a new quick pick every ticket");
        case TicketKind::OwnNumbers:
            return tr("own numbers");
        case TicketKind::Unchosen:
            return tr("no numbers chosen, a ticket that can never win");
        case TicketKind::PickDue:
        case TicketKind::QuickPick:
            break;
    }
    return tr("one quick pick");
}

QByteArray StatisticsWindow::tableCsv()
{
    // Numbers as a program reads them: no grouping, no dashes; what they are for, above.
    const Simulation& sim = m_source.sim;
    // currentOdds also sets m_oddsForText, which the comment lines below repeat.
    const OutcomeOdds* odds = currentOdds();
    const std::int64_t tickets = sim.ticketsPlayed;
    QStringList lines{
        QStringLiteral("# %1 %2").arg(
            m_source.programTitle,
            QString::fromUtf8(kReleaseVersion.data(),
                              static_cast<qsizetype>(kReleaseVersion.size()))),
        QStringLiteral("# %1").arg(m_oddsForText),
        QStringLiteral("# way of play: %1").arg(wayOfPlay(sim)),
        QStringLiteral("# tickets played: %1").arg(tickets),
        QStringLiteral("outcome,count,tickets_per_hit,chance,expected_tickets_per_hit,"
                       "usual_low,usual_high")};
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        const std::int64_t count = sim.outcomes(row.mainMatches, row.megaFound);
        QStringList fields{
            csvField(outcomeName(row.mainMatches, row.megaFound, m_odds.model().hasMega())),
            QString::number(count),
            count > 0 ? QString::number(static_cast<double>(tickets) / static_cast<double>(count),
                                        'g', 10)
                      : QString()};
        if (odds) {
            const double chance = (*odds)[outcomeIndex(row.mainMatches, row.megaFound)];
            const CountRange usual = likelyCounts(tickets, chance);
            fields << QString::number(chance, 'g', 17)
                   << (chance > 0 ? QString::number(1 / chance, 'g', 10) : QString())
                   << QString::number(usual.low) << QString::number(usual.high);
        } else {
            // Four empty fields keep every line at the header's seven columns.
            fields << QString() << QString() << QString() << QString();
        }
        lines << fields.join(QLatin1Char(','));
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool StatisticsWindow::saveTable(const QString& path, QString* error)
{
    // write gives an empty text on success and the reason otherwise; error may be null.
    const QString problem = output_save::write(path, tableCsv());
    if (error) {
        *error = problem;
    }
    return problem.isEmpty();
}

bool StatisticsWindow::saveChart(const QString& path, QString* error) const
{
    // As saveTable, but with the chart's bytes made for the path given.
    const QString problem =
        output_save::write(path, output_save::chartBytes(m_chartView, m_chart->title(), path));
    if (error) {
        *error = problem;
    }
    return problem.isEmpty();
}
