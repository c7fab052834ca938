#include "info/help_pages.h"

#include <array>

namespace {

constexpr HelpPage::Entry kQuickPick{
    "Quick Pick",
    "You may select Quick pick for a single set of numbers, but if you do you will only play one "
    "ticket per game!"};
constexpr HelpPage::Entry kQuickPickEveryGame{
    "Quick Pick Every Game",
    "To play different numbers, and multiple tickets every game, select the check box and enter "
    "the number of tickets per week to play, and click Play to Win. If you fail to enter the "
    "number of tickets per week, a default of 1 per week will result."};
constexpr HelpPage::Entry kPause{
    "Pause", "To pause while the game is running. To restart, click the Pause button again."};
constexpr HelpPage::Entry kClear{"Clear", "To clear the game and start over."};

constexpr std::array kVantorEntries{
    kQuickPick,
    kQuickPickEveryGame,
    HelpPage::Entry{"Play Own Numbers",
                    "To play your own numbers one time a week, enter numbers from 1 to 47 in the "
                    "five white boxes and a Mega number from 1 to 27 in the gold box, then click "
                    "the Play Own Numbers button."},
    kPause,
    kClear,
    HelpPage::Entry{"Total Cost to play",
                    "Is the cost to play all those tickets! This is the result of subtracting the "
                    "number of dollars won from the total number of tickets played."},
};

constexpr std::array kVantorOdds{
    HelpPage::Odds{"All 5 of 5 and MEGA", "1 in 41,416,353"},
    HelpPage::Odds{"All 5 of 5", "1 in 1,592,937"},
    HelpPage::Odds{"Any 4 of 5 and MEGA", "1 in 197,221"},
    HelpPage::Odds{"Any 4 of 5", "1 in 7,585"},
    HelpPage::Odds{"Any 3 of 5 and MEGA", "1 in 4,810"},
    HelpPage::Odds{"Any 3 of 5", "1 in 185"},
    HelpPage::Odds{"Any 2 of 5 and MEGA", "1 in 361"},
    HelpPage::Odds{"Any 1 of 5 and MEGA", "1 in 74"},
    HelpPage::Odds{"None of 5 only MEGA", "1 in 49"},
    HelpPage::Odds{"Overall Odds of winning", "1 in 23"},
};

constexpr std::array kTindraEntries{
    kQuickPick,
    kQuickPickEveryGame,
    HelpPage::Entry{"Play Own Numbers",
                    "To play your own numbers one time a week, enter numbers between 0 and 41 in "
                    "the five boxes and click the Play Own Numbers button."},
    kPause,
    kClear,
    HelpPage::Entry{"Total Cost to play",
                    "Is the cost to play all those tickets! This is the result of subtracting the "
                    "number of replays from the total number of tickets played."},
};

constexpr std::array kTindraOdds{
    HelpPage::Odds{"All 5 of 5 winning numbers", "1 in 575,757"},
    HelpPage::Odds{"Any 4 of 5 winning numbers", "1 in 3,387"},
    HelpPage::Odds{"Any 3 of 5 winning numbers", "1 in 103"},
    HelpPage::Odds{"Any 2 of 5 winning numbers", "1 in 10"},
};

constexpr HelpPage kVantorPage{"Dunmere Vantor Lottery Simulator V3.0", kVantorEntries,
                               kVantorOdds};
constexpr HelpPage kTindraPage{"Dunmere Tindra Lottery Simulator V2.0", kTindraEntries,
                               kTindraOdds};

constexpr std::array kAroundTheGame{
    HelpPage::Entry{"Speed",
                    "Normal plays one ticket every 10 ms, as the game was made. Fast plays a "
                    "thousand at a time and Maximum as many as the computer can; every ticket is "
                    "played the same way, so the figures come out as Normal would show them, "
                    "only sooner. The program remembers the speed you chose."},
    HelpPage::Entry{"Statistics",
                    "Help > Statistics shows how often each outcome has come up beside how often "
                    "it should, and a chart of what the run has cost so far."},
    HelpPage::Entry{"Many Players",
                    "Help > Many Players plays many players at once, each until its own "
                    "jackpot, and shows how long most of them waited and what most of them "
                    "paid."},
    HelpPage::Entry{"Keys",
                    "F5 Play to Win, F6 Pause, Ctrl+L Clear, Ctrl+1 Quick Pick, Ctrl+2 Quick Pick "
                    "Every Game, Ctrl+3 Play Own Numbers, F1 these instructions, Ctrl+Q quit. "
                    "View zooms the form: Ctrl+= larger, Ctrl+- smaller, Ctrl+0 as designed, "
                    "Ctrl+9 to fit the window."},
};

QString escaped(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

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

std::span<const HelpPage::Entry> aroundTheGame()
{
    return kAroundTheGame;
}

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
    html += QStringLiteral("<h3 align=\"center\">Instructions</h3>");
    html += entriesHtml(page.entries);
    html += QStringLiteral("<h3 align=\"center\">ODDS</h3>");
    html += QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const HelpPage::Odds& row : page.odds) {
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                    .arg(escaped(row.prize), escaped(row.chance));
    }
    html += QStringLiteral("</table>");
    if (!playedOdds.isEmpty()) {
        html += QStringLiteral("<h3 align=\"center\">Odds this program plays</h3>") + playedOdds;
    }
    html += QStringLiteral("<h3 align=\"center\">Around the Game</h3>");
    html += entriesHtml(aroundTheGame());
    html += QStringLiteral("</body></html>");
    return html;
}
