/*
 * Runs many simulated players through a PlayersRunModel and shows their waits or lifetime nets in
 * the chart and tables. The main window pushes its play into m_play, and start turns that play,
 * the seed, the horizon and the player count into a PlayersSetup for the model. The model's
 * progressed, ended and lawReady signals lead to showProgress, showEnded and showResults, and
 * redraws during a run are held back by m_fresh, m_sinceShown and m_showCost. m_tablesLifetime
 * picks what showResults draws: the summary and the waits chart, or showLifetime's shares and nets
 * chart. While the window is shown, a timer calls refresh to follow the main window's own run.
 */
#include "ui/many_players_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "core/number_text.h"
#include "core/players_report.h"
#include "core/players_summary.h"
#include "core/time_left.h"
#include "core/words.h"
#include "ui/main_window.h"
#include "ui/many_players_chart.h"
#include "ui/players_run_model.h"
#include "ui/players_table_models.h"
#include "ui/spoken_notice.h"

namespace {

// The timer's period: while the window is shown, refresh runs four times a second.
constexpr int kRefreshMilliseconds = 250;
// The least pause between redraws during a run; showProgress lengthens it to four times the last
// redraw's cost, so a 400 ms redraw leads to a 1600 ms pause.
constexpr int kShowMilliseconds = 1000;

QString text(const std::string& words)
{
    return QString::fromStdString(words);
}

QString grouped(std::int64_t value)
{
    return text(groupDigits(value));
}

// A note of the core's as a sentence of its own: a capital first, no stop (the caller adds it).
QString sentence(std::string_view note)
{
    // The length is passed explicitly because a string_view need not end in a null; only the first
    // QChar is raised, and an empty note comes back empty without being indexed.
    QString words = QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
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
      m_screenOrder(std::move(screenOrder)),
      m_model(new PlayersRunModel(rules, this))
{
    setObjectName(QStringLiteral("frmManyPlayers"));
    // qobject_cast gives null when the parent is not a MainWindow, and then the title has no
    // program name.
    const auto* main = qobject_cast<const MainWindow*>(mainWindow);
    setWindowTitle(main ? tr("Many Players - %1").arg(main->programTitle()) : tr("Many Players"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        tr("Plays many players to their jackpots and shows how long they took"));

    // Made in reading order.
    auto* layout = new QVBoxLayout(this);
    makeMeasure();
    makeRunControls(layout);
    m_chart = new ManyPlayersChart(this);
    makeTables();
    m_yourRun = new QLabel(this);
    m_yourRun->setObjectName(QStringLiteral("lblYourRun"));
    m_yourRun->setWordWrap(true);
    // Stretch 1 gives the chart alone any spare height; the results and saves below keep their own
    // size.
    layout->addWidget(m_chart, 1);
    layout->addWidget(makeResults());
    layout->addWidget(makeSaves());
    setReadingOrder();

    // Progress may come many times a second; showProgress decides when it is worth a redraw.
    connect(m_model, &PlayersRunModel::progressed, this, &ManyPlayersWindow::showProgress);
    connect(m_model, &PlayersRunModel::ended, this, &ManyPlayersWindow::showEnded);
    connect(m_model, &PlayersRunModel::lawReady, this, &ManyPlayersWindow::showResults);
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &ManyPlayersWindow::refresh);
    // The way and per-week labels are filled before sizeOnce sets the sizes; showMode then lays
    // out the tables for the chosen mode, and showCount writes the bar's first words.
    refreshWay();
    sizeOnce();
    showMode();
    showCount();
}

ManyPlayersWindow::~ManyPlayersWindow() = default;

void ManyPlayersWindow::setMainWindowPlay(const MainWindowPlay& play)
{
    m_play = play;
    // While a run plays, the way label keeps describing that run; the new play shows on the next
    // refresh after the run, or at the next start.
    if (!running()) {
        refreshWay();
    }
}

PlayersSetup ManyPlayersWindow::setupFromMainWindow() const
{
    PlayersSetup setup;
    setup.ticketsPerWeek = m_play.ticketsPerWeek;
    // PickDue and QuickPick leave the setup's default way, and the tickets a week are copied
    // whatever the kind.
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
    // Unchosen numbers still play as OwnNumbers; only the way's wording changes with this flag.
    m_wayChosen = m_play.ticket.kind != TicketKind::Unchosen;
    m_way->setText(wayText(setup, m_wayChosen));
    bool seedRead = false;
    // Text that is not a whole number in the unsigned 64-bit range leaves seedRead false, and
    // nothing starts.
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
    // Once the run is accepted, the mode, bar, status and chart are all reset for it.
    showMode();
    m_start->setText(tr("&Stop"));
    m_runClock.start();
    // The bar's range uses the same count as setup.players, so it fills exactly when every player
    // has finished.
    m_progress->setRange(0, m_players->value());
    m_progress->setValue(0);
    showCount();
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
    // The run is stopped before the window closes, so no players keep playing behind a shut
    // window.
    stop();
    QDialog::closeEvent(event);
}

void ManyPlayersWindow::reject()
{
    // Escape reaches reject rather than closeEvent, so the run must be stopped here as well.
    stop();
    QDialog::reject();
}

void ManyPlayersWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_timer->start();
    // An immediate refresh makes the labels current without waiting the first 250 ms.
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
    // Only the first layout.size() elements of the fixed array belong to this game; the rest are
    // ignored.
    return text(
        ::ticketText(std::span(numbers).first(m_rules.traits().layout.size()), m_screenOrder));
}

QString ManyPlayersWindow::wayText(const PlayersSetup& setup, bool numbersChosen) const
{
    return text(::wayText(setup, ticketText(setup.ownNumbers).toStdString(), numbersChosen));
}

void ManyPlayersWindow::refresh()
{
    // The way label is rewritten only between runs, so it keeps describing the run that is
    // playing.
    if (!running()) {
        refreshWay();
    }
    showYourRun();
}

void ManyPlayersWindow::showProgress(bool fresh)
{
    // Finishes accumulate until showResults clears the flag, so a player who finishes during the
    // pause is still drawn later.
    m_fresh = m_fresh || fresh;
    m_progress->setValue(static_cast<int>(m_model->finished().size()));
    showCount();
    // The chart and table are redrawn at most once a second: a redraw costs the main window
    // ticks, and players finish many times a second in a quick game. With a million players a
    // redraw takes a good part of a second itself, so the pause grows to four times its cost.
    const qint64 pause = std::max<qint64>(kShowMilliseconds, 4 * m_showCost);
    // An invalid m_sinceShown means nothing has been drawn yet, so the first progress draws at
    // once. With m_showCost at 300 the pause is max(1000, 1200) = 1200 ms.
    if (m_fresh && (!m_sinceShown.isValid() || m_sinceShown.hasExpired(pause))) {
        m_sinceShown.start();
        showResults();
        // Measured straight after the redraw, this is the cost that sets the next pause.
        m_showCost = m_sinceShown.elapsed();
    }
    // The status line is updated on every progress, even when the redraw is held back.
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
    showCount();
    m_sinceShown.start();
    // The end always redraws, without throttling, so the final figures include every finished
    // player.
    showResults();
    m_showCost = m_sinceShown.elapsed();
    // A cancelled run counts its finished players out of all of them in the past tense; a complete
    // run says all of them finished.
    m_status->setText(m_model->cancelled()
                          ? tr("Stopped: %1 of %2 players %3; %4 tickets played")
                                .arg(grouped(finished), grouped(m_model->setup().players),
                                     finishedText(true), played)
                          : tr("Done: all %1 players %2; %3 tickets played")
                                .arg(grouped(finished), finishedText(false), played));
    m_start->setText(tr("&Start"));
    // Read out at once: the run may have ended while the user was elsewhere in the window.
    speakNotice(this, m_status->text());
}

void ManyPlayersWindow::showResults()
{
    // The flag is cleared first, so a call that finds no run also counts as shown.
    m_fresh = false;
    if (!m_model->hasRun()) {
        return;
    }
    const PlayersSummary summary = m_model->summary();
    // The lifetime path fills both tables and the nets chart itself, so it returns before the
    // jackpot summary.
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
    // Index 1 of the measure box draws the waits in years at the run's tickets a week; any other
    // index draws them in tickets.
    m_chart->showWaits(m_model->law(), m_model->sortedTickets(), m_model->setup().players,
                       m_model->ticketsPerWeek(), m_measure->currentIndex() == 1);
}

void ManyPlayersWindow::showYourRun()
{
    // With no tickets played in the main window, the line stays empty and the label is cleared.
    const std::int64_t yours = m_sim.ticketsPlayed;
    QString line;
    if (yours > 0) {
        const PlayersSetup setup = setupFromMainWindow();
        const auto ticket = std::span(m_sim.playerNumbers).first(m_rules.traits().layout.size());
        std::string key = std::to_string(static_cast<int>(setup.way)) + ' ' + setup.ticketsPerWeek;
        for (const Number n : ticket) {
            key += ' ' + std::to_string(n);
        }
        // The exact law is worked out only when there is none yet or the key differs from the one
        // it was made for, so the 250 ms ticks do not rebuild it.
        if (!m_runLaw || key != m_runLawKey) {
            m_runLaw = JackpotLaw::ofRun(m_rules, setup, ticket);
            m_runLawKey = key;
        }
        // The chance of a wait at least as long as the main window's run so far.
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
            line +=
                tr("; %1 of all %2 players won sooner")
                    .arg(text(percentText(static_cast<double>(sooner) / static_cast<double>(all))),
                         grouped(all));
        }
        // Numbers never drawn win nothing at all, repeated or not.
        if (setup.way != WayOfPlay::EveryGame && m_play.ticket.canWinJackpot &&
            repeatsANumber(m_rules, ticket)) {
            line += QStringLiteral(". ") + sentence(words("Players", kRepeatedNumberNote));
        }
    }
    // The label is set only on a change, so a tick does not reset the same text.
    if (m_yourRun->text() != line) {
        m_yourRun->setText(line);
    }
}

Horizon ManyPlayersWindow::chosenHorizon() const
{
    // The years radio is checked before the budget one; with neither checked, a default Horizon is
    // returned.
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
    // Once a run exists, its mode decides; before that, an unchecked until-jackpot choice means
    // lifetime.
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
    // Below one ticket a week the label adds the need, the same condition under which start
    // refuses a run in years.
    const QString label = ticketsPerWeekOf(setup.ticketsPerWeek) < 1
                              ? tr("at %1 (needs at least 1)").arg(perWeek)
                              : tr("at %1").arg(perWeek);
    if (m_perWeek->text() != label) {
        m_perWeek->setText(label);
    }
}

void ManyPlayersWindow::showCount()
{
    const auto done = static_cast<std::int64_t>(m_model->finished().size());
    // After a run, the run's own count is used rather than the spin box, which may have been
    // changed since.
    const std::int64_t all = m_model->hasRun() ? m_model->setup().players : m_players->value();
    QString count = tr("%1 of %2 players").arg(grouped(done), grouped(all));
    // Requiring done > 0 gives secondsLeft a pace to work from. With 2,500 of 10,000 done in 10 s,
    // the 7,500 left at that pace take about 30 s.
    if (running() && done > 0) {
        // Reckoned as lottery-sim reckons it: the players left at the pace of those done.
        const double left = secondsLeft(static_cast<double>(m_runClock.elapsed()) / 1000.0, done,
                                        m_model->setup().players);
        count += tr(", about %1 left").arg(text(clockText(left)));
    }
    // The bar's format reads %v, %m and %p: a literal % would be taken for one of them.
    m_progress->setFormat(count.replace(QLatin1Char('%'), QLatin1String("%%")));
}

QString ManyPlayersWindow::finishedText(bool past) const
{
    const PlayersSetup& setup = m_model->setup();
    const Horizon& horizon = setup.horizon;
    const QString have = past ? tr("had") : tr("have");
    // Jackpot breaks out of the switch to the wording after it.
    switch (horizon.kind) {
        case HorizonKind::Years:
            // One year gets its own singular wording.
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

void ManyPlayersWindow::showMode()
{
    // Each spin box is usable only while its radio button is checked.
    m_years->setEnabled(m_forYears->isChecked());
    m_budget->setEnabled(m_forBudget->isChecked());
    // The tables are laid out again only when the mode actually differs from the one they are laid
    // out for.
    if (showsLifetime() != m_tablesLifetime) {
        layOutTables();
    }
    const bool lifetime = m_tablesLifetime;
    // This is read before showPartsOf changes the label's visibility: a hidden label in lifetime
    // mode, or a shown one otherwise, means the mode has just switched, so setLifetime runs only
    // then.
    const bool changed = m_lifetime->isHidden() == lifetime;
    showPartsOf(lifetime);
    if (changed) {
        m_chart->setLifetime(lifetime);
    }
    if (m_model->hasRun()) {
        showResults();
    } else {
        // Without a run, the curves are cleared, and the lifetime label asks for Start or stays
        // empty.
        m_chart->clearCurves();
        m_lifetime->setText(lifetime ? tr("Press Start to play the players.") : QString());
    }
}

void ManyPlayersWindow::showLifetime(const PlayersSummary& summary)
{
    // The tables use lawFigures' view of the law, while the chart and sentences get the law
    // itself, or null while it is pending.
    const LifetimeLaw* law = lawFigures(m_model->lifetimeLaw());
    m_summaryModel->setRows(summaryRows(summary, law, true));
    m_sharesModel->setRows(lifetimeShares(summary, law));
    // The chart is drawn first: it says where its left edge is.
    const std::vector<double>& nets = m_model->sortedNets();
    const LifetimeLaw* shown = m_model->lifetimeLaw() ? &*m_model->lifetimeLaw() : nullptr;
    LifetimeWords words;
    words.summary = &summary;
    words.behind = playersBehind(m_model->finished());
    // A lone player's net is quoted directly; with more players this field stays 0.
    words.onlyNet =
        summary.players == 1 ? static_cast<double>(m_model->finished().front().money.net) : 0.0;
    words.playersInRun = m_model->setup().players;
    words.setup = &m_model->setup();
    words.lawPending = m_model->lawPending();
    words.law = shown;
    words.lawError = m_model->lawError();
    // chartFrom must be known before leftOfChart counts, with lower_bound, the nets that sort
    // before it, which are the players off the chart's edge.
    words.chartFrom = m_chart->showNets(shown, nets, m_model->setup().players);
    words.leftOfChart = std::lower_bound(nets.begin(), nets.end(), words.chartFrom) - nets.begin();
    words.furthestAhead = nets.empty() ? 0.0 : nets.front();
    const QString joined = text(::lifetimeText(words));
    if (m_lifetime->text() != joined) {
        m_lifetime->setText(joined);
    }
    // The same sentences that are shown serve as the chart's description for those who cannot see
    // it.
    m_chart->setAccessibleDescription(joined);
}
