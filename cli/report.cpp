#include "cli/report.h"

#include <limits>
#include <optional>

#include "cli/json_report.h"
#include "cli/text_report.h"
#include "core/players_law.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

std::unique_ptr<GameRules> rulesOf(std::string_view game)
{
    if (game == "vantor") {
        return std::make_unique<VantorRules>();
    }
    return std::make_unique<TindraRules>();
}

Spread exactNet(const LifetimeLaw& law)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const auto at = [&](double share) {
        return law.hasDistribution() ? static_cast<double>(law.quantile(share)) : kNone;
    };
    return {.min = kNone,
            .p1 = at(0.01),
            .p10 = at(0.1),
            .median = at(0.5),
            .mean = law.net,
            .p90 = at(0.9),
            .p99 = at(0.99),
            .max = kNone};
}

std::vector<LifetimeShare> lifetimeShares(const PlayersSummary& summary, const LifetimeLaw& law)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    return {{"ended ahead", summary.ahead, law.hasDistribution() ? law.chanceAhead() : kNone},
            {"won a jackpot", summary.withJackpot, law.jackpotChance},
            {"won more than one", summary.moreThanOneJackpot, law.moreThanOneChance}};
}

void printSummary(std::ostream& out, bool json, const Report& report,
                  std::span<const PlayerResult> rows)
{
    const std::unique_ptr<GameRules> rules = rulesOf(report.game);
    const PlayersSummary summary =
        summarize(rows, JackpotLaw::of(*rules, report.setup), report.ticketsPerWeek);
    std::optional<LifetimeLaw> lifetime;
    if (report.setup.horizon.kind != HorizonKind::Jackpot) {
        lifetime = lifetimeLaw(*rules, report.setup);
    }
    if (json) {
        printJsonReport(out, report, summary, lifetime ? &*lifetime : nullptr);
    } else {
        printTextReport(out, report, summary, lifetime ? &*lifetime : nullptr);
    }
}
