/*
 * Fuzzes each game by playing seeded random sequences of ticks, commands and typed box edits
 * through a CommandPlayer, and asks it after every step whether its figures still agree. One seed
 * drives both the Dice and the player, so a seed fully fixes a sequence and can be replayed.
 * playSequences walks seeds from 1 (or just the one named in the environment), adds up steps,
 * tickets and jackpots, and stops at the first failing seed with a command line to replay it.
 * playSequence prints the step history: all of it when replaying, the last 40 steps when a step
 * fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "support/command_player.h"
#include "support/typed_inputs.h"

namespace {

// LOTTERY_SEQUENCES=n plays n sequences a game (default 2000); LOTTERY_SEQUENCE_SEED=s
// replays sequence s alone and prints its steps.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    // An unset or empty variable gives the fallback; text with no leading digits gives 0, which
    // for LOTTERY_SEQUENCE_SEED means no replay.
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

class Dice {
public:
    // Equal seeds give equal rolls, which is what lets a failing sequence be replayed from its
    // seed alone.
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}
    // Uniform in [low, high].
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_engine);
    }
    // Exact integer odds: chance(25) is true for 25 of the 100 rolls, chance(0) never and
    // chance(100) always.
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937_64 m_engine;
};

// Texts a user might type: mostly numbers the game plays, often anything else.
std::string typedText(Dice& dice, const CommandPlayer& player, TextBox box)
{
    // Rolls 0 to 4 (half the time) give a number the game plays, 5 to 6 a listed input, 7 to 8
    // random characters and 9 a width edge.
    const auto roll = dice.between(0, 9);
    if (roll <= 4) {
        if (box == TextBox::txtText8) {
            // The ticket-count box also gets zero and negative counts, from -2 up to 9.
            return std::to_string(dice.between(-2, 9));
        }
        // Other boxes get 1 up to the player's highest drawn number; txtSix asks for the Mega
        // bound.
        return std::to_string(dice.between(1, player.highestDrawn(box == TextBox::txtSix)));
    }
    if (roll <= 6) {
        const auto& inputs = typedInputs();
        return inputs[static_cast<std::size_t>(dice.between(0, std::ssize(inputs) - 1))].text;
    }
    if (roll <= 8) {
        // Digits, signs, exponent letters, separators and bytes outside ASCII, so parsing meets
        // text that is nearly a number.
        static constexpr std::string_view kAlphabet = "0123456789 \t+-.eEx,\xC3\xA9\xFF";
        std::string text;
        // The length can be 0, so empty text is typed too.
        for (auto n = dice.between(0, 12); n > 0; --n) {
            text += kAlphabet[static_cast<std::size_t>(dice.between(0, std::ssize(kAlphabet) - 1))];
        }
        return text;
    }
    // Either side of each width's limits.
    const std::int64_t edges[] = {INT16_MAX, INT16_MAX + 1, INT16_MIN,     INT16_MIN - 1,
                                  INT32_MAX, INT32_MAX + 1LL, INT32_MIN,   INT32_MIN - 1LL,
                                  INT64_MAX, INT64_MIN};
    // The 1LL keeps INT32_MAX + 1 and INT32_MIN - 1 from overflowing int; INT64 gets only its
    // exact limits.
    return std::to_string(edges[dice.between(0, std::ssize(edges) - 1)]);
}

struct SequenceResult {
    std::string failure;  // empty when every step held
    int steps = 0;
    std::int64_t tickets = 0;
    std::int64_t jackpots = 0;
};

SequenceResult playSequence(Game game, std::uint64_t seed, bool printSteps)
{
    Dice dice(seed);
    // The third argument takes a roll before the length does, so the order of rolls here is part
    // of what a seed replays.
    CommandPlayer player(game, seed, dice.chance(50));
    SequenceResult result;
    // Rounds, not steps: a tick round can add up to 30 steps.
    const auto length = dice.between(1, 250);
    for (auto round = length; round > 0; --round) {
        // 40% tick bursts, 35% commands, 25% typing.
        const auto roll = dice.between(0, 99);
        if (roll < 40) {
            // A burst of ticks, as the timer delivers them between clicks.
            for (auto n = dice.between(1, 30); n > 0 && result.failure.empty(); --n) {
                player.tick();
                result.failure = player.check();
            }
        } else if (roll < 75) {
            // Clear comes rarely, so totals grow.
            const auto command = static_cast<Command>(dice.between(0, kCommandCount - 1));
            if (command != Command::Clear || dice.chance(25)) {
                player.command(command);
            }
            result.failure = player.check();
        } else {
            // Only boxes the player currently accepts typing into are chosen.
            const auto boxes = player.typedBoxes();
            const TextBox box = boxes[static_cast<std::size_t>(dice.between(0, std::ssize(boxes) - 1))];
            player.edit(box, typedText(dice, player, box));
            result.failure = player.check();
        }
        if (!result.failure.empty()) {
            break;
        }
    }
    // The player's own step count, so the step number in a failure matches the printed step list.
    result.steps = static_cast<int>(player.steps().size());
    result.tickets = player.ticketsPlayed();
    result.jackpots = player.jackpots();
    if (printSteps || !result.failure.empty()) {
        const auto& steps = player.steps();
        // With 100 steps and a failure, first is 60 and steps 61 to 100 are printed; under 40
        // steps, all of them.
        const std::size_t first = printSteps || steps.size() < 40 ? 0 : steps.size() - 40;
        std::cout << (first > 0 ? "... the last 40 steps:\n" : "steps:\n");
        for (std::size_t i = first; i < steps.size(); ++i) {
            std::cout << "  " << i + 1 << ": " << steps[i] << '\n';
        }
    }
    return result;
}

void playSequences(Game game, const char* name)
{
    // 0 means no replay, which is why seeds start at 1.
    const std::uint64_t replay = environmentNumber("LOTTERY_SEQUENCE_SEED", 0);
    const std::uint64_t count = replay ? 1 : environmentNumber("LOTTERY_SEQUENCES", 2000);
    const std::uint64_t first = replay ? replay : 1;
    std::int64_t steps = 0;
    std::int64_t tickets = 0;
    std::int64_t jackpots = 0;
    // Seeds first to first + count - 1; a replay runs exactly one.
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        const SequenceResult result = playSequence(game, seed, replay != 0);
        steps += result.steps;
        tickets += result.tickets;
        jackpots += result.jackpots;
        if (!result.failure.empty()) {
            // The replay hint rebuilds this test's command line from argv[0] and the running
            // test's suite and name.
            ADD_FAILURE() << name << " sequence " << seed << " broke at step " << result.steps
                          << ": " << result.failure << "\nreplay it with LOTTERY_SEQUENCE_SEED="
                          << seed << " " << ::testing::internal::GetArgvs()[0]
                          << " --gtest_filter=" << ::testing::UnitTest::GetInstance()
                                                          ->current_test_info()
                                                          ->test_suite_name()
                          << '.' << ::testing::UnitTest::GetInstance()->current_test_info()->name();
            // Only the first broken seed is reported, and no totals are printed for a failed run.
            return;
        }
    }
    std::cout << name << ": " << count << " sequences from seed " << first << ", " << steps
              << " steps, " << tickets << " tickets, " << jackpots << " jackpots\n";
}

// Random sequences of commands, typing and ticks keep every Vantor figure consistent.
TEST(CommandSequenceTest, Vantor)
{
    playSequences(Game::Vantor, "vantor");
}

// Random sequences of commands, typing and ticks keep every Tindra figure consistent.
TEST(CommandSequenceTest, Tindra)
{
    playSequences(Game::Tindra, "tindra");
}

}  // namespace
