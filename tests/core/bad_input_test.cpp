#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/simulation.h"
#include "support/recording_surface.h"
#include "support/typed_inputs.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

constexpr std::array kMainBoxes{TextBox::txtText6, TextBox::txtSec, TextBox::txtThird,
                                TextBox::txtFourth, TextBox::txtFith};
constexpr std::array<const char*, 5> kGoodNumbers{"3", "14", "22", "35", "41"};
constexpr const char* kGoodMega = "9";

struct Game {
    const char* name;
    const GameRules& rules;
    bool vantor;
};

const VantorRules kVantorRules;
const TindraRules kTindraRules;
const Game kVantor{"vantor", kVantorRules, true};
const Game kTindra{"tindra", kTindraRules, false};

// A window in the middle of a quick-pick run: figures on screen, timer on, good numbers
// typed into every number box.
struct RunningWindow {
    explicit RunningWindow(const Game& g) : game(g)
    {
        quickPick(sim, game.rules, source, surface);
        for (int i = 0; i < 25; ++i) {
            onTimerTick(sim, game.rules, source, surface);
        }
        for (std::size_t i = 0; i < kMainBoxes.size(); ++i) {
            surface.type(kMainBoxes[i], kGoodNumbers[i]);
        }
        surface.type(TextBox::txtSix, kGoodMega);
        surface.log.clear();
    }

    void tick() { onTimerTick(sim, game.rules, source, surface); }

    const Game& game;
    Simulation sim;
    RecordingSurface surface;
    // Vantor's Quick Pick reseeds the source: from the clock it would now and then hand a
    // run its jackpot within these few tickets and stop the timer the checks expect running.
    StdRandomSource source = StdRandomSource::repeating(20240613);
};

void expectTotalsCarryOn(RunningWindow& w, const Simulation& before)
{
    EXPECT_EQ(w.sim.ticketsPlayed, before.ticketsPlayed);
    EXPECT_EQ(w.sim.tally, before.tally);
    EXPECT_EQ(w.sim.totalWon, before.totalWon);
    // The next ticket plays on from the same totals.
    w.tick();
    EXPECT_EQ(w.surface.text(TextBox::txtTotalGames), std::to_string(before.ticketsPlayed + 1));
    EXPECT_EQ(w.sim.ticketsPlayed, before.ticketsPlayed + 1);
    const std::int64_t refunds = &w.game.rules == &kVantorRules ? w.sim.megaTally : w.sim.tally[2];
    EXPECT_EQ(w.surface.text(TextBox::txtCost),
              std::to_string(w.sim.ticketsPlayed - w.sim.totalWon - refunds));
}

// Play Own Numbers answers any text in a main number box with the game's message or
// plays it as the number it reads as; the run and its totals go on either way.
TEST(BadInputTest, MainNumberBoxes)
{
    for (const Game* game : {&kVantor, &kTindra}) {
        for (std::size_t element = 0; element < kMainBoxes.size(); ++element) {
            const TextBox box = kMainBoxes[element];
            for (const TypedInput& input : typedInputs()) {
                SCOPED_TRACE(std::string(game->name) + ", " + std::string(controlName(box)) +
                             ", " + input.name);
                RunningWindow w(*game);
                w.surface.type(box, input.text);
                const Simulation before = w.sim;
                auto expectedTexts = w.surface.texts;

                playOwnNumbers(w.sim, game->rules, w.surface);

                const auto expectedMessages = ownNumbersMessages(game->vantor, box, input);
                EXPECT_EQ(w.surface.messages, expectedMessages);
                EXPECT_TRUE(w.surface.timerEnabled);
                EXPECT_EQ(w.surface.texts, expectedTexts);  // txtText8 already shows "1"
                if (input.asNumber) {
                    EXPECT_EQ(w.sim.playerNumbers[element], *input.asNumber);
                    EXPECT_EQ(w.surface.caption(Label::lblQuickPick), "Numbers You Picked");
                } else {
                    EXPECT_EQ(w.sim.playerNumbers, before.playerNumbers);
                    EXPECT_EQ(w.surface.caption(Label::lblQuickPick), "Your Quick Pick Numbers");
                }
                expectTotalsCarryOn(w, before);
            }
        }
    }
}

// The Vantor Mega box takes a number from 1 to 27; any other text gets the Mega message.
TEST(BadInputTest, VantorMegaBox)
{
    for (const TypedInput& input : typedInputs()) {
        SCOPED_TRACE(input.name);
        RunningWindow w(kVantor);
        w.surface.type(TextBox::txtSix, input.text);
        const Simulation before = w.sim;
        const auto expectedTexts = w.surface.texts;

        playOwnNumbers(w.sim, kVantorRules, w.surface);

        EXPECT_EQ(w.surface.texts, expectedTexts);
        EXPECT_TRUE(w.surface.timerEnabled);
        EXPECT_EQ(w.surface.messages, ownNumbersMessages(true, TextBox::txtSix, input));
        if (input.asMega) {
            EXPECT_EQ(w.sim.playerMega(), *input.asMega);
            EXPECT_EQ(w.sim.playerNumbers[0], 3);
        } else {
            EXPECT_EQ(w.sim.playerNumbers, before.playerNumbers);
        }
        expectTotalsCarryOn(w, before);
    }
}

// Whatever txtText8 holds, the next tick reads a tickets-per-week value from it (1 for a
// text that is no 32-bit number), leaves the text as typed and never divides by zero.
TEST(BadInputTest, TicketsPerWeekBox)
{
    for (const Game* game : {&kVantor, &kTindra}) {
        for (const TypedInput& input : typedInputs()) {
            SCOPED_TRACE(std::string(game->name) + ", " + input.name);
            RunningWindow w(*game);
            w.surface.type(TextBox::txtText8, input.text);
            const Simulation before = w.sim;

            w.tick();

            EXPECT_EQ(w.surface.text(TextBox::txtText8), input.text.empty() ? "1" : input.text);
            EXPECT_EQ(w.sim.ticketsPerWeek, input.asTicketsPerWeek);
            const std::int64_t divisor = input.asTicketsPerWeek == 0 ? 1 : input.asTicketsPerWeek;
            EXPECT_EQ(w.surface.text(TextBox::txtWeeks), std::to_string(w.sim.ticketsPlayed / divisor));
            EXPECT_EQ(w.sim.ticketsPlayed, before.ticketsPlayed + 1);
            EXPECT_TRUE(w.surface.messages.empty());
            EXPECT_TRUE(w.surface.timerEnabled);
            // The value steers the following ticket's draw; it plays on as well.
            const Simulation after = w.sim;
            expectTotalsCarryOn(w, after);
        }
    }
}

}  // namespace
