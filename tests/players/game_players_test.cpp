/*
 * Tests a run of simulated players on a file game and the CSV that records such a run. gameNamed,
 * tinyGame and setupOf build the inputs: a game read from disk or parsed from kTinyText, and a
 * setup with a fixed seed and 40 players. The tests cover refusing bad setups with a sentence,
 * counting each horizon's tickets, results that do not depend on threads, a CSV that reads back
 * unchanged, damaged CSVs refused with a reason, and the digest.
 */
#include "core/game_players.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>

#include "core/game_csv.h"
#include "core/game_file.h"

namespace {

// Loads a game from the games directory; a read failure is reported as a test failure with the
// reader's message.
LotteryGame gameNamed(const char* file)
{
    const GameRead read = readGameFile(std::string(LOTTERY_GAMES_DIR) + "/" + file);
    EXPECT_TRUE(read.game) << read.error;
    return *read.game;
}

// A game small enough that a player wins its jackpot within a few dozen tickets, in the
// text its CSV carries.
constexpr const char* kTinyText = R"(name = "Two of 6"
price = 2.50
draws_per_week = 2
jackpot = 100
[main]
pick = 2
of = 6
[[prize]]
main = 2
amount = "jackpot"
[[prize]]
main = 1
amount = 1.25
)";

// Parses kTinyText itself, so this game should equal the one a CSV carrying that text reads back.
LotteryGame tinyGame()
{
    const GameRead read = parseGameText(kTinyText, "tiny.toml");
    EXPECT_TRUE(read.game) << read.error;
    return *read.game;
}

// The fixed seed and player count make every run repeatable; the own ticket {1, 2} fits the tiny
// game's two of 6, and tests of other games replace it.
GamePlayersSetup setupOf(WayOfPlay way, Horizon horizon, std::int64_t perWeek = 1)
{
    GamePlayersSetup setup;
    setup.run.way = way;
    setup.run.horizon = horizon;
    setup.run.seed = 2024;
    setup.run.players = 40;
    setup.ticketsAWeek = perWeek;
    setup.own = {{1, 2}, {}};
    return setup;
}

// A setup a file game cannot play is refused with a sentence naming what is wrong, before any
// player starts; a good one passes.
TEST(GamePlayersTest, RefusesWhatCannotBePlayed)
{
    const LotteryGame euro = gameNamed("five-of-50-plus-two-of-12.toml");
    // The expected sentences follow from the euro game: 5 main numbers of 1 to 50, 2 second-drum
    // numbers of 1 to 12, 2.50 a ticket; 1 << 31 is one past the largest 32-bit int, and a budget
    // of 2 buys nothing while 3 buys one ticket.
    const struct {
        std::int64_t perWeek;
        GameTicket own;
        Horizon horizon;
        const char* problem;  // empty: playable
    } cases[] = {
        {1, {{1, 2, 3, 4, 5}, {1, 2}}, {}, ""},
        {0, {{1, 2, 3, 4, 5}, {1, 2}}, {}, "Play at least 1 ticket a week, not 0."},
        {-3, {{1, 2, 3, 4, 5}, {1, 2}}, {}, "Play at least 1 ticket a week, not -3."},
        {std::int64_t{1} << 31,
         {{1, 2, 3, 4, 5}, {1, 2}},
         {},
         "Play at most 2,147,483,647 tickets a week, not 2,147,483,648."},
        {1,
         {{1, 2, 3, 4}, {1, 2}},
         {},
         "The ticket takes 5 main numbers of 1 to 50, each once, not 4 numbers."},
        {1, {{1, 2, 3, 4, 51}, {1, 2}}, {}, "The ticket's main numbers run from 1 to 50, not 51."},
        {1, {{0, 2, 3, 4, 5}, {1, 2}}, {}, "The ticket's main numbers run from 1 to 50, not 0."},
        {1,
         {{1, 2, 3, 4, 4}, {1, 2}},
         {},
         "The ticket's main numbers must differ: 4 is there twice."},
        {1,
         {{1, 2, 3, 4, 5}, {1}},
         {},
         "The ticket takes 2 second-drum numbers of 1 to 12, each once, not 1 numbers."},
        {1,
         {{1, 2, 3, 4, 5}, {1, 13}},
         {},
         "The ticket's second-drum numbers run from 1 to 12, not 13."},
        {1,
         {{1, 2, 3, 4, 5}, {1, 2}},
         {HorizonKind::Tickets, 0},
         "Play for at least 1 ticket, not 0."},
        {1,
         {{1, 2, 3, 4, 5}, {1, 2}},
         {HorizonKind::Budget, 2},
         "A budget of 2 buys no ticket at 2.50 a ticket."},
        {1, {{1, 2, 3, 4, 5}, {1, 2}}, {HorizonKind::Budget, 3}, ""},
        {1,
         {{1, 2, 3, 4, 5}, {1, 2}},
         {HorizonKind::Budget, std::int64_t{1} << 62},
         "A budget of 4,611,686,018,427,387,904 is more money than a player can count."},
    };
    for (const auto& c : cases) {
        // Own-numbers play is used so the ticket is checked along with the week's count and the
        // horizon.
        GamePlayersSetup setup = setupOf(WayOfPlay::OwnNumbers, c.horizon, c.perWeek);
        setup.own = c.own;
        // value_or("") turns an accepted setup's nullopt into the empty string, so one comparison
        // covers both outcomes.
        EXPECT_EQ(gameSetupProblem(euro, setup).value_or(""), c.problem) << c.problem;
    }
    // An empty own ticket would fail the ticket checks above, yet quick-pick play accepts it.
    GamePlayersSetup quickPick = setupOf(WayOfPlay::QuickPick, {});
    quickPick.own = {};
    EXPECT_EQ(gameSetupProblem(euro, quickPick), std::nullopt) << "own numbers are for own only";
    // ticketProblem is called directly: second-drum numbers on a game without a second drum are
    // refused.
    EXPECT_EQ(ticketProblem(gameNamed("six-of-49.toml"), {{1, 2, 3, 4, 5, 6}, {7}}),
              "This game has no second drum: the ticket takes main numbers only.");
}

// Each horizon plays its tickets: weeks and years at the tickets a week, a budget as many
// whole tickets as it buys.
TEST(GamePlayersTest, HorizonsCountTheirTickets)
{
    const LotteryGame euro = gameNamed("five-of-50-plus-two-of-12.toml");  // 2.50 a ticket
    const struct {
        Horizon horizon;
        std::int64_t perWeek;
        // No count means the horizon has no fixed number of tickets, as with playing until a
        // jackpot.
        std::optional<std::int64_t> tickets;
    } cases[] = {
        {{HorizonKind::Jackpot, 0}, 1, std::nullopt},
        {{HorizonKind::Tickets, 7}, 3, 7},
        {{HorizonKind::Weeks, 10}, 3, 30},
        {{HorizonKind::Years, 40}, 2, 4160},
        {{HorizonKind::Budget, 100}, 5, 40},
        {{HorizonKind::Budget, 101}, 5, 40},
        {{HorizonKind::Budget, 3}, 1, 1},
    };
    // The counts trace as 7 tickets whatever the week; 10 weeks x 3 = 30; 40 years x 52 weeks x 2
    // = 4160; 100 / 2.50 = 40, and 101 still buys only 40 whole tickets.
    for (const auto& c : cases) {
        EXPECT_EQ(gameHorizonTickets(euro, setupOf(WayOfPlay::QuickPick, c.horizon, c.perWeek)),
                  c.tickets)
            << c.horizon.amount;
    }
}

// A run's players are the same players whatever the threads: each plays from its own seed.
// Each plays its horizon's tickets and pays for every one, or stops at its first jackpot.
TEST(GamePlayersTest, PlayersDoNotDependOnThreads)
{
    const LotteryGame tiny = tinyGame();
    for (const WayOfPlay way :
         {WayOfPlay::QuickPick, WayOfPlay::EveryGame, WayOfPlay::OwnNumbers}) {
        for (const Horizon horizon :
             {Horizon{HorizonKind::Jackpot, 0}, Horizon{HorizonKind::Weeks, 9}}) {
            std::vector<GamePlayerResult> first;
            // The same setup runs on 1, 2 and 4 threads; the first run's results are the reference
            // the others must equal exactly.
            for (const unsigned threads : {1u, 2u, 4u}) {
                GamePlayersSetup setup = setupOf(way, horizon, 3);
                setup.run.threads = threads;
                GamePlayersRun run(tiny, setup);
                run.wait();
                const auto results = run.results();
                ASSERT_EQ(results.size(), 40u);
                if (first.empty()) {
                    first = results;
                }
                EXPECT_EQ(results, first) << threads << " threads";
            }
            for (const GamePlayerResult& result : first) {
                const GamePlayTotals& totals = result.totals;
                // The tiny game costs 2.50, so each ticket adds 250 cents.
                EXPECT_EQ(totals.spentCents, totals.tickets * 250);
                // Whole weeks only: at 3 a week, a player stopping at its jackpot on its 7th
                // ticket counts 2 weeks.
                EXPECT_EQ(result.weeks, totals.tickets / 3);
                if (horizon.kind == HorizonKind::Jackpot) {
                    // A jackpot horizon stops at the first jackpot, so exactly one is won.
                    EXPECT_EQ(totals.jackpots, 1);
                } else {
                    // 9 weeks x 3 tickets = 27, played in full whatever is won.
                    EXPECT_EQ(totals.tickets, 27);
                }
            }
        }
    }
}

// A run that cannot be played is refused whole, before any worker starts.
TEST(GamePlayersTest, RunRefusesABadSetup)
{
    // A week of 0 tickets makes the constructor throw std::invalid_argument.
    EXPECT_THROW(GamePlayersRun(tinyGame(), setupOf(WayOfPlay::QuickPick, {}, 0)),
                 std::invalid_argument);
}

// A run of three players written as lottery-sim writes it.
std::string tinyCsv(std::vector<GamePlayerResult>* results = nullptr)
{
    // Two weeks at 3 a week give each player 6 tickets, 1500 cents at 2.50, the spent_cents range
    // the refusal test expects.
    const GameCsvRun run{kTinyText, tinyGame(),
                         setupOf(WayOfPlay::OwnNumbers, {HorizonKind::Weeks, 2}, 3)};
    GamePlayersSetup setup = run.setup;
    // Only this copy is cut to three players; run keeps the setupOf setup the header is written
    // from.
    setup.run.players = 3;
    GamePlayersRun players(run.game, setup);
    players.wait();
    std::string csv = gameCsvHeader(run, {0, 3, 0});
    for (const GamePlayerResult& result : players.results()) {
        appendGameCsvRow(csv, result);
    }
    if (results != nullptr) {
        *results = players.results();
        for (GamePlayerResult& result : *results) {
            result.totals.lastTicket = {};  // the ticket played last is not kept
        }
    }
    return csv;
}

// A file game's CSV reads back as written, through a spreadsheet's CRLF and byte-order mark.
TEST(GameCsvTest, ReadsBackWhatItWrote)
{
    std::vector<GamePlayerResult> written;
    const std::string csv = tinyCsv(&written);
    for (const std::string& text :
         {csv, "\xEF\xBB\xBF" + std::regex_replace(csv, std::regex("\n"), "\r\n")}) {
        std::istringstream in(text);
        const GameCsv read = readGameCsv(in);
        EXPECT_EQ(read.results, written);
        // The game parsed from the text inside the CSV must equal the one parsed from kTinyText.
        EXPECT_EQ(read.run.game, tinyGame());
        EXPECT_EQ(read.run.setup.own, (GameTicket{{1, 2}, {}}));
        EXPECT_EQ(read.players.rows.size(), 3u);
    }
}

// A file no run could have written is refused, naming the line and what is wrong with it.
TEST(GameCsvTest, RefusesWhatNoRunWrites)
{
    const std::string csv = tinyCsv();
    // Finds the first line starting with start that follows a newline, so the header's first line
    // is never matched.
    const auto lineOf = [&](const std::string& start) {
        const std::size_t at = csv.find("\n" + start) + 1;
        return csv.substr(at, csv.find('\n', at) - at);
    };
    const std::string row = lineOf("1,");
    // Splits the first player's row on commas so withField can swap one field and join them back.
    const std::vector<std::string> fields = [&] {
        std::vector<std::string> all;
        std::istringstream in(row);
        for (std::string field; std::getline(in, field, ',');) {
            all.push_back(field);
        }
        return all;
    }();
    const auto withField = [&](std::size_t i, const std::string& value) {
        std::vector<std::string> changed = fields;
        changed[i] = value;
        std::string text;
        for (const std::string& field : changed) {
            text += (text.empty() ? "" : ",") + field;
        }
        return text;
    };
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = csv;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "line 1: not the header of a file game's players"},
        {replaced("game_player", "player"), "line 1: not the header"},
        {replaced(row, withField(4, "1")), "spent_cents is not a whole number from 1500 to 1500"},
        {replaced(row, withField(5, "99999")), "won_cents"},
        {replaced(row, withField(6, "0")), "net_cents"},
        {replaced(row, withField(2, "7")), "weeks is not a whole number from 2 to 2"},
        {replaced(row, withField(1, "5")), "weeks is not a whole number from 1 to 1"},
        {replaced(row, withField(8, "0")), "tier_counts holds 2 counts, not 1"},
        {replaced(row, withField(8, "-1 0")), "a tier count is not"},
        {replaced(row, withField(0, "2")), "game_player is not a whole number from 1 to 1"},
        {replaced(row + "\n", ""), "game_player is not a whole number from 1 to 1"},
        {replaced(lineOf("2,") + "\n", ""), "players 2 to 2 of line 2 are missing"},
        {csv + row + "\n", "more players than line 2 says"},
        {replaced("price = 2.50", "price = 2.60"), "the game file's digest is not"},
        {replaced("of = 6", "of = 1"), "the game file in it is not a game"},
        {replaced("seed=2024", "seed=x"), "seed is not a whole number of 64 bits"},
        {replaced("way=own", "way=sometimes"), "no such way of play or horizon"},
        {replaced("numbers=1 2", "numbers=1 7"),
         "The ticket's main numbers run from 1 to 6, not 7."},
        {csv + "\n" + row + "\n", "a line after an empty one"},
        {replaced("#|pick", "pick"), "line"},
        {csv + "#|name = \"x\"\n", "a game file's line away from a run's line"},
    };
    // Each text must throw std::runtime_error whose message contains the reason; a read that
    // returns counts as a failure.
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        try {
            readGameCsv(in);
            ADD_FAILURE() << "read: " << c.reason;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << error.what() << " -- wanted: " << c.reason;
        }
    }
}

// The digest is FNV-1a as published: its test vectors hash to their values, and a game file's
// line ends do not change it.
TEST(GameCsvTest, DigestIsFnv1a)
{
    // fnv1a64 is checked on raw strings, while gameDigest takes game-file text and gives 16 hex
    // digits.
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325u);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cu);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8u);
    EXPECT_EQ(gameDigest("a\n"), "089bdc07b544e7b2");  // the hash of "a\n" in 16 hex digits
    // gameDigest evens out line ends before hashing: CRLF text and text without a last newline
    // digest as plain LF text does, while a changed value still changes the digest.
    EXPECT_EQ(gameDigest("x = 1\r\ny = 2\r\n"), gameDigest("x = 1\ny = 2\n"));
    EXPECT_EQ(gameDigest("x = 1\ny = 2"), gameDigest("x = 1\ny = 2\n"));
    EXPECT_NE(gameDigest("x = 1\n"), gameDigest("x = 2\n"));
}

}  // namespace
