/*
 * Checks that `mergePlayersShards` joins the rows of several files from one run into one sequence
 * in player order, or throws a `runtime_error` whose whole message must match. The helpers build
 * shards in memory. `shard` fills a described CSV with consecutive players and one range record,
 * `headerOnly` leaves the run undescribed, and `describe` gives the label the merge puts in its
 * messages.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/players_shards.h"

namespace {

PlayersCsvRun tindraRun(std::uint64_t seed = 7)
{
    // A quick-pick tindra run at one ticket a week with the default horizon. Changing the seed
    // gives a different run.
    return {"tindra", WayOfPlay::QuickPick, 1, seed, {}};
}

// A file of players `first` to `last` of `run`, each with `tickets` tickets.
PlayersShard shard(std::string name, std::int64_t first, std::int64_t last,
                   const PlayersCsvRun& run = tindraRun(), std::int64_t runPlayers = 0,
                   std::int64_t tickets = 100)
{
    PlayersShard s{std::move(name), {}};
    s.csv.run = run;
    // `headerOnly` leaves this flag unset, so its run does not take part in the comparison between
    // files.
    s.csv.described = true;
    s.csv.elements = kMegaElement;
    // The range holds the first player, the count and the size of the whole run. For example, 0 to
    // 9 gives count 10. A run size of 0 lets the merge report only gaps between files, while 30
    // also lets it name players missing before the first file or after the last.
    s.csv.ranges.push_back({first, last - first + 1, runPlayers});
    for (std::int64_t player = first; player <= last; ++player) {
        PlayerResult r;
        r.player = player;
        r.tickets = tickets;
        s.csv.rows.push_back(r);
    }
    return s;
}

// A file of an earlier version with its header alone: it names no run.
PlayersShard headerOnly(std::string name)
{
    PlayersShard s{std::move(name), {}};
    s.csv.elements = kMegaElement;
    return s;
}

std::string describe(const PlayersCsvRun& run)
{
    return run.game + " seed " + std::to_string(run.seed);
}

}  // namespace

// Shards of one run sum up to the whole run in player order, whatever order they come in;
// anything that is not exactly one run's players is refused with one line naming the file.
TEST(PlayersShardsTest, ShardsSumToOneRunOrAreRefused)
{
    // `kMax` tickets plus one more overflows the total, while `kMax` alone still sums.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::vector<PlayersShard> shards;
        const char* refusal;  // nullptr: summed
    };
    const Case cases[] = {
        {"in any order", {shard("b", 10, 19), shard("a", 0, 9)}, nullptr},
        {"a header-only first file does not hide another seed",
         {headerOnly("h"), shard("a", 0, 9), shard("b", 10, 19, tindraRun(8))},
         "b is from another run (tindra seed 8) than a (tindra seed 7)"},
        {"another game's columns",
         {shard("a", 0, 9),
          [] {
              // A header-only file whose element count differs from the other shards'
              // `kMegaElement`.
              PlayersShard s = headerOnly("v");
              s.csv.elements = kMaxElements;
              return s;
          }()},
         "v holds the columns of another game or horizon than a (tindra seed 7)"},
        {"nothing but headers", {headerOnly("h")}, "the files hold no players"},
        {"a player twice", {shard("a", 0, 9), shard("b", 9, 19)}, "player 9 is in a and in b"},
        {"a gap",
         {shard("a", 0, 9), shard("b", 12, 19)},
         "players 10 to 11 are missing, between a and b"},
        {"the first shard missing",
         {shard("b", 10, 19, tindraRun(), 30), shard("c", 20, 29)},
         "players 0 to 9 are missing, before b"},
        {"the last shard missing",
         {shard("a", 0, 9, tindraRun(), 30), shard("b", 10, 19)},
         "players 20 to 29 are missing, after b"},
        {"the last player missing",
         {shard("a", 0, 28, tindraRun(), 30)},
         "player 29 is missing, after a"},
        {"shards of runs of other sizes",
         {shard("a", 0, 9, tindraRun(), 30), shard("b", 10, 19, tindraRun(), 20)},
         "b is a shard of a run of 20 players, a of 30"},
        {"all of a run said to be whole", {shard("a", 0, 9, tindraRun(), 10)}, nullptr},
        {"tickets beyond 64 bits",
         {shard("a", 0, 0, tindraRun(), 0, kMax), shard("b", 1, 1, tindraRun(), 0, 1)},
         "the files' tickets add up to more than 9223372036854775807"},
        {"tickets up to 64 bits", {shard("a", 0, 0, tindraRun(), 0, kMax)}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const MergedPlayers merged = mergePlayersShards(c.shards, describe);
            EXPECT_EQ(c.refusal, nullptr) << "summed";
            // The merged rows must run on consecutively from the first player.
            for (std::size_t i = 0; i < merged.rows.size(); ++i) {
                EXPECT_EQ(merged.rows[i].player, merged.rows.front().player + std::int64_t(i));
            }
        } catch (const std::runtime_error& error) {
            ASSERT_NE(c.refusal, nullptr) << error.what();
            // Messages are compared whole, not by substring.
            EXPECT_EQ(std::string(error.what()), c.refusal);
        }
    }
}

// Own numbers are the run's: a player with other numbers is not of it.
TEST(PlayersShardsTest, OwnNumbersAreOneRunsOwn)
{
    PlayersCsvRun own = tindraRun();
    own.way = WayOfPlay::OwnNumbers;
    std::vector<PlayersShard> shards{shard("a", 0, 4, own), shard("b", 5, 9, own)};
    for (PlayersShard& s : shards) {
        for (PlayerResult& r : s.csv.rows) {
            r.numbers = {1, 2, 3, 4, 5};
        }
    }
    EXPECT_EQ(mergePlayersShards(shards, describe).rows.size(), 10u);
    // Shard b starts at player 5, so its row 2 is player 7, the one the message names, measured
    // against player 0.
    shards[1].csv.rows[2].numbers[4] = 6;
    EXPECT_THROW(
        {
            try {
                mergePlayersShards(shards, describe);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "player 7 played other own numbers than player 0");
                throw;
            }
        },
        std::runtime_error);
}
