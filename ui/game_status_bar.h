#pragma once

#include <QStatusBar>

#include <cstdint>
#include <span>
#include <string_view>

#include "core/number_draws.h"
#include "core/ticket_in_play.h"

class QLabel;

// Under the form: whether the game runs, at what speed, in which way of play, and a note when
// the numbers typed can never win or repeat. Each part is a label of its own, so a screen
// reader hears the part that changed.
class GameStatusBar final : public QStatusBar {
    Q_OBJECT

public:
    enum class State { Stopped, Running, Paused, Jackpot };

    explicit GameStatusBar(QWidget* parent = nullptr);

    // The ticket count only matters for a jackpot.
    void showState(State state, std::int64_t tickets);
    void showSpeed(const QString& speed);
    // The ticket in play, and the tickets a week as typed into the box: said as the game plays
    // them.
    void showWay(const TicketInPlay& ticket, std::string_view ticketsPerWeek);
    // Has a screen reader speak the state at once, wherever the focus is: the jackpot.
    void announceState();
    // An empty note hides it.
    void showNote(const QString& note);

    // "Jackpot after 1,234 tickets"
    static QString jackpotText(std::int64_t tickets);
    // What the ticket in play means for this game: no note when it can win and none of its
    // numbers repeats.
    static QString noteOnTicket(const TicketInPlay& ticket, std::span<const Formula> layout,
                                std::string_view gameName);
    // What own numbers mean for this game: no note when they can win and none repeats.
    static QString noteOnNumbers(std::span<const Number> numbers, std::span<const Formula> layout,
                                 std::string_view gameName);

private:
    QLabel* addPart(const char* name, const QString& description);
    static void setPart(QLabel* part, const QString& text);

    QLabel* m_state;
    QLabel* m_speed;
    QLabel* m_way;
    QLabel* m_note;
};
