/*
 * Holds the help text for both games as constant tables and turns one page into HTML when it is
 * shown. The strings in the tables are only marked for translation. helpPage picks the Vantor or
 * Tindra page, and helpPageHtml lays out, in order, its title, the Instructions entries, the ODDS
 * table, any odds text the caller passes, and the shared Around the Game entries. Every string is
 * translated through QCoreApplication::translate under the HelpPage context, so the marks on the
 * tables and the lookups here must use that same context or a translation is skipped.
 */
#include "info/help_pages.h"

#include <QCoreApplication>

#include <array>

#include "core/number_text.h"

namespace {

// The entries shared by both games' instruction lists are defined once here and placed into each
// game's array below, so a change to them shows on both pages.
constexpr HelpPage::Entry kQuickPick{
    QT_TRANSLATE_NOOP("HelpPage", "Quick Pick"),
    QT_TRANSLATE_NOOP("HelpPage",
                      "You may select Quick pick for a single set of numbers, but if you do you "
                      "will only play one "
                      "ticket per game!")};
constexpr HelpPage::Entry kQuickPickEveryGame{
    QT_TRANSLATE_NOOP("HelpPage", "Quick Pick Every Game"),
    QT_TRANSLATE_NOOP(
        "HelpPage",
        "To play different numbers, and multiple tickets every game, select the check box and "
        "enter "
        "the number of tickets per week to play, and click Play to Win. If you fail to enter the "
        "number of tickets per week, a default of 1 per week will result.")};
constexpr HelpPage::Entry kPause{
    QT_TRANSLATE_NOOP("HelpPage", "Pause"),
    QT_TRANSLATE_NOOP(
        "HelpPage",
        "To pause while the game is running. To restart, click the Pause button again.")};
constexpr HelpPage::Entry kClear{
    QT_TRANSLATE_NOOP("HelpPage", "Clear"),
    QT_TRANSLATE_NOOP("HelpPage", "To clear the game and start over.")};

constexpr std::array kVantorEntries{
    kQuickPick,
    kQuickPickEveryGame,
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Play Own Numbers"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "To play your own numbers one time a week, enter numbers from 1 to 47 in the "
            "five white boxes and a Mega number from 1 to 27 in the gold box, then click "
            "the Play Own Numbers button.")},
    kPause,
    kClear,
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Total Cost to play"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "Is the cost to play all those tickets! This is the result of subtracting the "
            "number of dollars won from the total number of tickets played.")},
};

// Chances are kept as English text with comma grouping. chanceText relies on the "1 in " prefix
// and those commas to localize them, so a row written any other way is translated as a whole
// string instead.
constexpr std::array kVantorOdds{
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "All 5 of 5 and MEGA"), "1 in 41,416,353"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "All 5 of 5"), "1 in 1,592,937"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 4 of 5 and MEGA"), "1 in 197,221"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 4 of 5"), "1 in 7,585"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 3 of 5 and MEGA"), "1 in 4,810"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 3 of 5"), "1 in 185"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 2 of 5 and MEGA"), "1 in 361"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 1 of 5 and MEGA"), "1 in 74"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "None of 5 only MEGA"), "1 in 49"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Overall Odds of winning"), "1 in 23"},
};

constexpr std::array kTindraEntries{
    kQuickPick,
    kQuickPickEveryGame,
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Play Own Numbers"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "To play your own numbers one time a week, enter numbers between 0 and 41 in "
            "the five boxes and click the Play Own Numbers button.")},
    kPause,
    kClear,
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Total Cost to play"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "Is the cost to play all those tickets! This is the result of subtracting the "
            "number of replays from the total number of tickets played.")},
};

constexpr std::array kTindraOdds{
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "All 5 of 5 winning numbers"), "1 in 575,757"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 4 of 5 winning numbers"), "1 in 3,387"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 3 of 5 winning numbers"), "1 in 103"},
    HelpPage::Odds{QT_TRANSLATE_NOOP("HelpPage", "Any 2 of 5 winning numbers"), "1 in 10"},
};

// The titles, like every other string here, are stored untranslated; escaped translates them only
// when the HTML is built.
constexpr HelpPage kVantorPage{
    QT_TRANSLATE_NOOP("HelpPage", "Dunmere Vantor Lottery Simulator V3.0"), kVantorEntries,
    kVantorOdds};
constexpr HelpPage kTindraPage{
    QT_TRANSLATE_NOOP("HelpPage", "Dunmere Tindra Lottery Simulator V2.0"), kTindraEntries,
    kTindraOdds};

// These entries are not part of either HelpPage; helpPageHtml appends them to both pages, after
// the odds, through aroundTheGame.
constexpr std::array kAroundTheGame{
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Speed"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "Normal plays one ticket every 10 ms, as the game was made. Fast plays a "
            "thousand at a time and Maximum as many as the computer can; every ticket is "
            "played the same way, so the figures come out as Normal would show them, "
            "only sooner. The program remembers the speed you chose.")},
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Statistics"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "Help > Statistics shows how often each outcome has come up beside how often "
            "it should, and a chart of what the run has cost so far.")},
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Many Players"),
        QT_TRANSLATE_NOOP("HelpPage",
                          "Help > Many Players plays many players at once, each until its own "
                          "jackpot, and shows how long most of them waited and what most of them "
                          "paid.")},
    HelpPage::Entry{
        QT_TRANSLATE_NOOP("HelpPage", "Keys"),
        QT_TRANSLATE_NOOP(
            "HelpPage",
            "F5 Play to Win, F6 Pause, Ctrl+L Clear, Ctrl+1 Quick Pick, Ctrl+2 Quick Pick "
            "Every Game, Ctrl+3 Play Own Numbers, F1 these instructions, Ctrl+Q quit. "
            "View zooms the form: Ctrl+= larger, Ctrl+- smaller, Ctrl+0 as designed, "
            "Ctrl+9 to fit the window.")},
};

// The text is translated before it is escaped, so a translation containing < or & is shown as text
// rather than read as markup.
QString escaped(const char* text)
{
    return QCoreApplication::translate("HelpPage", text).toHtmlEscaped();
}

QString heading(const char* text)
{
    return QStringLiteral("<h3 align=\"center\">%1</h3>").arg(escaped(text));
}

// Each entry becomes one paragraph with its heading in bold followed by a colon; an empty span
// gives an empty string.
QString entriesHtml(std::span<const HelpPage::Entry> entries)
{
    QString html;
    for (const HelpPage::Entry& entry : entries) {
        html +=
            QStringLiteral("<p><b>%1:</b> %2</p>").arg(escaped(entry.heading), escaped(entry.text));
    }
    return html;
}

}  // namespace

// For "1 in 41,416,353" with a locale group mark of '.', the part after "1 in " becomes
// "41.416.353" and is put into the translated "1 in %1" pattern. Text without that prefix, such as
// a chance written in another form, is looked up whole as a translation.
QString chanceText(const char* chance)
{
    QString text = QString::fromUtf8(chance);
    // The prefix is tested on the untranslated English text, so the test holds whatever language
    // the page is shown in.
    if (!text.startsWith(QLatin1String("1 in "))) {
        return QCoreApplication::translate("HelpPage", chance);
    }
    const QString tickets =
        text.mid(5).replace(QLatin1Char(','), QString::fromStdString(numberMarks().group));
    return QCoreApplication::translate("HelpPage", "1 in %1").arg(tickets);
}

std::span<const HelpPage::Entry> aroundTheGame()
{
    return kAroundTheGame;
}

// Any program other than Vantor gets the Tindra page. The reference is to a namespace-scope
// constant, so it stays valid for as long as the program runs.
const HelpPage& helpPage(Program program)
{
    return program == Program::Vantor ? kVantorPage : kTindraPage;
}

QString helpPageHtml(const HelpPage& page, const QString& playedOdds)
{
    // Colours are set here as well as on the widget so the page stays black on white when
    // the text is copied into another program.
    QString html = QStringLiteral("<html><body style=\"color: black; background-color: white;\">");
    html += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(escaped(page.title));
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "Instructions"));
    html += entriesHtml(page.entries);
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "ODDS"));
    html += QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\">");
    // The chance is escaped only after chanceText has translated and regrouped it, because either
    // step may bring in characters that are special in HTML.
    for (const HelpPage::Odds& row : page.odds) {
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                    .arg(escaped(row.prize), chanceText(row.chance).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    // playedOdds is appended as it stands, without escaping, so the caller must pass ready-made
    // HTML; an empty string leaves out the heading as well.
    if (!playedOdds.isEmpty()) {
        html += heading(QT_TRANSLATE_NOOP("HelpPage", "Odds this program plays")) + playedOdds;
    }
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "Around the Game"));
    html += entriesHtml(aroundTheGame());
    html += QStringLiteral("</body></html>");
    return html;
}
