/*
 * Runs the command line in-process on game files. The tests check that bad files and bad setups
 * are refused with one-line messages and the usage exit status, and that threads and shards of a
 * file game give the same player rows and summary. They also check that summary refuses shards of
 * a different game and that an interrupted run writes nothing. Each test gets its own temporary
 * directory for files, and play captures the exit status and both output streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/lottery_sim.h"
#include "core/game_csv.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome play(std::vector<std::string> args, bool interrupt = false)
{
    std::ostringstream out;
    std::ostringstream err;
    // When interrupt is true the flag is already set before the run starts, so the run meets it
    // from its outset.
    const std::atomic<bool> interrupted{interrupt};
    const int status = runLotterySim(args, {out, err, false, &interrupted});
    return {status, out.str(), err.str()};
}

std::string gameFile(const char* name)
{
    // LOTTERY_GAMES_DIR names the directory of the game files the tests share.
    return std::string(LOTTERY_GAMES_DIR) + "/" + name;
}

// A CSV's player rows: its lines that are neither the header nor "#" lines.
std::vector<std::string> rowsOf(const std::string& csv)
{
    std::vector<std::string> rows;
    std::istringstream in(csv);
    std::string line;
    // The first line read is the header and is dropped; a CSV with no lines gives no rows.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.starts_with('#')) {
            rows.push_back(line);
        }
    }
    return rows;
}

class FileGameCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named by process id and test name, so concurrent test processes, and the tests within
        // one process, never share a directory.
        m_dir = std::filesystem::temp_directory_path() /
                ("file_game_cli_test_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string write(const std::string& name, const std::string& text) const
    {
        const std::string path = (m_dir / name).string();
        // Binary mode writes the bytes as given, so the junk case's "\r" and NUL bytes reach the
        // file unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path m_dir;
};

constexpr const char* kGood = R"(name = "Six"
price = 2
draws_per_week = 2
jackpot = 1000
[main]
pick = 6
of = 49
[[prize]]
main = 6
amount = "jackpot"
[[prize]]
main = 3
amount = 10
)";

// Replaces the first `from` in the good game with `to`.
std::string edited(const std::string& from, const std::string& to)
{
    std::string text = kGood;
    // from must occur in kGood; otherwise find gives npos and replace throws.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A file that is not a game is refused with its one line, FILE:LINE: what is wrong, and exit
// status 2, before any player plays: nothing reaches standard output.
TEST_F(FileGameCliTest, BadGameFilesGiveOneLineAndStatusTwo)
{
    const struct {
        const char* name;
        std::string text;
        const char* line;  // after "lottery-sim: NAME:"
    } cases[] = {
        {"missing-key.toml", edited("price = 2\n", ""), "1: the game needs `price`"},
        {"k-over-n.toml", edited("of = 49", "of = 5"),
         "6: `pick` must be a whole number from 1 to 5"},
        {"impossible-tier.toml", std::string(kGood) + "[[prize]]\nmain = 7\namount = 5\n",
         "15: `main` must be a whole number from 0 to 6"},
        {"no-jackpot.toml", edited("\"jackpot\"", "1000"),
         "8: no prize is the jackpot: add a [[prize]] for every number matched with amount = "
         "\"jackpot\""},
        {"negative-price.toml", edited("price = 2", "price = -2"),
         "2: `price` must be an amount more than 0 and at most 10,000,000,000"},
        {"duplicate-tier.toml", std::string(kGood) + "[[prize]]\nmain = 3\namount = 20\n",
         "14: this prize pays for main = 3, as the prize at line 11 does"},
        {"unknown-key.toml", std::string(kGood) + "colour = \"red\"\n",
         "14: unknown key `colour` in [[prize]]"},
        {"ten-megabytes.toml", std::string(kGood) + std::string(10 << 20, '#'),
         "1: over 65,536 bytes: not a game file"},
        {"junk.toml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),
         "3: not a text file (a NUL byte)"},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.name, c.text);
        const Outcome outcome = play({"--game", path, "--tickets", "10", "--players", "2"});
        EXPECT_EQ(outcome.status, kExitUsage) << c.name;
        EXPECT_EQ(outcome.err, "lottery-sim: " + path + ":" + c.line + "\n") << c.name;
        EXPECT_EQ(outcome.out, "") << c.name;
    }
    // The unedited game plays, so each refusal above comes from its edit alone.
    const Outcome good = play(
        {"--game", write("good.toml", kGood), "--tickets", "10", "--players", "2", "--seed", "1"});
    EXPECT_EQ(good.status, kExitOk) << good.err;
}

// A command line that cannot play a file game is refused with a sentence and the usage.
TEST_F(FileGameCliTest, SetupsTheGameCannotPlayAreRefused)
{
    // As the expected messages show, this game draws 2 second-drum numbers from 1 to 12 and sells
    // tickets at 2.50.
    const std::string euro = gameFile("five-of-50-plus-two-of-12.toml");
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--game", euro, "--numbers", "1,2,3,4,5"},
         "The ticket takes 2 second-drum numbers of 1 to 12, each once, not 0 numbers."},
        {{"--game", euro, "--numbers", "1,2,3,4,5+7,13"},
         "The ticket's second-drum numbers run from 1 to 12, not 13."},
        {{"--game", euro, "--numbers", "1,2,3,4,4+7,9"},
         "The ticket's main numbers must differ: 4 is there twice."},
        {{"--game", euro, "--way", "own"}, "--way own needs --numbers"},
        {{"--game", euro, "tindra"},
         "--game plays a game file in place of vantor or tindra, not with 'tindra'"},
        {{"tindra", "--numbers", "1,2,3,4,5+6"},
         "tindra has no second drum: --numbers takes no '+'"},
        {{"--game", euro, "--budget", "2"}, "A budget of 2 buys no ticket at 2.50 a ticket."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = play(c.args);
        EXPECT_EQ(outcome.status, kExitUsage) << c.reason;
        // The usage follows the reason, so only the start of standard error is compared.
        EXPECT_TRUE(outcome.err.starts_with("lottery-sim: " + std::string(c.reason) + "\n"))
            << outcome.err;
    }
}

// A file game's players are the same whatever the threads, and shards of a run hold exactly
// its rows; their summary is the whole run's.
TEST_F(FileGameCliTest, ThreadsAndShardsGiveTheSameRows)
{
    const std::string game = gameFile("six-of-49.toml");
    // "--csv -" sends the rows to standard output, where rowsOf reads them.
    const std::vector<std::string> common = {"--game", game,     "--years", "2",     "--per-week",
                                             "3",      "--seed", "12",      "--csv", "-"};
    std::vector<std::string> first;
    for (const char* threads : {"1", "2", "4"}) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--players", "12", "--threads", threads});
        const Outcome outcome = play(args);
        ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
        const std::vector<std::string> rows = rowsOf(outcome.out);
        EXPECT_EQ(rows.size(), 12u);
        if (first.empty()) {
            first = rows;
        }
        EXPECT_EQ(rows, first) << threads << " threads";
    }
    std::vector<std::string> sharded;
    std::vector<std::string> files;
    // Players 0 to 4 and 5 to 11 of the same 12; each shard writes its own file in place of
    // standard output.
    for (const auto& [from, count] : {std::pair{"0", "5"}, std::pair{"5", "7"}}) {
        std::vector<std::string> args = common;
        args.back() = (m_dir / (std::string("shard") + from + ".csv")).string();
        files.push_back(args.back());
        args.insert(args.end(),
                    {"--first", from, "--players", count, "--of", "12", "--threads", "2"});
        const Outcome outcome = play(args);
        ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
        std::ifstream in(files.back());
        std::stringstream text;
        text << in.rdbuf();
        const std::vector<std::string> rows = rowsOf(text.str());
        sharded.insert(sharded.end(), rows.begin(), rows.end());
    }
    EXPECT_EQ(sharded, first);
    // The shard files are given out of order, and the summary is still expected to equal the whole
    // run's.
    const Outcome summary = play({"summary", "--json", files[1], files[0]});
    ASSERT_EQ(summary.status, kExitOk) << summary.err;
    std::vector<std::string> whole = common;
    // Drops the trailing "--csv -" pair, so standard output holds only the JSON.
    whole.pop_back();
    whole.pop_back();
    whole.insert(whole.end(), {"--players", "12", "--threads", "2", "--json"});
    auto json = nlohmann::json::parse(play(whole).out);
    auto summed = nlohmann::json::parse(summary.out);
    for (auto* each : {&json, &summed}) {
        // These keys can differ between a summary of files and a direct run, so they are removed
        // before comparing.
        each->erase("threads");
        each->erase("files");
        each->erase("seconds");
    }
    EXPECT_EQ(summed, json);
}

// Shards of two different game files are refused, naming both games and digests and which
// file holds which.
TEST_F(FileGameCliTest, SummaryRefusesShardsOfAnotherGame)
{
    const std::string a = (m_dir / "a.csv").string();
    const std::string b = (m_dir / "b.csv").string();
    const std::string otherText = edited("price = 2", "price = 3");
    const std::string other = write("other.toml", otherText);
    // Both files name their game Six, so only the digests in the message tell the games apart; b
    // starts at player 2, so its players follow a's.
    ASSERT_EQ(play({"--game", write("six.toml", kGood), "--tickets", "5", "--seed", "1",
                    "--players", "2", "--csv", a})
                  .status,
              kExitOk);
    ASSERT_EQ(play({"--game", other, "--tickets", "5", "--seed", "1", "--first", "2", "--players",
                    "2", "--csv", b})
                  .status,
              kExitOk);
    const Outcome outcome = play({"summary", a, b});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.err,
              "lottery-sim: " + b + " is from another run (Six [digest " + gameDigest(otherText) +
                  "], quick-pick, 1 a week, for 5 tickets, seed 1) than " + a + " (Six [digest " +
                  gameDigest(kGood) + "], quick-pick, 1 a week, for 5 tickets, seed 1)\n");
    // If the digests were equal, both sides of the message would name the same game.
    EXPECT_NE(gameDigest(otherText), gameDigest(kGood));
}

// A file game's run stopped by a signal writes nothing, keeps an existing CSV as it was, and
// says the command that plays it again, game file included.
TEST_F(FileGameCliTest, InterruptWritesNothing)
{
    // The CSV exists beforehand, so the test can see that it is left as it was.
    const std::string csv = write("kept.csv", "as it was\n");
    const std::string game = gameFile("six-of-49.toml");
    const Outcome outcome = play(
        {"--game", game, "--years", "1", "--players", "50", "--seed", "9", "--csv", csv}, true);
    EXPECT_EQ(outcome.status, kExitInterrupted);
    EXPECT_EQ(outcome.out, "");
    // The replay command spells out the defaults the run used: quick-pick, 1 a week and first
    // player 0.
    EXPECT_NE(outcome.err.find("to play it again: lottery-sim --game " + game +
                               " --way quick-pick "
                               "--years 1 --per-week 1 --first 0 --players 50 --seed 9 --csv " +
                               csv),
              std::string::npos)
        << outcome.err;
    std::ifstream in(csv);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "as it was\n");
}

}  // namespace
