// The Many Players window's controls, made in reading order, which is the order Tab takes.
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <random>

#include "ui/many_players_window.h"
#include "ui/players_table_models.h"

namespace {

constexpr int kDefaultPlayers = 100;
constexpr int kMostPlayers = 1'000'000;
constexpr int kDefaultYears = 40;
constexpr int kMostYears = 100;
constexpr int kDefaultBudget = 1'000;
constexpr int kMostBudget = 100'000'000;

std::uint64_t freshSeed()
{
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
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

void ManyPlayersWindow::layOutTables()
{
    m_tablesLifetime = showsLifetime();
    m_summaryModel->setLifetime(m_tablesLifetime);
    m_sharesModel->setRows({});
    shapeTable(m_summary);
}
