#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "form_text.h"
#include "number_draws.h"
#include "outcome_counts.h"
#include "random_source.h"
#include "weeks.h"
#include "window_surface.h"

// Where the numbers in playerNumbers came from.
enum class NumbersFrom : std::uint8_t {
    Unchosen,    // held since the start or Clear: main numbers 0
    QuickPick,   // made by a tick's quick pick
    OwnNumbers,  // typed in and taken by Play Own Numbers
};

// Everything a main window knows about the running simulation. Counts and money are
// 64-bit so that no run, however fast or long, wraps a figure.
struct Simulation {
    bool everyGameMode = false;
    std::int64_t pickCounter = 0;  // a quick pick is due while this is at most 1
    int pauseCounter = 0;          // Pause presses since the last tick
    std::int64_t weekTicketCounter = 0;
    std::int64_t ticketsPerWeek = 0;  // read from txtText8 at the end of the previous tick
    std::int64_t ticketsPlayed = 0;
    std::int64_t totalWon = 0;
    std::int64_t weeks = 0;
    float years = 0.0f;
    // Sets in drawing (and box) order; a Vantor set holds its Mega number at kMegaElement.
    std::array<Number, kMaxElements> playerNumbers{};
    std::array<Number, kMaxElements> drawnNumbers{};
    // What a refused Play Own Numbers leaves in play, and what the windows name.
    NumbersFrom numbersFrom = NumbersFrom::Unchosen;
    int mainMatches = 0;
    std::array<std::int64_t, 6> tally{};  // tally[n]: tickets with exactly n matches, n >= 1

    // Vantor only; they stay zero in Tindra.
    bool megaMatched = false;
    std::int64_t megaTally = 0;
    std::int64_t ticketPrize = 0;

    // Every ticket since Clear by outcome; the window's figures never read these.
    OutcomeCounts outcomes;

    Number playerMega() const { return playerNumbers[kMegaElement]; }
    Number drawnMega() const { return drawnNumbers[kMegaElement]; }
};

// How the next ticket is played, as the play commands left the counters.
enum class PlayMode : std::uint8_t {
    PickDue,          // Quick Pick: the next ticket makes the pick, then plays it on
    PickEveryTicket,  // Quick Pick Every Game: a pick on every ticket, draws by the week
    NumbersInPlace,   // the player's numbers stay: own numbers, or a quick pick made
};

PlayMode playMode(const Simulation& sim);

struct BoxMessage {
    TextBox box;
    std::string_view message;
};

// A number box whose value must lie in a range before own numbers are played.
struct RangeCheck {
    TextBox box;
    int low;
    int high;
    std::string_view message;
};

// What sets one game apart from the other, as data the shared code walks.
struct GameTraits {
    std::span<const Formula> layout;       // one formula per element of a set
    std::span<const TextBox> numberBoxes;  // the box showing each element, in element order
    // Play Own Numbers: messages shown for empty boxes, in this order.
    std::span<const BoxMessage> emptyBoxMessages;
    // Shown when a main number box holds something that is not a number.
    std::string_view badNumberMessage;
    std::optional<RangeCheck> bonusCheck;
    bool reseedOnQuickPick = false;
    // Emptied by Clear, in this order.
    std::span<const TextBox> clearedBoxes;
    // Total Cost To Play as txtCost shows it; each game has its own meaning (Vantor: net of
    // prizes, Tindra: tickets paid, prizes not taken off).
    std::int64_t (*netCost)(const Simulation& sim) = nullptr;
    // The money this project's own figures speak of, the same in every game (see money.h):
    // dollars paid for tickets, a ticket won as a prize counted as one not paid for, and
    // every prize dollar won.
    std::int64_t (*spent)(const Simulation& sim) = nullptr;
    std::int64_t (*won)(const Simulation& sim) = nullptr;
    // Dollars a ticket of each outcome (by outcomeIndex) adds to Total Won: what lets a
    // batch count the tickets it does not show. Empty where every ticket must go through
    // evaluateTicket.
    std::span<const std::int64_t> outcomePrizes = {};
    // The labels whose captions the game's evaluation changes.
    std::span<const Label> captionedLabels = {};
};

// The name of every box and label the shared steps and a game's rules read or write: a
// main window must have each of them.
std::vector<std::string_view> controlsUsed(const GameTraits& traits);

// The per-game half of a tick: matching, prizes and what is shown.
class GameRules {
public:
    virtual ~GameRules() = default;

    virtual const GameTraits& traits() const = 0;
    virtual void evaluateTicket(Simulation& sim, WindowSurface& surface) const = 0;
};

// Plays one ticket: a quick pick and a draw when they are due, then the game's evaluation.
void onTimerTick(Simulation& sim, const GameRules& rules, RandomSource& source,
                 WindowSurface& surface);

// Steps the game rules share.
void countTicket(Simulation& sim, WindowSurface& surface);
void countTallies(Simulation& sim);
void weekFigures(Simulation& sim, WindowSurface& surface);
void showFigure(WindowSurface& surface, TextBox box, std::int64_t value);

// The six play commands.
void playToWin(RandomSource& source, WindowSurface& surface);
void quickPick(Simulation& sim, const GameRules& rules, RandomSource& source,
               WindowSurface& surface);
void quickPickEveryGame(Simulation& sim, WindowSurface& surface);
// Returns the box that refused the entry, for the window to put the user back in (nothing
// when the numbers play): the first empty main box, the bonus box out of range, or the first
// main box that holds no number.
std::optional<TextBox> playOwnNumbers(Simulation& sim, const GameRules& rules,
                                      WindowSurface& surface);
void pause(Simulation& sim, WindowSurface& surface);
void clear(Simulation& sim, const GameRules& rules, WindowSurface& surface);

// Texts shown by the commands.
namespace captions {
inline constexpr std::string_view kQuickPick = FORM_TEXT("GameForm", "Your Quick Pick Numbers");
inline constexpr std::string_view kQuickPickEveryGame =
    FORM_TEXT("GameForm", "Your Quick Pick # Every Game");
inline constexpr std::string_view kOwnNumbers = FORM_TEXT("GameForm", "Numbers You Picked");
inline constexpr std::string_view kYouWon = FORM_TEXT("GameForm", " You Won!!");
}  // namespace captions
