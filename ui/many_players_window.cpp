#include "ui/many_players_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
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
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

#include "core/number_text.h"
#include "core/players_csv.h"
#include "core/players_report.h"
#include "core/players_summary.h"
#include "core/version.h"
#include "ui/main_window.h"
#include "ui/many_players_chart.h"
#include "ui/output_save.h"
#include "ui/players_run_model.h"
#include "ui/players_table_models.h"
#include "ui/window_placement.h"

namespace {

constexpr int kRefreshMilliseconds = 250;
constexpr int kShowMilliseconds = 1000;
constexpr int kDefaultPlayers = 100;
constexpr int kMostPlayers = 1'000'000;
constexpr int kDefaultYears = 40;
constexpr int kMostYears = 100;
constexpr int kDefaultBudget = 1'000;
constexpr int kMostBudget = 100'000'000;
// Height the chart is given beyond its least when the window changes mode.
constexpr int kChartRoom = 160;

QString text(const std::string& words)
{
    return QString::fromStdString(words);
}

QString grouped(std::int64_t value)
{
    return text(groupDigits(value));
}

std::uint64_t freshSeed()
{
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

// A note of the core's as a sentence of its own: a capital first, no stop (the caller adds it).
QString sentence(std::string_view note)
{
    QString words = QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
}

// Gives a table a height that shows every row and room for a figure of hundreds of millions in
// every column: at its least width the window still shows whole numbers, never "24,7...".
void shapeTable(QTableView* table)
{
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->model()->rowCount() *
                              table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    const int column = table->fontMetrics().horizontalAdvance(QStringLiteral("-888,888,888")) + 12;
    table->horizontalHeader()->setMinimumSectionSize(column);
    table->setMinimumWidth(table->verticalHeader()->sizeHint().width() +
                           table->model()->columnCount() * column + 2 * table->frameWidth());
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
      m_screenOrder(std::move(screenOrder)),
      m_model(new PlayersRunModel(rules, this))
{
    setObjectName(QStringLiteral("frmManyPlayers"));
    const auto* main = qobject_cast<const MainWindow*>(mainWindow);
    setWindowTitle(main ? tr("Many Players - %1").arg(main->programTitle()) : tr("Many Players"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        tr("Plays many players to their jackpots and shows how long they took"));

    // Made in reading order, which is the order Tab takes.
    auto* layout = new QVBoxLayout(this);
    makeRunControls(layout);
    makeMeasure();
    m_chart = new ManyPlayersChart(this);
    makeTables();
    m_yourRun = new QLabel(this);
    m_yourRun->setObjectName(QStringLiteral("lblYourRun"));
    m_yourRun->setWordWrap(true);
    QLayout* saves = makeSaves();
    layout->addWidget(m_measureRow);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_lifetime);
    layout->addWidget(m_summary);
    layout->addWidget(m_shares);
    layout->addWidget(m_yourRun);
    layout->addLayout(saves);
    resize(720, 700);

    connect(m_model, &PlayersRunModel::progressed, this, &ManyPlayersWindow::showProgress);
    connect(m_model, &PlayersRunModel::ended, this, &ManyPlayersWindow::showEnded);
    connect(m_model, &PlayersRunModel::lawReady, this, &ManyPlayersWindow::showResults);
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &ManyPlayersWindow::refresh);
    refreshWay();
    showMode();
}

ManyPlayersWindow::~ManyPlayersWindow() = default;

void ManyPlayersWindow::makeRunControls(QVBoxLayout* layout)
{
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
    QWidget* horizon = makeHorizon();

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
    layout->addLayout(form);
    layout->addLayout(controls);
    layout->addWidget(m_status);
}

// How long each player plays: the game's own question, or a lifetime of years or dollars.
QWidget* ManyPlayersWindow::makeHorizon()
{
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
    return horizon;
}

void ManyPlayersWindow::makeMeasure()
{
    m_measure = new QComboBox(this);
    m_measure->setObjectName(QStringLiteral("cboMeasure"));
    m_measure->addItems({tr("Tickets"), tr("Years")});
    m_measure->setAccessibleName(tr("Chart by"));
    connect(m_measure, &QComboBox::currentIndexChanged, this, [this] { showChart(); });
    m_measureRow = new QWidget(this);
    auto* measureRow = new QHBoxLayout(m_measureRow);
    measureRow->setContentsMargins(0, 0, 0, 0);
    auto* measureLabel = new QLabel(tr("Chart &by:"), this);
    measureLabel->setBuddy(m_measure);
    measureRow->addWidget(measureLabel);
    measureRow->addWidget(m_measure);
    measureRow->addStretch(1);
}

void ManyPlayersWindow::makeTables()
{
    m_summaryModel = new SummaryTableModel(this);
    m_sharesModel = new SharesTableModel(this);
    m_summary = new QTableView(this);
    m_summary->setObjectName(QStringLiteral("tblSummary"));
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setModel(m_summaryModel);
    m_shares = new QTableView(this);
    m_shares->setObjectName(QStringLiteral("tblShares"));
    m_shares->setAccessibleName(tr("Players ahead and with a jackpot"));
    m_shares->setModel(m_sharesModel);
    for (QTableView* table : {m_summary, m_shares}) {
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
    shapeTable(m_shares);
}

// Copy and the saves, as Statistics has them: buttons, the context menus and shortcuts.
QLayout* ManyPlayersWindow::makeSaves()
{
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
                             return output_save::chartBytes(m_chart, m_chart->chart()->title(),
                                                            path);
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
    m_chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_chart->addAction(saveChart);
    return saveRow;
}

void ManyPlayersWindow::setMainWindowPlay(const MainWindowPlay& play)
{
    m_play = play;
    if (!running()) {
        refreshWay();
    }
}

PlayersSetup ManyPlayersWindow::setupFromMainWindow() const
{
    PlayersSetup setup;
    setup.ticketsPerWeek = m_play.ticketsPerWeek;
    switch (m_play.ticket.kind) {
        case TicketKind::PickDue:
        case TicketKind::QuickPick:
            break;  // each player makes a quick pick of their own and plays it on
        case TicketKind::EveryTicket:
            setup.way = WayOfPlay::EveryGame;
            break;
        case TicketKind::OwnNumbers:
        case TicketKind::Unchosen:
            // The numbers the main window plays, chosen or not: one that can never win is
            // refused until the jackpot, with the reason, and played within a horizon.
            setup.way = WayOfPlay::OwnNumbers;
            setup.ownNumbers = m_play.ticket.numbers;
            break;
    }
    return setup;
}

bool ManyPlayersWindow::running() const
{
    return m_model->running();
}

void ManyPlayersWindow::start()
{
    if (running()) {
        return;
    }
    PlayersSetup setup = setupFromMainWindow();
    m_wayChosen = m_play.ticket.kind != TicketKind::Unchosen;
    m_way->setText(wayText(setup, m_wayChosen));
    bool seedRead = false;
    setup.seed = m_seed->text().toULongLong(&seedRead);
    if (!seedRead) {
        m_status->setText(tr("The seed must be a whole number from 0 to 18446744073709551615."));
        return;
    }
    setup.horizon = chosenHorizon();
    setup.players = m_players->value();
    setup.background = true;
    // Refused with the reason: a ticket that can never win played until the jackpot, or
    // years at fewer than one ticket a week.
    if (const auto reason = m_model->start(setup)) {
        m_status->setText(text(*reason));
        return;
    }
    showMode();
    m_start->setText(tr("&Stop"));
    m_progress->setRange(0, m_players->value());
    m_progress->setValue(0);
    m_chart->exactSeries()->setName(tr("Exact odds"));
    m_status->setText(tr("Playing %1 players...").arg(grouped(setup.players)));
    m_fresh = true;
    showResults();
}

void ManyPlayersWindow::stop()
{
    m_model->stop();
}

std::vector<PlayerResult> ManyPlayersWindow::results() const
{
    return m_model->results();
}

const std::optional<LifetimeLaw>& ManyPlayersWindow::lifetimeLawShown() const
{
    return m_model->lifetimeLaw();
}

QLineSeries* ManyPlayersWindow::simulatedSeries() const
{
    return m_chart->simulatedSeries();
}

QLineSeries* ManyPlayersWindow::exactSeries() const
{
    return m_chart->exactSeries();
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

void ManyPlayersWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_timer->start();
    refresh();
}

void ManyPlayersWindow::hideEvent(QHideEvent* event)
{
    // Shut, the window has nothing to follow: it wakes the program no more.
    m_timer->stop();
    QDialog::hideEvent(event);
}

QString ManyPlayersWindow::ticketText(const std::array<Number, kMaxElements>& numbers) const
{
    return text(::ticketText(std::span(numbers).first(m_rules.traits().layout.size()),
                             m_screenOrder));
}

QString ManyPlayersWindow::wayText(const PlayersSetup& setup, bool numbersChosen) const
{
    return text(::wayText(setup, ticketText(setup.ownNumbers).toStdString(), numbersChosen));
}

QString ManyPlayersWindow::summaryAsText()
{
    // The figures as they stand, though the tables follow a run only once a second.
    showResults();
    QStringList lines;
    if (m_tablesLifetime) {
        lines << m_lifetime->text() << QString();
    }
    lines << tableLines(*m_summaryModel);
    if (m_tablesLifetime) {
        lines << QString() << tableLines(*m_sharesModel);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray ManyPlayersWindow::summaryCsv()
{
    showResults();
    const auto* main = qobject_cast<const MainWindow*>(m_mainWindow);
    const PlayersSetup& setup = m_model->setup();
    const bool hasRun = m_model->hasRun();
    QStringList lines{QStringLiteral("# %1 %2").arg(
                          main ? main->programTitle() : QString(),
                          QString::fromUtf8(kReleaseVersion.data(),
                                            static_cast<qsizetype>(kReleaseVersion.size()))),
                      QStringLiteral("# %1").arg(hasRun ? wayText(setup, m_wayChosen) : m_way->text()),
                      QStringLiteral("# seed %1, players %2 to %3; %4 of them finished")
                          .arg(setup.seed)
                          .arg(setup.first)
                          .arg(setup.first + (hasRun ? setup.players : 0) - 1)
                          .arg(m_model->finished().size())};
    const bool lifetime = hasRun && m_tablesLifetime;
    if (lifetime) {
        lines << QStringLiteral("# each player played %1").arg(text(horizonText(setup)));
        lines << QStringLiteral("measure,least,p1,p10,median,mean,p90,p99,most");
    } else {
        lines << QStringLiteral("measure,least,p10,median,mean,p90,most");
    }
    if (hasRun) {
        lines << summaryCsvLines(*m_summaryModel);
    }
    if (lifetime) {
        // The players ahead and with jackpots, in a table of their own below.
        lines << QString() << sharesCsvLines(*m_sharesModel);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray ManyPlayersWindow::playersCsv() const
{
    // lottery-sim's own writer, so the two files read alike and summarize together; the main
    // numbers go in the order the main window shows them.
    const std::size_t elements = m_rules.traits().layout.size();
    const std::size_t mains = std::min(elements, kMegaElement);
    const PlayersSetup& setup = m_model->setup();
    // The game draws on every ticket at no tickets a week or fewer, as at one: the file says
    // what was played, which lottery-sim reads back.
    const std::int64_t perWeek = std::max<std::int64_t>(1, m_model->ticketsPerWeek());
    const PlayersCsvRun run{m_game, setup.way, perWeek, setup.seed, setup.horizon};
    std::string rows = playersCsvHeader(elements, setup.horizon.kind);
    for (PlayerResult r : results()) {
        if (m_screenOrder.size() == mains) {
            const auto numbers = r.numbers;
            for (std::size_t i = 0; i < mains; ++i) {
                r.numbers[i] = numbers[m_screenOrder[i]];
            }
        }
        appendPlayersCsvRow(rows, elements, run, r);
    }
    return QByteArray::fromStdString(rows);
}

void ManyPlayersWindow::refresh()
{
    if (!running()) {
        refreshWay();
    }
    showYourRun();
}

void ManyPlayersWindow::showProgress(bool fresh)
{
    m_fresh = m_fresh || fresh;
    m_progress->setValue(static_cast<int>(m_model->finished().size()));
    // The chart and table are redrawn at most once a second: a redraw costs the main window
    // ticks, and players finish many times a second in a quick game. With a million players a
    // redraw takes a good part of a second itself, so the pause grows to four times its cost.
    const qint64 pause = std::max<qint64>(kShowMilliseconds, 4 * m_showCost);
    if (m_fresh && (!m_sinceShown.isValid() || m_sinceShown.hasExpired(pause))) {
        m_sinceShown.start();
        showResults();
        m_showCost = m_sinceShown.elapsed();
    }
    m_status->setText(tr("%1 of %2 players %3; %4 tickets played")
                          .arg(grouped(static_cast<std::int64_t>(m_model->finished().size())),
                               grouped(m_model->setup().players), finishedText(false),
                               grouped(m_model->ticketsPlayed())));
}

void ManyPlayersWindow::showEnded()
{
    const auto finished = static_cast<std::int64_t>(m_model->finished().size());
    const QString played = grouped(m_model->ticketsPlayed());
    m_progress->setValue(static_cast<int>(finished));
    m_sinceShown.start();
    showResults();
    m_showCost = m_sinceShown.elapsed();
    m_status->setText(m_model->cancelled()
                          ? tr("Stopped: %1 of %2 players %3; %4 tickets played")
                                .arg(grouped(finished), grouped(m_model->setup().players),
                                     finishedText(true), played)
                          : tr("Done: all %1 players %2; %3 tickets played")
                                .arg(grouped(finished), finishedText(false), played));
    m_start->setText(tr("&Start"));
    // Read out at once: the run may have ended while the user was elsewhere in the window.
    QAccessibleEvent announce(m_status, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

void ManyPlayersWindow::showResults()
{
    m_fresh = false;
    if (!m_model->hasRun()) {
        return;
    }
    const PlayersSummary summary = m_model->summary();
    if (m_tablesLifetime) {
        showLifetime(summary);
        return;
    }
    m_summaryModel->setRows(summaryRows(summary, nullptr, false));
    // What the chart shows, in words, for those who cannot see it.
    m_chart->setAccessibleDescription(text(jackpotChartDescription(summary)));
    showChart();
}

void ManyPlayersWindow::showChart()
{
    if (!m_model->hasRun() || m_tablesLifetime) {
        return;
    }
    m_chart->showWaits(m_model->law(), m_model->sortedTickets(), m_model->setup().players,
                       m_model->ticketsPerWeek(), m_measure->currentIndex() == 1);
}

void ManyPlayersWindow::showYourRun()
{
    const std::int64_t yours = m_sim.ticketsPlayed;
    QString line;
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
        line = tr("Your run: %1 tickets — by the exact odds of its ticket and way of play, a wait "
                  "at least this long comes with a chance of %2")
                   .arg(grouped(yours), text(percentText(chance)));
        const std::vector<double>& sorted = m_model->sortedTickets();
        if (!sorted.empty()) {
            // A share of all the run's players, as the chart counts them.
            const auto sooner =
                std::lower_bound(sorted.begin(), sorted.end(), static_cast<double>(yours)) -
                sorted.begin();
            const auto all = std::max<std::int64_t>(m_model->setup().players, 1);
            line += tr("; %1 of all %2 players won sooner")
                        .arg(text(percentText(static_cast<double>(sooner) /
                                              static_cast<double>(all))),
                             grouped(all));
        }
        if (setup.way != WayOfPlay::EveryGame && repeatsANumber(m_rules, ticket)) {
            line += QStringLiteral(". ") + sentence(kRepeatedNumberNote);
        }
    }
    if (m_yourRun->text() != line) {
        m_yourRun->setText(line);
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
    return m_model->hasRun() ? m_model->lifetime() : !m_untilJackpot->isChecked();
}

void ManyPlayersWindow::refreshWay()
{
    const PlayersSetup setup = setupFromMainWindow();
    const QString way = wayText(setup, m_play.ticket.kind != TicketKind::Unchosen);
    if (m_way->text() != way) {
        m_way->setText(way);
    }
    const QString perWeek = text(perWeekText(ticketsPerWeekOf(setup.ticketsPerWeek)));
    const QString label = ticketsPerWeekOf(setup.ticketsPerWeek) < 1
                              ? tr("at %1 (needs at least 1)").arg(perWeek)
                              : tr("at %1").arg(perWeek);
    if (m_perWeek->text() != label) {
        m_perWeek->setText(label);
    }
}

QString ManyPlayersWindow::finishedText(bool past) const
{
    const PlayersSetup& setup = m_model->setup();
    const Horizon& horizon = setup.horizon;
    const QString have = past ? tr("had") : tr("have");
    switch (horizon.kind) {
        case HorizonKind::Years:
            return horizon.amount == 1
                       ? tr("%1 played their year").arg(have)
                       : tr("%1 played their %2 years").arg(have, grouped(horizon.amount));
        case HorizonKind::Budget:
            return tr("%1 spent their %2")
                .arg(have, text(dollarsText(static_cast<double>(horizon.amount))));
        case HorizonKind::Weeks:
        case HorizonKind::Tickets:
            return tr("%1 played their %2").arg(have, text(horizonText(setup)));
        case HorizonKind::Jackpot:
            break;
    }
    return tr("%1 their jackpot").arg(have);
}

void ManyPlayersWindow::layOutTables()
{
    m_tablesLifetime = showsLifetime();
    m_summaryModel->setLifetime(m_tablesLifetime);
    m_sharesModel->setRows({});
    shapeTable(m_summary);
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
    m_chart->setLifetime(lifetime);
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
    if (m_model->hasRun()) {
        showResults();
    } else {
        m_chart->clearCurves();
        m_lifetime->setText(lifetime ? tr("Press Start to play the players.") : QString());
    }
}

void ManyPlayersWindow::showLifetime(const PlayersSummary& summary)
{
    const LifetimeLaw* law = lawFigures(m_model->lifetimeLaw());
    m_summaryModel->setRows(summaryRows(summary, law, true));
    m_sharesModel->setRows(lifetimeShares(summary, law));
    // The chart is drawn first: it says where its left edge is.
    const std::vector<double>& nets = m_model->sortedNets();
    const LifetimeLaw* shown = m_model->lifetimeLaw() ? &*m_model->lifetimeLaw() : nullptr;
    LifetimeWords words;
    words.summary = &summary;
    words.behind = playersBehind(m_model->finished());
    words.onlyNet = summary.players == 1
                        ? static_cast<double>(m_model->finished().front().money.net)
                        : 0.0;
    words.playersInRun = m_model->setup().players;
    words.setup = &m_model->setup();
    words.lawPending = m_model->lawPending();
    words.law = shown;
    words.lawError = m_model->lawError();
    words.chartFrom = m_chart->showNets(shown, nets, m_model->setup().players);
    words.leftOfChart = std::lower_bound(nets.begin(), nets.end(), words.chartFrom) - nets.begin();
    words.furthestAhead = nets.empty() ? 0.0 : nets.front();
    const QString joined = text(::lifetimeText(words));
    if (m_lifetime->text() != joined) {
        m_lifetime->setText(joined);
    }
    m_chart->setAccessibleDescription(joined);
}
