#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/lottery_sim.h"
#include "core/players.h"
#include "core/version.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(std::vector<std::string> args, bool interrupt = false)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::atomic<bool> interrupted{interrupt};
    const int status = runLotterySim(args, {out, err, false, &interrupted});
    return {status, out.str(), err.str()};
}

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

class LotterySimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("lottery_sim_test_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string file(const char* name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

// Own numbers with a repeated pair win within a few hundred tickets, so runs finish at once.
const std::vector<std::string> kQuickGame = {"tindra", "--numbers", "12,12,12,30,30", "--seed",
                                             "77"};

std::vector<std::string> with(std::vector<std::string> args,
                              std::initializer_list<std::string> more)
{
    args.insert(args.end(), more);
    return args;
}

}  // namespace

struct BadCommandLine {
    std::vector<std::string> args;
    const char* reason;
};

// Bad command lines give a one-line reason and the usage on standard error, status 2, and
// nothing on standard output.
TEST_F(LotterySimTest, BadCommandLinesGiveTheReasonAndUsage)
{
    const BadCommandLine cases[] = {
        {{}, "which game: vantor or tindra?"},
        {{"lotto"}, "the game is vantor or tindra, not 'lotto'"},
        {{"vantor", "tindra"}, "one game only"},
        {{"tindra", "--players", "0"}, "--players must be from 1 to"},
        {{"tindra", "--players", "ten"}, "--players takes a whole number, not 'ten'"},
        {{"tindra", "--players", "10x"}, "--players takes a whole number"},
        {{"tindra", "--players"}, "--players needs a value"},
        {{"tindra", "--first", "-1"}, "--first must be from 0 to"},
        {{"tindra", "--first", "9223372036854775807", "--players", "2"}, "too large"},
        {{"tindra", "--seed", "-5"}, "--seed must be from 0"},
        {{"tindra", "--seed", "18446744073709551616"}, "--seed must be from 0"},
        {{"tindra", "--threads", "0"}, "--threads must be from 1"},
        {{"tindra", "--way", "lucky"}, "--way is quick-pick, every-game or own, not 'lucky'"},
        {{"tindra", "--way", "own"}, "--way own needs --numbers"},
        {{"tindra", "--numbers", "1,2,3,4"}, "--numbers takes 5 numbers for tindra, not 4"},
        {{"vantor", "--numbers", "1,2,3,4,5"}, "--numbers takes 6 numbers for vantor, not 5"},
        {{"tindra", "--numbers", "1,2,,4,5"}, "--numbers takes a whole number, not ''"},
        {{"tindra", "--way", "every-game", "--numbers", "1,2,3,4,5"},
         "--numbers goes with --way own"},
        {{"tindra", "--per-week", "2.5"}, "--per-week takes a whole number"},
        {{"tindra", "--per-week", "3000000000"}, "--per-week must be from"},
        {{"tindra", "--csv="}, "--csv needs a file name"},
        {{"tindra", "--colour"}, "unknown option --colour"},
        {{"tindra", "--numbers", "1,2,3,4,41"}, "can never win the jackpot: 41 is never drawn"},
        {{"vantor", "--numbers", "1,2,3,4,5,28"}, "Mega number must be from 1 to 27, not 28"},
        {{"vantor", "--numbers", "1,2,3,4,5,0"}, "Mega number must be from 1 to 27, not 0"},
    };
    for (const BadCommandLine& c : cases) {
        const Outcome outcome = run(c.args);
        SCOPED_TRACE(outcome.err);
        EXPECT_EQ(outcome.status, kExitUsage);
        EXPECT_TRUE(outcome.out.empty());
        const auto errLines = lines(outcome.err);
        ASSERT_GE(errLines.size(), 2u);
        EXPECT_EQ(errLines[0].rfind("lottery-sim: ", 0), 0u);
        EXPECT_NE(errLines[0].find(c.reason), std::string::npos);
        EXPECT_EQ(errLines[1].rfind("usage: lottery-sim", 0), 0u);
    }
}

// --help and --version answer on standard output, the version being the release's.
TEST_F(LotterySimTest, HelpAndVersion)
{
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out, "lottery-sim " + std::string(kReleaseVersion) + "\n");
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("--first K"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
}

// The CSV holds a header and one row a player, and shards of a seed concatenate to exactly
// the rows of one big run.
TEST_F(LotterySimTest, ShardsConcatenateToOneRun)
{
    const Outcome whole = run(with(kQuickGame, {"--players", "30", "--csv", file("all.csv")}));
    ASSERT_EQ(whole.status, kExitOk) << whole.err;
    const auto all = lines(slurp(file("all.csv")));
    ASSERT_EQ(all.size(), 31u);
    EXPECT_EQ(all[0],
              "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,"
              "tally4,tally5");
    EXPECT_EQ(all[1].rfind("0,12,12,12,30,30,", 0), 0u);

    std::vector<std::string> shards{all[0]};
    for (const auto& [first, players, name] :
         {std::tuple{"0", "7", "a.csv"}, {"7", "20", "b.csv"}, {"27", "3", "c.csv"}}) {
        const Outcome shard = run(with(kQuickGame, {"--first", first, "--players", players,
                                                    "--threads", "2", "--csv", file(name)}));
        ASSERT_EQ(shard.status, kExitOk) << shard.err;
        const auto rows = lines(slurp(file(name)));
        EXPECT_EQ(rows[0], all[0]);
        shards.insert(shards.end(), rows.begin() + 1, rows.end());
    }
    EXPECT_EQ(shards, all);
    EXPECT_FALSE(std::filesystem::exists(file("all.csv.part")));
}

// The summary names the seed, so a run without --seed can be repeated, and --json carries the
// same figures.
TEST_F(LotterySimTest, SummaryAndJson)
{
    const Outcome table = run({"vantor", "--numbers", "9,9,9,9,9,9", "--players", "50"});
    ASSERT_EQ(table.status, kExitOk) << table.err;
    const auto seedAt = table.out.find(" of seed ");
    ASSERT_NE(seedAt, std::string::npos) << table.out;
    const std::string seed = table.out.substr(seedAt + 9, table.out.find(',', seedAt) - seedAt - 9);
    for (const char* row :
         {"\ntickets ", "\n  exact odds ", "\nyears ", "\nspent $ ", "\nwon $ ", "\nnet $ "}) {
        EXPECT_NE(table.out.find(row), std::string::npos) << row;
    }
    const Outcome again =
        run({"vantor", "--numbers", "9,9,9,9,9,9", "--players", "50", "--seed", seed});
    const auto figures = [](const std::string& out) { return out.substr(0, out.rfind("\n\n")); };
    EXPECT_EQ(figures(again.out), figures(table.out));

    const Outcome json =
        run({"vantor", "--numbers", "9,9,9,9,9,9", "--players", "50", "--seed", seed, "--json"});
    ASSERT_EQ(json.status, kExitOk);
    EXPECT_EQ(json.out.front(), '{');
    for (const char* key :
         {"\"seed\": ", "\"tickets\": {\"min\": ", "\"exact\": {\"p10\": ", "\"spent\": {",
          "\"won\": {", "\"net\": {", "\"numbers\": [9, 9, 9, 9, 9, 9]"}) {
        EXPECT_NE(json.out.find(key), std::string::npos) << key;
    }
    EXPECT_NE(json.out.find("\"seed\": " + seed + ","), std::string::npos);
}

// A Tindra player who came out ahead shows a negative net in the table, the CSV and the JSON,
// as a Vantor one does; a ticket with a repeated number says what it is.
TEST_F(LotterySimTest, PlayersAheadShowANegativeNet)
{
    const std::vector<std::string> ahead{"tindra", "--numbers", "7,7,7,7,7", "--players",
                                         "10",     "--seed",    "3"};
    const Outcome table = run(with(ahead, {"--csv", file("ahead.csv")}));
    ASSERT_EQ(table.status, kExitOk) << table.err;
    EXPECT_NE(table.out.find("\nnet $ "), std::string::npos);
    EXPECT_NE(table.out.find(" -"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find(std::string(kRepeatedNumberNote)), std::string::npos);
    EXPECT_NE(table.out.find("exact wait for the jackpot: mean "), std::string::npos);
    const auto rows = lines(slurp(file("ahead.csv")));
    ASSERT_EQ(rows.size(), 11u);
    const auto header = rows[0];
    ASSERT_NE(header.find(",spent,won,net,"), std::string::npos);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // spent, won and net are the 10th to 12th columns.
        std::vector<std::string> cells;
        std::stringstream row(rows[i]);
        for (std::string cell; std::getline(row, cell, ',');) {
            cells.push_back(cell);
        }
        ASSERT_GE(cells.size(), 12u);
        EXPECT_EQ(std::stoll(cells[11]), std::stoll(cells[9]) - std::stoll(cells[10]));
        EXPECT_LT(std::stoll(cells[11]), 0) << rows[i];
    }
    const Outcome json = run(with(ahead, {"--json"}));
    ASSERT_EQ(json.status, kExitOk);
    const auto net = json.out.find("\"net\": {\"min\": -");
    EXPECT_NE(net, std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"max\": -", net), std::string::npos) << json.out;
}

// Ctrl+C stops the run with status 130 and leaves no file behind, not even a partial one.
TEST_F(LotterySimTest, InterruptWritesNothing)
{
    const Outcome outcome =
        run({"vantor", "--players", "4", "--csv", file("never.csv")}, /*interrupt=*/true);
    EXPECT_EQ(outcome.status, kExitInterrupted);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_NE(outcome.err.find("interrupted"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file("never.csv")));
    EXPECT_FALSE(std::filesystem::exists(file("never.csv.part")));
}

// A CSV that cannot be written fails with status 1 before any player is played.
TEST_F(LotterySimTest, UnwritableCsvFails)
{
    const Outcome outcome = run(with(kQuickGame, {"--csv", file("missing/dir/rows.csv")}));
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_NE(outcome.err.find("cannot write"), std::string::npos);
    EXPECT_TRUE(outcome.out.empty());
}
