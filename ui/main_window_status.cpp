// What the status bar tells of the run, and the jackpot's notice.
#include <QLineEdit>

#include "ui/jackpot_notice.h"
#include "ui/main_window.h"

// Called after each command and by jackpotCame: shows the state with tickets played, the speed by
// Speed's index and the way of play, and emits playChanged with txtText8's text each time, changed
// or not.
void MainWindow::updateStatus()
{
    m_status->showState(m_state, m_sim.ticketsPlayed);
    const QString speeds[] = {tr("Speed: Normal"), tr("Speed: Fast"), tr("Speed: Maximum")};
    m_status->showSpeed(speeds[static_cast<int>(m_speed)]);

    const GameTraits& traits = m_rules->traits();
    const TicketInPlay ticket = ticketInPlay(m_sim, traits);
    m_status->showWay(ticket, getText(TextBox::txtText8));
    emit playChanged({ticket, getText(TextBox::txtText8)});
    m_status->showNote(GameStatusBar::noteOnTicket(ticket, traits.layout, m_table.gameName));
}

void MainWindow::jackpotCame()
{
    // The state is set first so the refresh below shows Jackpot before it is announced and the
    // notice appears.
    m_state = GameStatusBar::State::Jackpot;
    updateStatus();
    m_status->announceState();
    jackpot_notice::announce(this, tr("Jackpot!"),
                             QStringLiteral("%1: %2").arg(
                                 programTitle(), GameStatusBar::jackpotText(m_sim.ticketsPlayed)));
}
