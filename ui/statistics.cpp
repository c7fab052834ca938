/*
 * Keeps one main window's history of the net and the record behind the run's verdict, and owns the
 * Statistics window that shows them. sample() is the single path: it adds to the history, notes
 * which ticket the counts belong to, and refreshes the window when it is visible. A timer calls it
 * only while the run goes and the window is visible; otherwise setRunning, startOver, showWindow
 * and the window's Show and WindowActivate events call it. The window is made on the first
 * showWindow and held through a QPointer, so once it is destroyed it reads as null and the next
 * showWindow makes another.
 */
#include "ui/statistics.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <numeric>

#include "core/ticket_in_play.h"
#include "ui/statistics_window.h"
#include "ui/window_placement.h"

namespace {

// Stands for "a new quick pick every game" where a ticket would be recorded.
constexpr Number kEveryGame = -1;

// Tickets that share one draw at the current pace: only quick picks every game share one.
std::int64_t sharingOneDraw(TicketKind kind, const Simulation& sim)
{
    return kind == TicketKind::EveryTicket ? ticketsPerDraw(sim.ticketsPerWeek) : 1;
}

}  // namespace

std::vector<std::size_t> screenOrder(const FormTable& table, std::span<const TextBox> boxes)
{
    // A box whose control is not in the table counts as leftmost, at 0.
    const auto leftOf = [&](TextBox box) {
        const auto row =
            std::find_if(table.controls.begin(), table.controls.end(),
                         [&](const ControlRow& r) { return r.name == controlName(box); });
        return row == table.controls.end() ? 0 : row->left;
    };
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // stable_sort keeps boxes at the same left in the order given. For lefts 300, 100 and 200 the
    // order comes out 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return leftOf(boxes[a]) < leftOf(boxes[b]);
    });
    return order;
}

Statistics::Statistics(const Simulation& sim, const GameRules& rules, Prompts& prompts,
                       const FormTable& table, QWidget* mainWindow)
    : QObject(mainWindow),
      m_sim(sim),
      m_rules(rules),
      m_prompts(prompts),
      m_table(table),
      m_mainWindow(mainWindow),
      m_timer(new QTimer(this)),
      m_history(kChartPoints)
{
    setObjectName(QStringLiteral("statistics"));
    m_timer->setInterval(kRefreshMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &Statistics::sample);
    // Sampled at once, so the history starts from the run's state when this object is made.
    sample();
}

Statistics* Statistics::install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                                const GameRules& rules, Prompts& prompts, const FormTable& table)
{
    auto* statistics = new Statistics(sim, rules, prompts, table, mainWindow);
    QAction* action = menu->addAction(tr("&Statistics"));
    action->setObjectName(QStringLiteral("mnuHelpStatistics"));
    connect(action, &QAction::triggered, statistics, &Statistics::showWindow);
    return statistics;
}

void Statistics::showWindow()
{
    if (!m_window) {
        const GameTraits& traits = m_rules.traits();
        // At most kMaxMainMatches boxes go into the screen order, taken from the front of the
        // traits' list.
        const std::size_t mains = std::min<std::size_t>(traits.numberBoxes.size(), kMaxMainMatches);
        m_window = new StatisticsWindow(
            {m_sim, m_rules, m_prompts, m_history, m_run, formText(m_table.programTitle),
             screenOrder(m_table, traits.numberBoxes.first(mains))},
            m_mainWindow);
        // Through this filter the timer follows the window as it is shown and hidden.
        m_window->installEventFilter(this);
        sample();
        placeBesideControls(m_window, m_mainWindow, m_window->wholeTableWidth());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

StatisticsWindow* Statistics::window() const
{
    return m_window;
}

void Statistics::sample()
{
    sampleRun(m_history, m_sim, m_rules.traits());
    watchTicket();
    if (m_window && m_window->isVisible()) {
        m_window->refresh();
    }
}

void Statistics::watchTicket()
{
    // Before any ticket there is nothing to note; the first ticket seen sets m_runTicket.
    if (m_sim.ticketsPlayed == 0) {
        return;
    }
    const TicketKind kind = ticketInPlay(m_sim, m_rules.traits()).kind;
    // The largest sharing seen in the run is kept and never lowered, so the verdict allows for the
    // widest spread the run has had.
    m_run.ticketsPerDraw = std::max(m_run.ticketsPerDraw, sharingOneDraw(kind, m_sim));
    // Quick picks every game are recorded as the single value kEveryGame. Any other kind is
    // recorded as the player's numbers, one per layout element.
    std::vector<Number> ticket{kEveryGame};
    if (kind != TicketKind::EveryTicket) {
        const std::size_t elements = m_rules.traits().layout.size();
        ticket.assign(m_sim.playerNumbers.begin(),
                      m_sim.playerNumbers.begin() + static_cast<std::ptrdiff_t>(elements));
    }
    // Any later ticket that differs from the first marks the run mixed until startOver clears it.
    if (m_runTicket.empty()) {
        m_runTicket = std::move(ticket);
    } else if (ticket != m_runTicket) {
        m_run.mixed = true;
    }
}

void Statistics::startOver()
{
    m_history.clear();
    m_run = {};
    m_runTicket.clear();
    sample();
}

void Statistics::setRunning(bool running)
{
    m_running = running;
    // The first and last tickets of every stretch of the run are sampled, window or not.
    sample();
    followTimer();
}

void Statistics::followTimer()
{
    // The timer runs only while all three hold. start() is skipped when the timer is already
    // active, since calling it again would restart the interval.
    const bool wanted = m_running && m_window && m_window->isVisible();
    if (wanted && !m_timer->isActive()) {
        m_timer->start();
    } else if (!wanted) {
        m_timer->stop();
    }
}

bool Statistics::eventFilter(QObject* watched, QEvent* event)
{
    // Hide only stops the timer: nothing needs refreshing while the window is out of sight.
    if (watched == m_window) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::WindowActivate:
                // Whatever changed while the window was shut or in the background shows now.
                sample();
                followTimer();
                break;
            case QEvent::Hide:
                followTimer();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
