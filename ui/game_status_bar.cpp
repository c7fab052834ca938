/*
 * Builds a status bar of four plain-text labels (state, speed, way of play, note), added left to
 * right in the constructor's order. Every update goes through setPart, which leaves a label alone
 * when its text is unchanged. The note starts hidden and is shown only while it holds text. The
 * static helpers turn a ticket count, or a ticket and its game's layout, into words, so a caller
 * can work out a note and hand it to showNote.
 */
#include "ui/game_status_bar.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/players.h"
#include "core/weeks.h"
#include "core/words.h"
#include "ui/spoken_notice.h"

namespace {

QString grouped(std::int64_t n)
{
    return QString::fromStdString(groupDigits(n));
}

// The numbers a formula can draw.
std::pair<Number, Number> drawnRange(Formula formula)
{
    // Evaluates the formula at 0 and at the largest float below 1, the two ends of a draw's input,
    // and takes the results as the lowest and highest number.
    return {applyFormula(formula, 0.0f), applyFormula(formula, std::nextafter(1.0f, 0.0f))};
}

}  // namespace

GameStatusBar::GameStatusBar(QWidget* parent)
    : QStatusBar(parent),
      m_state(addPart("stsState", tr("Whether the game is running"))),
      m_speed(addPart("stsSpeed", tr("The speed of play"))),
      m_way(addPart("stsWay", tr("The way of play"))),
      m_note(addPart("stsNote", tr("A note on the numbers played")))
{
    setObjectName(QStringLiteral("statusBar"));
    // Hidden until showNote is given a non-empty note.
    m_note->hide();
}

QLabel* GameStatusBar::addPart(const char* name, const QString& description)
{
    auto* part = new QLabel(this);
    part->setObjectName(QLatin1String(name));
    // A screen reader reads a label by its text, and hears it again when it changes.
    part->setAccessibleDescription(description);
    part->setTextFormat(Qt::PlainText);
    constexpr int kGap = 8;
    // The gap on each side keeps neighbouring parts' texts apart.
    part->setContentsMargins(kGap, 0, kGap, 0);
    addWidget(part);
    return part;
}

void GameStatusBar::setPart(QLabel* part, const QString& text)
{
    // Returning on equal text spares a repaint and a fresh change for assistive technology each
    // time a caller repeats the same text.
    if (part->text() == text) {
        return;
    }
    part->setText(text);
}

void GameStatusBar::showState(State state, std::int64_t tickets)
{
    switch (state) {
        case State::Stopped:
            setPart(m_state, tr("Stopped"));
            break;
        case State::Running:
            setPart(m_state, tr("Running"));
            break;
        case State::Paused:
            setPart(m_state, tr("Paused"));
            break;
        case State::Jackpot:
            setPart(m_state, jackpotText(tickets));
            break;
    }
}

QString GameStatusBar::jackpotText(std::int64_t tickets)
{
    // Only exactly 1 takes the singular; 0 and larger counts use the plural, with digits grouped.
    return tickets == 1 ? tr("Jackpot after 1 ticket")
                        : tr("Jackpot after %1 tickets").arg(grouped(tickets));
}

void GameStatusBar::announceState()
{
    // Speaks whatever the state label holds, so showState must be called first.
    speakNotice(this, m_state->text());
}

void GameStatusBar::showSpeed(const QString& speed)
{
    setPart(m_speed, speed);
}

void GameStatusBar::showWay(const TicketInPlay& ticket, std::string_view ticketsPerWeek)
{
    const TicketsAWeekPhrase phrase = ticketsAWeekPhrase(ticketsPerWeek);
    const QString perWeek = QString::fromStdString(phrase.text);
    // The tickets a week only shape the weeks and years of a single ticket's run: said then
    // when they are not what was typed.
    const QString aside = phrase.unusual ? tr("; tickets %1").arg(perWeek) : QString();
    // PickDue and QuickPick read the same. EveryTicket always names the tickets a week; the other
    // kinds name them only when the phrase is unusual.
    switch (ticket.kind) {
        case TicketKind::PickDue:
        case TicketKind::QuickPick:
            setPart(m_way, tr("one quick pick") + aside);
            break;
        case TicketKind::EveryTicket:
            setPart(m_way, tr("a new quick pick every ticket, %1").arg(perWeek));
            break;
        case TicketKind::OwnNumbers:
            setPart(m_way, tr("your numbers") + aside);
            break;
        case TicketKind::Unchosen:
            setPart(m_way, tr("no numbers chosen") + aside);
            break;
    }
}

void GameStatusBar::showNote(const QString& note)
{
    setPart(m_note, note);
    // Visibility follows emptiness, so showNote with an empty string hides the part.
    m_note->setVisible(!note.isEmpty());
}

QString GameStatusBar::noteOnTicket(const TicketInPlay& ticket, std::span<const Formula> layout,
                                    std::string_view gameName)
{
    switch (ticket.kind) {
        case TicketKind::OwnNumbers:
            // Checks only the first layout.size() numbers, so the ticket must hold at least that
            // many.
            return noteOnNumbers(std::span(ticket.numbers).first(layout.size()), layout, gameName);
        case TicketKind::Unchosen: {
            // A refused Play Own Numbers left no typed ticket: the tick plays what it holds.
            QStringList numbers;
            for (std::size_t i = 0; i < layout.size(); ++i) {
                // The element at kMegaElement is prefixed with "Mega"; the others are plain
                // numbers, joined by single spaces.
                numbers << (i == kMegaElement ? tr("Mega %1").arg(ticket.numbers[i])
                                              : QString::number(ticket.numbers[i]));
            }
            return tr("%1 is played, the numbers held since the start or Clear: this ticket can "
                      "never win the jackpot")
                .arg(numbers.join(QLatin1Char(' ')));
        }
        default:
            return {};
    }
}

QString GameStatusBar::noteOnNumbers(std::span<const Number> numbers,
                                     std::span<const Formula> layout, std::string_view gameName)
{
    const QString game =
        QString::fromUtf8(gameName.data(), static_cast<qsizetype>(gameName.size()));
    QStringList outside;
    bool repeated = false;
    // Bounded by both spans, so a short number list is checked only as far as it goes.
    for (std::size_t i = 0; i < numbers.size() && i < layout.size(); ++i) {
        const auto [low, high] = drawnRange(layout[i]);
        if (numbers[i] < low || numbers[i] > high) {
            outside << QString::number(numbers[i]);
        }
    }
    // Only the five main numbers are matched against each other's draw; Vantor's Mega number
    // is matched on its own.
    const auto mains = numbers.first(std::min(numbers.size(), kMainElements));
    // Compares each main number with those after it and stops at the first repeat.
    for (auto it = mains.begin(); it != mains.end() && !repeated; ++it) {
        repeated = std::find(it + 1, mains.end(), *it) != mains.end();
    }
    QStringList notes;
    if (outside.size() == 1) {
        notes << tr("%1 is not a %2 number: this ticket can never win the jackpot")
                     .arg(outside.front(), game);
    } else if (!outside.isEmpty()) {
        // With 70, 80 and 90 outside, 90 is taken off as last, and the sentence reads "70, 80 and
        // 90 are not … numbers".
        const QString last = outside.takeLast();
        notes << tr("%1 and %2 are not %3 numbers: this ticket can never win the jackpot")
                     .arg(outside.join(QStringLiteral(", ")), last, game);
    }
    if (repeated) {
        // The same sentence as Many Players and lottery-sim give.
        notes << QString::fromStdString(words("Players", kRepeatedNumberNote));
    }
    // Joins the notes with "; "; the result is empty when no number lies outside and none repeats.
    return notes.join(QStringLiteral("; "));
}
