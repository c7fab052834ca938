#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/simulation.h"
#include "support/recording_surface.h"
#include "support/scripted_random_source.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

constexpr std::int64_t k2To31 = std::int64_t{1} << 31;
constexpr std::int64_t k2To32 = std::int64_t{1} << 32;

std::int64_t shown(const RecordingSurface& surface, TextBox box)
{
    const std::string& text = surface.text(box);
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    EXPECT_EQ(end, text.c_str() + text.size()) << controlName(box) << " shows " << text;
    return value;
}

struct OverflowCase {
    std::string name;
    bool vantor;
    std::int64_t start;  // every counter and sum starts here, two short of a power of two
};

// Counters that start just short of 2^31 and 2^32 count on past them: every figure
// shown is the exact sum, and the weeks figure still divides them exactly.
TEST(OverflowTest, FiguresStayExactPastThirtyTwoBits)
{
    const OverflowCase cases[] = {
        {"vantor near 2^31", true, k2To31 - 2},
        {"vantor near 2^32", true, k2To32 - 2},
        {"tindra near 2^31", false, k2To31 - 2},
        {"tindra near 2^32", false, k2To32 - 2},
    };
    const VantorRules vantor;
    const TindraRules tindra;
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRules& rules = c.vantor ? static_cast<const GameRules&>(vantor) : tindra;
        Simulation sim;
        RecordingSurface surface;
        ScriptedRandomSource source;
        sim.pickCounter = 2;  // own numbers 1 to 5, Mega 6
        sim.playerNumbers = {1, 2, 3, 4, 5, 6};
        sim.ticketsPlayed = c.start;
        sim.tally = {0, c.start, c.start, c.start, c.start, c.start};
        sim.totalWon = c.vantor ? c.start : 0;
        sim.megaTally = c.vantor ? c.start : 0;
        surface.type(TextBox::txtText8, "1");

        std::int64_t won = sim.totalWon;
        if (c.vantor) {
            source.queueVantorSet({1, 2, 3, 4, 5}, 7);     // five without the Mega: 33989
            source.queueVantorSet({1, 2, 3, 20, 21}, 6);   // three with the Mega: 46
            source.queueVantorSet({1, 2, 30, 31, 32}, 9);  // two: nothing
            won += 33989 + 46;
        } else {
            source.queueNumbers(Formula::Tindra, {1, 2, 3, 4, 9});     // four: 300
            source.queueNumbers(Formula::Tindra, {1, 2, 3, 20, 21});   // three: 12
            source.queueNumbers(Formula::Tindra, {1, 2, 30, 31, 32});  // two: a replay
            won = 12 * (c.start + 1) + 300 * (c.start + 1) + 50000 * c.start;
        }
        for (int ticket = 0; ticket < 3; ++ticket) {
            onTimerTick(sim, rules, source, surface);
        }

        const std::int64_t tickets = c.start + 3;
        EXPECT_EQ(shown(surface, TextBox::txtTotalGames), tickets);
        EXPECT_EQ(shown(surface, TextBox::txtText1), c.start);
        EXPECT_EQ(shown(surface, TextBox::txtText2), c.start + 1);
        EXPECT_EQ(shown(surface, TextBox::txtText3), c.start + 1);
        EXPECT_EQ(shown(surface, TextBox::txtText4), c.start + (c.vantor ? 0 : 1));
        EXPECT_EQ(shown(surface, TextBox::txtText5), c.start + (c.vantor ? 1 : 0));
        EXPECT_EQ(shown(surface, TextBox::txtTotalwon), won);
        if (c.vantor) {
            EXPECT_EQ(shown(surface, TextBox::txtBonusTot), c.start + 1);
            EXPECT_EQ(shown(surface, TextBox::txtCost), tickets - won - (c.start + 1));
        } else {
            EXPECT_EQ(shown(surface, TextBox::txtText7), c.start + 1);
            EXPECT_EQ(shown(surface, TextBox::txtCost), tickets - (c.start + 1));
        }
        EXPECT_EQ(shown(surface, TextBox::txtWeeks), tickets);
        EXPECT_EQ(std::strtof(surface.text(TextBox::txtyears).c_str(), nullptr),
                  static_cast<float>(static_cast<double>(tickets) / 52.0));
        EXPECT_TRUE(surface.messages.empty());
    }
}

// In every-game mode at one ticket a week the week's ticket counter never resets; past
// 2^31 and 2^32 it still gives every ticket a fresh draw.
TEST(OverflowTest, WeekTicketCounterKeepsDrawingPastThirtyTwoBits)
{
    for (const std::int64_t start : {k2To31 - 2, k2To32 - 2}) {
        SCOPED_TRACE(start);
        const TindraRules rules;
        Simulation sim;
        RecordingSurface surface;
        ScriptedRandomSource source;
        sim.everyGameMode = true;
        sim.ticketsPerWeek = 1;
        sim.weekTicketCounter = start;
        surface.type(TextBox::txtText8, "1");
        for (int ticket = 0; ticket < 4; ++ticket) {
            source.queueNumbers(Formula::Tindra, {1, 2, 3, 4, 5});      // the quick pick
            source.queueNumbers(Formula::Tindra, {10, 11, 12, 13, 14});  // a fresh draw
            onTimerTick(sim, rules, source, surface);
            EXPECT_EQ(source.remaining(), 0u) << "ticket " << ticket << " got no draw";
        }
        EXPECT_EQ(sim.weekTicketCounter, start + 4);
    }
}

}  // namespace
