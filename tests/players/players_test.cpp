#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/conversions.h"
#include "core/players.h"
#include "core/players_law.h"
#include "core/players_seed.h"
#include "core/players_summary.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

namespace {

// A window as far as the simulation can tell: boxes that keep what is written or typed
// into them, and a timer.
class ShownSurface final : public WindowSurface {
public:
    std::string getText(TextBox box) const override { return texts[static_cast<std::size_t>(box)]; }
    void setText(TextBox box, std::string_view text) override
    {
        texts[static_cast<std::size_t>(box)] = text;
    }
    void setCaption(Label, std::string_view) override {}
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void beep() override {}
    void messageBox(std::string_view text) override { messages.emplace_back(text); }

    std::array<std::string, kTextBoxCount> texts;
    bool timerEnabled = false;
    std::vector<std::string> messages;
};

// One player's generator with the clock reseeds of the commands taken out.
class UnreseededSource final : public RandomSource {
public:
    explicit UnreseededSource(std::uint64_t seed) : m_source(seed) {}
    float next() override { return m_source.next(); }
    void reseed() override {}

private:
    StdRandomSource m_source;
};

std::string figure(std::int64_t value)
{
    return std::string(FigureText(value).view());
}

// Whether a window's player has played its horizon, reckoned from what the window shows.
bool horizonReached(const Simulation& sim, const GameTraits& traits, const PlayersSetup& setup,
                    std::int64_t jackpots)
{
    const std::int64_t amount = setup.horizon.amount;
    const std::int64_t perWeek = std::stoll(setup.ticketsPerWeek);
    switch (setup.horizon.kind) {
        case HorizonKind::Jackpot:
            return jackpots > 0;
        case HorizonKind::Tickets:
            return sim.ticketsPlayed == amount;
        case HorizonKind::Weeks:
            return sim.ticketsPlayed == amount * perWeek;
        case HorizonKind::Years:
            return sim.ticketsPlayed == amount * 52 * perWeek;
        case HorizonKind::Budget:
            return moneyOf(sim, traits).spent == amount;
    }
    return true;
}

// Plays a player the way a user plays a fresh window: the commands, then one tick at a
// time until the timer stops at the jackpot, or, within a horizon, on through every jackpot,
// Pause pressed twice to go on, until the horizon is reached.
PlayerResult playInWindow(const GameRules& rules, const PlayersSetup& setup, RandomSource& source,
                          ShownSurface& window)
{
    Simulation sim;
    const GameTraits& traits = rules.traits();
    switch (setup.way) {
        case WayOfPlay::QuickPick:
            playToWin(source, window);
            quickPick(sim, rules, source, window);
            window.setText(TextBox::txtText8, setup.ticketsPerWeek);
            break;
        case WayOfPlay::EveryGame:
            quickPickEveryGame(sim, window);
            window.setText(TextBox::txtText8, setup.ticketsPerWeek);
            playToWin(source, window);
            break;
        case WayOfPlay::OwnNumbers:
            for (std::size_t i = 0; i < traits.numberBoxes.size(); ++i) {
                window.setText(traits.numberBoxes[i], std::to_string(setup.ownNumbers[i]));
            }
            playOwnNumbers(sim, rules, window);
            window.setText(TextBox::txtText8, setup.ticketsPerWeek);
            break;
    }
    std::int64_t jackpots = 0;
    while (!horizonReached(sim, traits, setup, jackpots)) {
        if (!window.timerEnabled) {
            pause(sim, window);
            pause(sim, window);
        }
        onTimerTick(sim, rules, source, window);
        jackpots += window.timerEnabled ? 0 : 1;
    }
    return {.player = 0,
            .numbers = sim.playerNumbers,
            .tickets = sim.ticketsPlayed,
            .weeks = sim.weeks,
            .years = sim.years,
            .money = moneyOf(sim, traits),
            .tally = sim.tally,
            .megaTally = sim.megaTally,
            .jackpots = jackpots};
}

PlayersSetup ownNumbers(std::array<Number, kMaxElements> numbers, std::int64_t players = 1)
{
    PlayersSetup setup;
    setup.way = WayOfPlay::OwnNumbers;
    setup.ownNumbers = numbers;
    setup.players = players;
    return setup;
}

std::vector<PlayerResult> runToEnd(const GameRules& rules, const PlayersSetup& setup)
{
    PlayersRun run(rules, setup);
    run.wait();
    EXPECT_FALSE(run.cancelled());
    return run.results();
}

const VantorRules kVantor;
const TindraRules kTindra;

struct WindowCase {
    const char* name;
    const GameRules* rules;
    PlayersSetup setup;
};

PlayersSetup way(WayOfPlay play, std::string ticketsPerWeek, std::uint64_t seed)
{
    PlayersSetup setup;
    setup.way = play;
    setup.ticketsPerWeek = std::move(ticketsPerWeek);
    setup.seed = seed;
    return setup;
}

// Repeated numbers win often, so Vantor's window path can be played to its jackpot in a test.
PlayersSetup vantorRepeated()
{
    PlayersSetup setup = ownNumbers({9, 9, 9, 9, 9, 9});
    setup.seed = 31;
    setup.ticketsPerWeek = "4";
    return setup;
}

PlayersSetup lasting(PlayersSetup setup, HorizonKind kind, std::int64_t amount)
{
    setup.horizon = {kind, amount};
    return setup;
}

PlayersSetup withSeed(PlayersSetup setup, std::uint64_t seed)
{
    setup.seed = seed;
    return setup;
}

// Plays a player in the engine and in a window fed the same stream; both must show the same.
PlayerResult expectTheWindowsPath(const GameRules& rules, const PlayersSetup& setup,
                                  std::int64_t player)
{
    std::atomic<std::int64_t> counted{0};
    const auto row = playPlayer(rules, setup, player, {}, counted);
    EXPECT_TRUE(row);
    if (!row) {
        return {};
    }
    UnreseededSource source(playerSeed(setup.seed, player));
    ShownSurface window;
    PlayerResult expected = playInWindow(rules, setup, source, window);
    expected.player = player;
    EXPECT_EQ(*row, expected);
    EXPECT_EQ(counted.load(), row->tickets);
    EXPECT_EQ(window.texts[static_cast<std::size_t>(TextBox::txtTotalGames)], figure(row->tickets));
    // Total Cost To Play keeps each game's meaning: Vantor's is net of prizes, Tindra's the
    // tickets paid.
    EXPECT_EQ(window.texts[static_cast<std::size_t>(TextBox::txtCost)],
              figure(&rules == &kVantor ? row->money.net : row->money.spent));
    return *row;
}

}  // namespace

// A player's row holds exactly what a fresh window shows at its jackpot, fed the same stream.
TEST(PlayersTest, PlayerMatchesTheWindowsTickByTickPath)
{
    const WindowCase cases[] = {
        // Seeds whose players 0 and 5 win within some 100,000 tickets, to keep the test quick
        // under the sanitizers.
        {"tindra quick pick", &kTindra, way(WayOfPlay::QuickPick, "1", 2)},
        {"tindra every game, 3 a week", &kTindra, way(WayOfPlay::EveryGame, "3", 32)},
        {"vantor own numbers, repeated", &kVantor, vantorRepeated()},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::int64_t player : {0, 5}) {
            EXPECT_EQ(expectTheWindowsPath(*c.rules, c.setup, player).jackpots, 1);
        }
    }
}

// Within a horizon a player plays exactly its tickets, weeks, years or budget, through every
// jackpot as a window does when Pause is pressed twice after each, and its row holds what
// that window shows at the end: for every way of play in both games.
TEST(PlayersTest, HorizonPlayerMatchesTheWindowsTickByTickPath)
{
    using enum HorizonKind;
    PlayersSetup tindraSevens = ownNumbers({7, 7, 7, 7, 7});  // a jackpot in 8 tickets
    tindraSevens.ticketsPerWeek = "3";
    const PlayersSetup tindraPair = withSeed(ownNumbers({12, 12, 12, 30, 30}), 4);
    const PlayersSetup vantorPlain = withSeed(ownNumbers({3, 14, 22, 35, 40, 9}), 8);
    const WindowCase cases[] = {
        // Player 0 of seed 2 wins within some 5,000 tickets, and plays on.
        {"tindra quick pick, tickets", &kTindra,
         lasting(way(WayOfPlay::QuickPick, "1", 2), Tickets, 20'000)},
        // Players 0 and 5 of seed 32 win after some 31,000 and 26,000 tickets.
        {"tindra every game, weeks", &kTindra,
         lasting(way(WayOfPlay::EveryGame, "3", 32), Weeks, 20'000)},
        {"tindra sevens, years", &kTindra, lasting(tindraSevens, Years, 2)},
        {"tindra sevens, budget", &kTindra, lasting(tindraSevens, Budget, 500)},
        {"tindra pair, budget", &kTindra, lasting(tindraPair, Budget, 3'000)},
        {"vantor quick pick, budget", &kVantor,
         lasting(way(WayOfPlay::QuickPick, "2", 6), Budget, 5'000)},
        {"vantor every game, years", &kVantor,
         lasting(way(WayOfPlay::EveryGame, "4", 7), Years, 10)},
        {"vantor own numbers, weeks", &kVantor, lasting(vantorPlain, Weeks, 3'000)},
        {"vantor repeated, tickets", &kVantor, lasting(vantorRepeated(), Tickets, 3'000)},
        {"vantor repeated, years", &kVantor, lasting(vantorRepeated(), Years, 5)},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::int64_t player : {0, 5}) {
            const PlayerResult row = expectTheWindowsPath(*c.rules, c.setup, player);
            const std::int64_t amount = c.setup.horizon.amount;
            switch (c.setup.horizon.kind) {
                case Weeks:
                    EXPECT_EQ(row.weeks, amount);
                    break;
                case Years:
                    EXPECT_EQ(row.weeks, 52 * amount);
                    break;
                case Budget:
                    EXPECT_EQ(row.money.spent, amount);
                    break;
                default:
                    EXPECT_EQ(row.tickets, amount);
            }
        }
    }
    // The tickets that win often win many jackpots, each counted.
    std::atomic<std::int64_t> counted{0};
    EXPECT_GT(playPlayer(kTindra, lasting(tindraSevens, Tickets, 800), 0, {}, counted)->jackpots,
              60);
    EXPECT_GT(
        playPlayer(kVantor, lasting(vantorRepeated(), Tickets, 800), 0, {}, counted)->jackpots, 20);
}

// Money means one thing in both games: spent is the tickets paid (Tindra's replays are
// tickets not paid for), won every prize dollar (Vantor's Mega dollars too), and net the one
// less the other, negative for a player who came out ahead.
TEST(PlayersTest, MoneyMeansTheSameInBothGames)
{
    struct Case {
        const char* name;
        const GameRules* rules;
        PlayersSetup setup;
    };
    PlayersSetup tindra = ownNumbers({7, 7, 7, 7, 7}, 20);
    tindra.seed = 5;
    PlayersSetup vantor = vantorRepeated();
    vantor.players = 3;
    for (const Case& c :
         {Case{"tindra, repeated", &kTindra, tindra}, Case{"vantor, repeated", &kVantor, vantor}}) {
        SCOPED_TRACE(c.name);
        const std::vector<PlayerResult> rows = runToEnd(*c.rules, c.setup);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.setup.players));
        for (const PlayerResult& r : rows) {
            const bool isVantor = c.rules == &kVantor;
            const std::int64_t replays = isVantor ? 0 : r.tally[2];
            const std::int64_t prizes =
                isVantor ? 0 : 12 * r.tally[3] + 300 * r.tally[4] + 50'000 * r.tally[5];
            EXPECT_EQ(r.money.spent, r.tickets - replays);
            if (!isVantor) {
                EXPECT_EQ(r.money.won, prizes);
            } else {
                EXPECT_GE(r.money.won, r.megaTally);
            }
            EXPECT_EQ(r.money.net, r.money.spent - r.money.won);
            // A jackpot within a few hundred tickets leaves every one of them ahead.
            EXPECT_LT(r.money.net, 0) << "player " << r.player;
        }
        const PlayersSummary summary = summarize(rows, JackpotLaw::of(*c.rules, c.setup), 4);
        EXPECT_LT(summary.net.max, 0);
        EXPECT_DOUBLE_EQ(summary.net.mean, summary.spent.mean - summary.won.mean);
    }
}

// A window started with --seed S plays, from a quick pick, lottery-sim's player 0 of seed S,
// however often Play to Win reseeds it.
TEST(PlayersTest, SeededWindowPlaysPlayerZero)
{
    // Player 0 of seed 2 wins within some 5,000 tickets.
    const PlayersSetup setup = way(WayOfPlay::QuickPick, "1", 2);
    std::atomic<std::int64_t> counted{0};
    const auto row = playPlayer(kTindra, setup, 0, {}, counted);
    ASSERT_TRUE(row);
    const auto source = makeSeededRandomSource(2);
    for (int i = 0; i < 100; ++i) {
        source->next();
    }
    ShownSurface window;
    EXPECT_EQ(playInWindow(kTindra, setup, *source, window), *row);
}

// The same seed gives the same rows whatever the number of threads and however the players
// are split into shards, played until the jackpot or for a horizon.
TEST(PlayersTest, RowsDependOnSeedAndPlayerAlone)
{
    // Two numbers to match: a few hundred tickets a player, so hundreds of players are quick.
    PlayersSetup tillJackpot = ownNumbers({12, 12, 12, 30, 30}, 240);
    tillJackpot.seed = 987654321;
    PlayersSetup years = lasting(way(WayOfPlay::QuickPick, "5", 11), HorizonKind::Years, 3);
    years.players = 240;
    for (PlayersSetup setup : {tillJackpot, years}) {
        SCOPED_TRACE(static_cast<int>(setup.horizon.kind));
        setup.threads = 1;
        const std::vector<PlayerResult> single = runToEnd(kTindra, setup);
        ASSERT_EQ(single.size(), 240u);
        for (const unsigned threads : {2u, 4u}) {
            setup.threads = threads;
            EXPECT_EQ(runToEnd(kTindra, setup), single) << threads << " threads";
        }
        std::vector<PlayerResult> shards;
        for (const auto& [first, players] : {std::pair{0, 100}, {100, 1}, {101, 139}}) {
            PlayersSetup shard = setup;
            shard.first = first;
            shard.players = players;
            const auto rows = runToEnd(kTindra, shard);
            shards.insert(shards.end(), rows.begin(), rows.end());
        }
        EXPECT_EQ(shards, single);

        setup.seed += 1;
        EXPECT_NE(runToEnd(kTindra, setup), single);
    }
}

// Progress counts every finished player and every ticket played, and each finished player is
// handed out once as it finishes.
TEST(PlayersTest, ProgressCountsPlayersAndTickets)
{
    PlayersSetup setup = ownNumbers({3, 3, 3, 3, 17, 20}, 150);
    setup.threads = 2;
    PlayersRun run(kVantor, setup);
    std::vector<PlayerResult> handedOut;
    while (!run.done()) {
        const auto fresh = run.takeFinished();
        handedOut.insert(handedOut.end(), fresh.begin(), fresh.end());
    }
    run.wait();
    const auto fresh = run.takeFinished();
    handedOut.insert(handedOut.end(), fresh.begin(), fresh.end());

    const auto results = run.results();
    ASSERT_EQ(results.size(), 150u);
    EXPECT_EQ(run.playersDone(), 150);
    std::int64_t tickets = 0;
    for (const PlayerResult& r : results) {
        tickets += r.tickets;
    }
    EXPECT_EQ(run.ticketsPlayed(), tickets);
    std::sort(handedOut.begin(), handedOut.end(),
              [](const PlayerResult& a, const PlayerResult& b) { return a.player < b.player; });
    EXPECT_EQ(handedOut, results);
}

// Cancelling ends a run long before its jackpots, and keeps only players who finished.
TEST(PlayersTest, CancelStopsPromptly)
{
    PlayersSetup setup;  // Vantor quick picks: tens of millions of tickets each
    setup.players = 4;
    setup.threads = 2;
    PlayersRun run(kVantor, setup);
    while (run.ticketsPlayed() == 0) {
        std::this_thread::yield();
    }
    const auto asked = std::chrono::steady_clock::now();
    run.cancel();
    run.wait();
    // The bound is the engine's chunk time; a generous one here, since a shared machine
    // may not schedule the workers at once. The benchmark measures the real latency.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    EXPECT_TRUE(run.cancelled());
    EXPECT_TRUE(run.done());
    for (const PlayerResult& r : run.results()) {
        EXPECT_GT(r.tickets, 0);
    }
}

struct ImpossibleCase {
    const char* name;
    const GameRules* rules;
    std::array<Number, kMaxElements> numbers;
    const char* reason;  // nullptr: the ticket can win
};

// A ticket that can never win is refused before any player starts, saying why; repeated
// numbers play, as the game plays them.
TEST(PlayersTest, ImpossibleTicketsAreRefused)
{
    const ImpossibleCase cases[] = {
        {"vantor main above 47",
         &kVantor,
         {1, 2, 3, 4, 48, 5},
         "48 is never drawn (numbers run from 1 to 47)"},
        {"vantor main zero", &kVantor, {0, 2, 3, 4, 5, 6}, "0 is never drawn"},
        {"vantor negative", &kVantor, {1, 2, -3, 4, 5, 6}, "-3 is never drawn"},
        {"vantor mega zero",
         &kVantor,
         {1, 2, 3, 4, 5, 0},
         "Mega number must be from 1 to 27, not 0"},
        {"vantor mega 28",
         &kVantor,
         {1, 2, 3, 4, 5, 28},
         "Mega number must be from 1 to 27, not 28"},
        {"tindra above 40",
         &kTindra,
         {1, 2, 3, 4, 41},
         "41 is never drawn (numbers run from 1 to 40)"},
        {"vantor repeated", &kVantor, {7, 7, 8, 9, 10, 7}, nullptr},
        {"vantor mega among the mains", &kVantor, {1, 2, 3, 4, 5, 5}, nullptr},
        {"tindra repeated", &kTindra, {40, 40, 40, 40, 40}, nullptr},
    };
    for (const ImpossibleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayersSetup setup = ownNumbers(c.numbers);
        const auto reason = impossibleSetup(*c.rules, setup);
        if (!c.reason) {
            EXPECT_FALSE(reason);
            EXPECT_GT(JackpotLaw::of(*c.rules, setup).ticketChance(), 0.0);
            continue;
        }
        ASSERT_TRUE(reason);
        EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
        EXPECT_THROW(PlayersRun(*c.rules, setup), std::invalid_argument);
    }
}

struct HorizonCase {
    HorizonKind kind;
    std::int64_t amount;
    const char* perWeek;
    const char* problem;  // nullptr: the horizon plays
};

// A horizon that plays no ticket, weeks or years without a ticket a week, and more tickets
// than a player's count holds are refused with a sentence saying so, before any player starts.
TEST(PlayersTest, HorizonsThatCannotBePlayedAreRefused)
{
    using enum HorizonKind;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const HorizonCase cases[] = {
        {Jackpot, 0, "1", nullptr},
        {Tickets, 0, "1", "Play for at least 1 ticket, not 0."},
        {Tickets, -5, "1", "Play for at least 1 ticket, not -5."},
        {Weeks, 0, "3", "Play for at least 1 week, not 0."},
        {Years, -1, "3", "Play for at least 1 year, not -1."},
        {Budget, 0, "1", "Play with a budget of at least $1, not $0."},
        {Weeks, 10, "0", "takes at least 1 ticket a week, not 0."},
        {Years, 10, "-3", "takes at least 1 ticket a week, not -3."},
        // Text that is not a number is a ticket a week, as the window reads it.
        {Years, 10, "many", nullptr},
        {Tickets, kMax, "0", nullptr},
        {Budget, kMax, "1", nullptr},
        {Weeks, kMax, "1", nullptr},
        {Weeks, kMax, "2", "at 2 a week is more tickets than a player can count"},
        {Years, kMax / 52, "1", nullptr},
        {Years, kMax / 52 + 1, "1", "years at 1 a week is more tickets than"},
        {Years, kMax / 52 / 3 + 1, "3", "years at 3 a week is more tickets than"},
    };
    for (const HorizonCase& c : cases) {
        PlayersSetup setup = lasting(way(WayOfPlay::QuickPick, c.perWeek, 1), c.kind, c.amount);
        setup.players = 0;
        SCOPED_TRACE(std::to_string(c.amount) + " at " + c.perWeek);
        const auto problem = horizonProblem(setup);
        if (!c.problem) {
            EXPECT_FALSE(problem) << *problem;
            EXPECT_NO_THROW(PlayersRun(kTindra, setup));
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        EXPECT_THROW(PlayersRun(kTindra, setup), std::invalid_argument);
    }
}

// A ticket that can never win the jackpot plays within a horizon, as the game plays it; a Mega
// number the game refuses is refused all the same.
TEST(PlayersTest, TicketsThatCannotWinPlayWithinAHorizon)
{
    const PlayersSetup never = lasting(ownNumbers({1, 2, 3, 4, 41}, 3), HorizonKind::Tickets, 500);
    EXPECT_FALSE(impossibleSetup(kTindra, never));
    for (const PlayerResult& r : runToEnd(kTindra, never)) {
        EXPECT_EQ(r.tickets, 500);
        EXPECT_EQ(r.jackpots, 0);
    }
    const PlayersSetup badMega =
        lasting(ownNumbers({1, 2, 3, 4, 5, 28}), HorizonKind::Tickets, 500);
    EXPECT_THROW(PlayersRun(kVantor, badMega), std::invalid_argument);
}

// The exact law's mean years match a direct sum over every ticket count, percentiles and the
// share within agree, and quick picks mix the kinds of ticket they make.
TEST(PlayersTest, ExactLawFigures)
{
    const JackpotLaw law({{0.25, 0.01}, {0.75, 0.002}}, true);
    for (const std::int64_t perWeek : {-2, 0, 1, 3}) {
        double direct = 0;
        for (const auto& [weight, chance] : {std::pair{0.25, 0.01}, {0.75, 0.002}}) {
            for (std::int64_t t = 1; t < 40'000; ++t) {
                direct += weight * chance * std::pow(1 - chance, static_cast<double>(t - 1)) *
                          static_cast<double>(yearsAfter(t, perWeek));
            }
        }
        EXPECT_NEAR(law.meanYears(perWeek), direct, 1e-6 * (1 + direct)) << perWeek;
    }
    EXPECT_DOUBLE_EQ(law.meanTickets(), 0.25 * 100 + 0.75 * 500);
    for (const double share : {0.1, 0.5, 0.9, 0.999}) {
        const double tickets = law.ticketsFor(share);
        EXPECT_GE(law.within(tickets), share);
        EXPECT_LT(law.within(tickets - 1), share);
    }

    // Tindra's ends are half as likely, so quick picks holding them win less often.
    const JackpotLaw tindra = JackpotLaw::of(kTindra, PlayersSetup{});
    const double plain = JackpotLaw::of(kTindra, ownNumbers({2, 3, 4, 5, 6})).ticketChance();
    EXPECT_LT(tindra.ticketChance(), plain);
    EXPECT_GT(tindra.meanTickets(), 1 / plain);
    EXPECT_NEAR(tindra.ticketChance(), 1 / 658008.0, 0.1 / 658008.0);
}

// Sharing a week's draw makes the law approximate; up to two tickets a week it stays exact.
TEST(PlayersTest, EveryGameIsExactOnlyWithOwnDraws)
{
    for (const auto& [perWeek, exact] : {std::pair{"1", true},
                                         {"2", true},
                                         {"0", true},
                                         {"-4", true},
                                         {"3", false},
                                         {"52", false}}) {
        EXPECT_EQ(JackpotLaw::of(kVantor, way(WayOfPlay::EveryGame, perWeek, 1)).exact(), exact)
            << perWeek;
    }
}

// Summary percentiles interpolate between neighbouring players.
TEST(PlayersTest, SpreadOfFigures)
{
    const Spread spread = spreadOf({50, 10, 20, 40, 30, 60, 70, 80, 90, 100, 110});
    EXPECT_DOUBLE_EQ(spread.min, 10);
    EXPECT_DOUBLE_EQ(spread.p10, 20);
    EXPECT_DOUBLE_EQ(spread.median, 60);
    EXPECT_DOUBLE_EQ(spread.mean, 60);
    EXPECT_DOUBLE_EQ(spread.p90, 100);
    EXPECT_DOUBLE_EQ(spread.max, 110);
    EXPECT_DOUBLE_EQ(spread.p1, 11);
    EXPECT_DOUBLE_EQ(spread.p99, 109);
    EXPECT_DOUBLE_EQ(spreadOf({1, 2}).median, 1.5);
    EXPECT_TRUE(std::isnan(spreadOf({}).median));
}

// The summary counts the players who ended ahead (net below 0, not at 0), those with a
// jackpot, and those with more than one.
TEST(PlayersTest, SummaryCountsPlayersAheadAndWithJackpots)
{
    std::vector<PlayerResult> rows(5);
    const std::int64_t nets[] = {-5, 0, 3, -1, 7};
    const std::int64_t jackpots[] = {0, 1, 2, 3, 0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].money = {.spent = 10, .won = 10 - nets[i], .net = nets[i]};
        rows[i].jackpots = jackpots[i];
    }
    const PlayersSummary summary = summarize(rows, JackpotLaw::of(kTindra, PlayersSetup{}), 1);
    EXPECT_EQ(summary.players, 5);
    EXPECT_EQ(summary.ahead, 2);
    EXPECT_EQ(summary.withJackpot, 3);
    EXPECT_EQ(summary.moreThanOneJackpot, 2);
}

// The share intervals are Wilson's: never outside 0 to 1, not empty at a share of 0 or 1, and
// the textbook figures in between.
TEST(PlayersTest, ShareIntervalsAreWilsons)
{
    struct Case {
        std::int64_t count;
        std::int64_t of;
        double low;
        double high;
    };
    for (const Case& c :
         {Case{0, 10, 0.0, 0.277533}, Case{5, 10, 0.236593, 0.763407}, Case{10, 10, 0.722467, 1.0},
          Case{3, 10'000, 0.000102, 0.000882}, Case{9'973, 10'000, 0.996074, 0.998144}}) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.of));
        const ShareInterval interval = wilsonInterval(c.count, c.of);
        EXPECT_NEAR(interval.low, c.low, 1e-6);
        EXPECT_NEAR(interval.high, c.high, 1e-6);
    }
    EXPECT_EQ(wilsonInterval(0, 1'000'000).low, 0.0);
    EXPECT_EQ(wilsonInterval(1'000'000, 1'000'000).high, 1.0);
    EXPECT_TRUE(std::isnan(wilsonInterval(0, 0).low));
}
