/*
 * Scores Vantor tickets and supplies the boxes, messages and prizes that the shared game code
 * reads through traits(). evaluateTicket counts a ticket and matches its main numbers and its Mega
 * number against every drawn number. It then looks the prize up in kPrizes and writes the tallies,
 * the Mega count, the winnings and the net cost to the surface. netCost and the won lambda both
 * add megaTally to totalWon, so the cost box and the shared code's net agree.
 */
#include "vantor_rules.h"

#include <algorithm>
#include <array>

namespace {

// The order in which the rules read the number boxes, which is not their screen order: txtFith,
// fifth here, stands leftmost in the window, and txtSix, last, is the Mega box.
constexpr std::array kNumberBoxes{TextBox::txtText6,  TextBox::txtSec,  TextBox::txtThird,
                                  TextBox::txtFourth, TextBox::txtFith, TextBox::txtSix};

// Only the first three boxes of kNumberBoxes have an empty-box message, and the first message also
// serves as the bad-number message.
constexpr std::array kEmptyBoxMessages{
    BoxMessage{
        TextBox::txtText6,
        FORM_TEXT("GameForm",
                  " You must Enter Numbers from 1  to 47 to play in 5 boxes & Bonus Number from 1 "
                  "to 27 in Gold Box!")},
    BoxMessage{
        TextBox::txtSec,
        FORM_TEXT("GameForm",
                  " You Must Enter Numbers from 1 to 47 to Play in 5 Boxes & Bonus Number From 1 "
                  "to 27 in Gold Box!")},
    BoxMessage{
        TextBox::txtThird,
        FORM_TEXT("GameForm",
                  "You Must Enter Numbers From 1 to 47 to Play In 5 Boxes and Bonus Number From 1 "
                  "to 27 in Gold Box!")},
};

// Every number, tally and result box; txtText8, the tickets-per-week entry, is not among them.
constexpr std::array kClearedBoxes{TextBox::txtBonusTot, TextBox::txtSix,       TextBox::txtCost,
                                   TextBox::txtText1,    TextBox::txtText2,     TextBox::txtText3,
                                   TextBox::txtText4,    TextBox::txtText5,     TextBox::txtText6,
                                   TextBox::txtSec,      TextBox::txtThird,     TextBox::txtFourth,
                                   TextBox::txtFith,     TextBox::txtyears,     TextBox::txtWeeks,
                                   TextBox::txtTotalwon, TextBox::txtTotalGames};

// The two labels whose captions evaluateTicket changes on a jackpot.
constexpr std::array kCaptionedLabels{Label::lbl5Times, Label::lbl5PlusMega};

// These boxes show tally[1] to tally[5]; tally[0] is never shown.
constexpr std::array kTallyBoxes{TextBox::txtText1, TextBox::txtText2, TextBox::txtText3,
                                 TextBox::txtText4, TextBox::txtText5};

// Dollars by main matches, without and with the Mega number found.
constexpr std::array<std::array<std::int64_t, 2>, 6> kPrizes{{
    {0, 0},
    {0, 1},
    {0, 9},
    {10, 46},
    {0, 1699},
    {33989, 2367000},
}};

// kPrizes laid out by outcomeIndex at compile time, so prizes can be read per outcome without
// Vantor's two columns. kPrizes needs a row for each count from 0 to kMaxMainMatches.
constexpr auto kOutcomePrizes = [] {
    std::array<std::int64_t, kOutcomeCount> prizes{};
    for (int mainMatches = 0; mainMatches <= kMaxMainMatches; ++mainMatches) {
        for (const bool mega : {false, true}) {
            prizes[outcomeIndex(mainMatches, mega)] =
                kPrizes[static_cast<std::size_t>(mainMatches)][mega ? 1 : 0];
        }
    }
    return prizes;
}();

const GameTraits kTraits{
    .layout = kVantorLayout,
    .numberBoxes = kNumberBoxes,
    .emptyBoxMessages = kEmptyBoxMessages,
    .badNumberMessage = kEmptyBoxMessages[0].message,
    .bonusCheck = RangeCheck{TextBox::txtSix, 1, 27, vantor::kBonusMessage},
    .reseedOnQuickPick = true,
    .clearedBoxes = kClearedBoxes,
    .netCost = &VantorRules::netCost,
    .spent = [](const Simulation& sim) { return sim.ticketsPlayed; },
    // The dollar back for each Mega number found is a prize like any other.
    .won = [](const Simulation& sim) { return sim.totalWon + sim.megaTally; },
    .outcomePrizes = kOutcomePrizes,
    .captionedLabels = kCaptionedLabels,
};

bool inDraw(const Simulation& sim, Number n)
{
    return std::find(sim.drawnNumbers.begin(), sim.drawnNumbers.end(), n) != sim.drawnNumbers.end();
}

}  // namespace

const GameTraits& VantorRules::traits() const
{
    return kTraits;
}

// For example, 100 tickets, 46 in prizes and 60 Mega numbers found give 100 - 106 = -6, six
// dollars ahead.
std::int64_t VantorRules::netCost(const Simulation& sim)
{
    return sim.ticketsPlayed - (sim.totalWon + sim.megaTally);
}

// mainMatches must be 0 to 5 and is not checked. For example, three main matches pay 10, or 46
// with the Mega number.
std::int64_t VantorRules::prize(int mainMatches, bool megaMatched)
{
    return kPrizes[static_cast<std::size_t>(mainMatches)][megaMatched ? 1 : 0];
}

void VantorRules::evaluateTicket(Simulation& sim, WindowSurface& surface) const
{
    countTicket(sim, surface);
    sim.mainMatches = 0;
    sim.megaMatched = false;
    sim.ticketPrize = 0;
    // The drawn Mega number counts for main matches too, and the ticket's Mega number is
    // found among the drawn main numbers as well.
    for (std::size_t i = 0; i < kMegaElement; ++i) {
        if (inDraw(sim, sim.playerNumbers[i])) {
            sim.mainMatches += 1;
        }
    }
    sim.megaMatched = inDraw(sim, sim.playerMega());
    // Runs only once mainMatches and megaMatched hold this ticket's counts.
    countTallies(sim);
    sim.ticketPrize = prize(sim.mainMatches, sim.megaMatched);

    // A jackpot needs all kMaxMainMatches main numbers plus the Mega number. It sets a caption and
    // beeps before the figures are shown, and it stops the timer after them.
    const bool jackpot = sim.mainMatches == kMaxMainMatches && sim.megaMatched;
    if (jackpot) {
        surface.setCaption(Label::lbl5Times, captions::kYouWon);
        surface.beep();
        surface.beep();
        surface.beep();
    }
    // Grows before the figures and netCost are shown, so both include this ticket.
    sim.megaTally += sim.megaMatched ? 1 : 0;
    for (std::size_t n = 1; n <= kTallyBoxes.size(); ++n) {
        showFigure(surface, kTallyBoxes[n - 1], sim.tally[n]);
    }
    showFigure(surface, TextBox::txtBonusTot, sim.megaTally);
    weekFigures(sim, surface);
    sim.totalWon += sim.ticketPrize;
    showFigure(surface, TextBox::txtTotalwon, sim.totalWon);
    if (jackpot) {
        surface.setTimerEnabled(false);
        surface.setCaption(Label::lbl5PlusMega, vantor::kJackpotMessage);
    }
    // Each found Mega number gives a dollar back on top of the prize, so this is what the
    // player is out of pocket, negative when ahead.
    showFigure(surface, TextBox::txtCost, netCost(sim));
}
