/*
 * Adds Help > Many Players and opens its window on demand. install parents a ManyPlayers to the
 * main window and ties the menu action to showWindow, which makes the window on first use only.
 * follow keeps the latest play, so a window made later starts from it, and passes it straight on
 * to a window already open.
 */
#include "ui/many_players.h"

#include <QAction>
#include <QMenu>

#include "ui/many_players_window.h"
#include "ui/window_placement.h"

ManyPlayers* ManyPlayers::install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                                  const GameRules& rules, Prompts& prompts, std::string game,
                                  std::vector<std::size_t> screenOrder)
{
    auto* manyPlayers =
        new ManyPlayers(mainWindow, sim, rules, prompts, std::move(game), std::move(screenOrder));
    QAction* action = menu->addAction(tr("Many &Players"));
    action->setObjectName(QStringLiteral("mnuHelpManyPlayers"));
    connect(action, &QAction::triggered, manyPlayers, &ManyPlayers::showWindow);
    return manyPlayers;
}

ManyPlayers::ManyPlayers(QWidget* mainWindow, const Simulation& sim, const GameRules& rules,
                         Prompts& prompts, std::string game, std::vector<std::size_t> screenOrder)
    : QObject(mainWindow),
      m_mainWindow(mainWindow),
      m_sim(sim),
      m_rules(rules),
      m_prompts(prompts),
      m_game(std::move(game)),
      m_screenOrder(std::move(screenOrder))
{
}

ManyPlayersWindow* ManyPlayers::window() const
{
    return m_window;
}

void ManyPlayers::follow(const MainWindowPlay& play)
{
    m_play = play;
    // m_window is a QPointer, so it reads null until the window is made and again once it is
    // deleted; showWindow then makes a new one.
    if (m_window) {
        m_window->setMainWindowPlay(play);
    }
}

void ManyPlayers::showWindow()
{
    if (!m_window) {
        // A child of the main window, which deletes it before its rules go.
        m_window =
            new ManyPlayersWindow(m_sim, m_rules, m_prompts, m_mainWindow, m_game, m_screenOrder);
        m_window->setMainWindowPlay(m_play);
        // Placed only when made; later shows leave the window where it was.
        placeBesideControls(m_window, m_mainWindow);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
