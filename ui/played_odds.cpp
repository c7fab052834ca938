/*
 * Builds the rich-text section on the odds this program really plays. playedOddsHtml works out the
 * draw model and a quick pick's exact odds for each outcome, and adds the odds of the ticket in
 * play when its numbers are fixed. It then writes paragraphs in this order: the short answer, the
 * reason, the details, and last the odds table. Small helpers turn counts and chances into the
 * words a player uses. ticketsIn reads the count back out of the help page's "1 in N" text, so the
 * game's jackpot chance can be set against the program's.
 */
#include "ui/played_odds.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <optional>
#include <span>

#include "core/exact_odds.h"
#include "core/money.h"
#include "core/number_text.h"
#include "core/players.h"
#include "core/players_law.h"
#include "core/ticket_in_play.h"
#include "core/words.h"
#include "info/help_pages.h"

namespace {

QString grouped(double value)
{
    return QString::fromStdString(groupRounded(value));
}

QString paysText(const Money& money)
{
    // A ticket that cost nothing is called a free ticket whatever it won, and no dollar amount is
    // shown for it.
    if (money.spent == 0) {
        return QCoreApplication::translate("PlayedOdds", "a free ticket");
    }
    // An outcome that wins nothing gives an empty string, and oddsTable takes that emptiness to
    // mean "pays nothing".
    return money.won > 0 ? QStringLiteral("$%1").arg(QString::fromStdString(groupDigits(money.won)))
                         : QString();
}

// A count of tickets said roughly, as a player would: "9.4 million", "617,000", "185".
QString aboutTickets(double tickets)
{
    // 9,203,646 becomes "9.2 million" (one decimal), 617,312 is rounded to the nearest thousand as
    // "617,000", and counts below 10,000 are shown whole.
    if (tickets >= 1e6) {
        return QCoreApplication::translate("PlayedOdds", "%1 million")
            .arg(QString::fromStdString(groupFixed(tickets / 1e6, 1)));
    }
    if (tickets >= 1e4) {
        return grouped(std::round(tickets / 1e3) * 1e3);
    }
    return grouped(tickets);
}

// The tickets in "1 in 41,416,353".
double ticketsIn(const QString& oneIn)
{
    // Takes the last space-separated word, so "1 in 41,416,353" gives 41416353 once the commas are
    // removed; a last word that is not a number parses as 0.
    QString digits = oneIn.section(QLatin1Char(' '), -1);
    return digits.remove(QLatin1Char(',')).toDouble();
}

// "1 in 9,203,646" in the reader's words.
QString oneInText(double chance)
{
    // A zero chance means the outcome cannot happen, so "never" is shown rather than dividing by
    // zero; a chance of 1/9203646 reads "1 in 9,203,646".
    return chance > 0
               ? QCoreApplication::translate("PlayedOdds", "1 in %1").arg(grouped(1 / chance))
               : QCoreApplication::translate("PlayedOdds", "never");
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The ticket in play as the Instructions name it, with a word on why its odds are unusual.
QString ticketText(const GameRules& rules, const DrawModel& model, const TicketInPlay& inPlay)
{
    // Only the first layout-size numbers form the ticket.
    const auto ticket = std::span(inPlay.numbers).first(rules.traits().layout.size());
    QStringList numbers;
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        // The element right after the main numbers is the Mega number, so it is labelled as one.
        numbers << (i == model.mainElements
                        ? QCoreApplication::translate("PlayedOdds", "Mega %1").arg(ticket[i])
                        : QString::number(ticket[i]));
    }
    QString text = numbers.join(QLatin1Char(' '));
    if (inPlay.kind == TicketKind::Unchosen) {
        // A refused Play Own Numbers took nothing: the ticket is what the window held.
        text += QCoreApplication::translate(
            "PlayedOdds",
            " (no numbers chosen: the numbers held since the start or Clear, a ticket that "
            "can never win the jackpot)");
    } else if (repeatsANumber(rules, ticket)) {
        // The note that the ticket repeats a number is added only to a ticket with chosen numbers.
        text += QStringLiteral(" (") +
                QString::fromStdString(words("Players", kRepeatedNumberNote)) + QLatin1Char(')');
    }
    return text;
}

// The outcomes that pay, and the rare ones that do not, with a quick pick's odds and, where
// one ticket is played on, that ticket's.
QString oddsTable(const GameTraits& traits, const DrawModel& model, const OutcomeOdds& quick,
                  const OutcomeOdds* yours)
{
    QString html;
    html += QCoreApplication::translate(
        "PlayedOdds",
        "<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th align=\"left\">Matches</th><th align=\"right\">Pays</th>"
        "<th align=\"right\">A quick pick</th>");
    if (yours) {
        html += QCoreApplication::translate("PlayedOdds", "<th align=\"right\">Your ticket</th>");
    }
    html += QStringLiteral("</tr>");
    // Rows run from the most main matches down to none, with the Mega row before the plain row at
    // each count; a draw with no Mega has no Mega rows.
    for (int matches = kMaxMainMatches; matches >= 0; --matches) {
        for (const bool mega : {true, false}) {
            if (mega && !model.hasMega()) {
                continue;
            }
            // The same index reads both the quick pick's odds and the ticket's odds.
            const std::size_t k = outcomeIndex(matches, mega);
            const QString pays = paysText(ticketMoney(traits, matches, mega));
            // An outcome that pays nothing is dropped only if it is common, with a quick-pick
            // chance above 0.1; rarer ones that pay nothing stay in the table.
            if (pays.isEmpty() && quick[k] > 0.1) {
                continue;  // the common outcomes that pay nothing
            }
            const QString name =
                mega ? QCoreApplication::translate("PlayedOdds", "%1 and Mega").arg(matches)
                     : QString::number(matches);
            html += QStringLiteral(
                        "<tr><td>%1</td><td align=\"right\">%2</td>"
                        "<td align=\"right\">%3</td>")
                        .arg(name, pays, oneInText(quick[k]));
            // The ticket column appears only when there is a ticket's odds to show, matching the
            // header.
            if (yours) {
                html += QStringLiteral("<td align=\"right\">%1</td>").arg(oneInText((*yours)[k]));
            }
            html += QStringLiteral("</tr>");
        }
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace

QString playedOddsHtml(const GameRules& rules, const Simulation& sim, Program program)
{
    const GameTraits& traits = rules.traits();
    const DrawModel model = drawModel(traits.layout);
    const OutcomeOdds quick = quickPickOdds(model);
    const PlayersSetup quickSetup;  // one quick pick, played every ticket
    // The jackpot wait law for a default setup, which gives the mean wait and the median used in
    // the short answer.
    const JackpotLaw quickLaw = JackpotLaw::of(rules, quickSetup);

    // The ticket in play, where one ticket is played on and on.
    std::optional<OutcomeOdds> yours;
    QString yoursText;
    const TicketInPlay inPlay = ticketInPlay(sim, traits);
    // Only a ticket with fixed numbers gets odds of its own; otherwise yours stays empty, and both
    // the ticket paragraph and the table column are left out.
    if (inPlay.numbersFixed()) {
        const auto ticket = std::span(inPlay.numbers).first(traits.layout.size());
        yours = ticketOdds(model, ticket);
        yoursText = ticketText(rules, model, inPlay);
    }

    // The jackpot is all main numbers matched, with the Mega number too when the draw has one.
    const double quickJackpot = quick[outcomeIndex(kMaxMainMatches, model.hasMega())];
    // The first odds entry on the program's help page is taken as the game's table figure; it is
    // both shown and parsed for the comparison.
    const char* tableChance = helpPage(program).odds.front().chance;
    const QString table = chanceText(tableChance);
    QString html;
    // The answer first, in words a player uses; then why; then the details.
    html += QCoreApplication::translate(
                "PlayedOdds",
                "<p><b>In short:</b> here a quick pick wins the jackpot about once "
                "in %1 tickets; the table above says %2.")
                .arg(aboutTickets(1 / quickJackpot), table);
    // The table's ticket count times the quick pick's chance tells how much more often the jackpot
    // comes here: with 1 in 41,416,353 against 1/9,203,646, times is about 4.5. Below 1.5 the
    // sentence is left out.
    if (const double times = ticketsIn(QString::fromUtf8(tableChance)) * quickJackpot;
        times >= 1.5) {
        html += QCoreApplication::translate("PlayedOdds", " That is about %1 times as often.")
                    .arg(QString::fromStdString(groupFixed(times, 1)));
    }
    html += QCoreApplication::translate(
                "PlayedOdds",
                " One quick pick played on every ticket waits %1 tickets on average for its "
                "jackpot; half of them win within %2.</p>")
                .arg(grouped(quickLaw.meanTickets()), grouped(quickLaw.ticketsFor(0.5)));
    // The reason given depends on whether the draw has a Mega number.
    if (model.hasMega()) {
        html += QCoreApplication::translate(
            "PlayedOdds",
            "<p><b>Why:</b> they differ from the table for two reasons. Every main number is "
            "matched against all six drawn numbers, the Mega number included; and the "
            "ticket's Mega number is found among the drawn main numbers as well as in the Mega "
            "draw. So a ticket wins in more ways than the table counts, how many depending on "
            "its numbers: one whose main numbers are all 28 or more, which the Mega draw never "
            "gives, wins the jackpot about as the table says; most tickets win it far more "
            "often.</p>");
    } else {
        html += QCoreApplication::translate(
            "PlayedOdds",
            "<p><b>Why:</b> this program's draw gives 1 and 40 half the chance of the other "
            "numbers, and a quick pick picks its numbers the same way: a ticket with 1 or 40 "
            "on it wins less often than the table says, one without them more often.</p>");
    }
    html += QCoreApplication::translate(
        "PlayedOdds",
        "<p><b>The details:</b> the odds below are exact to the last digit shown for the way "
        "this program draws. Each number comes from a random value that takes one of "
        "16,777,216 values (2 to the power 24), and a number's chance is how many of those "
        "values give it.");
    // The rounding explanation fits only the draw without a Mega number.
    if (!model.hasMega()) {
        html += QCoreApplication::translate(
            "PlayedOdds",
            " The draw turns a value between 0 and 1 into a number by multiplying it by 39, "
            "adding 1 and rounding: only the values within half a step of either end round to "
            "1 or to 40, where every other number gets a whole step.");
    }
    html += QCoreApplication::translate(
        "PlayedOdds",
        " Each quick pick has its own odds, so the average wait above is not one over the "
        "average chance.</p>");
    if (yours) {
        // yoursText holds plain text and translated words, so it is HTML-escaped before it goes
        // into the page.
        html += QCoreApplication::translate("PlayedOdds", "<p>Your ticket now: %1.</p>")
                    .arg(escaped(yoursText));
    }

    // A pointer to the ticket's odds, or null, decides whether the table gets the ticket column.
    html += oddsTable(traits, model, quick, yours ? &*yours : nullptr);
    html += QCoreApplication::translate(
        "PlayedOdds",
        "<p>Statistics (Help menu) shows the same odds beside the run's own counts.</p>");
    return html;
}
