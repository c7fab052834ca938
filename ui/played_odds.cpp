#include "ui/played_odds.h"

#include <QStringList>

#include <optional>
#include <span>

#include "core/exact_odds.h"
#include "core/money.h"
#include "core/number_text.h"
#include "core/players.h"
#include "core/players_law.h"
#include "core/ticket_in_play.h"

namespace {

QString grouped(double value)
{
    return QString::fromStdString(groupRounded(value));
}

QString paysText(const Money& money)
{
    if (money.spent == 0) {
        return QStringLiteral("a free ticket");
    }
    return money.won > 0 ? QStringLiteral("$%1").arg(QString::fromStdString(groupDigits(money.won)))
                         : QString();
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The ticket in play as the Instructions name it, with a word on why its odds are unusual.
QString ticketText(const GameRules& rules, const DrawModel& model, const TicketInPlay& inPlay)
{
    const auto ticket = std::span(inPlay.numbers).first(rules.traits().layout.size());
    QStringList numbers;
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        numbers << (i == model.mainElements ? QStringLiteral("Mega %1").arg(ticket[i])
                                            : QString::number(ticket[i]));
    }
    QString text = numbers.join(QLatin1Char(' '));
    if (inPlay.kind == TicketKind::Unchosen) {
        // A refused Play Own Numbers took nothing: the ticket is what the window held.
        text += QStringLiteral(
            " (no numbers chosen: the numbers held since the start or Clear, a ticket that "
            "can never win the jackpot)");
    } else if (repeatsANumber(rules, ticket)) {
        text += QStringLiteral(" (") +
                QString::fromUtf8(kRepeatedNumberNote.data(),
                                  static_cast<qsizetype>(kRepeatedNumberNote.size())) +
                QLatin1Char(')');
    }
    return text;
}

// The outcomes that pay, and the rare ones that do not, with a quick pick's odds and, where
// one ticket is played on, that ticket's.
QString oddsTable(const GameTraits& traits, const DrawModel& model, const OutcomeOdds& quick,
                  const OutcomeOdds* yours)
{
    QString html;
    html += QStringLiteral(
        "<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th align=\"left\">Matches</th><th align=\"right\">Pays</th>"
        "<th align=\"right\">A quick pick</th>");
    if (yours) {
        html += QStringLiteral("<th align=\"right\">Your ticket</th>");
    }
    html += QStringLiteral("</tr>");
    for (int matches = kMaxMainMatches; matches >= 0; --matches) {
        for (const bool mega : {true, false}) {
            if (mega && !model.hasMega()) {
                continue;
            }
            const std::size_t k = outcomeIndex(matches, mega);
            const QString pays = paysText(ticketMoney(traits, matches, mega));
            if (pays.isEmpty() && quick[k] > 0.1) {
                continue;  // the common outcomes that pay nothing
            }
            const QString name =
                mega ? QStringLiteral("%1 and Mega").arg(matches) : QString::number(matches);
            html += QStringLiteral(
                        "<tr><td>%1</td><td align=\"right\">%2</td>"
                        "<td align=\"right\">%3</td>")
                        .arg(name, pays, QString::fromStdString(oneIn(quick[k])));
            if (yours) {
                html += QStringLiteral("<td align=\"right\">%1</td>")
                            .arg(QString::fromStdString(oneIn((*yours)[k])));
            }
            html += QStringLiteral("</tr>");
        }
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace

QString playedOddsHtml(const GameRules& rules, const Simulation& sim)
{
    const GameTraits& traits = rules.traits();
    const DrawModel model = drawModel(traits.layout);
    const OutcomeOdds quick = quickPickOdds(model);
    const PlayersSetup quickSetup;  // one quick pick, played every ticket
    const JackpotLaw quickLaw = JackpotLaw::of(rules, quickSetup);

    // The ticket in play, where one ticket is played on and on.
    std::optional<OutcomeOdds> yours;
    QString yoursText;
    const TicketInPlay inPlay = ticketInPlay(sim, traits);
    if (inPlay.numbersFixed()) {
        const auto ticket = std::span(inPlay.numbers).first(traits.layout.size());
        yours = ticketOdds(model, ticket);
        yoursText = ticketText(rules, model, inPlay);
    }

    QString html;
    html += QStringLiteral(
        "<p>The table above is the game's own. This program draws its numbers its own way, and "
        "these are the odds it really plays, exact to the last digit shown: each number weighs "
        "as many of the 2<sup>24</sup> random values the program draws from as give it.</p>");
    if (model.hasMega()) {
        html += QStringLiteral(
            "<p>They differ from the table for two reasons. Every main number is matched "
            "against all six drawn numbers, the Mega number included; and the ticket's Mega "
            "number is found among the drawn main numbers as well as in the Mega draw. So a "
            "ticket wins in more ways than the table counts, how many depending on its numbers: "
            "one whose main numbers are all 28 or more, which the Mega draw never gives, wins "
            "the jackpot about as the table says; most tickets win it far more often.</p>");
    } else {
        html += QStringLiteral(
            "<p>They differ from the table because the draw gives 1 and 40 half the chance of "
            "the other numbers (R &times; 39 + 1 is rounded, and only half a step rounds to each "
            "end), and a quick pick draws its numbers the same way.</p>");
    }
    html += QStringLiteral(
                "<p>A quick pick played on every ticket waits %1 tickets on average "
                "for its jackpot; half of them win within %2. Each quick pick has "
                "its own odds, so these are not one over an average chance.</p>")
                .arg(grouped(quickLaw.meanTickets()), grouped(quickLaw.ticketsFor(0.5)));
    if (yours) {
        html += QStringLiteral("<p>Your ticket now: %1.</p>").arg(escaped(yoursText));
    }

    html += oddsTable(traits, model, quick, yours ? &*yours : nullptr);
    html += QStringLiteral(
        "<p>Statistics (Help menu) shows the same odds beside the run's own counts.</p>");
    return html;
}
