/*
 * Scores each Tindra ticket and keeps the window's figures current. evaluateTicket counts matches
 * against the first five drawn numbers, updates the tallies through the shared code, then shows
 * the tallies, replays, week figures, winnings and net cost. totalWon and netCost work from the
 * tallies alone, and kTraits hands them and the tables here to the shared game code.
 */
#include "tindra_rules.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kNumberBoxes{TextBox::txtText6, TextBox::txtSec, TextBox::txtThird,
                                  TextBox::txtFourth, TextBox::txtFith};

constexpr std::array kEmptyBoxMessages{
    BoxMessage{
        TextBox::txtText6,
        FORM_TEXT("GameForm", " You must Enter Numbers Between 1 and 40 to play in all 5 boxes!")},
};

constexpr std::array kClearedBoxes{
    TextBox::txtCost,  TextBox::txtText1, TextBox::txtText2,    TextBox::txtText3,
    TextBox::txtText4, TextBox::txtText5, TextBox::txtText6,    TextBox::txtText7,
    TextBox::txtSec,   TextBox::txtThird, TextBox::txtFourth,   TextBox::txtFith,
    TextBox::txtyears, TextBox::txtWeeks, TextBox::txtTotalwon, TextBox::txtTotalGames};

constexpr std::array kCaptionedLabels{Label::lbl5Times};

constexpr std::array kTallyBoxes{TextBox::txtText1, TextBox::txtText2, TextBox::txtText3,
                                 TextBox::txtText4, TextBox::txtText5};

// Dollars won by a ticket of each outcome; Total Won is their sum over the tallies.
constexpr auto kOutcomePrizes = [] {
    // Outcomes left unset stay zero from the {} initialiser, so one and two matches pay nothing;
    // totalWon relies on this when it sums from one match upward.
    std::array<std::int64_t, kOutcomeCount> prizes{};
    prizes[outcomeIndex(3, false)] = 12;
    prizes[outcomeIndex(4, false)] = 300;
    prizes[outcomeIndex(5, false)] = 50000;
    return prizes;
}();

// Tindra has no bonus check and does not reseed on quick pick, and its one empty-box message also
// serves for a bad number.
const GameTraits kTraits{
    .layout = kTindraLayout,
    .numberBoxes = kNumberBoxes,
    .emptyBoxMessages = kEmptyBoxMessages,
    .badNumberMessage = kEmptyBoxMessages[0].message,
    .bonusCheck = std::nullopt,
    .reseedOnQuickPick = false,
    .clearedBoxes = kClearedBoxes,
    .netCost = &TindraRules::netCost,
    // A replay is a ticket not paid for, so the tickets paid are what the window's cost shows.
    .spent = &TindraRules::netCost,
    .won = [](const Simulation& sim) { return sim.totalWon; },
    .outcomePrizes = kOutcomePrizes,
    .captionedLabels = kCaptionedLabels,
};

}  // namespace

const GameTraits& TindraRules::traits() const
{
    return kTraits;
}

std::int64_t TindraRules::totalWon(const Simulation& sim)
{
    std::int64_t won = 0;
    // With 10 three-match tickets and 1 four-match ticket, this gives 10 × 12 + 1 × 300 = 420.
    for (int matches = 1; matches <= kMaxMainMatches; ++matches) {
        won += kOutcomePrizes[outcomeIndex(matches, false)] *
               sim.tally[static_cast<std::size_t>(matches)];
    }
    return won;
}

std::int64_t TindraRules::netCost(const Simulation& sim)
{
    // Two matches earn a replay, so 100 tickets with 7 two-match tickets cost 93.
    return sim.ticketsPlayed - sim.tally[2];
}

void TindraRules::evaluateTicket(Simulation& sim, WindowSurface& surface) const
{
    countTicket(sim, surface);
    // The field lives on the simulation and would otherwise carry the last ticket's count.
    sim.mainMatches = 0;
    const auto drawn = std::span(sim.drawnNumbers).first(kTindraLayout.size());
    // A number typed twice counts once for each copy found in the draw.
    for (std::size_t i = 0; i < kTindraLayout.size(); ++i) {
        if (std::find(drawn.begin(), drawn.end(), sim.playerNumbers[i]) != drawn.end()) {
            sim.mainMatches += 1;
        }
    }
    // Tallies are counted only once mainMatches is final, and totalWon below reads them, so these
    // steps must keep this order.
    countTallies(sim);
    const bool jackpot = sim.mainMatches == kMaxMainMatches;
    if (jackpot) {
        surface.setCaption(Label::lbl5Times, captions::kYouWon);
        surface.beep();
    }
    for (std::size_t n = 1; n <= kTallyBoxes.size(); ++n) {
        showFigure(surface, kTallyBoxes[n - 1], sim.tally[n]);
    }
    showFigure(surface, TextBox::txtText7, sim.tally[2]);  // replays
    weekFigures(sim, surface);
    sim.totalWon = totalWon(sim);
    showFigure(surface, TextBox::txtTotalwon, sim.totalWon);
    // The timer is turned off only after every figure for the jackpot ticket has been shown.
    if (jackpot) {
        surface.setTimerEnabled(false);
    }
    showFigure(surface, TextBox::txtCost, netCost(sim));
}
