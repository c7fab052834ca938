#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "core/players.h"
#include "core/players_law.h"
#include "tindra/tindra_rules.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers slow every ticket tenfold or more, and the law is checked in the normal
// build; here a few players run the same code for the sanitizers to watch.
constexpr std::int64_t kDefaultPlayers = 20;
#else
constexpr std::int64_t kDefaultPlayers = 2000;
#endif

std::int64_t playerCount()
{
    const char* set = std::getenv("LOTTERY_FIT_PLAYERS");
    return set ? std::max<std::int64_t>(std::atoll(set), 10) : kDefaultPlayers;
}

}  // namespace

// Tindra quick-pick players need as many tickets for their jackpot as the exact odds say: the
// Kolmogorov-Smirnov distance between their tickets and the exact law stays under its 0.1 %
// critical value. A correct engine fails for about one seed in a thousand (fewer, since the
// law is discrete); this seed is fixed, so the test fails only when the engine changes.
TEST(PlayersFitTest, TindraTicketsFollowTheExactLaw)
{
    const TindraRules rules;
    PlayersSetup setup;
    setup.seed = 20261213;
    setup.players = playerCount();
    PlayersRun run(rules, setup);
    run.wait();
    const auto results = run.results();
    ASSERT_EQ(static_cast<std::int64_t>(results.size()), setup.players);

    std::vector<double> tickets;
    for (const PlayerResult& r : results) {
        tickets.push_back(static_cast<double>(r.tickets));
    }
    std::sort(tickets.begin(), tickets.end());
    const JackpotLaw law = JackpotLaw::of(rules, setup);
    const auto n = static_cast<double>(tickets.size());
    double distance = 0;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const double exact = law.within(tickets[i]);
        distance = std::max(
            {distance, static_cast<double>(i + 1) / n - exact, exact - static_cast<double>(i) / n});
    }
    // sqrt(-ln(0.001 / 2) / 2): the Kolmogorov distribution's 0.1 % point.
    const double critical = 1.9495 / std::sqrt(n);
    EXPECT_LT(distance, critical) << setup.players << " players";

    // The mean is a second, independent check: within four standard errors (a geometric
    // law's spread is about its mean), a false failure about one run in 15,000.
    const double mean = std::accumulate(tickets.begin(), tickets.end(), 0.0) / n;
    EXPECT_NEAR(mean, law.meanTickets(), 4 * law.meanTickets() / std::sqrt(n));
}
