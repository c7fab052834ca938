// The Many Players window's controls, made in reading order, which is the order Tab takes.
#include <QComboBox>
#include <QEvent>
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
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <random>

#include "ui/many_players_chart.h"
#include "ui/many_players_window.h"
#include "ui/players_table_models.h"

namespace {

constexpr int kDefaultPlayers = 100;
constexpr int kMostPlayers = 1'000'000;
constexpr int kDefaultYears = 40;
constexpr int kMostYears = 100;
constexpr int kDefaultBudget = 1'000;
constexpr int kMostBudget = 100'000'000;
// The width the window opens at, and the height beyond the plot's least it opens with, where
// the screen has room: the chart reads well.
constexpr int kOpeningWidth = 860;
constexpr int kOpeningPlotRoom = 200;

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

// The scrolled results ask for their whole height: the chart below its least never gets
// what they need, and gets all the rest.
class ResultsArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The results changed their rows or lines: the window shares its height out again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }
};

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
    m_newSeed = new QPushButton(tr("&New Seed"), this);
    m_newSeed->setObjectName(QStringLiteral("cmdNewSeed"));
    connect(m_newSeed, &QPushButton::clicked, this,
            [this] { m_seed->setText(QString::number(freshSeed())); });
    // The players and the seed share a line: the chart has the room a line takes.
    auto* seedLabel = new QLabel(tr("S&eed:"), this);
    seedLabel->setBuddy(m_seed);
    auto* playersRow = new QHBoxLayout;
    playersRow->addWidget(m_players);
    playersRow->addSpacing(12);
    playersRow->addWidget(seedLabel);
    playersRow->addWidget(m_seed, 1);
    playersRow->addWidget(m_newSeed);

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
    m_progress->setValue(0);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    // One line of fixed height: its text changes a few times a second, and a label that
    // wrapped would lay the whole window, chart and all, out again each time.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* form = new QFormLayout;
    auto* playersLabel = new QLabel(tr("&Players:"), this);
    playersLabel->setBuddy(m_players);
    form->addRow(playersLabel, playersRow);
    form->addRow(tr("Way of play:"), m_way);
    form->addRow(tr("Play:"), horizon);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_start);
    controls->addWidget(m_progress, 1);
    // The chart's measure stands at the end of the status line, above the chart it sets.
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_measureRow);
    layout->addLayout(form);
    layout->addLayout(controls);
    layout->addLayout(statusRow);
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
        // One Tab stop: Tab leaves the table, the arrow keys move within it.
        table->setTabKeyNavigation(false);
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

QWidget* ManyPlayersWindow::makeResults()
{
    auto* results = new QWidget(this);
    results->setObjectName(QStringLiteral("wdgResults"));
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lifetime);
    column->addWidget(m_summary);
    column->addWidget(m_shares);
    column->addWidget(m_yourRun);
    column->addStretch(1);
    // Room for the longest sentences without the window changing its size: a longer text
    // takes its room from the scrolled area, never from the window.
    m_lifetime->setMinimumHeight(4 * m_lifetime->fontMetrics().lineSpacing());
    m_yourRun->setMinimumHeight(2 * m_yourRun->fontMetrics().lineSpacing());
    m_results = new ResultsArea(this);
    m_results->setObjectName(QStringLiteral("scrResults"));
    m_results->setWidgetResizable(true);
    // No more than the results need: the rest of the window's height is the chart's.
    m_results->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_results->setFrameShape(QFrame::NoFrame);
    // Tab goes to the tables inside, which the area scrolls into view.
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->setWidget(results);
    return m_results;
}

void ManyPlayersWindow::showPartsOf(bool lifetime)
{
    m_measureRow->setVisible(!lifetime);
    m_yourRun->setVisible(!lifetime);
    m_lifetime->setVisible(lifetime);
    m_shares->setVisible(lifetime);
}

void ManyPlayersWindow::sizeOnce()
{
    // Each mode laid out in turn (showMode then lays out the one shown): the least size holds
    // the larger of each; the opening size shows the chart roomily and every row and column
    // of either mode's results.
    QSize least;
    int narrowest = std::numeric_limits<int>::max();
    int widest = 0;
    int tallest = 0;
    for (const bool lifetime : {false, true}) {
        m_tablesLifetime = lifetime;
        m_summaryModel->setLifetime(lifetime);
        shapeTable(m_summary);
        showPartsOf(lifetime);
        m_chart->setLifetime(lifetime);
        QWidget* results = m_results->widget();
        results->layout()->invalidate();
        const int content = results->layout()->totalMinimumSize().width();
        narrowest = std::min(narrowest, content);
        widest = std::max(widest, content);
        layout()->invalidate();
        least = least.expandedTo(layout()->totalMinimumSize());
        tallest = std::max(tallest, layout()->totalSizeHint().height());
    }
    // As wide as the wider mode's tables where the screen has room (beside the main window's
    // controls, the window would rather cover some of them than cut a column); on a narrower
    // screen the lifetime's table scrolls across, its columns whole. Two lines of results at
    // the least, then the area scrolls down.
    const int scrollBar = m_results->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    const int room = screen() ? screen()->availableGeometry().width() - margins.left() -
                                    margins.right() - 2 * scrollBar
                              : 0;
    m_results->setMinimumSize(std::max(narrowest, std::min(widest, room)) + scrollBar,
                              m_summary->horizontalHeader()->sizeHint().height() +
                                  2 * m_summary->verticalHeader()->defaultSectionSize());
    layout()->invalidate();
    least = least.expandedTo(layout()->totalMinimumSize());
    setMinimumSize(least);
    // Placed beside the main window, the window is shrunk to the screen's room as need be.
    resize(std::max({kOpeningWidth, least.width(),
                     widest + scrollBar + margins.left() + margins.right()}),
           std::max(tallest + kOpeningPlotRoom, least.height()));
}

void ManyPlayersWindow::setReadingOrder()
{
    m_readingOrder = {m_players, m_seed,      m_newSeed, m_untilJackpot, m_forYears,
                      m_years,   m_forBudget, m_budget,  m_start,        m_status,
                      m_measure, m_lifetime,  m_summary, m_shares};
    m_readingOrder.append({m_commands.begin(), m_commands.end()});
}

bool ManyPlayersWindow::focusNextPrevChild(bool next)
{
    // Walked here rather than in Qt's focus chain, which the scrolled area and the button box
    // each rearrange when they take their widgets.
    const QWidget* focused = focusWidget();
    const auto at = std::find_if(m_readingOrder.begin(), m_readingOrder.end(), [&](QWidget* w) {
        return w == focused || w->isAncestorOf(focused);
    });
    if (focused == nullptr || at == m_readingOrder.end()) {
        return QDialog::focusNextPrevChild(next);
    }
    const qsizetype count = m_readingOrder.size();
    const qsizetype from = at - m_readingOrder.begin();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget* w = m_readingOrder[(from + (next ? step : count - step)) % count];
        // A set of options is one stop, at the option chosen, as everywhere.
        const auto* option = qobject_cast<const QRadioButton*>(w);
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0 &&
            (option == nullptr || option->isChecked())) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (m_results->isAncestorOf(w)) {
                m_results->ensureWidgetVisible(w, 0, 0);
            }
            return true;
        }
    }
    return false;
}
