#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game_file.h"

// A game of games/ by its file name, read as lottery-sim reads it.
inline LotteryGame exampleGame(const std::string& fileName)
{
    const GameRead read = readGameFile(std::string(LOTTERY_GAMES_DIR) + "/" + fileName);
    EXPECT_TRUE(read.game) << read.error;
    return read.game.value_or(LotteryGame{});
}
