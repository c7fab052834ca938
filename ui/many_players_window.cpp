#include "ui/many_players_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/conversions.h"
#include "core/players_csv.h"
#include "core/players_summary.h"
#include "core/version.h"
#include "ui/main_window.h"
#include "ui/output_save.h"
#include "ui/window_placement.h"

namespace {

constexpr int kPollMilliseconds = 250;
constexpr int kShowMilliseconds = 1000;
constexpr int kDefaultPlayers = 100;
constexpr int kMostPlayers = 1'000'000;
// Points of each curve: smooth across the chart, quick to draw while players finish.
constexpr int kCurvePoints = 400;
// The exact curve runs to where this share of players have their jackpot.
constexpr double kChartShare = 0.99;

QLocale numberLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString grouped(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("–");
    }
    return numberLocale().toString(static_cast<qlonglong>(std::llround(value)));
}

// A share as a percentage, with the figures that matter however small it is.
QString percentText(double share)
{
    const double percent = 100 * share;
    if (percent == 0 || percent == 100 || (percent >= 1 && percent <= 99)) {
        return QStringLiteral("%1 %").arg(std::lround(percent));
    }
    if (percent > 99) {
        // Near certain, but not certain: as many figures as show how far from 100 % it is.
        const double rest = 100 - percent;
        const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(rest))), 1, 6);
        const QString text = numberLocale().toString(percent, 'f', decimals);
        return QStringLiteral("%1 %").arg(text.startsWith(QLatin1String("100"))
                                              ? QStringLiteral("more than 99.9999")
                                              : text);
    }
    return QStringLiteral("%1 %").arg(numberLocale().toString(percent, 'g', 2));
}

// A note as a sentence of its own: a capital first, no stop (the caller adds it).
QString sentence(std::string_view note)
{
    QString text = QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

QString yearsText(double value)
{
    return std::isnan(value) ? QStringLiteral("–") : numberLocale().toString(value, 'f', 1);
}

std::uint64_t freshSeed()
{
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

QString wayText(const PlayersSetup& setup, const ManyPlayersWindow& window)
{
    // As the game reads the box: empty or not a number is one ticket a week.
    const std::int64_t count = ticketsPerWeekOf(setup.ticketsPerWeek);
    const QString perWeek = count == 1 ? ManyPlayersWindow::tr("1 ticket a week")
                                       : ManyPlayersWindow::tr("%1 tickets a week").arg(count);
    switch (setup.way) {
        case WayOfPlay::QuickPick:
            return ManyPlayersWindow::tr("Each player plays one quick pick, %1").arg(perWeek);
        case WayOfPlay::EveryGame:
            return ManyPlayersWindow::tr("Each player plays a quick pick every game, %1")
                .arg(perWeek);
        case WayOfPlay::OwnNumbers:
            break;
    }
    return ManyPlayersWindow::tr("Each player plays your numbers %1, %2")
        .arg(window.ticketText(setup.ownNumbers), perWeek);
}

}  // namespace

ManyPlayersWindow::ManyPlayersWindow(const Simulation& sim, const GameRules& rules,
                                     QWidget* mainWindow, std::string game,
                                     std::vector<std::size_t> screenOrder)
    : QDialog(mainWindow),
      m_sim(sim),
      m_rules(rules),
      m_mainWindow(mainWindow),
      m_game(std::move(game)),
      m_screenOrder(std::move(screenOrder))
{
    setObjectName(QStringLiteral("frmManyPlayers"));
    const auto* main = qobject_cast<const MainWindow*>(mainWindow);
    setWindowTitle(main ? tr("Many Players - %1").arg(main->programTitle()) : tr("Many Players"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        tr("Plays many players to their jackpots and shows how long they took"));

    m_players = new QSpinBox(this);
    m_players->setObjectName(QStringLiteral("spnPlayers"));
    m_players->setRange(1, kMostPlayers);
    m_players->setValue(kDefaultPlayers);
    m_players->setGroupSeparatorShown(true);
    m_players->setAccessibleName(tr("Number of players"));

    m_seed = new QLineEdit(QString::number(freshSeed()), this);
    m_seed->setObjectName(QStringLiteral("txtSeed"));
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,20}")), m_seed));
    m_seed->setAccessibleName(tr("Seed"));
    m_seed->setToolTip(tr("The same seed plays the same players again, as lottery-sim --seed"));
    auto* newSeed = new QPushButton(tr("&New Seed"), this);
    newSeed->setObjectName(QStringLiteral("cmdNewSeed"));
    connect(newSeed, &QPushButton::clicked, this,
            [this] { m_seed->setText(QString::number(freshSeed())); });
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(newSeed);

    m_way = new QLabel(this);
    m_way->setObjectName(QStringLiteral("lblWay"));
    m_way->setWordWrap(true);

    m_start = new QPushButton(tr("&Start"), this);
    m_start->setObjectName(QStringLiteral("cmdStart"));
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, [this] { running() ? stop() : start(); });

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("barProgress"));
    m_progress->setAccessibleName(tr("Players finished"));
    m_progress->setFormat(tr("%v of %m players"));
    m_progress->setValue(0);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    // One line of fixed height: its text changes a few times a second, and a label that
    // wrapped would lay the whole window, chart and all, out again each time.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* form = new QFormLayout;
    form->addRow(tr("&Players:"), m_players);
    auto* seedLabel = new QLabel(tr("S&eed:"), this);
    seedLabel->setBuddy(m_seed);
    form->addRow(seedLabel, seedRow);
    form->addRow(tr("Way of play:"), m_way);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_start);
    controls->addWidget(m_progress, 1);

    m_measure = new QComboBox(this);
    m_measure->setObjectName(QStringLiteral("cboMeasure"));
    m_measure->addItems({tr("Tickets"), tr("Years")});
    m_measure->setAccessibleName(tr("Chart by"));
    connect(m_measure, &QComboBox::currentIndexChanged, this, [this] { showChart(); });

    m_simulated = new QLineSeries;
    m_simulated->setName(tr("Players"));
    m_exact = new QLineSeries;
    m_exact->setName(tr("Exact odds"));
    m_chart = new QChart;
    m_chart->setTitle(tr("Share of players with their jackpot"));
    m_chart->addSeries(m_exact);
    m_chart->addSeries(m_simulated);
    m_xAxis = new QValueAxis;
    m_xAxis->setLabelFormat(QStringLiteral("%g"));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    yAxis->setLabelFormat(QStringLiteral("%d%%"));
    yAxis->setTitleText(tr("Players"));
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(yAxis, Qt::AlignLeft);
    for (QLineSeries* series : {m_exact, m_simulated}) {
        series->attachAxis(m_xAxis);
        series->attachAxis(yAxis);
    }
    auto* chartView = new QChartView(m_chart, this);
    m_chartView = chartView;
    chartView->setObjectName(QStringLiteral("chtShare"));
    chartView->setRenderHint(QPainter::Antialiasing);
    // Room for the curves, yet the whole window fits a 1024 by 768 screen.
    chartView->setMinimumHeight(200);
    chartView->setAccessibleName(m_chart->title());
    auto* measureRow = new QHBoxLayout;
    auto* measureLabel = new QLabel(tr("Chart &by:"), this);
    measureLabel->setBuddy(m_measure);
    measureRow->addWidget(measureLabel);
    measureRow->addWidget(m_measure);
    measureRow->addStretch(1);

    m_summary = new QTableWidget(kRowCount, 6, this);
    m_summary->setObjectName(QStringLiteral("tblSummary"));
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setHorizontalHeaderLabels(
        {tr("Least"), tr("10%"), tr("Median"), tr("Mean"), tr("90%"), tr("Most")});
    m_summary->setVerticalHeaderLabels({tr("Tickets"), tr("  exact odds"), tr("Years"),
                                        tr("  exact odds"), tr("Spent ($)"), tr("Won ($)"),
                                        tr("Net ($)")});
    // One meaning of money in both games.
    m_summary->verticalHeaderItem(kSpent)->setToolTip(
        tr("Dollars paid for tickets; a free replay is a ticket not paid for."));
    m_summary->verticalHeaderItem(kWon)->setToolTip(
        tr("Prize dollars won, Vantor's dollar for each Mega number found included."));
    m_summary->verticalHeaderItem(kNet)->setToolTip(
        tr("Spent less won: what a player is out of pocket, negative for one who came out "
           "ahead."));
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < kRowCount; ++r) {
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_summary->setItem(r, c, item);
        }
    }
    m_summary->verticalHeader()->setDefaultSectionSize(m_summary->fontMetrics().height() + 6);
    m_summary->setFixedHeight(m_summary->horizontalHeader()->sizeHint().height() +
                              kRowCount * m_summary->verticalHeader()->defaultSectionSize() +
                              2 * m_summary->frameWidth());
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for a figure of hundreds of millions in every column: at its least width the window
    // still shows whole numbers, never "24,7...".
    const int column =
        m_summary->fontMetrics().horizontalAdvance(QStringLiteral("-888,888,888")) + 12;
    m_summary->horizontalHeader()->setMinimumSectionSize(column);
    m_summary->setMinimumWidth(m_summary->verticalHeader()->sizeHint().width() + 6 * column +
                               2 * m_summary->frameWidth());

    m_yourRun = new QLabel(this);
    m_yourRun->setObjectName(QStringLiteral("lblYourRun"));
    m_yourRun->setWordWrap(true);

    // Copy and the saves, as Statistics has them: buttons, the context menus and shortcuts.
    constexpr auto kFolderKey = "manyPlayers/folder";
    auto* copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(summaryAsText()); });
    auto* saveTable = new QAction(tr("Save &Table\u2026"), this);
    saveTable->setObjectName(QStringLiteral("actSaveTable"));
    connect(saveTable, &QAction::triggered, this, [this] {
        output_save::ask(this, tr("Save Table"), tr("many-players.csv"), tr("CSV table (*.csv)"),
                         kFolderKey, [this](const QString&) { return summaryCsv(); });
    });
    auto* saveChart = new QAction(tr("Save C&hart\u2026"), this);
    saveChart->setObjectName(QStringLiteral("actSaveChart"));
    connect(saveChart, &QAction::triggered, this, [this] {
        output_save::ask(this, tr("Save Chart"), tr("many-players.png"),
                         tr("PNG image (*.png);;SVG image (*.svg)"), kFolderKey,
                         [this](const QString& path) {
                             return output_save::chartBytes(m_chartView, m_chart->title(), path);
                         });
    });
    auto* savePlayers = new QAction(tr("Save P&layers\u2026"), this);
    savePlayers->setObjectName(QStringLiteral("actSavePlayers"));
    connect(savePlayers, &QAction::triggered, this, [this] {
        output_save::ask(this, tr("Save Players"), tr("players.csv"), tr("CSV table (*.csv)"),
                         kFolderKey, [this](const QString&) { return playersCsv(); });
    });
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    for (QAction* action : {copy, saveTable, saveChart, savePlayers}) {
        addAction(action);
        auto* button = new QPushButton(action->text(), this);
        button->setObjectName(
            action->objectName().replace(QLatin1String("act"), QLatin1String("cmd")));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        saveRow->addWidget(button);
    }
    m_summary->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_summary->addActions({copy, saveTable, savePlayers});
    chartView->setContextMenuPolicy(Qt::ActionsContextMenu);
    chartView->addAction(saveChart);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(controls);
    layout->addWidget(m_status);
    layout->addLayout(measureRow);
    layout->addWidget(chartView, 1);
    layout->addWidget(m_summary);
    layout->addWidget(m_yourRun);
    layout->addLayout(saveRow);
    resize(720, 700);

    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &ManyPlayersWindow::poll);
    m_timer->start();
    m_way->setText(wayText(setupFromMainWindow(), *this));
}

ManyPlayersWindow::~ManyPlayersWindow() = default;

void ManyPlayersWindow::install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                                const GameRules& rules, std::string game,
                                std::vector<std::size_t> screenOrder)
{
    QAction* action = menu->addAction(tr("Many &Players"));
    action->setObjectName(QStringLiteral("mnuHelpManyPlayers"));
    connect(action, &QAction::triggered, mainWindow, [mainWindow, &sim, &rules, game, screenOrder] {
        auto* window = mainWindow->findChild<ManyPlayersWindow*>();
        if (!window) {
            window = new ManyPlayersWindow(sim, rules, mainWindow, game, screenOrder);
            placeBesideControls(window, mainWindow);
        }
        if (!window->running()) {
            window->m_way->setText(wayText(window->setupFromMainWindow(), *window));
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
}

PlayersSetup ManyPlayersWindow::setupFromMainWindow() const
{
    PlayersSetup setup;
    if (const auto* box = m_mainWindow->findChild<QLineEdit*>(QStringLiteral("txtText8"))) {
        setup.ticketsPerWeek = box->text().toStdString();
    }
    // The caption says which command set the run going. Own numbers stay in place until
    // Clear, which keeps the caption but makes the next run a quick pick.
    const auto* caption = m_mainWindow->findChild<QLabel*>(QStringLiteral("lblQuickPick"));
    const bool ownNumbersInPlace = m_sim.pickCounter >= 2;
    if (m_sim.everyGameMode) {
        setup.way = WayOfPlay::EveryGame;
    } else if (ownNumbersInPlace && caption &&
               caption->text().toStdString() == captions::kOwnNumbers) {
        setup.way = WayOfPlay::OwnNumbers;
        setup.ownNumbers = m_sim.playerNumbers;
    }
    return setup;
}

bool ManyPlayersWindow::running() const
{
    return m_run && !m_run->done();
}

void ManyPlayersWindow::start()
{
    if (running()) {
        return;
    }
    PlayersSetup setup = setupFromMainWindow();
    m_way->setText(wayText(setup, *this));
    bool seedRead = false;
    setup.seed = m_seed->text().toULongLong(&seedRead);
    if (!seedRead) {
        m_status->setText(tr("The seed must be a whole number from 0 to 18446744073709551615."));
        return;
    }
    if (const auto reason = impossibleSetup(m_rules, setup)) {
        m_status->setText(QString::fromStdString(*reason));
        return;
    }
    setup.players = m_players->value();
    setup.background = true;
    m_run.reset();
    m_law = JackpotLaw::of(m_rules, setup);
    m_ticketsPerWeek = ticketsPerWeekOf(setup.ticketsPerWeek);
    m_finished.clear();
    m_sortedTickets.clear();
    m_playersInRun = setup.players;
    m_setup = setup;
    m_run = std::make_unique<PlayersRun>(m_rules, setup);
    m_start->setText(tr("&Stop"));
    m_progress->setRange(0, m_players->value());
    m_progress->setValue(0);
    m_exact->setName(tr("Exact odds"));
    m_status->setText(tr("Playing %1 players...").arg(grouped(static_cast<double>(setup.players))));
    m_fresh = true;
    showResults();
}

void ManyPlayersWindow::stop()
{
    if (m_run) {
        m_run->cancel();
        m_run->wait();
        poll();
    }
}

std::vector<PlayerResult> ManyPlayersWindow::results() const
{
    std::vector<PlayerResult> sorted = m_finished;
    std::sort(sorted.begin(), sorted.end(),
              [](const PlayerResult& a, const PlayerResult& b) { return a.player < b.player; });
    return sorted;
}

void ManyPlayersWindow::closeEvent(QCloseEvent* event)
{
    stop();
    QDialog::closeEvent(event);
}

void ManyPlayersWindow::reject()
{
    stop();
    QDialog::reject();
}

QString ManyPlayersWindow::ticketText(const std::array<Number, kMaxElements>& numbers) const
{
    const std::size_t elements = m_rules.traits().layout.size();
    const std::size_t mains = std::min(elements, kMegaElement);
    QStringList shown;
    for (std::size_t i = 0; i < mains; ++i) {
        const std::size_t element = m_screenOrder.size() == mains ? m_screenOrder[i] : i;
        shown << QString::number(numbers[element]);
    }
    QString ticket = shown.join(QLatin1Char(' '));
    if (elements > kMegaElement) {
        ticket += tr(", Mega %1").arg(numbers[kMegaElement]);
    }
    return ticket;
}

QString ManyPlayersWindow::summaryAsText() const
{
    QStringList lines;
    QStringList fields{QString()};
    for (int c = 0; c < m_summary->columnCount(); ++c) {
        fields << m_summary->horizontalHeaderItem(c)->text();
    }
    lines << fields.join(QLatin1Char('\t'));
    for (int r = 0; r < m_summary->rowCount(); ++r) {
        fields = {m_summary->verticalHeaderItem(r)->text().trimmed()};
        for (int c = 0; c < m_summary->columnCount(); ++c) {
            fields << m_summary->item(r, c)->text();
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray ManyPlayersWindow::summaryCsv() const
{
    const auto* main = qobject_cast<const MainWindow*>(m_mainWindow);
    QStringList lines{QStringLiteral("# %1 %2").arg(
                          main ? main->programTitle() : QString(),
                          QString::fromUtf8(kReleaseVersion.data(),
                                            static_cast<qsizetype>(kReleaseVersion.size()))),
                      QStringLiteral("# %1").arg(m_way->text()),
                      QStringLiteral("# seed %1, players %2 to %3; %4 of them finished")
                          .arg(m_setup.seed)
                          .arg(m_setup.first)
                          .arg(m_setup.first + m_playersInRun - 1)
                          .arg(m_finished.size()),
                      QStringLiteral("measure,least,p10,median,mean,p90,most")};
    if (m_law) {
        const PlayersSummary summary = summarize(m_finished, *m_law, m_ticketsPerWeek);
        const auto row = [&lines](const char* name, const Spread& s) {
            QStringList fields{QLatin1String(name)};
            for (const double value : {s.min, s.p10, s.median, s.mean, s.p90, s.max}) {
                fields << (std::isnan(value) ? QString() : QString::number(value, 'g', 12));
            }
            lines << fields.join(QLatin1Char(','));
        };
        row("tickets", summary.tickets);
        row("tickets_exact_odds", summary.exactTickets);
        row("years", summary.years);
        row("years_exact_odds", summary.exactYears);
        row("spent", summary.spent);
        row("won", summary.won);
        row("net", summary.net);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray ManyPlayersWindow::playersCsv() const
{
    // lottery-sim's own writer, so the two files read alike and summarize together; the main
    // numbers go in the order the main window shows them.
    const std::size_t elements = m_rules.traits().layout.size();
    const std::size_t mains = std::min(elements, kMegaElement);
    const PlayersCsvRun run{m_game, m_setup.way, m_ticketsPerWeek, m_setup.seed};
    std::string text = playersCsvHeader(elements);
    for (PlayerResult r : results()) {
        if (m_screenOrder.size() == mains) {
            const auto numbers = r.numbers;
            for (std::size_t i = 0; i < mains; ++i) {
                r.numbers[i] = numbers[m_screenOrder[i]];
            }
        }
        appendPlayersCsvRow(text, elements, run, r);
    }
    return QByteArray::fromStdString(text);
}

void ManyPlayersWindow::poll()
{
    showYourRun();
    if (!m_run) {
        return;
    }
    const bool ended = m_run->done();
    for (const PlayerResult& result : m_run->takeFinished()) {
        m_finished.push_back(result);
        const auto tickets = static_cast<double>(result.tickets);
        m_sortedTickets.insert(
            std::upper_bound(m_sortedTickets.begin(), m_sortedTickets.end(), tickets), tickets);
        m_fresh = true;
    }
    m_progress->setValue(static_cast<int>(m_finished.size()));
    const QString played = grouped(static_cast<double>(m_run->ticketsPlayed()));
    // The chart and table are redrawn at most once a second: a redraw costs the main window
    // ticks, and players finish many times a second in a quick game.
    if (m_fresh &&
        (ended || !m_sinceShown.isValid() || m_sinceShown.hasExpired(kShowMilliseconds))) {
        m_sinceShown.start();
        showResults();
    }
    if (!ended) {
        m_status->setText(tr("%1 of %2 players have their jackpot; %3 tickets played")
                              .arg(grouped(static_cast<double>(m_finished.size())),
                                   grouped(static_cast<double>(m_run->setup().players)), played));
        return;
    }
    m_status->setText(m_run->cancelled()
                          ? tr("Stopped: %1 of %2 players had their jackpot; %3 tickets played")
                                .arg(grouped(static_cast<double>(m_finished.size())),
                                     grouped(static_cast<double>(m_run->setup().players)), played)
                          : tr("Done: all %1 players have their jackpot; %2 tickets played")
                                .arg(grouped(static_cast<double>(m_finished.size())), played));
    m_start->setText(tr("&Start"));
    m_run->wait();
    m_run.reset();
    // Read out at once: the run may have ended while the user was elsewhere in the window.
    QAccessibleEvent announce(m_status, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

void ManyPlayersWindow::setCell(int row, int column, const QString& text)
{
    m_summary->item(row, column)->setText(text);
}

void ManyPlayersWindow::showResults()
{
    m_fresh = false;
    if (!m_law) {
        return;
    }
    const PlayersSummary summary = summarize(m_finished, *m_law, m_ticketsPerWeek);
    const auto fill = [&](Row row, const Spread& s, QString (*format)(double)) {
        const double values[] = {s.min, s.p10, s.median, s.mean, s.p90, s.max};
        for (int c = 0; c < 6; ++c) {
            setCell(row, c, format(values[c]));
        }
    };
    fill(kTickets, summary.tickets, grouped);
    fill(kExactTickets, summary.exactTickets, grouped);
    fill(kYears, summary.years, yearsText);
    fill(kExactYears, summary.exactYears, yearsText);
    fill(kSpent, summary.spent, grouped);
    fill(kWon, summary.won, grouped);
    fill(kNet, summary.net, grouped);
    // What the chart shows, in words, for those who cannot see it.
    m_chartView->setAccessibleDescription(
        tr("Half the players had their jackpot within %1 tickets; by the exact odds, within %2.")
            .arg(grouped(summary.tickets.median), grouped(summary.exactTickets.median)));
    showChart();
}

void ManyPlayersWindow::showChart()
{
    if (!m_law) {
        return;
    }
    const bool inYears = m_measure->currentIndex() == 1 && m_ticketsPerWeek > 0;
    const double perUnit = inYears ? static_cast<double>(m_ticketsPerWeek) * 52 : 1.0;
    double top = m_law->ticketsFor(kChartShare);
    if (!m_sortedTickets.empty()) {
        top = std::max(top, m_sortedTickets.back());
    }
    const double largest = top / perUnit;
    const double divisor = largest >= 2e6 ? 1e6 : largest >= 2e3 ? 1e3 : 1.0;
    const QString unit = divisor == 1e6   ? tr(" (millions)")
                         : divisor == 1e3 ? tr(" (thousands)")
                                          : QString();
    m_xAxis->setTitleText(
        (inYears ? tr("Years at %1 tickets a week").arg(m_ticketsPerWeek) : tr("Tickets")) + unit);
    m_xAxis->setRange(0, largest / divisor);
    m_xAxis->applyNiceNumbers();
    const double scale = 1.0 / (perUnit * divisor);

    QList<QPointF> exact;
    for (int i = 0; i <= kCurvePoints; ++i) {
        const double tickets = top * i / kCurvePoints;
        exact.append({tickets * scale, 100 * m_law->within(tickets)});
    }
    m_exact->replace(exact);

    // A share of all the run's players: while it runs, the players still playing have not
    // had their jackpot, and the curve climbs to 100 % as they finish.
    QList<QPointF> simulated;
    const auto n = static_cast<std::ptrdiff_t>(m_sortedTickets.size());
    const auto all = static_cast<double>(std::max<std::int64_t>(m_playersInRun, 1));
    if (n > 0) {
        simulated.append({0, 0});
        // Every player when they are few; evenly spaced ones otherwise.
        const std::ptrdiff_t step = std::max<std::ptrdiff_t>(1, n / kCurvePoints);
        for (std::ptrdiff_t i = 0; i < n; i += step) {
            const double x = m_sortedTickets[static_cast<std::size_t>(i)] * scale;
            simulated.append({x, 100.0 * static_cast<double>(i) / all});
            simulated.append({x, 100.0 * static_cast<double>(i + 1) / all});
        }
        simulated.append({m_sortedTickets.back() * scale, 100.0 * static_cast<double>(n) / all});
    }
    m_simulated->replace(simulated);
    // While players still play, the curve counts only those finished against all of them: a
    // floor the final curve can only rise from, drawn dashed and named so.
    const bool soFar = static_cast<std::int64_t>(n) < m_playersInRun;
    QPen pen = m_simulated->pen();
    pen.setStyle(soFar ? Qt::DashLine : Qt::SolidLine);
    m_simulated->setPen(pen);
    m_simulated->setName(soFar ? tr("Players so far (%1 of %2)")
                                     .arg(grouped(static_cast<double>(n)),
                                          grouped(static_cast<double>(m_playersInRun)))
                               : tr("Players"));
}

void ManyPlayersWindow::showYourRun()
{
    const std::int64_t yours = m_sim.ticketsPlayed;
    QString text;
    if (yours > 0) {
        const PlayersSetup setup = setupFromMainWindow();
        const auto ticket = std::span(m_sim.playerNumbers).first(m_rules.traits().layout.size());
        std::string key = std::to_string(static_cast<int>(setup.way)) + ' ' + setup.ticketsPerWeek;
        for (const Number n : ticket) {
            key += ' ' + std::to_string(n);
        }
        if (!m_runLaw || key != m_runLawKey) {
            m_runLaw = JackpotLaw::ofRun(m_rules, setup, ticket);
            m_runLawKey = key;
        }
        const double chance = m_runLaw->atLeast(static_cast<double>(yours));
        text = tr("Your run: %1 tickets — by the exact odds of its ticket and way of play, a wait "
                  "at least this long comes with a chance of %2")
                   .arg(grouped(static_cast<double>(yours)), percentText(chance));
        if (!m_sortedTickets.empty()) {
            // A share of all the run's players, as the chart counts them.
            const auto sooner = std::lower_bound(m_sortedTickets.begin(), m_sortedTickets.end(),
                                                 static_cast<double>(yours)) -
                                m_sortedTickets.begin();
            const auto all = std::max<std::int64_t>(m_playersInRun, 1);
            text += tr("; %1 of all %2 players won sooner")
                        .arg(percentText(static_cast<double>(sooner) / static_cast<double>(all)))
                        .arg(grouped(static_cast<double>(all)));
        }
        if (setup.way != WayOfPlay::EveryGame && repeatsANumber(m_rules, ticket)) {
            text += QStringLiteral(". ") + sentence(kRepeatedNumberNote);
        }
    }
    if (m_yourRun->text() != text) {
        m_yourRun->setText(text);
    }
}
