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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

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
constexpr int kDefaultYears = 40;
constexpr int kMostYears = 100;
constexpr int kDefaultBudget = 1'000;
constexpr int kMostBudget = 100'000'000;
// The net chart leaves out at most this share of players on the ahead side (0 always shows),
// so that a few jackpot winners far ahead do not squeeze everyone else into one column. The
// behind side is bounded by the dollars spent, and shows whole.
constexpr double kNetChartTail = 0.02;
// Height the chart is given beyond its least when the window changes mode.
constexpr int kChartRoom = 160;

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
        return QStringLiteral("%1 %").arg(
            text.startsWith(QLatin1String("100")) ? QStringLiteral("more than 99.9999") : text);
    }
    // Two significant figures, never in scientific notation.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(percent))) + 1, 1, 12);
    return QStringLiteral("%1 %").arg(numberLocale().toString(percent, 'f', decimals));
}

// A share for the lifetime's figures: as percentText, with two significant figures below
// 10 % ("1.0 %", "0.27 %"), where a whole percent would say too little.
QString shareText(double share)
{
    const double percent = 100 * share;
    if (percent >= 1 && percent < 10) {
        return QStringLiteral("%1 %").arg(numberLocale().toString(percent, 'f', 1));
    }
    return percentText(share);
}

// A text of the core's as a whole sentence: a capital first, a stop last.
QString fullSentence(std::string_view text)
{
    QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    if (whole.isEmpty()) {
        return whole;
    }
    whole[0] = whole[0].toUpper();
    if (!whole.endsWith(QLatin1Char('.'))) {
        whole += QLatin1Char('.');
    }
    return whole;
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

// Whole dollars, grouped, without a sign: "$5,610".
QString dollars(double value)
{
    return QStringLiteral("$") + grouped(std::abs(value));
}

// Dollars and cents, for an expectation: "$630.47".
QString dollarsAndCents(double value)
{
    return QStringLiteral("$") + numberLocale().toString(std::abs(value), 'f', 2);
}

// As the game reads the box: empty or not a number is one ticket a week.
QString perWeekText(const PlayersSetup& setup)
{
    const std::int64_t count = ticketsPerWeekOf(setup.ticketsPerWeek);
    return count == 1 ? ManyPlayersWindow::tr("1 ticket a week")
                      : ManyPlayersWindow::tr("%1 tickets a week").arg(count);
}

// How long each player played, after "who played": "3 tickets a week for 40 years".
QString horizonText(const PlayersSetup& setup)
{
    const Horizon& horizon = setup.horizon;
    switch (horizon.kind) {
        case HorizonKind::Years:
            return horizon.amount == 1
                       ? ManyPlayersWindow::tr("%1 for 1 year").arg(perWeekText(setup))
                       : ManyPlayersWindow::tr("%1 for %2 years")
                             .arg(perWeekText(setup), grouped(static_cast<double>(horizon.amount)));
        case HorizonKind::Budget:
            return ManyPlayersWindow::tr("%1 until they had spent %2")
                .arg(perWeekText(setup), dollars(static_cast<double>(horizon.amount)));
        case HorizonKind::Weeks:
            return ManyPlayersWindow::tr("%1 for %2 weeks")
                .arg(perWeekText(setup), grouped(static_cast<double>(horizon.amount)));
        case HorizonKind::Tickets:
            return ManyPlayersWindow::tr("%1 tickets")
                .arg(grouped(static_cast<double>(horizon.amount)));
        case HorizonKind::Jackpot:
            break;
    }
    return ManyPlayersWindow::tr("%1 until their jackpot").arg(perWeekText(setup));
}

// Gives a table these headings, an empty cell under each, a height that shows every row and
// room for a figure of hundreds of millions in every column: at its least width the window
// still shows whole numbers, never "24,7...".
void shapeTable(QTableWidget* table, const QStringList& columns, const QStringList& rows)
{
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setRowCount(static_cast<int>(rows.size()));
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rows);
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->rowCount() * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    const int column = table->fontMetrics().horizontalAdvance(QStringLiteral("-888,888,888")) + 12;
    table->horizontalHeader()->setMinimumSectionSize(column);
    table->setMinimumWidth(table->verticalHeader()->sizeHint().width() +
                           table->columnCount() * column + 2 * table->frameWidth());
}

QString wayText(const PlayersSetup& setup, const ManyPlayersWindow& window)
{
    const QString perWeek = perWeekText(setup);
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
                                     Prompts& prompts, QWidget* mainWindow, std::string game,
                                     std::vector<std::size_t> screenOrder)
    : QDialog(mainWindow),
      m_sim(sim),
      m_rules(rules),
      m_prompts(prompts),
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

    // How long each player plays: the game's own question, or a lifetime of years or dollars.
    auto* horizon = new QWidget(this);
    horizon->setObjectName(QStringLiteral("grpHorizon"));
    horizon->setAccessibleName(tr("How long each player plays"));
    m_untilJackpot = new QRadioButton(tr("Until the &jackpot"), horizon);
    m_untilJackpot->setObjectName(QStringLiteral("optUntilJackpot"));
    m_untilJackpot->setToolTip(
        tr("Each player plays from a fresh start until their own jackpot, as the game plays"));
    m_untilJackpot->setChecked(true);
    m_forYears = new QRadioButton(tr("&For a lifetime of"), horizon);
    m_forYears->setObjectName(QStringLiteral("optForYears"));
    m_forYears->setToolTip(
        tr("Each player plays this many years of 52 weeks at the main "
           "window's tickets a week, and plays on after a jackpot"));
    m_forBudget = new QRadioButton(tr("For a bu&dget of"), horizon);
    m_forBudget->setObjectName(QStringLiteral("optForBudget"));
    m_forBudget->setToolTip(
        tr("Each player plays until this many dollars are spent on "
           "tickets, and plays on after a jackpot"));
    m_years = new QSpinBox(horizon);
    m_years->setObjectName(QStringLiteral("spnYears"));
    m_years->setRange(1, kMostYears);
    m_years->setValue(kDefaultYears);
    m_years->setAccessibleName(tr("Years of play"));
    m_years->setToolTip(m_forYears->toolTip());
    const auto yearsSuffix = [this](int years) {
        m_years->setSuffix(years == 1 ? tr(" year") : tr(" years"));
    };
    yearsSuffix(m_years->value());
    connect(m_years, &QSpinBox::valueChanged, this, yearsSuffix);
    m_budget = new QSpinBox(horizon);
    m_budget->setObjectName(QStringLiteral("spnBudget"));
    m_budget->setRange(1, kMostBudget);
    m_budget->setValue(kDefaultBudget);
    m_budget->setSingleStep(100);
    m_budget->setPrefix(QStringLiteral("$"));
    m_budget->setGroupSeparatorShown(true);
    m_budget->setAccessibleName(tr("Budget in dollars"));
    m_budget->setToolTip(
        tr("Dollars each player spends on tickets: a free replay costs "
           "nothing, and prizes are not played again"));
    m_perWeek = new QLabel(horizon);
    m_perWeek->setObjectName(QStringLiteral("lblPerWeek"));
    auto* budgetNote = new QLabel(tr("prizes kept, not played again"), horizon);
    auto* horizonGrid = new QGridLayout(horizon);
    horizonGrid->setContentsMargins(0, 0, 0, 0);
    horizonGrid->addWidget(m_untilJackpot, 0, 0, 1, 3);
    horizonGrid->addWidget(m_forYears, 1, 0);
    horizonGrid->addWidget(m_years, 1, 1);
    horizonGrid->addWidget(m_perWeek, 1, 2);
    horizonGrid->addWidget(m_forBudget, 2, 0);
    horizonGrid->addWidget(m_budget, 2, 1);
    horizonGrid->addWidget(budgetNote, 2, 2);
    horizonGrid->setColumnStretch(2, 1);
    for (QRadioButton* option : {m_untilJackpot, m_forYears, m_forBudget}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                showMode();
            }
        });
    }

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
    form->addRow(tr("Play:"), horizon);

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
    m_zero = new QLineSeries;
    m_zero->setName(tr("Net 0: even"));
    QPen zeroPen(Qt::darkGray);
    zeroPen.setStyle(Qt::DotLine);
    zeroPen.setWidth(2);
    m_zero->setPen(zeroPen);
    m_chart->addSeries(m_zero);
    // The exact curve last, so it is drawn over the players'.
    m_chart->addSeries(m_simulated);
    m_chart->addSeries(m_exact);
    // Each curve in the colour it has always had, whatever the order.
    const QColor first = m_simulated->color();
    m_simulated->setColor(m_exact->color());
    m_exact->setColor(first);
    m_exactPen = m_exact->pen();
    m_xAxis = new QValueAxis;
    m_xAxis->setLabelFormat(QStringLiteral("%g"));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    yAxis->setLabelFormat(QStringLiteral("%d%%"));
    yAxis->setTitleText(tr("Players"));
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(yAxis, Qt::AlignLeft);
    for (QLineSeries* series : {m_zero, m_exact, m_simulated}) {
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
    m_measureRow = new QWidget(this);
    auto* measureRow = new QHBoxLayout(m_measureRow);
    measureRow->setContentsMargins(0, 0, 0, 0);
    auto* measureLabel = new QLabel(tr("Chart &by:"), this);
    measureLabel->setBuddy(m_measure);
    measureRow->addWidget(measureLabel);
    measureRow->addWidget(m_measure);
    measureRow->addStretch(1);

    m_summary = new QTableWidget(this);
    m_summary->setObjectName(QStringLiteral("tblSummary"));
    m_summary->setAccessibleName(tr("Summary"));
    m_shares = new QTableWidget(this);
    m_shares->setObjectName(QStringLiteral("tblShares"));
    m_shares->setAccessibleName(tr("Players ahead and with a jackpot"));
    for (QTableWidget* table : {m_summary, m_shares}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_lifetime = new QLabel(this);
    m_lifetime->setObjectName(QStringLiteral("lblLifetime"));
    m_lifetime->setAccessibleName(tr("What a lifetime of play did"));
    m_lifetime->setWordWrap(true);
    m_lifetime->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layOutTables();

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
        output_save::ask(m_prompts, this, tr("Save Table"), tr("many-players.csv"),
                         tr("CSV table (*.csv)"), kFolderKey,
                         [this](const QString&) { return summaryCsv(); });
    });
    auto* saveChart = new QAction(tr("Save C&hart\u2026"), this);
    saveChart->setObjectName(QStringLiteral("actSaveChart"));
    connect(saveChart, &QAction::triggered, this, [this] {
        output_save::ask(m_prompts, this, tr("Save Chart"), tr("many-players.png"),
                         tr("PNG image (*.png);;SVG image (*.svg)"), kFolderKey,
                         [this](const QString& path) {
                             return output_save::chartBytes(m_chartView, m_chart->title(), path);
                         });
    });
    auto* savePlayers = new QAction(tr("Save P&layers\u2026"), this);
    savePlayers->setObjectName(QStringLiteral("actSavePlayers"));
    connect(savePlayers, &QAction::triggered, this, [this] {
        output_save::ask(m_prompts, this, tr("Save Players"), tr("players.csv"),
                         tr("CSV table (*.csv)"), kFolderKey,
                         [this](const QString&) { return playersCsv(); });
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
    layout->addWidget(m_measureRow);
    layout->addWidget(chartView, 1);
    layout->addWidget(m_lifetime);
    layout->addWidget(m_summary);
    layout->addWidget(m_shares);
    layout->addWidget(m_yourRun);
    layout->addLayout(saveRow);
    resize(720, 700);

    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &ManyPlayersWindow::poll);
    m_timer->start();
    refreshWay();
    showMode();
}

ManyPlayersWindow::~ManyPlayersWindow() = default;

void ManyPlayersWindow::install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                                const GameRules& rules, Prompts& prompts, std::string game,
                                std::vector<std::size_t> screenOrder)
{
    QAction* action = menu->addAction(tr("Many &Players"));
    action->setObjectName(QStringLiteral("mnuHelpManyPlayers"));
    connect(action, &QAction::triggered, mainWindow, [=, &sim, &rules, &prompts] {
        auto* window = mainWindow->findChild<ManyPlayersWindow*>();
        if (!window) {
            window = new ManyPlayersWindow(sim, rules, prompts, mainWindow, game, screenOrder);
            placeBesideControls(window, mainWindow);
        }
        if (!window->running()) {
            window->refreshWay();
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
    setup.horizon = chosenHorizon();
    const bool lifetime = setup.horizon.kind != HorizonKind::Jackpot;
    // Refused with the reason: a ticket that can never win played until the jackpot, or
    // years at fewer than one ticket a week.
    auto reason = impossibleSetup(m_rules, setup);
    if (!reason) {
        reason = horizonProblem(setup);
    }
    if (reason) {
        m_status->setText(QString::fromStdString(*reason));
        return;
    }
    setup.players = m_players->value();
    setup.background = true;
    m_run.reset();
    m_run = std::make_unique<PlayersRun>(m_rules, setup);
    m_law = JackpotLaw::of(m_rules, setup);
    m_ticketsPerWeek = ticketsPerWeekOf(setup.ticketsPerWeek);
    m_finished.clear();
    m_sortedTickets.clear();
    m_sortedNets.clear();
    m_playersInRun = setup.players;
    m_setup = setup;
    m_lifetimeLaw.reset();
    m_lawError.clear();
    if (lifetime) {
        startLaw(setup);
    } else {
        // An answer still to come belongs to an earlier run.
        ++m_lawGeneration;
        m_lawPending = false;
    }
    showMode();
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

namespace {

// A spread's figures in the summary's columns: with the 1st and 99th percentiles for a
// lifetime.
std::vector<double> columnsOf(const Spread& s, bool lifetime)
{
    if (lifetime) {
        return {s.min, s.p1, s.p10, s.median, s.mean, s.p90, s.p99, s.max};
    }
    return {s.min, s.p10, s.median, s.mean, s.p90, s.max};
}

// A table as tab-separated lines under its headings, for a spreadsheet.
QStringList tableLines(const QTableWidget* table)
{
    QStringList lines;
    QStringList fields{QString()};
    for (int c = 0; c < table->columnCount(); ++c) {
        fields << table->horizontalHeaderItem(c)->text();
    }
    lines << fields.join(QLatin1Char('\t'));
    for (int r = 0; r < table->rowCount(); ++r) {
        fields = {table->verticalHeaderItem(r)->text().trimmed()};
        for (int c = 0; c < table->columnCount(); ++c) {
            fields << table->item(r, c)->text();
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines;
}

// The law's figures, once worked out: a law with no tickets was not (or could not be).
const LifetimeLaw* figuresOf(const std::optional<LifetimeLaw>& law)
{
    return law && law->tickets > 0 ? &*law : nullptr;
}

// The net by the law: its mean, and its percentiles where it has the distribution.
Spread exactNetOf(const LifetimeLaw* law)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    Spread net{none, none, none, none, none, none, none, none};
    if (law) {
        net.mean = law->net;
        if (law->hasDistribution()) {
            const auto at = [law](double share) {
                return static_cast<double>(law->quantile(share));
            };
            net.p1 = at(0.01);
            net.p10 = at(0.1);
            net.median = at(0.5);
            net.p90 = at(0.9);
            net.p99 = at(0.99);
        }
    }
    return net;
}

}  // namespace

QString ManyPlayersWindow::summaryAsText() const
{
    QStringList lines;
    if (m_tablesLifetime) {
        lines << m_lifetime->text() << QString();
    }
    lines << tableLines(m_summary);
    if (m_tablesLifetime) {
        lines << QString() << tableLines(m_shares);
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
                      QStringLiteral("# %1").arg(m_law ? wayText(m_setup, *this) : m_way->text()),
                      QStringLiteral("# seed %1, players %2 to %3; %4 of them finished")
                          .arg(m_setup.seed)
                          .arg(m_setup.first)
                          .arg(m_setup.first + m_playersInRun - 1)
                          .arg(m_finished.size())};
    const bool lifetime = m_law && m_tablesLifetime;
    if (lifetime) {
        lines << QStringLiteral("# each player played %1").arg(horizonText(m_setup));
        lines << QStringLiteral("measure,least,p1,p10,median,mean,p90,p99,most");
    } else {
        lines << QStringLiteral("measure,least,p10,median,mean,p90,most");
    }
    const auto number = [](double value) {
        return std::isnan(value) ? QString() : QString::number(value, 'g', 12);
    };
    if (m_law) {
        const PlayersSummary summary = summarize(m_finished, *m_law, m_ticketsPerWeek);
        const auto row = [&](const char* name, const Spread& s) {
            QStringList fields{QLatin1String(name)};
            for (const double value : columnsOf(s, lifetime)) {
                fields << number(value);
            }
            lines << fields.join(QLatin1Char(','));
        };
        row("tickets", summary.tickets);
        if (!lifetime) {
            row("tickets_exact_odds", summary.exactTickets);
        }
        row("years", summary.years);
        if (!lifetime) {
            row("years_exact_odds", summary.exactYears);
        }
        row("spent", summary.spent);
        row("won", summary.won);
        row("net", summary.net);
        if (lifetime) {
            const LifetimeLaw* law = figuresOf(m_lifetimeLaw);
            row("net_exact_odds", exactNetOf(law));
            // The players ahead and with jackpots, in a table of their own below.
            constexpr double none = std::numeric_limits<double>::quiet_NaN();
            const auto players = static_cast<double>(std::max<std::int64_t>(summary.players, 1));
            lines << QString() << QStringLiteral("players,count,share,exact_chance");
            const auto share = [&](const char* name, std::int64_t count, double exact) {
                lines << QStringLiteral("%1,%2,%3,%4")
                             .arg(QLatin1String(name))
                             .arg(count)
                             .arg(number(static_cast<double>(count) / players), number(exact));
            };
            share("ahead", summary.ahead,
                  law && law->hasDistribution() ? law->chanceAhead() : none);
            share("with_jackpot", summary.withJackpot, law ? law->jackpotChance : none);
            share("more_than_one_jackpot", summary.moreThanOneJackpot,
                  law ? law->moreThanOneChance : none);
        }
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray ManyPlayersWindow::playersCsv() const
{
    // lottery-sim's own writer, so the two files read alike and summarize together; the main
    // numbers go in the order the main window shows them.
    const std::size_t elements = m_rules.traits().layout.size();
    const std::size_t mains = std::min(elements, kMegaElement);
    const PlayersCsvRun run{m_game, m_setup.way, m_ticketsPerWeek, m_setup.seed, m_setup.horizon};
    std::string text = playersCsvHeader(elements, m_setup.horizon.kind);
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
    if (!running()) {
        refreshWay();
    }
    showYourRun();
    if (!m_run) {
        return;
    }
    const bool ended = m_run->done();
    const std::size_t before = m_finished.size();
    for (const PlayerResult& result : m_run->takeFinished()) {
        m_finished.push_back(result);
    }
    // Sorted in once a poll: a lifetime's players finish by the hundred thousand, too many to
    // insert one by one into the sorted figures.
    const auto mergeIn = [&](std::vector<double>& sorted, auto figure) {
        const auto middle = static_cast<std::ptrdiff_t>(sorted.size());
        for (std::size_t i = before; i < m_finished.size(); ++i) {
            sorted.push_back(static_cast<double>(figure(m_finished[i])));
        }
        std::sort(sorted.begin() + middle, sorted.end());
        std::inplace_merge(sorted.begin(), sorted.begin() + middle, sorted.end());
    };
    if (m_finished.size() > before) {
        mergeIn(m_sortedTickets, [](const PlayerResult& r) { return r.tickets; });
        mergeIn(m_sortedNets, [](const PlayerResult& r) { return r.money.net; });
        m_fresh = true;
    }
    m_progress->setValue(static_cast<int>(m_finished.size()));
    const QString played = grouped(static_cast<double>(m_run->ticketsPlayed()));
    // The chart and table are redrawn at most once a second: a redraw costs the main window
    // ticks, and players finish many times a second in a quick game. With a million players a
    // redraw takes a good part of a second itself, so the pause grows to four times its cost.
    const qint64 pause = std::max<qint64>(kShowMilliseconds, 4 * m_showCost);
    if (m_fresh && (ended || !m_sinceShown.isValid() || m_sinceShown.hasExpired(pause))) {
        m_sinceShown.start();
        showResults();
        m_showCost = m_sinceShown.elapsed();
    }
    if (!ended) {
        m_status->setText(tr("%1 of %2 players %3; %4 tickets played")
                              .arg(grouped(static_cast<double>(m_finished.size())),
                                   grouped(static_cast<double>(m_run->setup().players)),
                                   finishedText(false), played));
        return;
    }
    m_status->setText(m_run->cancelled()
                          ? tr("Stopped: %1 of %2 players %3; %4 tickets played")
                                .arg(grouped(static_cast<double>(m_finished.size())),
                                     grouped(static_cast<double>(m_run->setup().players)),
                                     finishedText(true), played)
                          : tr("Done: all %1 players %2; %3 tickets played")
                                .arg(grouped(static_cast<double>(m_finished.size())),
                                     finishedText(false), played));
    m_start->setText(tr("&Start"));
    m_run->wait();
    m_run.reset();
    // Read out at once: the run may have ended while the user was elsewhere in the window.
    QAccessibleEvent announce(m_status, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

void ManyPlayersWindow::fillRow(int row, const Spread& spread, QString (*format)(double))
{
    const std::vector<double> values = columnsOf(spread, m_tablesLifetime);
    for (std::size_t c = 0; c < values.size(); ++c) {
        m_summary->item(row, static_cast<int>(c))->setText(format(values[c]));
    }
}

void ManyPlayersWindow::showResults()
{
    m_fresh = false;
    if (!m_law) {
        return;
    }
    const PlayersSummary summary = summarize(m_finished, *m_law, m_ticketsPerWeek);
    if (m_tablesLifetime) {
        showLifetime(summary);
        return;
    }
    fillRow(kTickets, summary.tickets, grouped);
    fillRow(kExactTickets, summary.exactTickets, grouped);
    fillRow(kYears, summary.years, yearsText);
    fillRow(kExactYears, summary.exactYears, yearsText);
    fillRow(kSpent, summary.spent, grouped);
    fillRow(kWon, summary.won, grouped);
    fillRow(kNet, summary.net, grouped);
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
    if (m_tablesLifetime) {
        showLifetimeChart();
        return;
    }
    m_exact->setVisible(true);
    m_exact->setPen(m_exactPen);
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
    styleSimulated();
}

void ManyPlayersWindow::styleSimulated()
{
    // While players still play, the curve counts only those finished against all of them: a
    // floor the final curve can only rise from, drawn dashed and named so.
    const auto n = static_cast<std::int64_t>(m_finished.size());
    const bool soFar = n < m_playersInRun;
    QPen pen = m_simulated->pen();
    pen.setStyle(soFar ? Qt::DashLine : Qt::SolidLine);
    // A lifetime's players lie so close to the exact curve that it would hide them: they are
    // drawn as a wide band, the exact line along it.
    pen.setWidth(m_tablesLifetime ? 7 : 2);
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

Horizon ManyPlayersWindow::chosenHorizon() const
{
    if (m_forYears->isChecked()) {
        return {HorizonKind::Years, m_years->value()};
    }
    if (m_forBudget->isChecked()) {
        return {HorizonKind::Budget, m_budget->value()};
    }
    return {};
}

bool ManyPlayersWindow::showsLifetime() const
{
    return m_law ? m_setup.horizon.kind != HorizonKind::Jackpot : !m_untilJackpot->isChecked();
}

void ManyPlayersWindow::refreshWay()
{
    const PlayersSetup setup = setupFromMainWindow();
    const QString way = wayText(setup, *this);
    if (m_way->text() != way) {
        m_way->setText(way);
    }
    const QString perWeek = ticketsPerWeekOf(setup.ticketsPerWeek) < 1
                                ? tr("at %1 (needs at least 1)").arg(perWeekText(setup))
                                : tr("at %1").arg(perWeekText(setup));
    if (m_perWeek->text() != perWeek) {
        m_perWeek->setText(perWeek);
    }
}

QString ManyPlayersWindow::finishedText(bool past) const
{
    const Horizon& horizon = m_setup.horizon;
    const QString have = past ? tr("had") : tr("have");
    switch (horizon.kind) {
        case HorizonKind::Years:
            return horizon.amount == 1
                       ? tr("%1 played their year").arg(have)
                       : tr("%1 played their %2 years")
                             .arg(have, grouped(static_cast<double>(horizon.amount)));
        case HorizonKind::Budget:
            return tr("%1 spent their %2").arg(have, dollars(static_cast<double>(horizon.amount)));
        case HorizonKind::Weeks:
        case HorizonKind::Tickets:
            return tr("%1 played their %2").arg(have, horizonText(m_setup));
        case HorizonKind::Jackpot:
            break;
    }
    return tr("%1 their jackpot").arg(have);
}

void ManyPlayersWindow::layOutTables()
{
    m_tablesLifetime = showsLifetime();
    const QString spent = tr("Dollars paid for tickets; a free replay is a ticket not paid for.");
    const QString won =
        tr("Prize dollars won, Vantor's dollar for each Mega number found included.");
    const QString net =
        tr("Spent less won: what a player is out of pocket, negative for one who came out ahead.");
    if (!m_tablesLifetime) {
        shapeTable(m_summary,
                   {tr("Least"), tr("10%"), tr("Median"), tr("Mean"), tr("90%"), tr("Most")},
                   {tr("Tickets"), tr("  exact odds"), tr("Years"), tr("  exact odds"),
                    tr("Spent ($)"), tr("Won ($)"), tr("Net ($)")});
        m_summary->verticalHeaderItem(kSpent)->setToolTip(spent);
        m_summary->verticalHeaderItem(kWon)->setToolTip(won);
        m_summary->verticalHeaderItem(kNet)->setToolTip(net);
        return;
    }
    shapeTable(m_summary,
               {tr("Least"), tr("1%"), tr("10%"), tr("Median"), tr("Mean"), tr("90%"), tr("99%"),
                tr("Most")},
               {tr("Tickets"), tr("Years"), tr("Spent ($)"), tr("Won ($)"), tr("Net ($)"),
                tr("  exact odds")});
    m_summary->verticalHeaderItem(kLifeSpent)->setToolTip(spent);
    m_summary->verticalHeaderItem(kLifeWon)->setToolTip(won);
    m_summary->verticalHeaderItem(kLifeNet)->setToolTip(net);
    m_summary->verticalHeaderItem(kLifeExactNet)
        ->setToolTip(tr("The net by the exact odds of this way of play: the share of all "
                        "players at or below each figure, and the mean."));
    shapeTable(m_shares, {tr("Players"), tr("Share"), tr("Exact odds")},
               {tr("Ended ahead"), tr("With a jackpot"), tr("With more than one")});
    m_shares->verticalHeaderItem(kAhead)->setToolTip(
        tr("Players whose net is below 0: they won more than they spent."));
    m_shares->verticalHeaderItem(kWithJackpot)
        ->setToolTip(tr("Players who won at least one jackpot; they played on after it."));
}

void ManyPlayersWindow::showMode()
{
    m_years->setEnabled(m_forYears->isChecked());
    m_budget->setEnabled(m_forBudget->isChecked());
    if (showsLifetime() != m_tablesLifetime) {
        layOutTables();
    }
    const bool lifetime = m_tablesLifetime;
    const bool changed = m_lifetime->isHidden() == lifetime;
    m_measureRow->setVisible(!lifetime);
    m_yourRun->setVisible(!lifetime);
    m_lifetime->setVisible(lifetime);
    m_shares->setVisible(lifetime);
    m_zero->setVisible(lifetime);
    m_chart->setTitle(lifetime ? tr("Share of players whose net is at most so many dollars")
                               : tr("Share of players with their jackpot"));
    m_chartView->setAccessibleName(m_chart->title());
    if (changed && isVisible() && screen()) {
        // The lifetime's rows take room from the chart: the window grows, as far as the
        // screen lets it, to give the chart back its room.
        layout()->activate();
        const int frame = frameGeometry().height() - height();
        const int wanted =
            std::min(screen()->availableGeometry().height() - frame, minimumHeight() + kChartRoom);
        resize(std::max(width(), minimumWidth()), std::max(height(), wanted));
        keepOnScreen(this);
    }
    if (m_law) {
        showResults();
    } else {
        m_simulated->clear();
        m_exact->clear();
        m_lifetime->setText(lifetime ? tr("Press Start to play the players.") : QString());
    }
}

void ManyPlayersWindow::startLaw(const PlayersSetup& setup)
{
    const int generation = ++m_lawGeneration;
    m_lawPending = true;
    m_lawThreads.emplace(
        generation, std::jthread([this, generation, setup, &rules = m_rules] {
            std::shared_ptr<const LifetimeLaw> law;
            QString error;
            try {
                law = std::make_shared<const LifetimeLaw>(lifetimeLaw(rules, setup));
            } catch (const std::exception& refused) {
                error = fullSentence(refused.what());
            }
            // Queued: the window takes it on its own thread. The window joins this thread
            // before it goes, so it is there to take it.
            QMetaObject::invokeMethod(
                this, [this, generation, law, error] { takeLaw(generation, law, error); },
                Qt::QueuedConnection);
        }));
}

void ManyPlayersWindow::takeLaw(int generation, const std::shared_ptr<const LifetimeLaw>& law,
                                const QString& error)
{
    // The thread has only to return.
    m_lawThreads.erase(generation);
    if (generation != m_lawGeneration) {
        return;
    }
    m_lawPending = false;
    if (law) {
        m_lifetimeLaw = *law;
    } else {
        m_lawError = error;
    }
    showResults();
}

namespace {

// "9,973 ended behind, 25 ahead and 2 even": the counts that are not 0, in that order.
QString standingText(std::int64_t behind, std::int64_t ahead, std::int64_t even)
{
    QStringList parts;
    const auto add = [&parts](std::int64_t count, const QString& where) {
        if (count > 0) {
            parts << (parts.isEmpty() ? ManyPlayersWindow::tr("%1 ended %2")
                                      : ManyPlayersWindow::tr("%1 %2"))
                         .arg(grouped(static_cast<double>(count)), where);
        }
    };
    add(behind, ManyPlayersWindow::tr("behind"));
    add(ahead, ManyPlayersWindow::tr("ahead"));
    add(even, ManyPlayersWindow::tr("even"));
    if (parts.size() == 1) {
        return parts.front();
    }
    const QString last = parts.takeLast();
    return ManyPlayersWindow::tr("%1 and %2").arg(parts.join(QStringLiteral(", ")), last);
}

// What a net of so many dollars did to a player, after "the median player": "lost $5,610".
QString netText(double net)
{
    const auto whole = std::llround(net);
    if (whole > 0) {
        return ManyPlayersWindow::tr("lost %1").arg(dollars(net));
    }
    if (whole < 0) {
        return ManyPlayersWindow::tr("came out %1 ahead").arg(dollars(net));
    }
    return net == 0 ? ManyPlayersWindow::tr("broke even")
                    : ManyPlayersWindow::tr("came out within a dollar of even");
}

// The chance of a jackpot within the horizon, as the law gives it: "the exact chance: 0.03 %".
QString jackpotChanceText(const LifetimeLaw& law)
{
    if (law.jackpotChanceExact) {
        return ManyPlayersWindow::tr("the exact chance: %1").arg(shareText(law.jackpotChance));
    }
    QString text = ManyPlayersWindow::tr("by the odds about %1").arg(shareText(law.jackpotChance));
    return text;
}

}  // namespace

void ManyPlayersWindow::showLifetime(const PlayersSummary& summary)
{
    const LifetimeLaw* law = figuresOf(m_lifetimeLaw);
    fillRow(kLifeTickets, summary.tickets, grouped);
    fillRow(kLifeYears, summary.years, yearsText);
    fillRow(kLifeSpent, summary.spent, grouped);
    fillRow(kLifeWon, summary.won, grouped);
    fillRow(kLifeNet, summary.net, grouped);
    fillRow(kLifeExactNet, exactNetOf(law), grouped);

    const auto players = static_cast<double>(summary.players);
    const auto shareRow = [&](int row, std::int64_t count, const QString& exact) {
        m_shares->item(row, kSharePlayers)->setText(grouped(static_cast<double>(count)));
        m_shares->item(row, kShareOfAll)
            ->setText(summary.players > 0 ? shareText(static_cast<double>(count) / players)
                                          : QStringLiteral("–"));
        m_shares->item(row, kShareExact)->setText(exact);
    };
    const QString dash = QStringLiteral("–");
    shareRow(kAhead, summary.ahead,
             law && law->hasDistribution() ? shareText(law->chanceAhead()) : dash);
    const auto byTheOdds = [&](double chance) {
        return law ? (law->jackpotChanceExact ? QString() : tr("about ")) + shareText(chance)
                   : dash;
    };
    shareRow(kWithJackpot, summary.withJackpot, byTheOdds(law ? law->jackpotChance : 0));
    shareRow(kMoreThanOne, summary.moreThanOneJackpot, byTheOdds(law ? law->moreThanOneChance : 0));

    QStringList text;
    if (summary.players > 0) {
        const std::int64_t behind =
            std::count_if(m_finished.begin(), m_finished.end(),
                          [](const PlayerResult& r) { return r.money.net > 0; });
        const std::int64_t even = summary.players - behind - summary.ahead;
        const QString who = horizonText(m_setup);
        QString jackpots =
            summary.withJackpot == 0
                ? (summary.players == 1 ? tr("won no jackpot") : tr("none won a jackpot"))
                : (summary.players == 1
                       ? (summary.withJackpot == 1 && summary.moreThanOneJackpot == 0
                              ? tr("won a jackpot")
                              : tr("won more than one jackpot"))
                       : tr("%1 won a jackpot")
                             .arg(grouped(static_cast<double>(summary.withJackpot))));
        if (law) {
            jackpots += QStringLiteral(" (%1)").arg(jackpotChanceText(*law));
        }
        // By how much a chance called "about" may be off, after the sentence that gives it.
        const QString jackpotNote =
            law && !law->jackpotNote.empty() ? fullSentence(law->jackpotNote) : QString();
        if (summary.players > 1 && summary.moreThanOneJackpot > 0) {
            jackpots += tr(", %1 of them more than one")
                            .arg(grouped(static_cast<double>(summary.moreThanOneJackpot)));
        }
        if (summary.players == 1) {
            const PlayerResult& only = m_finished.front();
            text << tr("1 player played %1 and %2; they %3.")
                        .arg(who, netText(static_cast<double>(only.money.net)), jackpots);
        } else {
            const QString of =
                summary.players < m_playersInRun
                    ? tr("Of the %1 players finished so far (of %2), who played %3")
                          .arg(grouped(players), grouped(static_cast<double>(m_playersInRun)), who)
                    : tr("Of %1 players who played %2").arg(grouped(players), who);
            text << tr("%1, %2; the median player %3; %4.")
                        .arg(of, standingText(behind, summary.ahead, even),
                             netText(summary.net.median), jackpots);
        }
        if (!jackpotNote.isEmpty()) {
            text << jackpotNote;
        }
    }
    // The chart is drawn first: it says where its left edge is.
    showLifetimeChart();
    const auto beyond = std::lower_bound(m_sortedNets.begin(), m_sortedNets.end(), m_netChartFrom) -
                        m_sortedNets.begin();
    if (beyond > 0) {
        text << (beyond == 1 ? tr("1 player, %1 ahead, lies left of the chart.")
                                   .arg(dollars(m_sortedNets.front()))
                             : tr("%1 players, more than %2 ahead (as much as %3), lie left of "
                                  "the chart.")
                                   .arg(grouped(static_cast<double>(beyond)),
                                        dollars(m_netChartFrom), dollars(m_sortedNets.front())));
    }
    if (m_lawPending) {
        text << tr("Working out the exact odds…");
    } else if (law) {
        QString exact =
            tr("By the exact odds a player spends %1 on average, wins %2 and so %3")
                .arg(dollarsAndCents(law->spent), dollarsAndCents(law->won),
                     law->net >= 0 ? tr("loses %1").arg(dollarsAndCents(law->net))
                                   : tr("comes out %1 ahead").arg(dollarsAndCents(law->net)));
        // Where the law has no spread, its reason says so and why.
        exact += law->hasDistribution()
                     ? tr("; the chance of ending ahead is %1.").arg(shareText(law->chanceAhead()))
                     : QStringLiteral(". ") + fullSentence(law->why);
        text << exact;
    } else if (m_lifetimeLaw) {
        text << tr("The exact odds are not shown.") << fullSentence(m_lifetimeLaw->why);
    } else if (!m_lawError.isEmpty()) {
        text << tr("The exact odds are not shown.") << m_lawError;
    }
    const QString joined = text.join(QLatin1Char(' '));
    if (m_lifetime->text() != joined) {
        m_lifetime->setText(joined);
    }
    m_chartView->setAccessibleDescription(joined);
}

void ManyPlayersWindow::showLifetimeChart()
{
    const LifetimeLaw* law =
        m_lifetimeLaw && m_lifetimeLaw->hasDistribution() ? &*m_lifetimeLaw : nullptr;
    const std::size_t n = m_sortedNets.size();
    // The span every player but the tails falls in, by the players and by the law, and 0.
    double lo = 0;
    double hi = 0;
    const auto widen = [&](double value) {
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    };
    if (n > 0) {
        const auto last = static_cast<double>(n - 1);
        widen(m_sortedNets[static_cast<std::size_t>(std::floor(kNetChartTail * last))]);
        widen(m_sortedNets.back());
    }
    if (law) {
        widen(static_cast<double>(law->quantile(kNetChartTail)));
        // Not the law's last value: a player who won nothing at all is too rare to show.
        widen(static_cast<double>(law->quantile(1 - 1e-4)));
    }
    // A margin, so that 0 and the curves' ends stand clear of the frame.
    const double margin = std::max(1.0, 0.04 * (hi - lo));
    lo -= margin;
    hi += margin;
    const double extent = std::max(-lo, hi);
    const double divisor = extent >= 2e6 ? 1e6 : extent >= 2e4 ? 1e3 : 1.0;
    const QString unit = divisor == 1e6   ? tr("millions of $")
                         : divisor == 1e3 ? tr("thousands of $")
                                          : tr("$");
    m_xAxis->setTitleText(
        tr("\u2190 ahead  \u00b7  net (%1) = spent \u2212 won  \u00b7  behind \u2192").arg(unit));
    m_xAxis->setRange(lo / divisor, hi / divisor);
    m_xAxis->applyNiceNumbers();
    // The curves span the axis as its round numbers widened it.
    lo = m_xAxis->min() * divisor;
    hi = m_xAxis->max() * divisor;
    const double scale = 1 / divisor;

    // Share of all the run's players whose net is at most x: a floor while some still play.
    QList<QPointF> simulated;
    const auto all = static_cast<double>(std::max<std::int64_t>(m_playersInRun, 1));
    if (n > 0) {
        const auto from = static_cast<std::size_t>(
            std::lower_bound(m_sortedNets.begin(), m_sortedNets.end(), lo) - m_sortedNets.begin());
        const auto to = static_cast<std::size_t>(
            std::upper_bound(m_sortedNets.begin(), m_sortedNets.end(), hi) - m_sortedNets.begin());
        simulated.append({lo * scale, 100.0 * static_cast<double>(from) / all});
        const std::size_t step = std::max<std::size_t>(1, (to - from) / kCurvePoints);
        for (std::size_t i = from; i < to; i += step) {
            const double x = m_sortedNets[i] * scale;
            simulated.append({x, 100.0 * static_cast<double>(i) / all});
            simulated.append({x, 100.0 * static_cast<double>(i + 1) / all});
        }
        simulated.append({hi * scale, 100.0 * static_cast<double>(to) / all});
    }
    m_simulated->replace(simulated);
    styleSimulated();

    // The law's staircase: every step within the span when they are few, else evenly spaced
    // ones, each at the exact share just before and at its value.
    QList<QPointF> exact;
    if (law) {
        const auto& values = law->netValues;
        const auto& chances = law->netChances;
        std::size_t j = 0;
        double below = 0;
        for (; j < values.size() && static_cast<double>(values[j]) < lo; ++j) {
            below += chances[j];
        }
        exact.append({lo * scale, 100 * below});
        std::size_t within = 0;
        while (j + within < values.size() && static_cast<double>(values[j + within]) <= hi) {
            ++within;
        }
        const std::size_t stride = std::max<std::size_t>(1, within / (2 * kCurvePoints));
        for (std::size_t k = 0; k < within; ++k, ++j) {
            const double before = below;
            below += chances[j];
            if (k % stride == 0 || k + 1 == within) {
                const double x = static_cast<double>(values[j]) * scale;
                exact.append({x, 100 * before});
                exact.append({x, 100 * below});
            }
        }
        exact.append({hi * scale, 100 * below});
    }
    m_exact->replace(exact);
    m_exact->setVisible(law != nullptr);
    // The players lie so close to the law that its curve is drawn over theirs, thin and dark.
    m_exact->setPen(QPen(QColor(0x1f, 0x3a, 0x93), 2));
    m_exact->setName(tr("Exact odds"));
    m_zero->replace({{0, 0}, {0, 100}});
    m_netChartFrom = lo;
}
