#pragma once

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

#include "core/simulation.h"
#include "core/ticket_in_play.h"

class ManyPlayersWindow;
class Prompts;
class QMenu;

// What the main window plays, as it pushes it whenever the way of play, the ticket or the
// tickets a week change: the players play the same.
struct MainWindowPlay {
    TicketInPlay ticket;
    std::string ticketsPerWeek = "";  // the box as typed; empty plays one a week

    bool operator==(const MainWindowPlay&) const = default;
};

// Help > Many Players: makes the window on first use and hands it what the main window plays.
class ManyPlayers final : public QObject {
    Q_OBJECT

public:
    // Adds "Many Players" to the menu. prompts: the main window's dialogs; game: the name
    // lottery-sim knows the game by; screenOrder: the main numbers' elements in the order the main
    // window shows them.
    static ManyPlayers* install(QMenu* menu, QWidget* mainWindow, const Simulation& sim,
                                const GameRules& rules, Prompts& prompts, std::string game,
                                std::vector<std::size_t> screenOrder);

    // The window, once made.
    ManyPlayersWindow* window() const;

public slots:
    void follow(const MainWindowPlay& play);

private:
    ManyPlayers(QWidget* mainWindow, const Simulation& sim, const GameRules& rules,
                Prompts& prompts, std::string game, std::vector<std::size_t> screenOrder);
    void showWindow();

    QWidget* m_mainWindow;
    const Simulation& m_sim;
    const GameRules& m_rules;
    Prompts& m_prompts;  // the main window's dialogs, which the window's saves ask
    std::string m_game;
    std::vector<std::size_t> m_screenOrder;
    MainWindowPlay m_play;
    QPointer<ManyPlayersWindow> m_window;
};
