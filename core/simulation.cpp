/*
 * Carries out the simulation window's buttons and its timer tick on a shared Simulation and
 * WindowSurface. The handlers for Quick Pick, Quick Pick Every Game, own numbers and Clear set
 * pickCounter and everyGameMode, and playMode reads those two fields on every tick to decide
 * whether that ticket gets fresh quick-pick numbers. onTimerTick makes the picks and the draw from
 * the given RandomSource and then hands the ticket to the game's rules. countTicket, countTallies
 * and weekFigures update the running figures and the boxes that show them.
 */
#include "simulation.h"

#include <algorithm>

#include "conversions.h"

namespace {

constexpr std::string_view kOneTicketPerWeek = "1";

}  // namespace

// Quick Pick sets pickCounter to 0, and the first tick raises it to 1, so one pick is made and
// then held (0 gives PickDue, 1 gives NumbersInPlace). In every-game mode the tick never raises
// it, so it stays at 0 and every ticket is picked. Own numbers set it to 2, which gives
// NumbersInPlace in both modes.
PlayMode playMode(const Simulation& sim)
{
    if (sim.everyGameMode) {
        return sim.pickCounter <= 1 ? PlayMode::PickEveryTicket : PlayMode::NumbersInPlace;
    }
    return sim.pickCounter < 1 ? PlayMode::PickDue : PlayMode::NumbersInPlace;
}

// Returns each name only once, in the order first met; the lists may share controls, such as a
// number box that Clear also empties.
std::vector<std::string_view> controlsUsed(const GameTraits& traits)
{
    // Read or written by the shared steps whatever the game.
    std::vector<std::string_view> names{
        controlName(TextBox::txtText8), controlName(TextBox::txtTotalGames),
        controlName(TextBox::txtWeeks), controlName(TextBox::txtyears),
        controlName(Label::lblQuickPick)};
    // A linear search is enough because the list holds only a handful of controls.
    const auto add = [&](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    };
    // Clear empties every figure the game shows, so its list names them all.
    for (const TextBox box : traits.clearedBoxes) {
        add(controlName(box));
    }
    for (const TextBox box : traits.numberBoxes) {
        add(controlName(box));
    }
    for (const BoxMessage& row : traits.emptyBoxMessages) {
        add(controlName(row.box));
    }
    if (traits.bonusCheck) {
        add(controlName(traits.bonusCheck->box));
    }
    for (const Label label : traits.captionedLabels) {
        add(controlName(label));
    }
    return names;
}

void onTimerTick(Simulation& sim, const GameRules& rules, RandomSource& source,
                 WindowSurface& surface)
{
    const GameTraits& traits = rules.traits();
    // Resetting the count means the next Pause press stops the timer again, whatever presses came
    // before.
    sim.pauseCounter = 0;
    const PlayMode mode = playMode(sim);
    if (!sim.everyGameMode) {
        sim.pickCounter += 1;
    }
    bool drawDue = true;
    if (mode != PlayMode::NumbersInPlace) {
        // The player's numbers are drawn before the week's draw, so a repeating source gives the
        // same picks and draws in the same order on every run.
        drawDistinct(source, traits.layout, sim.playerNumbers);
        sim.numbersFrom = NumbersFrom::QuickPick;
        for (std::size_t i = 0; i < traits.numberBoxes.size(); ++i) {
            showFigure(surface, traits.numberBoxes[i], sim.playerNumbers[i]);
        }
        // With numbers held in place, every ticket gets its own draw; while picking,
        // drawDueAfterPick decides from the week's ticket count whether this ticket starts a new
        // draw.
        drawDue = drawDueAfterPick(sim.weekTicketCounter, sim.ticketsPerWeek,
                                   mode == PlayMode::PickEveryTicket);
    }
    if (drawDue) {
        drawDistinct(source, traits.layout, sim.drawnNumbers);
    }
    rules.evaluateTicket(sim, surface);
}

void showFigure(WindowSurface& surface, TextBox box, std::int64_t value)
{
    surface.setFigure(box, value);
}

void countTicket(Simulation& sim, WindowSurface& surface)
{
    sim.ticketsPlayed += 1;
    showFigure(surface, TextBox::txtTotalGames, sim.ticketsPlayed);
}

void countTallies(Simulation& sim)
{
    // Tickets with no main match, or with a count outside 1..kMaxMainMatches, go uncounted here,
    // but every ticket still reaches the outcome counts below.
    if (sim.mainMatches >= 1 && sim.mainMatches <= kMaxMainMatches) {
        sim.tally[static_cast<std::size_t>(sim.mainMatches)] += 1;
    }
    sim.outcomes.add(sim.mainMatches, sim.megaMatched);
}

void weekFigures(Simulation& sim, WindowSurface& surface)
{
    const std::string typed = surface.getText(TextBox::txtText8);
    std::string_view text = typed;
    // An empty box is filled with "1" so that the window shows the value that is used.
    if (text.empty()) {
        text = kOneTicketPerWeek;
        surface.setText(TextBox::txtText8, text);
    }
    // Text that is not a whole number within 32 bits counts as one ticket a week and
    // stays in the box as typed.
    sim.ticketsPerWeek = ticketsPerWeekOf(text);
    sim.weeks = weeksOf(sim.ticketsPlayed, sim.ticketsPerWeek);
    showFigure(surface, TextBox::txtWeeks, sim.weeks);
    sim.years = yearsOf(sim.weeks);
    surface.setYearsFigure(TextBox::txtyears, sim.years);
}

void playToWin(RandomSource& source, WindowSurface& surface)
{
    // A repeating source starts its seed's stream again here, so each press replays the same run.
    source.reseed();
    surface.setTimerEnabled(true);
}

void quickPick(Simulation& sim, const GameRules& rules, RandomSource& source,
               WindowSurface& surface)
{
    if (rules.traits().reseedOnQuickPick) {
        source.reseed();
    }
    sim.pickCounter = 0;
    sim.everyGameMode = false;
    surface.setText(TextBox::txtText8, kOneTicketPerWeek);
    surface.setCaption(Label::lblQuickPick, captions::kQuickPick);
    surface.setTimerEnabled(true);
}

void quickPickEveryGame(Simulation& sim, WindowSurface& surface)
{
    sim.everyGameMode = true;
    sim.pickCounter = 0;
    surface.setCaption(Label::lblQuickPick, captions::kQuickPickEveryGame);
}

std::optional<TextBox> playOwnNumbers(Simulation& sim, const GameRules& rules,
                                      WindowSurface& surface)
{
    const GameTraits& traits = rules.traits();
    // Set before any check: a running simulation keeps its numbers and makes no more
    // quick picks even when the entry is refused.
    sim.pickCounter = 2;
    // A message is shown for each empty box listed, before the first empty main box is returned.
    for (const BoxMessage& row : traits.emptyBoxMessages) {
        if (surface.getText(row.box).empty()) {
            surface.messageBox(row.message);
        }
    }
    const auto mainBoxes = traits.numberBoxes.first(kMainElements);
    const auto empty = std::find_if(mainBoxes.begin(), mainBoxes.end(),
                                    [&](TextBox box) { return surface.getText(box).empty(); });
    if (empty != mainBoxes.end()) {
        return *empty;
    }

    std::optional<Number> bonus;
    if (traits.bonusCheck) {
        const RangeCheck& check = *traits.bonusCheck;
        const auto entry = parseDecimal(surface.getText(check.box));
        // The range is checked on the number as typed, so 26.6 passes (and plays as 27)
        // while 27.4 does not.
        if (!entry || entry->compareWith(check.low) < 0 || entry->compareWith(check.high) > 0) {
            surface.messageBox(check.message);
            return check.box;
        }
        // The bonus is stored rounded, so 26.6 is played as 27.
        bonus = static_cast<Number>(*entry->rounded());
    }

    std::array<Number, kMainElements> numbers{};
    for (std::size_t i = 0; i < kMainElements; ++i) {
        // Numbers outside the game's range are played as they stand; only text that is
        // no 16-bit number at all is refused.
        const auto value = textToInteger<Number>(surface.getText(mainBoxes[i]));
        if (!value) {
            surface.messageBox(traits.badNumberMessage);
            return mainBoxes[i];
        }
        numbers[i] = *value;
    }
    // The player's numbers change only after every entry has parsed, so a refused entry leaves the
    // numbers of the earlier run as they were.
    std::copy(numbers.begin(), numbers.end(), sim.playerNumbers.begin());
    if (bonus) {
        sim.playerNumbers[kMegaElement] = *bonus;
    }
    sim.numbersFrom = NumbersFrom::OwnNumbers;

    surface.setText(TextBox::txtText8, kOneTicketPerWeek);
    surface.setTimerEnabled(true);
    surface.setCaption(Label::lblQuickPick, captions::kOwnNumbers);
    sim.everyGameMode = false;
    return std::nullopt;
}

void pause(Simulation& sim, WindowSurface& surface)
{
    // The first press stops the timer and the second starts it again; any further press before the
    // next tick does nothing.
    sim.pauseCounter += 1;
    if (sim.pauseCounter == 1) {
        surface.setTimerEnabled(false);
    }
    if (sim.pauseCounter == 2) {
        surface.setTimerEnabled(true);
    }
}

void clear(Simulation& sim, const GameRules& rules, WindowSurface& surface)
{
    // Only the main numbers are zeroed; the Mega element is left as it is.
    std::fill_n(sim.playerNumbers.begin(), kMainElements, Number{0});
    sim.numbersFrom = NumbersFrom::Unchosen;
    sim.pickCounter = 0;
    sim.mainMatches = 0;
    sim.tally = {};
    sim.ticketsPlayed = 0;
    sim.totalWon = 0;
    sim.weeks = 0;
    sim.years = 0.0f;
    sim.megaTally = 0;
    sim.megaMatched = false;
    sim.outcomes = {};
    for (const TextBox box : rules.traits().clearedBoxes) {
        surface.setText(box, {});
    }
    surface.setTimerEnabled(false);
}
