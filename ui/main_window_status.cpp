// What the status bar tells of the run, and the jackpot's notice.
#include <QLineEdit>

#include "ui/jackpot_notice.h"
#include "ui/main_window.h"

void MainWindow::updateStatus()
{
    m_status->showState(m_state, m_sim.ticketsPlayed);
    const QString speeds[] = {tr("Speed: Normal"), tr("Speed: Fast"), tr("Speed: Maximum")};
    m_status->showSpeed(speeds[static_cast<int>(m_speed)]);

    using Way = GameStatusBar::Way;
    const GameTraits& traits = m_rules->traits();
    Way way = Way::QuickPick;  // where one is due, the next ticket makes it, whatever was typed
    switch (playMode(m_sim)) {
        case PlayMode::PickDue:
            break;
        case PlayMode::PickEveryTicket:
            way = Way::EveryGame;
            break;
        case PlayMode::NumbersInPlace:
            way = m_ownNumbers ? Way::OwnNumbers : Way::QuickPick;
            break;
    }
    m_status->showWay(way, getText(TextBox::txtText8));
    emit playChanged({ticketInPlay(m_sim, traits), getText(TextBox::txtText8)});
    m_status->showNote(way == Way::OwnNumbers
                           ? GameStatusBar::noteOnNumbers(
                                 std::span(m_sim.playerNumbers).first(traits.numberBoxes.size()),
                                 traits.layout, m_table.gameName)
                           : QString());
}

void MainWindow::jackpotCame()
{
    m_state = GameStatusBar::State::Jackpot;
    updateStatus();
    m_status->announceState();
    jackpot_notice::announce(this, tr("Jackpot!"),
                             QStringLiteral("%1: %2").arg(
                                 programTitle(), GameStatusBar::jackpotText(m_sim.ticketsPlayed)));
}
