#pragma once

#include <QString>
#include <span>

#include "look/program_info.h"

// The Instructions window's page, held as data so both programs share one renderer.
struct HelpPage {
    struct Entry {
        const char* heading;
        const char* text;
    };
    struct Odds {
        const char* prize;
        const char* chance;  // "1 in 185"
    };

    const char* title;
    std::span<const Entry> entries;
    std::span<const Odds> odds;
};

const HelpPage& helpPage(Program program);

// A chance of a page's odds table in the reader's words and number marks: "1 in 41,416,353",
// "1 zu 41.416.353".
QString chanceText(const char* chance);

// What both programs offer around the game itself: speeds, secondary windows, keys.
std::span<const HelpPage::Entry> aroundTheGame();

// The page as rich text for a QTextBrowser: title, instructions, the odds table, then a short
// section on what the program offers around the game.
// playedOdds, where given, follows the game's own table as a section of its own: the odds this
// program really plays.
QString helpPageHtml(const HelpPage& page, const QString& playedOdds = {});
