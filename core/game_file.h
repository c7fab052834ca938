#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lottery_game.h"

// Game files: a "k of n" lottery described by a person in TOML (docs/game-files.md has every
// key, games/ an example of each common shape). A minimal file:
//
//   name = "Six of 49"            # shown wherever the game is named; 1 to 100 bytes
//   price = 2.50                  # a ticket: whole units or units and cents
//   draws_per_week = 2            # 1 to 10,080 (one a minute)
//   jackpot = 5_000_000           # what the jackpot prize pays (shares are not simulated)
//
//   [main]                        # the main drum: pick `pick` different numbers of 1..`of`
//   pick = 6                      # 1 to `of`
//   of = 49                       # `pick` to 99
//   bonus_ball = true             # optional: one more ball from the same drum after the main
//                                 # numbers, matched against the ticket's main numbers
//   [second]                      # optional, not with a bonus ball: a second drum, as [main]
//   pick = 2
//   of = 12
//
//   [[prize]]                     # one table a prize tier
//   main = 6                      # main numbers matched
//   second = 2                    # second-drum numbers matched: needed with [second] only
//   bonus = true                  # bonus-ball games only: must match (true), must not
//                                 # (false); without the key, either way
//   amount = "jackpot"            # money, or "jackpot" for the top tier
//
// Money is held in cents: a whole number (1_000) or one with at most two decimals (2.50), up
// to 10,000,000,000. Every mistake gives one line "FILE:LINE: what is wrong" naming the first
// one found.

// The largest game file read: a game is a page of text; anything bigger is refused unread, as
// is a line over 1,000 bytes.
inline constexpr std::size_t kMaxGameFileBytes = 64 * 1024;

struct GameRead {
    std::optional<LotteryGame> game;
    std::string error;  // set when game is not: "FILE:LINE: what is wrong"
};

GameRead readGameFile(const std::filesystem::path& path);
// The same for a file's text; `fileName` names it in the error.
GameRead parseGameText(std::string_view text, const std::string& fileName);
