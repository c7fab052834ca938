#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/players_csv.h"
#include "core/players_law.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// Calls `wait` on the run before taking its results, the same order the other tests keep.
std::vector<PlayerResult> played(const GameRules& rules, const PlayersSetup& setup)
{
    PlayersRun run(rules, setup);
    run.wait();
    return run.results();
}

// The header depends on the element count and the horizon kind, because a run with a horizon adds
// jackpots and horizon columns. Rows are appended in the order given.
std::string written(std::size_t elements, const PlayersCsvRun& run,
                    const std::vector<PlayerResult>& rows)
{
    std::string text = playersCsvHeader(elements, run.horizon.kind);
    for (const PlayerResult& row : rows) {
        appendPlayersCsvRow(text, elements, run, row);
    }
    return text;
}

PlayersCsv readBack(const std::string& text)
{
    std::istringstream in(text);
    return readPlayersCsv(in);
}

}  // namespace

// Players played for a horizon are read back as they were written, their jackpots and the
// horizon with them; a run to the jackpot keeps the columns it always had.
TEST(PlayersCsvTest, HorizonRowsReadBackAsWritten)
{
    const VantorRules vantor;
    const TindraRules tindra;
    // Each case pairs a game with fixed numbers, five for tindra and six for vantor, and one
    // horizon kind. The Jackpot kind with amount 0 is the case without horizon columns.
    struct Case {
        const char* game;
        const GameRules* rules;
        std::array<Number, kMaxElements> numbers;
        Horizon horizon;
    };
    const Case cases[] = {
        {"tindra", &tindra, {7, 7, 7, 7, 7}, {HorizonKind::Years, 2}},
        {"tindra", &tindra, {12, 12, 12, 30, 30}, {HorizonKind::Budget, 700}},
        {"vantor", &vantor, {9, 9, 9, 9, 9, 9}, {HorizonKind::Tickets, 400}},
        {"vantor", &vantor, {9, 9, 9, 9, 9, 9}, {HorizonKind::Weeks, 90}},
        {"vantor", &vantor, {9, 9, 9, 9, 9, 9}, {HorizonKind::Jackpot, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::string(horizonName(c.horizon.kind)));
        PlayersSetup setup;
        setup.way = WayOfPlay::OwnNumbers;
        setup.ownNumbers = c.numbers;
        setup.ticketsPerWeek = "3";
        setup.seed = 41;
        setup.players = 12;
        setup.horizon = c.horizon;
        const std::vector<PlayerResult> rows = played(*c.rules, setup);
        // The layout size is the count of numbers per ticket, which sets how many n columns the
        // header has.
        const std::size_t elements = c.rules->traits().layout.size();
        const PlayersCsvRun run{c.game, setup.way, 3, setup.seed, c.horizon};
        const std::string text = written(elements, run, rows);
        const std::string header = text.substr(0, text.find('\n'));
        // `EXPECT_EQ` against a bool checks both directions. A horizon run must end with the
        // horizon columns and carry jackpots, and a jackpot run must have neither.
        const bool horizon = c.horizon.kind != HorizonKind::Jackpot;
        EXPECT_EQ(header.ends_with(",seed,horizon,horizon_amount"), horizon) << header;
        EXPECT_EQ(header.find(",jackpots,") != std::string::npos, horizon) << header;

        PlayersCsv file = readBack(text);
        // The run read back must equal the one written, horizon included.
        EXPECT_EQ(file.run, run);
        EXPECT_EQ(file.elements, elements);
        ASSERT_EQ(file.rows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Years are written as the window shows them, to seven digits.
            EXPECT_NEAR(file.rows[i].years, rows[i].years, 1e-6f * rows[i].years);
            // Years are copied over once they are close enough, so the full comparison on the next
            // line checks every other field exactly.
            file.rows[i].years = rows[i].years;
            EXPECT_TRUE(file.rows[i] == rows[i]) << "player " << rows[i].player;
        }
        // With a horizon the first player must show more than one jackpot, while a run to the
        // jackpot needs at least one.
        EXPECT_GT(rows.front().jackpots, horizon ? 1 : 0);
    }
}

// A file written before runs had horizons reads as a run to the jackpot, one jackpot a player.
TEST(PlayersCsvTest, FilesWithoutHorizonsReadAsRunsToTheJackpot)
{
    // The old 21-field header has no jackpots, horizon or horizon_amount columns.
    const PlayersCsv file = readBack(
        "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
        "tally5,game,way,tickets_per_week,seed\n"
        "4,12,12,12,30,30,321,107,2.057692,300,13212,-12912,0,21,1,0,1,tindra,own,3,77\n");
    // `Horizon{}` is what the reader gives a file without horizon columns.
    EXPECT_EQ(file.run.horizon, Horizon{});
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].jackpots, 1);
    EXPECT_EQ(file.rows[0].money.net, -12912);
}

// Rows of runs with different horizons, and horizons no run has, are refused with the line.
TEST(PlayersCsvTest, BadHorizonsAreRefused)
{
    // The 24-field header of a run with a horizon.
    const std::string header =
        "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
        "tally5,jackpots,game,way,tickets_per_week,seed,horizon,horizon_amount\n";
    // The row stops after seed 41 with a trailing comma, so each case appends its own horizon and
    // amount.
    const std::string row = "0,7,7,7,7,7,312,104,2,312,99,213,0,0,0,0,40,40,tindra,own,3,41,";
    const std::pair<std::string, std::string> cases[] = {
        {row + "years,2\n" + "1" + row.substr(1) + "years,3\n",
         "line 3: from another run than line 2"},
        {row + "years,2\n" + "1" + row.substr(1) + "weeks,104\n",
         "line 3: from another run than line 2"},
        {row + "decades,2\n", "line 2: bad horizon"},
        {row + "years,0\n", "line 2: bad horizon_amount"},
        {row + "budget,-5\n", "line 2: bad horizon_amount"},
    };
    for (const auto& [rows, reason] : cases) {
        SCOPED_TRACE(reason);
        try {
            readBack(header + rows);
            // This is reached only when `readBack` returned instead of throwing.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    // The same row with a valid horizon reads. The refusals above therefore came from the horizon
    // fields alone.
    EXPECT_EQ(readBack(header + row + "years,2\n").run.horizon, (Horizon{HorizonKind::Years, 2}));
}

namespace {

// The 21-field header of a run to the jackpot, as older files have it.
const std::string kHeader =
    "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
    "tally5,game,way,tickets_per_week,seed\n";
const std::string kHorizonHeader =
    "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
    "tally5,jackpots,game,way,tickets_per_week,seed,horizon,horizon_amount\n";
// A row a run to the jackpot writes, and one of a run of 2 years, with the fields around the
// one a case changes.
std::string row(const std::string& player = "4", const std::string& money = "300,13212,-12912",
                const std::string& counts = "321,107,2.057692")
{
    // The defaults agree with one another. Net is 300 − 13212 = −12912, 321 tickets at 3 a week
    // take 107 weeks, and 107 / 52 gives 2.057692 years. Each case changes one group to break one
    // of these.
    return player + ",12,12,12,30,30," + counts + "," + money + ",0,21,1,0,1,tindra,own,3,77\n";
}
std::string yearsRow(const std::string& horizon = "years,2", const std::string& perWeek = "3")
{
    // This row is consistent for a 2-year horizon. 312 tickets at 3 a week take 104 weeks, which
    // is 2 years, and net is 312 − 99 = 213. The last tally equals the jackpots, both 40.
    return "0,7,7,7,7,7,312,104,2,312,99,213,0,0,0,0,40,40,tindra,own," + perWeek + ",41," +
           horizon + "\n";
}
// A range line starting with `#` says the file holds players 4 to 5 (first 4, players 2). It also
// names the run the rows must belong to.
const std::string kRange = "#first=4,players=2,game=tindra,way=own,tickets_per_week=3,seed=77\n";

}  // namespace

// A file takes only what a run could have written: each hostile file is refused naming the
// line and the reason, and what passes through a spreadsheet (a byte-order mark, CRLF, an
// empty last line) or comes from an earlier version is read as the run wrote it.
TEST(PlayersCsvTest, HostileFilesAreRefusedWithTheirLine)
{
    // The largest 64-bit signed value, used to overflow tickets and dollars.
    const std::string maxInt = "9223372036854775807";
    struct Case {
        std::string text;
        const char* refusal;  // nullptr: read
        std::size_t rows = 0;
    };
    // Among these cases, a BOM, CRLF line ends and one trailing empty line still read. An empty
    // line between rows does not. 9223372036854775808 is one past the 64-bit limit. Spending 300
    // against a budget of 300 is refused because the row spent 312, while a budget of 312 reads,
    // so spending exactly the budget passes.
    const Case cases[] = {
        {kHeader + row() + row("5"), nullptr, 2},
        {"\xEF\xBB\xBF" + kHeader + row(), nullptr, 1},
        {"player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
         "tally5,game,way,tickets_per_week,seed\r\n4,12,12,12,30,30,321,107,2.057692,300,13212,"
         "-12912,0,21,1,0,1,tindra,own,3,77\r\n",
         nullptr, 1},
        {kHeader + row() + "\n", nullptr, 1},
        {kHeader + kRange + row() + row("5"), nullptr, 2},
        {kHeader + kRange, "line 2: says players 4 to 5, yet no rows follow"},
        {kHeader + kRange + row(), "line 2: says players 4 to 5, yet its rows end after player 4"},
        {kHeader + kRange + row("5"), "line 3: player 5 where player 4 comes"},
        {kHeader + kRange + row() + row("5") + row("6"),
         "line 5: player 6 is beyond players 4 to 5 of line 2"},
        {kHeader + "#first=4,players=2,game=tindra,way=own,tickets_per_week=3,seed=78\n" + row(),
         "line 3: from another run than line 2"},
        {kHeader + "#first=4,players=0,game=tindra,way=own,tickets_per_week=3,seed=77\n",
         "line 2: bad players"},
        {kHeader + "#players=2,first=4,game=tindra,way=own,tickets_per_week=3,seed=77\n",
         "line 2: not 'first=' where it comes"},
        {kHeader + row() + "\n" + row("5"), "line 3: empty, among the rows"},
        {kHeader + row() + std::string(5000, '1') + "\n", "line 3: longer than 4096 bytes"},
        {kHeader + row("-1"), "line 2: bad player"},
        {kHeader + row("4", "300,13212,-12911"), "line 2: net is not spent - won"},
        {kHeader + row("4", "-300,13212,-13512"), "line 2: bad spent"},
        {kHeader + row("4", maxInt + ",0," + maxInt), "line 2: more dollars spent than tickets"},
        {kHeader + row("4", "0,1," + maxInt), "line 2: net is not spent - won"},
        {kHeader + row("4", "300,13212,-12912", "-321,-107,0"), "line 2: bad tickets"},
        {kHeader + row("4", "300,13212,-12912", "9223372036854775808,107,2"),
         "line 2: bad tickets"},
        {kHeader + row("4", "300,13212,-12912", "321,107,nan"), "line 2: bad years"},
        {kHeader + row("4", "300,13212,-12912", "321,107,inf"), "line 2: bad years"},
        {kHeader + row("4", "300,13212,-12912", "321,107,-1e30"), "line 2: bad years"},
        {kHeader + row("4", "300,13212,-12912", "321,107,2.5"), "line 2: years are not"},
        {kHeader + row("4", "300,13212,-12912", "321,106,2.038462"), "line 2: weeks are not"},
        {kHeader + row("4", "0,0,0", "0,0,0"), "line 2: a player to the jackpot plays a ticket"},
        {kHeader + row("4", "20,13212,-13192", "20,6,0"), "line 2: more tickets tallied"},
        {kHeader + "4,12,12,12,30,30,321,107,2.057692,300,13212,-12912,0,21,1,0,1,vantor,own,3,"
                   "77\n",
         "line 2: the numbers are not vantor's"},
        {kHeader + "4,12,12,12,30,30,321,107\n", "line 2: has not 21 fields"},
        {kHorizonHeader + yearsRow(), nullptr, 1},
        {kHorizonHeader + yearsRow("jackpot,2"), "line 2: bad horizon"},
        {kHorizonHeader + yearsRow("jackpot,0"), "line 2: bad horizon"},
        {kHorizonHeader + yearsRow("tickets,300"), "line 2: the horizon plays 300 tickets"},
        {kHorizonHeader + yearsRow("budget,300"), "line 2: more spent than the budget"},
        {kHorizonHeader + yearsRow("budget,312"), nullptr, 1},
    };
    for (const Case& c : cases) {
        // The trace is cut to 300 characters because one case carries a 5000-byte line.
        SCOPED_TRACE(c.text.substr(0, 300));
        try {
            const PlayersCsv file = readBack(c.text);
            EXPECT_EQ(c.refusal, nullptr) << "read";
            EXPECT_EQ(file.rows.size(), c.rows);
        } catch (const std::runtime_error& error) {
            // An unexpected refusal stops the whole test here, since `ASSERT` returns from the
            // test body.
            ASSERT_NE(c.refusal, nullptr) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
        }
    }
}

// What the Many Players window writes at 0 or a negative number of tickets a week reads back:
// 0 plays a week a ticket and is written as 1, a negative number counts negative weeks as
// the game does. A file of an earlier version saying 0 reads as 1.
TEST(PlayersCsvTest, TicketsAWeekAsTheWindowPlaysThem)
{
    const TindraRules tindra;
    // Zero, a negative count and an empty box are each played and then written as the window would
    // write them.
    for (const char* typed : {"0", "-3", ""}) {
        SCOPED_TRACE(typed);
        PlayersSetup setup;
        setup.way = WayOfPlay::OwnNumbers;
        setup.ownNumbers = {12, 12, 12, 30, 30};
        setup.ticketsPerWeek = typed;
        setup.players = 5;
        setup.horizon = {HorizonKind::Tickets, 300};
        const std::vector<PlayerResult> rows = played(tindra, setup);
        const PlayersCsvRun run{"tindra", setup.way, ticketsPerWeekOf(typed), 0, setup.horizon};
        const PlayersCsv file = readBack(written(kMegaElement, run, rows));
        // Only −3 survives as typed. Both "0" and the empty box come back as 1.
        EXPECT_EQ(file.run.ticketsPerWeek, std::string_view(typed) == "-3" ? -3 : 1);
        EXPECT_EQ(file.rows.size(), rows.size());
    }
    // Tickets per week are 0 here, yet 312 tickets over 312 weeks (6 years of 52) is one a week,
    // and the reader gives 1.
    const PlayersCsv earlier =
        readBack(kHorizonHeader +
                 "0,7,7,7,7,7,312,312,6,312,99,213,0,0,0,0,40,40,tindra,own,0,41,tickets,312\n");
    EXPECT_EQ(earlier.run.ticketsPerWeek, 1);
}
