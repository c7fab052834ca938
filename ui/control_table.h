#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "look/program_info.h"

// One row a control; a main window is built by walking its game's table.
enum class ControlKind : std::uint8_t {
    Entry,   // a text box the user types into
    Figure,  // a text box the simulation writes; read-only to the user
    Label,
    Button,
    CheckBox,
};

enum class FontFace : std::uint8_t {
    Default,  // the toolkit's default: MS Sans Serif 8.25 on the original form
    Sans,     // "MS Sans Serif" on the original form
    Script,   // "Lucida Handwriting"
};

struct FontStyle {
    FontFace face = FontFace::Default;
    double points = 0.0;
    bool bold = false;
};

inline constexpr FontStyle kDefaultFont{};
constexpr FontStyle sansBold(double points)
{
    return {FontFace::Sans, points, true};
}

// A colour as 0xRRGGBB; kNoColour keeps the toolkit's (boxes) or the window's (labels).
inline constexpr std::int32_t kNoColour = -1;

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    // Shown text for labels, buttons and the check box. For boxes, the accessible name
    // used when no label captions the box.
    std::string_view caption;
    int left;
    int top;
    int width;
    int height;
    std::int32_t background = kNoColour;
    FontStyle font = kDefaultFont;
    // For boxes: the label whose caption names the box for screen readers.
    std::string_view buddy = {};
    // For figures: the label that reads after the figure ("Times"), so that a screen reader
    // hears the two as one: "Picked Three out of Five: 301 times".
    std::string_view unit = {};
};

// What a control counts or asks for, in this game's terms: its tooltip.
struct ControlTip {
    std::string_view name;
    std::string_view text;
};

// Tips that read the same in both games.
namespace shared_tips {
inline constexpr std::string_view kTicketsPerWeek = QT_TRANSLATE_NOOP(
    "GameForm",
    "Tickets you play a week (1 when left empty). Weeks and years are worked out from it, and "
    "with Quick Pick Every Game a fresh draw comes on the first and the last ticket of each "
    "week. 0 is read as 1; a negative number makes the weeks count backwards, as the game's "
    "rule has it; a number beyond 2,147,483,647 or not a number is read as 1. The status bar "
    "says how the number typed is read.");
inline constexpr std::string_view kTicketsPlayed =
    QT_TRANSLATE_NOOP("GameForm", "Tickets played since Clear, one dollar each.");
inline constexpr std::string_view kYears = QT_TRANSLATE_NOOP(
    "GameForm", "Years of play it took: the weeks divided by 52, shown from the first whole year.");
inline constexpr std::string_view kWeeks = QT_TRANSLATE_NOOP(
    "GameForm", "Weeks of play it took: the tickets played divided by the tickets a week.");
}  // namespace shared_tips

struct FormTable {
    std::string_view objectName;    // "frmVantor"
    std::string_view caption;       // the window title
    std::string_view programTitle;  // message box captions
    std::string_view gameName;      // "Vantor", as notes on the status bar name the game
    std::int32_t background;
    Program program;
    std::span<const ControlRow> controls;
    std::span<const ControlTip> tips = {};
};

struct GameTraits;

// A caption, tip, title or message of a form in the user's language: the tables mark their
// texts with QT_TRANSLATE_NOOP("GameForm", ...), the Qt-free rules theirs with FORM_TEXT, and
// this looks them up. A text no catalogue has is shown as it stands.
QString formText(std::string_view text);

// The controls the game's rules use that the table lacks, or holds as the wrong kind (a
// box that is not a text box, a label that is not a label); empty when the table serves.
std::vector<std::string_view> missingControls(const FormTable& table, const GameTraits& traits);
