#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <thread>

#include "cli/lottery_sim.h"
#include "core/number_text.h"
#include "core/players.h"
#include "core/players_report.h"
#include "core/version.h"
#include "support/file_cases.h"
#include "vantor/vantor_rules.h"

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

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

// A CSV's header and rows, without its "#" lines (which players follow, of which run).
std::vector<std::string> csvLines(const std::string& text)
{
    std::vector<std::string> all = lines(text);
    std::erase_if(all, [](const std::string& line) { return line.starts_with('#'); });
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
        // Open to the unprivileged user some cases run as.
        std::filesystem::permissions(m_dir, std::filesystem::perms::all);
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
        {{"tindra", "-p", "5"}, "unknown option -p"},
        {{"tindra", "--json=maybe"}, "--json is on or off, not 'maybe'"},
        {{"--", "tindra", "--players", "3"}, "one game only, not '--players' as well"},
        {{"tindra", "--per-week", "0"}, "--per-week must be from 1 to 2147483647, not 0"},
        {{"tindra", "--per-week", "-5"}, "--per-week must be from 1 to 2147483647, not -5"},
        {{"tindra", "--players", "10000001"}, "--players must be from 1 to 10000000"},
        {{"tindra", "--players", "9223372036854775807"}, "--players must be from 1 to 10000000"},
        {{"tindra", "--numbers", "1\n2,3,4,5,6"}, "--numbers takes a whole number, not '1?2'"},
        {{"tindra", "--way", "\x1b[31mred"}, "not '?[31mred'"},
        {{std::string(100'000, 'x')}, "the game is vantor or tindra, not 'xxx"},
        {{"summary"}, "summary of which files?"},
        {{"summary", "--players", "3", "a.csv"}, "unknown option --players"},
        {{"tindra", "--years", "3", "--weeks", "4"}, "excludes"},
        {{"tindra", "--budget", "3", "--tickets", "4"}, "excludes"},
        {{"tindra", "--years", "0"}, "Play for at least 1 year, not 0."},
        {{"tindra", "--weeks", "-2"}, "Play for at least 1 week, not -2."},
        {{"tindra", "--tickets", "0"}, "Play for at least 1 ticket, not 0."},
        {{"tindra", "--budget", "0"}, "Play with a budget of at least $1, not $0."},
        {{"tindra", "--years", "many"}, "--years takes a whole number, not 'many'"},
        {{"tindra", "--budget", "99999999999999999999"}, "--budget is too large, not 999"},
        {{"tindra", "--years", "100000000000000000", "--per-week", "3"},
         "100000000000000000 years at 3 a week is more tickets than a player can count"},
        {{"tindra", "--years"}, "--years needs a value"},
        {{"summary", "--years", "3", "a.csv"}, "unknown option --years"},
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
        // What was typed comes back tamed: no control character, no more than a line of it.
        EXPECT_LT(errLines[0].size(), 300u);
        EXPECT_TRUE(std::none_of(errLines[0].begin(), errLines[0].end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }));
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
    for (const char* horizon : {"--years Y", "--weeks W", "--tickets N", "--budget D"}) {
        EXPECT_NE(help.out.find(horizon), std::string::npos) << horizon;
    }
    EXPECT_TRUE(help.err.empty());
}

// The CSV holds a header and one row a player, and shards of a seed concatenate to exactly
// the rows of one big run.
TEST_F(LotterySimTest, ShardsConcatenateToOneRun)
{
    const Outcome whole = run(with(kQuickGame, {"--players", "30", "--csv", file("all.csv")}));
    ASSERT_EQ(whole.status, kExitOk) << whole.err;
    const auto all = csvLines(slurp(file("all.csv")));
    ASSERT_EQ(all.size(), 31u);
    EXPECT_EQ(all[0],
              "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,"
              "tally4,tally5,game,way,tickets_per_week,seed");
    EXPECT_EQ(all[1].rfind("0,12,12,12,30,30,", 0), 0u);

    std::vector<std::string> shards{all[0]};
    for (const auto& [first, players, name] :
         {std::tuple{"0", "7", "a.csv"}, {"7", "20", "b.csv"}, {"27", "3", "c.csv"}}) {
        const Outcome shard = run(with(kQuickGame, {"--first", first, "--players", players,
                                                    "--threads", "2", "--csv", file(name)}));
        ASSERT_EQ(shard.status, kExitOk) << shard.err;
        EXPECT_EQ(lines(slurp(file(name))).at(1),
                  std::string("#first=") + first + ",players=" + players +
                      ",game=tindra,way=own,tickets_per_week=1,seed=77");
        const auto rows = csvLines(slurp(file(name)));
        EXPECT_EQ(rows[0], all[0]);
        shards.insert(shards.end(), rows.begin() + 1, rows.end());
    }
    EXPECT_EQ(shards, all);
    EXPECT_FALSE(std::filesystem::exists(file("all.csv.part")));
    EXPECT_EQ(namesIn(m_dir), (std::set<std::string>{"all.csv", "a.csv", "b.csv", "c.csv"}));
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
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["seed"].get<std::string>(), seed);
    EXPECT_TRUE(parsed["tickets"]["min"].is_number());
    EXPECT_TRUE(parsed["tickets"]["exact"]["p10"].is_number());
    for (const char* money : {"spent", "won", "net"}) {
        EXPECT_TRUE(parsed[money]["median"].is_number()) << money;
    }
    EXPECT_EQ(parsed["numbers"], nlohmann::json({9, 9, 9, 9, 9, 9}));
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
    const auto rows = csvLines(slurp(file("ahead.csv")));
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
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_LT(parsed["net"]["min"].get<double>(), 0) << json.out;
    EXPECT_LT(parsed["net"]["max"].get<double>(), 0) << json.out;
}

namespace {

std::vector<std::string> cellsOf(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

// The spreadsheet percentile of sorted values, as the summary takes it.
double percentileOf(const std::vector<double>& sorted, double share)
{
    const double at = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    return below + 1 >= sorted.size() ? sorted.back()
                                      : sorted[below] + (at - static_cast<double>(below)) *
                                                            (sorted[below + 1] - sorted[below]);
}

}  // namespace

// A run played for a horizon names it, plays every player exactly that long, and sums up the
// players' rows: the net result's percentiles and the players ahead, with a jackpot and with
// more than one, each share inside its 95 % interval, in the table and the JSON alike; the
// CSV carries each player's jackpots and the horizon, and an interrupted run says how to play
// it again, horizon and all.
TEST_F(LotterySimTest, LifetimeRunsSumUpThePlayersRows)
{
    // A jackpot in some 80 tickets: about three players in four win one within the year.
    const std::vector<std::string> lifetime{
        "tindra",  "--numbers", "12,12,12,30,30", "--seed", "6", "--players", "300",
        "--years", "1",         "--per-week",     "2"};
    const Outcome table = run(with(lifetime, {"--csv", file("life.csv")}));
    ASSERT_EQ(table.status, kExitOk) << table.err;
    EXPECT_EQ(lines(table.err).at(0).substr(lines(table.err).at(0).find(": ") + 2),
              "tindra, own (12 12 12 30 30), 2 tickets a week, for 1 year");
    EXPECT_EQ(lines(table.out).at(0), lines(table.err).at(0));

    const auto rows = csvLines(slurp(file("life.csv")));
    ASSERT_EQ(rows.size(), 301u);
    EXPECT_EQ(rows[0],
              "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,"
              "tally4,tally5,jackpots,game,way,tickets_per_week,seed,horizon,horizon_amount");
    std::int64_t ahead = 0;
    std::int64_t withJackpot = 0;
    std::int64_t moreThanOne = 0;
    std::vector<double> nets;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto cells = cellsOf(rows[i]);
        ASSERT_EQ(cells.size(), 24u);
        EXPECT_EQ(cells[6], "104");  // tickets
        EXPECT_EQ(cells[7], "52");   // weeks
        EXPECT_EQ(rows[i].substr(rows[i].size() - 8), ",years,1");
        const std::int64_t net = std::stoll(cells[11]);
        const std::int64_t jackpots = std::stoll(cells[17]);
        EXPECT_EQ(jackpots, std::stoll(cells[16]));  // tally5: five matches are the jackpot
        ahead += net < 0 ? 1 : 0;
        withJackpot += jackpots >= 1 ? 1 : 0;
        moreThanOne += jackpots > 1 ? 1 : 0;
        nets.push_back(static_cast<double>(net));
    }
    std::sort(nets.begin(), nets.end());
    ASSERT_GT(moreThanOne, 0);
    ASSERT_LT(withJackpot, 300);

    const Outcome json = run(with(lifetime, {"--json"}));
    ASSERT_EQ(json.status, kExitOk) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["horizon"], nlohmann::json({{"kind", "years"}, {"amount", 1}}));
    const std::pair<const char*, std::int64_t> shares[] = {
        {"ahead", ahead}, {"withJackpot", withJackpot}, {"moreThanOneJackpot", moreThanOne}};
    for (const auto& [key, players] : shares) {
        SCOPED_TRACE(key);
        const auto& share = parsed[key];
        EXPECT_EQ(share["players"], players);
        EXPECT_NEAR(share["share"].get<double>(), static_cast<double>(players) / 300, 1e-6);
        EXPECT_LT(share["interval95"][0].get<double>(), share["share"].get<double>());
        EXPECT_GT(share["interval95"][1].get<double>(), share["share"].get<double>());
        EXPECT_TRUE(share.contains("exact"));
    }
    const std::pair<const char*, double> percentiles[] = {
        {"min", 0},   {"p1", 0.01},  {"p10", 0.1}, {"median", 0.5},
        {"p90", 0.9}, {"p99", 0.99}, {"max", 1}};
    for (const auto& [key, share] : percentiles) {
        EXPECT_NEAR(parsed["net"][key].get<double>(), percentileOf(nets, share), 0.05) << key;
        EXPECT_TRUE(parsed["net"]["exact"].contains(key)) << key;
    }
    EXPECT_TRUE(parsed["expected"]["net"].is_number());

    // The table shows the same counts.
    for (const auto& [label, players] : {std::pair{"ended ahead", ahead},
                                         {"won a jackpot", withJackpot},
                                         {"won more than one", moreThanOne}}) {
        const auto all = lines(table.out);
        const auto row = std::find_if(all.begin(), all.end(),
                                      [&](const std::string& l) { return l.starts_with(label); });
        ASSERT_NE(row, all.end()) << label;
        std::string count;
        std::istringstream(row->substr(std::string_view(label).size())) >> count;
        EXPECT_EQ(count, std::to_string(players)) << *row;
    }
    for (const char* row : {"\n  least ", "\n  1 % ", "\n  median ", "\n  99 % ", "\n  most "}) {
        EXPECT_NE(table.out.find(row), std::string::npos) << row;
    }

    const Outcome stopped = run(with(lifetime, {"--csv", file("never.csv")}), /*interrupt=*/true);
    EXPECT_EQ(stopped.status, kExitInterrupted);
    EXPECT_NE(stopped.err.find("lottery-sim tindra --way own --numbers 12,12,12,30,30 --years 1 "
                               "--per-week 2 --first 0 --players 300 --seed 6"),
              std::string::npos)
        << stopped.err;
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

namespace {

// runLotterySim in a child process: status, standard output and standard error.
Outcome runInChild(const std::vector<std::string>& args, ChildLimits limits)
{
    const auto report = inChild(limits, [&] {
        const Outcome outcome = run(args);
        return std::to_string(outcome.status) + '\0' + outcome.out + '\0' + outcome.err;
    });
    if (!report) {
        return {-1, "", "child failed"};
    }
    const auto first = report->find('\0');
    const auto second = report->find('\0', first + 1);
    return {std::stoi(report->substr(0, first)), report->substr(first + 1, second - first - 1),
            report->substr(second + 1)};
}

const std::string kOld = "the old file\n";

struct CsvTarget {
    const char* name;
    std::function<std::string(const std::filesystem::path& dir)> make;
    ChildLimits limits;
    int status;
    const char* reason;  // what the error says after "cannot write PATH: ", or nullptr
    bool played;         // the players were played (the header came) and the summary printed
    std::function<void(const std::filesystem::path& dir, const Outcome&)> check;
};

}  // namespace

// --csv writes every kind of target as a careful tool does, refuses a bad one before the first
// player, and on a failure at the end still prints the summary, exits 1 and leaves the old
// file byte for byte.
TEST_F(LotterySimTest, CsvTargets)
{
    namespace fs = std::filesystem;
    const auto rowsOf = [](const std::string& text) { return csvLines(text).size(); };
    const CsvTarget cases[] = {
        {"new file",
         [](const fs::path& d) { return (d / "new.csv").string(); },
         {},
         kExitOk,
         nullptr,
         true,
         [&](const fs::path& d, const Outcome&) {
             EXPECT_EQ(rowsOf(slurp(d / "new.csv")), 31u);
             EXPECT_EQ(namesIn(d), std::set<std::string>{"new.csv"});
         }},
        {"existing file keeps its mode",
         [](const fs::path& d) {
             put(d / "old.csv", kOld, fs::perms(0640));
             return (d / "old.csv").string();
         },
         {},
         kExitOk,
         nullptr,
         true,
         [&](const fs::path& d, const Outcome&) {
             EXPECT_EQ(rowsOf(slurp(d / "old.csv")), 31u);
             EXPECT_EQ(modeOf(d / "old.csv"), fs::perms(0640));
         }},
        {"read-only file",
         [](const fs::path& d) {
             put(d / "locked.csv", kOld, fs::perms(0444));
             return (d / "locked.csv").string();
         },
         {.unprivileged = true},
         kExitFailure,
         "Permission denied",
         false,
         [](const fs::path& d, const Outcome&) {
             EXPECT_EQ(slurp(d / "locked.csv"), kOld);
             EXPECT_EQ(modeOf(d / "locked.csv"), fs::perms(0444));
         }},
        {"symlink",
         [](const fs::path& d) {
             fs::create_directory(d / "real");
             put(d / "real" / "target.csv", kOld, fs::perms(0644));
             fs::create_symlink("real/target.csv", d / "link.csv");
             return (d / "link.csv").string();
         },
         {},
         kExitOk,
         nullptr,
         true,
         [&](const fs::path& d, const Outcome&) {
             EXPECT_TRUE(fs::is_symlink(d / "link.csv"));
             EXPECT_EQ(rowsOf(slurp(d / "real" / "target.csv")), 31u);
         }},
        {"directory",
         [](const fs::path& d) {
             fs::create_directory(d / "adir");
             return (d / "adir").string();
         },
         {},
         kExitFailure,
         "Is a directory",
         false,
         [](const fs::path& d, const Outcome&) { EXPECT_TRUE(fs::is_empty(d / "adir")); }},
        {"missing folder",
         [](const fs::path& d) { return (d / "no" / "rows.csv").string(); },
         {},
         kExitFailure,
         "No such file or directory",
         false,
         [](const fs::path& d, const Outcome&) { EXPECT_TRUE(fs::is_empty(d)); }},
        {"an unrelated X.part",
         [](const fs::path& d) {
             put(d / "notes.csv.part", kOld, fs::perms(0644));
             return (d / "notes.csv").string();
         },
         {},
         kExitOk,
         nullptr,
         true,
         [&](const fs::path& d, const Outcome&) {
             EXPECT_EQ(slurp(d / "notes.csv.part"), kOld);
             EXPECT_EQ(rowsOf(slurp(d / "notes.csv")), 31u);
         }},
        {"/dev/full",
         [](const fs::path&) { return std::string("/dev/full"); },
         {},
         kExitFailure,
         "No space left on device",
         true,
         [](const fs::path&, const Outcome&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
        {"a full file system",
         [](const fs::path& d) {
             put(d / "kept.csv", kOld, fs::perms(0644));
             return (d / "kept.csv").string();
         },
         {.fileSize = 1000},
         kExitFailure,
         "File too large",
         true,
         [](const fs::path& d, const Outcome&) {
             EXPECT_EQ(slurp(d / "kept.csv"), kOld);
             EXPECT_EQ(namesIn(d), std::set<std::string>{"kept.csv"});
         }},
    };
    for (const CsvTarget& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = m_dir / "case";
        fs::create_directory(dir);
        fs::permissions(dir, fs::perms::all);
        const std::string path = c.make(dir);
        const Outcome outcome =
            runInChild(with(kQuickGame, {"--players", "30", "--csv", path}), c.limits);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        if (c.reason) {
            EXPECT_NE(outcome.err.find("lottery-sim: cannot write " + path + ": " + c.reason),
                      std::string::npos)
                << outcome.err;
        }
        // The header comes before the first player: a target refused up front ends before it.
        EXPECT_EQ(outcome.err.find("players 0 to 29 of seed 77") != std::string::npos, c.played);
        EXPECT_EQ(outcome.out.find("\ntickets ") != std::string::npos, c.played);
        c.check(dir, outcome);
        fs::remove_all(dir);
    }
}

// --csv - puts the rows alone on standard output, and the summary on standard error.
TEST_F(LotterySimTest, CsvToStandardOutput)
{
    const Outcome outcome = run(with(kQuickGame, {"--players", "4", "--csv", "-"}));
    ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
    const auto rows = csvLines(outcome.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].rfind("player,", 0), 0u);
    EXPECT_NE(outcome.err.find("\ntickets "), std::string::npos);
    EXPECT_TRUE(namesIn(m_dir).empty());
}

// The JSON parses; --per-week as typed with leading zeros is the number it means, and figures
// come rounded to what they mean instead of carrying a float's artefacts.
TEST_F(LotterySimTest, JsonIsJson)
{
    const Outcome outcome = run({"tindra", "--numbers", "12,12,12,30,30", "--seed", "3",
                                 "--players", "20", "--per-week", "007", "--json"});
    ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
    const auto json = nlohmann::json::parse(outcome.out);
    EXPECT_EQ(json["ticketsPerWeek"], 7);
    EXPECT_EQ(json["players"], 20);
    EXPECT_EQ(json["way"], "own");
    for (const char* figure : {"min", "p10", "median", "mean", "p90", "max"}) {
        SCOPED_TRACE(figure);
        const double years = json["years"][figure].get<double>();
        EXPECT_NEAR(years * 100, std::round(years * 100), 1e-6);
        const double tickets = json["tickets"][figure].get<double>();
        EXPECT_NEAR(tickets * 10, std::round(tickets * 10), 1e-6);
    }
    const Outcome text = run({"tindra", "--numbers", "12,12,12,30,30", "--seed", "3", "--players",
                              "20", "--per-week", "007"});
    EXPECT_NE(text.out.find(", 7 tickets a week\n"), std::string::npos) << text.out;
}

// Shards of one seed summed up by `lottery-sim summary` give the table and the JSON of the
// whole run to the digit, exact-odds rows included.
TEST_F(LotterySimTest, SummaryOfShardsIsTheWholeRun)
{
    const std::vector<std::vector<std::string>> games = {
        {"tindra", "--numbers", "12,12,12,30,30", "--seed", "77", "--per-week", "3"},
        {"vantor", "--numbers", "9,9,9,9,9,9", "--seed", "5"},
        {"tindra", "--numbers", "7,7,7,7,7", "--seed", "9", "--years", "2", "--per-week", "3"},
        {"vantor", "--way", "every-game", "--seed", "4", "--budget", "300"},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game[0]);
        const Outcome whole = run(with(game, {"--players", "40"}));
        const Outcome wholeJson = run(with(game, {"--players", "40", "--json"}));
        ASSERT_EQ(whole.status, kExitOk) << whole.err;
        std::vector<std::string> summary = {"summary"};
        // Shards given in any order.
        for (const auto& [first, players, name] :
             {std::tuple{"25", "15", "c.csv"}, {"0", "10", "a.csv"}, {"10", "15", "b.csv"}}) {
            const Outcome shard =
                run(with(game, {"--first", first, "--players", players, "--csv", file(name)}));
            ASSERT_EQ(shard.status, kExitOk) << shard.err;
            summary.push_back(file(name));
        }
        const Outcome summed = run(summary);
        ASSERT_EQ(summed.status, kExitOk) << summed.err;
        auto wholeLines = lines(whole.out);
        auto summedLines = lines(summed.out);
        ASSERT_EQ(summedLines.size(), wholeLines.size());
        EXPECT_EQ(summedLines[1], "players 0 to 39 of seed " + game[4] + ", from 3 files");
        // All but the threads and the timing, which a summary of files has not.
        wholeLines[1] = summedLines[1];
        EXPECT_EQ(summedLines.back(), wholeLines.back().substr(0, summedLines.back().size()));
        wholeLines.back() = summedLines.back();
        EXPECT_EQ(summedLines, wholeLines);

        summary.push_back("--json");
        const Outcome summedJson = run(summary);
        ASSERT_EQ(summedJson.status, kExitOk) << summedJson.err;
        auto expected = nlohmann::json::parse(wholeJson.out);
        auto got = nlohmann::json::parse(summedJson.out);
        EXPECT_EQ(got["files"], 3);
        for (const char* runOnly : {"threads", "seconds"}) {
            expected.erase(runOnly);
        }
        got.erase("files");
        EXPECT_EQ(got, expected);
    }
}

// The summary refuses shards that are not one run's, naming the gap, the overlap or the file.
TEST_F(LotterySimTest, SummaryRefusesBadShards)
{
    const auto shard = [&](std::vector<std::string> game, const char* first, const char* players,
                           const char* name) {
        const Outcome made = run(
            with(std::move(game), {"--first", first, "--players", players, "--csv", file(name)}));
        ASSERT_EQ(made.status, kExitOk) << made.err;
    };
    shard(kQuickGame, "0", "7", "a.csv");
    shard(kQuickGame, "10", "5", "gap.csv");
    shard(kQuickGame, "5", "5", "overlap.csv");
    shard(kQuickGame, "8", "1", "one.csv");
    shard({"tindra", "--numbers", "12,12,12,30,30", "--seed", "78"}, "7", "3", "seed.csv");
    shard(with(kQuickGame, {"--years", "2"}), "7", "3", "years.csv");
    shard(with(kQuickGame, {"--weeks", "104"}), "10", "3", "weeks.csv");
    std::ofstream(file("other.csv")) << "name,score\nann,3\n";
    std::ofstream(file("cut.csv")) << slurp(file("a.csv")) << "7,12,12\n";
    struct Bad {
        std::vector<std::string> files;
        std::string reason;
    };
    const Bad cases[] = {
        {{"a.csv", "gap.csv"},
         "players 7 to 9 are missing, between " + file("a.csv") + " and " + file("gap.csv")},
        {{"a.csv", "one.csv", "gap.csv"}, "player 7 is missing, between"},
        {{"a.csv", "overlap.csv"},
         "player 5 is in " + file("a.csv") + " and in " + file("overlap.csv")},
        {{"a.csv", "a.csv"}, "player 0 is in " + file("a.csv") + " and in " + file("a.csv")},
        {{"a.csv", "seed.csv"},
         file("seed.csv") +
             " is from another run (tindra, own, 1 a week, "
             "seed 78) than " +
             file("a.csv")},
        {{"a.csv", "years.csv"},
         file("years.csv") +
             " is from another run (tindra, own, 1 a week, for 2 years, seed 77) than " +
             file("a.csv") + " (tindra, own, 1 a week, seed 77)"},
        {{"years.csv", "weeks.csv"},
         file("weeks.csv") +
             " is from another run (tindra, own, 1 a week, for 104 weeks, seed 77)"},
        {{"other.csv"}, file("other.csv") + ": line 1: not the header of a lottery-sim CSV"},
        {{"cut.csv"}, file("cut.csv") + ": line 10: has not 21 fields"},
        {{"none.csv"}, "cannot read " + file("none.csv") + ": No such file or directory"},
    };
    for (const Bad& c : cases) {
        std::vector<std::string> args = {"summary"};
        for (const std::string& name : c.files) {
            args.push_back(file(name.c_str()));
        }
        const Outcome outcome = run(args);
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_NE(outcome.err.find("lottery-sim: " + c.reason), std::string::npos) << outcome.err;
    }
}

namespace {

struct Spawned {
    pid_t pid;
    std::filesystem::path errFile;
};

// In a forked child: becomes the real program with these arguments.
[[noreturn]] void execProgram(const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(LOTTERY_SIM_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(LOTTERY_SIM_PATH, argv.data());
    ::_exit(127);
}

// The real program, its standard output sent to `out` (closed when empty), its errors to a file.
Spawned spawn(const std::vector<std::string>& args, const std::string& out,
              const std::filesystem::path& errFile)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, STDERR_FILENO);
        ::close(err);
        if (out.empty()) {
            ::close(STDOUT_FILENO);
        } else {
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        }
        execProgram(args);
    }
    return {child, errFile};
}

int waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// A run stopped by a signal exits 128 + the signal, leaves an existing file as it was and no
// side file, and says how to play the run again; SIGKILL leaves the file as it was too.
TEST_F(LotterySimTest, SignalsLeaveTheFileAsItWas)
{
    struct Stop {
        int signal;
        int status;
    };
    for (const Stop stop : {Stop{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}, {SIGKILL, 137}}) {
        SCOPED_TRACE(stop.signal);
        std::ofstream(file("rows.csv")) << kOld;
        const auto errFile = m_dir / "err.txt";
        // The last round's header must not pass for this one's: the child opens the file only
        // after it has started, and a signal before it has set its handlers kills it outright.
        std::filesystem::remove(errFile);
        const Spawned child = spawn({"tindra", "--players", "100000", "--seed", "12", "--threads",
                                     "1", "--csv", file("rows.csv")},
                                    "/dev/null", errFile);
        // The header comes before the first player: then the run is under way.
        for (int i = 0; i < 500 && slurp(errFile).find("threads") == std::string::npos &&
                        slurp(errFile).find("thread\n") == std::string::npos;
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(child.pid, stop.signal);
        EXPECT_EQ(waitFor(child.pid), stop.status);
        EXPECT_EQ(slurp(file("rows.csv")), kOld);
        EXPECT_EQ(namesIn(m_dir), (std::set<std::string>{"rows.csv", "err.txt"}));
        if (stop.signal != SIGKILL) {
            EXPECT_NE(slurp(errFile).find("lottery-sim: to play it again: lottery-sim tindra "
                                          "--way quick-pick --per-week 1 --first 0 --players "
                                          "100000 --seed 12 --csv " +
                                          file("rows.csv")),
                      std::string::npos)
                << slurp(errFile);
        }
    }
}

// A failure to write standard output, whatever was asked, ends with status 1 and the reason.
TEST_F(LotterySimTest, StandardOutputFailuresFail)
{
    const std::vector<std::string> quick = {
        "tindra", "--numbers", "12,12,12,30,30", "--players", "3", "--seed", "1"};
    for (const std::vector<std::string>& args :
         {quick, with(quick, {"--json"}), {"--help"}, {"--version"}}) {
        for (const std::string out : {"/dev/full", ""}) {
            SCOPED_TRACE(args[0] + " > " + (out.empty() ? "closed" : out));
            const auto errFile = m_dir / "err.txt";
            EXPECT_EQ(waitFor(spawn(args, out, errFile).pid), kExitFailure);
            EXPECT_NE(slurp(errFile).find("lottery-sim: cannot write standard output: " +
                                          std::string(out.empty() ? "Bad file descriptor"
                                                                  : "No space left on device")),
                      std::string::npos)
                << slurp(errFile);
        }
    }
}

// Counts and amounts are grouped from their integers, exact to the last digit of 64 bits: a
// double holds 53 bits, and 2^63 - 1 came out as "--9,223,372,036,854,775,808".
TEST_F(LotterySimTest, AmountsAreGroupedExactly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"9223372036854775807", "for 9,223,372,036,854,775,807 tickets"},
        {"9007199254740993", "for 9,007,199,254,740,993 tickets"},
    };
    for (const auto& [amount, phrase] : cases) {
        SCOPED_TRACE(amount);
        const Outcome outcome =
            run({"tindra", "--tickets", amount, "--players", "1", "--seed", "1"}, true);
        EXPECT_EQ(outcome.status, kExitInterrupted);
        EXPECT_NE(outcome.err.find(phrase), std::string::npos) << outcome.err;
    }
}

// Ctrl+C or SIGTERM stops a summary as it stops a run: 128 + the signal, nothing printed.
TEST_F(LotterySimTest, SummaryStopsOnSignals)
{
    ASSERT_EQ(run(with(kQuickGame, {"--players", "5", "--csv", file("rows.csv")})).status, kExitOk);
    for (const int signal : {0, SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        std::ostringstream out;
        std::ostringstream err;
        const std::atomic<bool> interrupted{true};
        const std::atomic<int> stopSignal{signal};
        const int status = runLotterySim(std::vector<std::string>{"summary", file("rows.csv")},
                                         {out, err, false, &interrupted, &stopSignal});
        EXPECT_EQ(status, signal == 0 ? kExitInterrupted : 128 + signal);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("interrupted"), std::string::npos) << err.str();
    }
}

namespace {

// How often `text` holds `part`.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The real program on a pseudo-terminal, its standard output and standard error both; all
// the terminal showed.
std::string onTerminal(const std::vector<std::string>& args)
{
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        return "openpty failed";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(master);
        ::dup2(slave, STDOUT_FILENO);
        ::dup2(slave, STDERR_FILENO);
        ::close(slave);
        execProgram(args);
    }
    ::close(slave);
    std::string shown;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = ::read(master, buffer.data(), buffer.size())) > 0;) {
        shown.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(master);
    EXPECT_EQ(waitFor(child), kExitOk) << shown;
    return shown;
}

}  // namespace

// The header goes to standard error before the first player, so that a stopped run can be
// named; where the table lands in the same place it is said once, and elsewhere both keep it.
TEST_F(LotterySimTest, TheHeaderIsSaidOnceWhereItShows)
{
    const std::string header = "players 0 to 3 of seed 77,";
    const auto args = with(kQuickGame, {"--players", "4"});
    EXPECT_EQ(occurrences(onTerminal(args), header), 1u);
    EXPECT_EQ(occurrences(onTerminal(with(args, {"--years", "2"})), header), 1u);

    const Outcome apart = run(args);
    EXPECT_EQ(occurrences(apart.out, header), 1u);
    EXPECT_EQ(occurrences(apart.err, header), 1u);

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runLotterySim(args, {out, err, false, nullptr, nullptr, true}), kExitOk);
    EXPECT_EQ(occurrences(out.str() + err.str(), header), 1u);

    const Outcome rows = run(with(args, {"--csv", "-"}));
    EXPECT_EQ(occurrences(rows.err, header), 1u) << rows.err;
}

TEST(SameTerminal, IsOneTerminalDeviceOnBothSides)
{
    int master = -1;
    int slave = -1;
    int otherMaster = -1;
    int otherSlave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(::openpty(&otherMaster, &otherSlave, nullptr, nullptr, nullptr), 0);
    const int again = ::dup(slave);
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    EXPECT_TRUE(sameTerminal(slave, again));
    EXPECT_FALSE(sameTerminal(slave, otherSlave));
    EXPECT_FALSE(sameTerminal(slave, pipe[1]));
    EXPECT_FALSE(sameTerminal(pipe[1], pipe[1]));
    for (const int fd : {master, slave, otherMaster, otherSlave, again, pipe[0], pipe[1]}) {
        ::close(fd);
    }
}

// The seed read back from the JSON by a parser whose numbers are doubles (as jq's and
// JavaScript's are) is the seed to the last digit, and given to --seed as jq prints it, in
// its quotes, plays the same run again.
TEST_F(LotterySimTest, TheJsonSeedSurvivesDoubles)
{
    const std::string seed = "4876618355781062908";
    const std::vector<std::string> game = {"tindra", "--numbers", "12,12,12,30,30", "--players",
                                           "5",      "--json",    "--seed"};
    const Outcome first = run(with(game, {seed}));
    ASSERT_EQ(first.status, kExitOk) << first.err;
    const auto json = nlohmann::json::parse(first.out);
    const auto asDoubles = [](const nlohmann::json& value) {
        if (!value.is_number()) {
            return value.get<std::string>();
        }
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.0f", value.get<double>());
        return std::string(text.data());
    };
    EXPECT_EQ(asDoubles(json["seed"]), seed);

    const Outcome again = run(with(game, {json["seed"].dump()}));
    ASSERT_EQ(again.status, kExitOk) << again.err;
    auto replayed = nlohmann::json::parse(again.out);
    replayed["seconds"] = json["seconds"];
    EXPECT_EQ(replayed, json);
}

// Years in the table are grouped as every other figure is, to a tenth: "12,766.0".
TEST_F(LotterySimTest, YearsAreGrouped)
{
    const Outcome outcome = run({"tindra", "--players", "20", "--seed", "1", "--threads", "2"});
    ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
    const std::vector<std::string> all = lines(outcome.out);
    const auto years = std::find_if(
        all.begin(), all.end(), [](const std::string& line) { return line.starts_with("years "); });
    ASSERT_NE(years, all.end()) << outcome.out;
    ASSERT_NE(years + 1, all.end());
    const std::regex figure(R"(-|\d{1,3}(,\d{3})*\.\d)");
    std::size_t large = 0;
    for (const std::string& row : {*years, *(years + 1)}) {
        std::istringstream cells(row.substr(14));
        for (std::string cell; cells >> cell;) {
            EXPECT_TRUE(std::regex_match(cell, figure)) << row;
            large += cell.find(',') != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_GT(large, 4u) << outcome.out;
}

// A player of a million years: the CSV's years column keeps 7 digits (1000001), the weeks
// every one, so the summary of the file gives the run's own years, weeks over 52.
TEST_F(LotterySimTest, SummaryYearsComeFromTheWeeks)
{
    const Outcome played = run({"tindra", "--tickets", "52000030", "--players", "1", "--seed", "1",
                                "--json", "--csv", file("long.csv")});
    ASSERT_EQ(played.status, kExitOk) << played.err;
    const Outcome summed = run({"summary", "--json", file("long.csv")});
    ASSERT_EQ(summed.status, kExitOk) << summed.err;
    const double years = std::round(52000030.0 / 52 * 100) / 100;
    for (const Outcome* outcome : {&played, &summed}) {
        const auto json = nlohmann::json::parse(outcome->out);
        EXPECT_DOUBLE_EQ(json["years"]["median"].get<double>(), years) << outcome->out;
    }
}

// The exact odds' years are whole weeks over 52 in double precision: single precision said
// 1,833,938.38 for 95,364,793 weeks, which are 1,833,938.33 years.
TEST(ExactYears, AreWeeksOverFiftyTwoInDoublePrecision)
{
    const VantorRules rules;
    PlayersSetup setup;
    setup.way = WayOfPlay::OwnNumbers;
    setup.ownNumbers = {28, 33, 38, 42, 47, 5};
    setup.ticketsPerWeek = "1";
    PlayersSummary summary = summarize({}, JackpotLaw::of(rules, setup), 1);
    yearsFromWeeks(summary, {}, 1);
    EXPECT_EQ(groupFixed(summary.exactTickets.p90, 0), "95,364,793");
    EXPECT_EQ(groupFixed(summary.exactYears.p90, 2), "1,833,938.33");
    EXPECT_DOUBLE_EQ(summary.exactYears.median, std::floor(summary.exactTickets.median) / 52);
    EXPECT_EQ(yearsOfWeeks(51), 0.0);
    EXPECT_DOUBLE_EQ(yearsOfWeeks(204381232), 204381232.0 / 52);
}

// A chance of a few in a billion is wider than its column: the columns widen, every cell
// keeps a space before it and the rows of a table end at one edge.
TEST_F(LotterySimTest, ColumnsWidenToTheirLongestCell)
{
    const Outcome outcome = run({"vantor", "--way", "every-game", "--per-week", "2", "--weeks",
                                 "52", "--players", "20", "--seed", "6", "--threads", "2"});
    ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
    ASSERT_NE(outcome.out.find("0.000000006 %"), std::string::npos) << outcome.out;
    EXPECT_FALSE(std::regex_search(outcome.out, std::regex("%[^ \n]"))) << outcome.out;
    const std::vector<std::string> all = lines(outcome.out);
    const auto heading = std::find_if(all.begin(), all.end(), [](const std::string& line) {
        return line.find("95 % interval") != std::string::npos;
    });
    ASSERT_LE(heading + 4, all.end());
    for (auto row = heading + 1; row != heading + 4; ++row) {
        EXPECT_EQ(row->size(), heading->size()) << outcome.out;
    }
}
