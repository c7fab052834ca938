#include "cli/json_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "cli/text_report.h"
#include "core/game_odds.h"
#include "core/players_csv.h"
#include "core/players_report.h"
#include "core/version.h"

namespace {

// A figure rounded to what it means; null where there is none.
nlohmann::ordered_json rounded(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return nullptr;
    }
    const double scale = std::pow(10.0, decimals);
    const double result = std::round(value * scale) / scale;
    if (std::abs(result) < 9e15 && result == std::trunc(result)) {
        return static_cast<std::int64_t>(result);
    }
    return result;
}

// A chance, to six significant digits.
nlohmann::ordered_json significant(double value)
{
    if (!std::isfinite(value)) {
        return nullptr;
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", value);
    return std::strtod(text.data(), nullptr);
}

// Every figure of a spread, the 1st and 99th percentiles with the others.
nlohmann::ordered_json fullSpreadJson(const Spread& s, int decimals)
{
    return {{"min", rounded(s.min, decimals)},   {"p1", rounded(s.p1, decimals)},
            {"p10", rounded(s.p10, decimals)},   {"median", rounded(s.median, decimals)},
            {"mean", rounded(s.mean, decimals)}, {"p90", rounded(s.p90, decimals)},
            {"p99", rounded(s.p99, decimals)},   {"max", rounded(s.max, decimals)}};
}

nlohmann::ordered_json spreadJson(const Spread& s, int decimals)
{
    return {{"min", rounded(s.min, decimals)},       {"p10", rounded(s.p10, decimals)},
            {"median", rounded(s.median, decimals)}, {"mean", rounded(s.mean, decimals)},
            {"p90", rounded(s.p90, decimals)},       {"max", rounded(s.max, decimals)}};
}

// The exact odds' figures beside a spread until the jackpot: the ones the law gives.
nlohmann::ordered_json exactJson(const Spread& exact, int decimals)
{
    return {{"p10", rounded(exact.p10, decimals)},
            {"median", rounded(exact.median, decimals)},
            {"mean", rounded(exact.mean, decimals)},
            {"p90", rounded(exact.p90, decimals)}};
}

// The summary's rows under their measures, the exact odds' beside the players' own: an
// interpolated percentile or a mean of whole tickets or dollars to a tenth, years to a
// hundredth.
void addSpreads(nlohmann::ordered_json& json, const Report& report, const PlayersSummary& summary,
                const LifetimeLaw* law)
{
    const bool lifetime = law != nullptr;
    for (SpreadRow row : summaryRows(summary, law, lifetime)) {
        int decimals = row.measure == Measure::Years ? 2 : 1;
        if (row.measure == Measure::Spent || row.measure == Measure::Won ||
            row.measure == Measure::Net) {
            row.spread = inUnits(report, row.spread);
            decimals = std::max(decimals, moneyDecimals(report));
        }
        nlohmann::ordered_json& figures = json[measureKey(row.measure)];
        if (!row.exact) {
            figures =
                lifetime ? fullSpreadJson(row.spread, decimals) : spreadJson(row.spread, decimals);
        } else {
            figures["exact"] =
                lifetime ? fullSpreadJson(row.spread, decimals) : exactJson(row.spread, decimals);
        }
    }
}

// A lifetime run's figures: the horizon, the spreads with the net's beside the exact law, the
// shares of players with their intervals and exact chances, the expected money.
void addLifetimeJson(nlohmann::ordered_json& json, const Report& report,
                     const PlayersSummary& summary, const LifetimeLaw& law)
{
    const Horizon& horizon = report.setup.horizon;
    json["horizon"] = {{"kind", horizonName(horizon.kind)}, {"amount", horizon.amount}};
    addSpreads(json, report, summary, &law);
    if (!law.hasDistribution()) {
        json["net"]["exactWhy"] = law.why;
    }
    const auto keys = {"ahead", "withJackpot", "moreThanOneJackpot"};
    auto key = keys.begin();
    for (const ShareRow& share : lifetimeShares(summary, &law)) {
        const ShareInterval interval = wilsonInterval(share.players, summary.players);
        json[*key++] = {{"players", share.players},
                        {"share", significant(share.share)},
                        {"interval95", {significant(interval.low), significant(interval.high)}},
                        {"exact", significant(share.exact)}};
    }
    json["withJackpot"]["exactIsApproximate"] = !law.jackpotChanceExact;
    if (!law.jackpotChanceExact) {
        json["withJackpot"]["note"] = law.jackpotNote;
    }
    json["expected"] = {{"tickets", significant(law.tickets)},
                        {"spent", significant(moneyUnits(report, law.spent))},
                        {"won", significant(moneyUnits(report, law.won))},
                        {"net", significant(moneyUnits(report, law.net))}};
}

// A count of draws in plain digits, as JSON's readers take a string of a number.
std::string digitsOf(DrawCount count)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(count % 10)));
        count /= 10;
    } while (count != 0);
    return digits;
}

// A file game's price, draws, own numbers and every tier with the tickets that won it beside
// its exact odds (a count of draws of all draws, as strings: they pass 64 bits).
void addFileGame(nlohmann::ordered_json& json, const Report& report)
{
    const FileGameRun& run = *report.fileGame;
    json["price"] = rounded(static_cast<double>(run.game.priceCents) / 100, 2);
    json["drawsPerWeek"] = run.game.drawsPerWeek;
    if (report.setup.way == WayOfPlay::OwnNumbers) {
        json["numbers"] = run.setup.own.main;
        if (run.game.shape.second) {
            json["secondNumbers"] = run.setup.own.second;
        }
    }
    nlohmann::ordered_json tiers = nlohmann::ordered_json::array();
    const std::vector<TierOdds> odds = gameOdds(run.game);
    for (std::size_t i = 0; i < odds.size(); ++i) {
        tiers.push_back({{"matched", tierName(odds[i].tier, run.game.shape)},
                         {"jackpot", odds[i].tier.jackpot},
                         {"pays", rounded(static_cast<double>(odds[i].tier.cents) / 100, 2)},
                         {"tickets", i < run.tierCounts.size() ? run.tierCounts[i] : 0},
                         {"exactDraws", digitsOf(odds[i].draws)},
                         {"ofDraws", digitsOf(odds[i].of)},
                         {"exactChance", significant(static_cast<double>(odds[i].draws) /
                                                     static_cast<double>(odds[i].of))}});
    }
    json["tiers"] = tiers;
}

}  // namespace

void printJsonReport(std::ostream& out, const Report& report, const PlayersSummary& summary,
                     const LifetimeLaw* law)
{
    const PlayersSetup& setup = report.setup;
    nlohmann::ordered_json json;
    json["version"] = kReleaseVersion;
    json["game"] = report.game;
    json["way"] = wayName(setup.way);
    if (report.fileGame != nullptr) {
        addFileGame(json, report);
    } else if (setup.way == WayOfPlay::OwnNumbers) {
        json["numbers"] = std::vector<Number>(
            setup.ownNumbers.begin(),
            setup.ownNumbers.begin() + static_cast<std::ptrdiff_t>(report.elements));
    }
    json["ticketsPerWeek"] = report.ticketsPerWeek;
    // As a string: a parser reading numbers as doubles (jq, JavaScript) would round a seed
    // above 2^53 and repeat another run.
    json["seed"] = std::to_string(setup.seed);
    json["first"] = setup.first;
    json["players"] = summary.players;
    if (report.files > 0) {
        json["files"] = report.files;
    } else {
        json["threads"] = report.threads;
    }
    json["ticketChance"] = significant(summary.ticketChance);
    if (law) {
        addLifetimeJson(json, report, summary, *law);
    } else {
        json["exactOddsApproximate"] = !summary.exact;
        addSpreads(json, report, summary, nullptr);
    }
    json["ticketsPlayed"] = report.ticketsPlayed;
    if (report.files == 0) {
        json["seconds"] = rounded(report.seconds, 2);
    }
    out << json.dump(2) << '\n';
}
