/*
 * Turns a finished run's rows into its printed summary: rulesOf picks a built-in game's rules by
 * name, and printSummary builds the figures from the rows and the jackpot law, adding a lifetime
 * law for horizon runs, before printReport hands them to the JSON or text writer. The money
 * helpers convert a game file's cent amounts into whole units for the reports.
 */
#include "cli/report.h"

#include <optional>

#include "cli/json_report.h"
#include "cli/text_report.h"
#include "core/players_law.h"
#include "core/players_report.h"
#include "tindra/tindra_rules.h"
#include "vantor/vantor_rules.h"

// Any name but vantor gets Tindra's rules; the parser admits only the two names.
std::unique_ptr<GameRules> rulesOf(std::string_view game)
{
    if (game == "vantor") {
        return std::make_unique<VantorRules>();
    }
    return std::make_unique<TindraRules>();
}

void printSummary(std::ostream& out, bool json, const Report& report,
                  std::span<const PlayerResult> rows)
{
    const std::unique_ptr<GameRules> rules = rulesOf(report.game);
    PlayersSummary summary =
        summarize(rows, JackpotLaw::of(*rules, report.setup), report.ticketsPerWeek);
    // A run's figures and its CSV's summary alike, to every digit shown.
    yearsFromWeeks(summary, rows, report.ticketsPerWeek);
    // Only horizon runs get a lifetime law; jackpot runs pass a null pointer.
    std::optional<LifetimeLaw> lifetime;
    if (report.setup.horizon.kind != HorizonKind::Jackpot) {
        lifetime = lifetimeLaw(*rules, report.setup);
    }
    printReport(out, json, report, summary, lifetime ? &*lifetime : nullptr);
}

void printReport(std::ostream& out, bool json, const Report& report, const PlayersSummary& summary,
                 const LifetimeLaw* law)
{
    if (json) {
        printJsonReport(out, report, summary, law);
    } else {
        printTextReport(out, report, summary, law);
    }
}

double moneyUnits(const Report& report, double money)
{
    // A game file's money is in cents, so 250 becomes 2.5; a built-in game's money is used as is.
    return report.fileGame != nullptr ? money / 100 : money;
}

int moneyDecimals(const Report& report)
{
    // Decimals are shown only when a file game's price is not a whole unit: 250 cents gives 2, 200
    // gives 0.
    return report.fileGame != nullptr && report.fileGame->game.priceCents % 100 != 0 ? 2 : 0;
}

Spread inUnits(const Report& report, Spread money)
{
    for (double* figure : {&money.min, &money.p1, &money.p10, &money.median, &money.mean,
                           &money.p90, &money.p99, &money.max}) {
        *figure = moneyUnits(report, *figure);
    }
    return money;
}
