/*
 * Describes the Tindra window as data. A table of controls gives each control's kind, caption,
 * place in twips, colour and face. A table of tips is keyed by control name, and a form table
 * gathers both with the window's name, title and background. makeFrmTindra hands that form table
 * to MainWindow along with the Tindra rules, the random source and the prompts. tindraForm exposes
 * the same table so the designed layout can be read. Captions and tips are only marked with
 * QT_TRANSLATE_NOOP in the GameForm context, so they are translated where they are shown.
 */
#include "tindra/tindra_window.h"

#include <array>

#include "tindra/tindra_rules.h"

namespace {

using K = ControlKind;

// The form background and the Quick Pick Every Game check box share one green, so both stay the
// same: kWindow reads it through .background and the check box row through its colour field.
constexpr std::int32_t kGreen = 0x00C000;

// Left, top, width and height in twips.
constexpr std::array kControls{
    ControlRow{"lblLarge",
               K::Label,
               QT_TRANSLATE_NOOP("GameForm", "Tindra              5/40"),
               120,
               240,
               4575,
               1095,
               kNoColour,
               {FontFace::Script, 24, true}},

    ControlRow{"txtText6", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 1"), 4920, 1800, 495,
               495},
    ControlRow{"txtSec", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 2"), 5640, 1800, 495, 495},
    ControlRow{"txtThird", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 3"), 6360, 1800, 495,
               495},
    ControlRow{"txtFourth", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 4"), 7080, 1800, 495,
               495},
    ControlRow{"txtFith", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 5"), 7800, 1800, 495,
               495},
    ControlRow{"lblQuickPick", K::Label, QT_TRANSLATE_NOOP("GameForm", "Your Quick Pick Numbers"),
               4800, 2400, 4095, 495, kNoColour, sansBold(9.75)},

    ControlRow{"lblone", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked One out of Five"), 600,
               1680, 1215, 495, 0xC0FFC0, sansBold(8.25)},
    ControlRow{
        "txtText1", K::Figure, {}, 1800, 1800, 1575, 375, kNoColour, {}, "lblone", "lbl1Times"},
    ControlRow{"lbl1Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 3360, 1800, 1215, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lbltwo", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Two out of Five"), 600,
               2400, 1215, 495, 0xFF80FF, sansBold(8.25)},
    ControlRow{
        "txtText2", K::Figure, {}, 1800, 2520, 1335, 375, kNoColour, {}, "lbltwo", "lbl2Times"},
    ControlRow{"lbl2Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 3120, 2520, 1215, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lblThree", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Three out of Five"), 720,
               3240, 1215, 495, 0xFF8000, sansBold(8.25)},
    ControlRow{
        "txtText3", K::Figure, {}, 1920, 3360, 1095, 375, kNoColour, {}, "lblThree", "lbl3Times"},
    ControlRow{"lbl3Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 3000, 3360, 1215, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lblFour", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Four out of Five"), 720,
               4080, 1215, 495, 0x8080FF, sansBold(8.25)},
    ControlRow{
        "txtText4", K::Figure, {}, 1920, 4200, 735, 375, kNoColour, {}, "lblFour", "lbl4Times"},
    ControlRow{"lbl4Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 2760, 4200, 975, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lblFive", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Five out of Five"), 720,
               4800, 1215, 495, 0xFFFF00, sansBold(8.25)},
    ControlRow{
        "txtText5", K::Figure, {}, 1920, 4800, 735, 375, kNoColour, {}, "lblFive", "lbl5Times"},
    ControlRow{"lbl5Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 2640, 4800, 2295, 495,
               kNoColour, sansBold(12)},
    ControlRow{"lblReplays", K::Label, QT_TRANSLATE_NOOP("GameForm", "Total Replays        Won ="),
               2520, 5880, 1215, 495, kNoColour, sansBold(8.25)},
    ControlRow{"txtText7", K::Figure, {}, 3600, 6090, 1215, 285, kNoColour, {}, "lblReplays"},

    ControlRow{"lblNoPerWeek", K::Label,
               QT_TRANSLATE_NOOP("GameForm", "Number Of Tickets Played Per Week="), 4800, 720, 1815,
               495},
    ControlRow{"txtText8", K::Entry, {}, 6240, 840, 1935, 375, kNoColour, {}, "lblNoPerWeek"},
    ControlRow{"lblTotalGames", K::Label,
               QT_TRANSLATE_NOOP("GameForm", "Total Number of Tickets Played:"), 8520, 1800, 2655,
               495, kNoColour, sansBold(9.75)},
    ControlRow{
        "txtTotalGames", K::Figure, {}, 9360, 2040, 1695, 375, kNoColour, {}, "lblTotalGames"},
    ControlRow{"lblNoYears", K::Label,
               QT_TRANSLATE_NOOP("GameForm", "Number of Years It Takes to win Jackpot"), 8520, 3000,
               1215, 855, kNoColour, sansBold(8.25)},
    ControlRow{"txtyears", K::Figure, {}, 9840, 3240, 1215, 375, kNoColour, {}, "lblNoYears"},
    ControlRow{"lblWeeks", K::Label,
               QT_TRANSLATE_NOOP("GameForm", "Number Of weeks to Win Jackpot"), 8640, 4200, 1215,
               735, kNoColour, sansBold(8.25)},
    ControlRow{"txtWeeks", K::Figure, {}, 9840, 4320, 1215, 375, kNoColour, {}, "lblWeeks"},
    ControlRow{"lblWinnings", K::Label, QT_TRANSLATE_NOOP("GameForm", "Total Winnings:"), 5160,
               5280, 2055, 495, kNoColour, sansBold(12)},
    ControlRow{"txtTotalwon", K::Figure, {}, 7200, 5280, 1455, 375, kNoColour, {}, "lblWinnings"},
    ControlRow{"lblTotalcost", K::Label, QT_TRANSLATE_NOOP("GameForm", "Total Cost To Play:"), 5160,
               6000, 2055, 495, kNoColour, sansBold(9.75)},
    ControlRow{"txtCost", K::Figure, {}, 7200, 6000, 1455, 375, kNoColour, {}, "lblTotalcost"},

    ControlRow{"cmdQuickPick", K::Button, QT_TRANSLATE_NOOP("GameForm", "Quick Pick"), 5040, 3000,
               1215, 495, 0xFF80FF, sansBold(9.75)},
    ControlRow{"chkQuickpickEveryGame", K::CheckBox,
               QT_TRANSLATE_NOOP("GameForm", "Quick Pick Every Game"), 6600, 3000, 1215, 495,
               kGreen},
    ControlRow{"cmdPlay", K::Button, QT_TRANSLATE_NOOP("GameForm", "Play to Win"), 5040, 3840, 1215,
               495, 0xFFFF00, sansBold(9.75)},
    ControlRow{"cmdPause", K::Button, QT_TRANSLATE_NOOP("GameForm", "Pause"), 6600, 3840, 1215, 495,
               0xFF0000, sansBold(9.75)},
    ControlRow{"cmdClear", K::Button, QT_TRANSLATE_NOOP("GameForm", "Clear"), 5040, 4560, 1215, 495,
               0x00C0C0, sansBold(9.75)},
    ControlRow{"cmdPlayown", K::Button, QT_TRANSLATE_NOOP("GameForm", "Play Own Numbers"), 6600,
               4560, 1215, 495, 0x0000FF, sansBold(8.25)},
};

// All five number entries share this text. The range it states, 1 to 40, and the count of five
// must stay in step with TindraRules and the empty-box message in tindra_rules.cpp.
constexpr std::string_view kNumberTip = QT_TRANSLATE_NOOP(
    "GameForm",
    "One of your five numbers, 1 to 40: type your own for Play Own Numbers. A quick pick shows "
    "its numbers here.");

// Every entry and figure box in kControls has a tip here, while the labels, buttons and check box
// have none. The prize figures in the tally and Total Winnings tips repeat kOutcomePrizes in
// tindra_rules.cpp: 12, 300 and 50,000 dollars for three, four and five matches. The replay and
// cost tips repeat TindraRules::netCost. A change to either must be copied here by hand.
constexpr std::array kTips{
    ControlTip{"txtText8", shared_tips::kTicketsPerWeek},
    ControlTip{"txtText6", kNumberTip},
    ControlTip{"txtSec", kNumberTip},
    ControlTip{"txtThird", kNumberTip},
    ControlTip{"txtFourth", kNumberTip},
    ControlTip{"txtFith", kNumberTip},
    ControlTip{"txtText1",
               QT_TRANSLATE_NOOP("GameForm",
                                 "Tickets with exactly one of your numbers among the five drawn.")},
    ControlTip{
        "txtText2",
        QT_TRANSLATE_NOOP("GameForm",
                          "Tickets with exactly two of your numbers among the five drawn; each "
                          "earns a free replay.")},
    ControlTip{
        "txtText3",
        QT_TRANSLATE_NOOP("GameForm",
                          "Tickets with exactly three of your numbers among the five drawn; each "
                          "pays 12 dollars.")},
    ControlTip{
        "txtText4",
        QT_TRANSLATE_NOOP("GameForm",
                          "Tickets with exactly four of your numbers among the five drawn; each "
                          "pays 300 dollars.")},
    ControlTip{"txtText5",
               QT_TRANSLATE_NOOP("GameForm",
                                 "Tickets with all five of your numbers drawn: the jackpot, 50,000 "
                                 "dollars.")},
    ControlTip{
        "txtText7",
        QT_TRANSLATE_NOOP("GameForm", "Free replays won: one for every ticket with two matches.")},
    ControlTip{"txtTotalGames", shared_tips::kTicketsPlayed},
    ControlTip{"txtyears", shared_tips::kYears},
    ControlTip{"txtWeeks", shared_tips::kWeeks},
    ControlTip{
        "txtTotalwon",
        QT_TRANSLATE_NOOP("GameForm",
                          "Prize dollars won: 12 for three matches, 300 for four, 50,000 for "
                          "five.")},
    ControlTip{
        "txtCost",
        QT_TRANSLATE_NOOP(
            "GameForm",
            "What the tickets cost you: the tickets played less the free replays won. Prizes "
            "are not taken off here; Total Winnings shows them. The net that Statistics and "
            "Many Players show takes them off too, and is below zero when you are ahead.")},
};

// Gathers the tables into the one form MainWindow is built from. In kControls the five number
// boxes are 495 twips wide and start 720 apart, from 4920 to 7800. That leaves gaps of 225 twips,
// and the last box ends at 8295, left of the ticket-count label at 8520. The zoom test finds each
// row's control by name and compares its scaled place with the designed one. It also checks that
// no two controls overlap unless they already do as designed, so moving a row can break those
// checks.
const FormTable kWindow{
    .objectName = "frmTindra",
    .caption = QT_TRANSLATE_NOOP(
        "GameForm",
        "Dunmere  Tindra Lottery Simulator V2.0          Copyright \u00a9 Dunmere Software"),
    .programTitle = QT_TRANSLATE_NOOP("GameForm", "Tindra Lottery Simulator"),
    .gameName = "Tindra",
    .background = kGreen,
    .program = Program::Tindra,
    .controls = kControls,
    .tips = kTips,
};

}  // namespace

// Returns the table itself, which has static storage and stays valid for the program's life. It is
// the same object kWindow hands to MainWindow, so readers such as the zoom test see the exact
// designed rows.
const FormTable& tindraForm()
{
    return kWindow;
}

// The window owns its rules, random source and prompts: the unique pointers are moved in, so the
// caller's are left empty. Each call makes a fresh TindraRules, so two windows share no rules
// object, only the constant kWindow table.
std::unique_ptr<MainWindow> makeFrmTindra(std::unique_ptr<RandomSource> source,
                                          std::unique_ptr<Prompts> prompts)
{
    return std::make_unique<MainWindow>(kWindow, std::make_unique<TindraRules>(), std::move(source),
                                        std::move(prompts));
}
