#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "core/simulation.h"
#include "support/command_player.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

// Every box and label a game writes to, through any command, tick or jackpot, is among the
// controls its traits declare: a main window that has all of them can never be asked for
// one it lacks.
TEST(ControlsUsedTest, DeclaredControlsCoverEveryWrite)
{
    const VantorRules vantor;
    const TindraRules tindra;
    for (const Game game : {Game::Vantor, Game::Tindra}) {
        const GameTraits& traits =
            game == Game::Vantor ? vantor.traits() : static_cast<const GameRules&>(tindra).traits();
        const auto declared = controlsUsed(traits);
        std::set<std::string> written;
        std::int64_t jackpots = 0;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            // Narrowed, the source draws only low numbers, so every prize and jackpot comes.
            CommandPlayer player(game, seed, true);
            // check() empties the log, so each step's writes are gathered before it.
            const auto gatherAndCheck = [&] {
                for (const std::string& line : player.surface().log) {
                    if (line.starts_with("setText ") || line.starts_with("setCaption ")) {
                        const auto start = line.find(' ') + 1;
                        written.insert(line.substr(start, line.find(' ', start) - start));
                    }
                }
                player.check();  // also counts the jackpots
            };
            std::mt19937_64 dice(seed);
            for (int step = 0; step < 300; ++step) {
                const auto roll = dice() % 10;
                if (roll < 6) {
                    for (int tick = 0; tick < 50; ++tick) {
                        player.tick();
                        gatherAndCheck();
                    }
                } else if (roll < 9) {
                    player.command(static_cast<Command>(dice() % kCommandCount));
                    gatherAndCheck();
                } else {
                    const auto boxes = player.typedBoxes();
                    player.edit(boxes[dice() % boxes.size()], std::to_string(dice() % 6 + 1));
                    gatherAndCheck();
                }
            }
            jackpots += player.jackpots();
        }
        EXPECT_GT(jackpots, 0);
        for (const std::string& name : written) {
            EXPECT_TRUE(std::find(declared.begin(), declared.end(), name) != declared.end())
                << name << " is written but not declared";
        }
    }
}
