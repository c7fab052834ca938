#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/players_csv.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

std::vector<PlayerResult> played(const GameRules& rules, const PlayersSetup& setup)
{
    PlayersRun run(rules, setup);
    run.wait();
    return run.results();
}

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
        const std::size_t elements = c.rules->traits().layout.size();
        const PlayersCsvRun run{c.game, setup.way, 3, setup.seed, c.horizon};
        const std::string text = written(elements, run, rows);
        const std::string header = text.substr(0, text.find('\n'));
        const bool horizon = c.horizon.kind != HorizonKind::Jackpot;
        EXPECT_EQ(header.ends_with(",seed,horizon,horizon_amount"), horizon) << header;
        EXPECT_EQ(header.find(",jackpots,") != std::string::npos, horizon) << header;

        PlayersCsv file = readBack(text);
        EXPECT_EQ(file.run, run);
        EXPECT_EQ(file.elements, elements);
        ASSERT_EQ(file.rows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Years are written as the window shows them, to seven digits.
            EXPECT_NEAR(file.rows[i].years, rows[i].years, 1e-6f * rows[i].years);
            file.rows[i].years = rows[i].years;
            EXPECT_TRUE(file.rows[i] == rows[i]) << "player " << rows[i].player;
        }
        EXPECT_GT(rows.front().jackpots, horizon ? 1 : 0);
    }
}

// A file written before runs had horizons reads as a run to the jackpot, one jackpot a player.
TEST(PlayersCsvTest, FilesWithoutHorizonsReadAsRunsToTheJackpot)
{
    const PlayersCsv file = readBack(
        "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
        "tally5,game,way,tickets_per_week,seed\n"
        "4,12,12,12,30,30,321,107,2.057692,300,13212,-12912,0,21,1,0,1,tindra,own,3,77\n");
    EXPECT_EQ(file.run.horizon, Horizon{});
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].jackpots, 1);
    EXPECT_EQ(file.rows[0].money.net, -12912);
}

// Rows of runs with different horizons, and horizons no run has, are refused with the line.
TEST(PlayersCsvTest, BadHorizonsAreRefused)
{
    const std::string header =
        "player,n1,n2,n3,n4,n5,tickets,weeks,years,spent,won,net,tally1,tally2,tally3,tally4,"
        "tally5,jackpots,game,way,tickets_per_week,seed,horizon,horizon_amount\n";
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
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(readBack(header + row + "years,2\n").run.horizon, (Horizon{HorizonKind::Years, 2}));
}
