/*
 * Describes the Vantor main window as data and builds it. kControls gives each control's name,
 * kind, text, place and size in twips, colour and font, and for figures and entries the labels
 * beside them. A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and lblLarge's
 * width of 4575 is 305 pixels. kTips attaches tooltips by control name, and kWindow bundles both
 * with the caption and background. makeFrmVantor hands that table, a VantorRules and the random
 * source to the shared MainWindow.
 */
#include "vantor/vantor_window.h"

#include <array>

#include "vantor/vantor_rules.h"

namespace {

using K = ControlKind;

// The window's background colour, passed to kWindow as background; controls get their own colours
// row by row in kControls.
constexpr std::int32_t kOrange = 0xFF8000;

// Left, top, width and height in twips.
constexpr std::array kControls{
    ControlRow{"lblLarge",
               K::Label,
               QT_TRANSLATE_NOOP("GameForm", "   Vantor Lotto             Plus "),
               120,
               240,
               4575,
               1215,
               kNoColour,
               {FontFace::Script, 24, true}},

    // The number boxes in screen order; the fifth number stands left of the first, so screen
    // readers name each box by its place, as a user sees it.
    ControlRow{"txtFith", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 1"), 4440, 1800, 495, 495,
               0xFFFFFF},
    ControlRow{"txtText6", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 2"), 5040, 1800, 495,
               495},
    ControlRow{"txtSec", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 3"), 5640, 1800, 495, 495},
    ControlRow{"txtThird", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 4"), 6240, 1800, 495,
               495},
    ControlRow{"txtFourth", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Number 5"), 6840, 1800, 495,
               495},
    ControlRow{"txtSix", K::Entry, QT_TRANSLATE_NOOP("GameForm", "Mega number"), 7560, 1800, 495,
               495, 0xFFFF00},
    ControlRow{"lblMega", K::Label, QT_TRANSLATE_NOOP("GameForm", "MEGA #"), 7440, 1560, 735, 255,
               kNoColour, sansBold(8.25)},
    ControlRow{"lblQuickPick", K::Label, QT_TRANSLATE_NOOP("GameForm", "Your Quick Pick Numbers"),
               4800, 2400, 4095, 495, kNoColour, sansBold(9.75)},

    ControlRow{"lblone", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked One out of Five"), 600,
               1920, 1215, 495, 0xC0FFC0, sansBold(8.25)},
    ControlRow{
        "txtText1", K::Figure, {}, 1800, 2040, 1575, 375, kNoColour, {}, "lblone", "lbl1Times"},
    ControlRow{"lbl1Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 3360, 2040, 1215, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lbltwo", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Two out of Five"), 600,
               2400, 1215, 495, 0xFF80FF, sansBold(8.25)},
    ControlRow{
        "txtText2", K::Figure, {}, 1800, 2520, 1335, 375, kNoColour, {}, "lbltwo", "lbl2Times"},
    ControlRow{"lbl2Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 3120, 2520, 1215, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lblThree", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Three out of Five"), 600,
               2880, 1215, 495, 0xFFC080, sansBold(8.25)},
    ControlRow{
        "txtText3", K::Figure, {}, 1800, 3000, 1095, 375, kNoColour, {}, "lblThree", "lbl3Times"},
    ControlRow{"lbl3Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 3000, 3000, 1215, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lblFour", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Four out of Five"), 600,
               3360, 1215, 495, 0x8080FF, sansBold(8.25)},
    ControlRow{
        "txtText4", K::Figure, {}, 1800, 3480, 735, 375, kNoColour, {}, "lblFour", "lbl4Times"},
    ControlRow{"lbl4Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 2640, 3480, 975, 375,
               kNoColour, sansBold(12)},
    ControlRow{"lblFive", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Five out of Five"), 600,
               3840, 1215, 495, 0xFFFF00, sansBold(8.25)},
    ControlRow{"txtText5", K::Figure, {}, 1800, 3960, 735, 375, kNoColour, {}, "lblFive", "Label1"},
    ControlRow{"Label1", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 2520, 3960, 975, 495,
               kNoColour, sansBold(12)},
    ControlRow{"lblSix", K::Label, QT_TRANSLATE_NOOP("GameForm", "Picked Mega Number!!"), 600, 4320,
               1215, 495, 0xFF0000, sansBold(8.25)},
    ControlRow{
        "txtBonusTot", K::Figure, {}, 1800, 4440, 735, 375, kNoColour, {}, "lblSix", "lbl5Times"},
    ControlRow{"lbl5Times", K::Label, QT_TRANSLATE_NOOP("GameForm", "Times"), 2640, 4440, 2175, 495,
               kNoColour, sansBold(12)},
    ControlRow{"lbl5PlusMega", K::Label, {}, 1920, 5520, 2775, 495, kNoColour, sansBold(8.25)},

    ControlRow{"lblNoPerWeek", K::Label,
               QT_TRANSLATE_NOOP("GameForm", "Number Of Tickets Played Per Week="), 4680, 720, 1815,
               495, kNoColour, sansBold(8.25)},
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
    ControlRow{"txtTotalwon", K::Figure, {}, 7200, 5280, 1815, 375, kNoColour, {}, "lblWinnings"},
    ControlRow{"lblTotalcost", K::Label, QT_TRANSLATE_NOOP("GameForm", "Total Cost To Play:"), 5160,
               6000, 2055, 495, kNoColour, sansBold(9.75)},
    ControlRow{"txtCost", K::Figure, {}, 7200, 6000, 1455, 375, kNoColour, {}, "lblTotalcost"},

    ControlRow{"cmdQuickPick", K::Button, QT_TRANSLATE_NOOP("GameForm", "Quick Pick"), 5040, 3000,
               1215, 495, 0xFF80FF, sansBold(9.75)},
    ControlRow{"chkQuickpickEveryGame", K::CheckBox,
               QT_TRANSLATE_NOOP("GameForm", "Quick Pick Every Game"), 6600, 3000, 1215, 495,
               0x00C000},
    ControlRow{"cmdPlay", K::Button, QT_TRANSLATE_NOOP("GameForm", "Play to Win"), 5040, 3720, 1215,
               495, 0xFFFF00, sansBold(9.75)},
    ControlRow{"cmdPause", K::Button, QT_TRANSLATE_NOOP("GameForm", "Pause"), 6600, 3840, 1215, 495,
               0xFF0000, sansBold(9.75)},
    ControlRow{"cmdClear", K::Button, QT_TRANSLATE_NOOP("GameForm", "Clear"), 5040, 4560, 1215, 495,
               0x00C0C0, sansBold(9.75)},
    ControlRow{"cmdPlayown", K::Button, QT_TRANSLATE_NOOP("GameForm", "Play Own Numbers"), 6600,
               4560, 1215, 495, 0x0000FF, sansBold(8.25)},
};

// Shared by the five main number boxes. It and the Mega tip give the same ranges as the messages
// in vantor_rules.cpp, 1 to 47 and 1 to 27, so changing a range means changing both files.
constexpr std::string_view kNumberTip = QT_TRANSLATE_NOOP(
    "GameForm",
    "One of your five numbers, 1 to 47: type your own for Play Own Numbers. A quick pick shows "
    "its numbers here.");

// Tooltips are matched to kControls by name, so each name here must match a row there. The tally
// tips say the drawn Mega number counts, because evaluateTicket matches each main number against
// all six drawn numbers. The txtCost tip spells out VantorRules::netCost, and the txtBonusTot tip
// spells out the dollar back per Mega number, so changing either rule means changing its tip. The
// tickets-per-week entry and the totals take the shared tips.
constexpr std::array kTips{
    ControlTip{"txtText8", shared_tips::kTicketsPerWeek},
    ControlTip{"txtFith", kNumberTip},
    ControlTip{"txtText6", kNumberTip},
    ControlTip{"txtSec", kNumberTip},
    ControlTip{"txtThird", kNumberTip},
    ControlTip{"txtFourth", kNumberTip},
    ControlTip{"txtSix",
               QT_TRANSLATE_NOOP("GameForm",
                                 "Your Mega number, 1 to 27: type your own for Play Own Numbers.")},
    ControlTip{"txtText1", QT_TRANSLATE_NOOP(
                               "GameForm",
                               "Tickets with exactly one of your five numbers among the six drawn "
                               "(the drawn Mega number counts too).")},
    ControlTip{"txtText2", QT_TRANSLATE_NOOP(
                               "GameForm",
                               "Tickets with exactly two of your five numbers among the six drawn "
                               "(the drawn Mega number counts too).")},
    ControlTip{
        "txtText3",
        QT_TRANSLATE_NOOP("GameForm",
                          "Tickets with exactly three of your five numbers among the six drawn "
                          "(the drawn Mega number counts too).")},
    ControlTip{"txtText4", QT_TRANSLATE_NOOP(
                               "GameForm",
                               "Tickets with exactly four of your five numbers among the six drawn "
                               "(the drawn Mega number counts too).")},
    ControlTip{"txtText5",
               QT_TRANSLATE_NOOP("GameForm",
                                 "Tickets with all five of your numbers among the six drawn.")},
    ControlTip{
        "txtBonusTot",
        QT_TRANSLATE_NOOP(
            "GameForm",
            "Tickets whose Mega number was among the numbers drawn; each gives a dollar back.")},
    ControlTip{"txtTotalGames", shared_tips::kTicketsPlayed},
    ControlTip{"txtyears", shared_tips::kYears},
    ControlTip{"txtWeeks", shared_tips::kWeeks},
    ControlTip{"txtTotalwon",
               QT_TRANSLATE_NOOP("GameForm", "Prize dollars won, from the game's prize table.")},
    ControlTip{"txtCost",
               QT_TRANSLATE_NOOP(
                   "GameForm",
                   "What the run has cost you: the tickets played less the prizes won and a dollar "
                   "for every Mega number found. Below zero you are ahead. This is the net that "
                   "Statistics and Many Players show.")},
};

// Every control text, the caption and programTitle are translatable in the GameForm context.
// kControls groups its rows as number boxes, tally rows from one match down to the Mega number,
// totals, then buttons. lbl5PlusMega has no text of its own, and lbl5Times is wider than the other
// Times labels. Both take the captions that evaluateTicket sets on a jackpot.
const FormTable kWindow{
    .objectName = "frmVantor",
    .caption = QT_TRANSLATE_NOOP(
        "GameForm",
        "Dunmere Vantor Lotto Simulator V3.0          Copyright \u00a9 Dunmere Software"),
    .programTitle = QT_TRANSLATE_NOOP("GameForm", "Vantor Lotto Simulator"),
    .gameName = "Vantor",
    .background = kOrange,
    .program = Program::Vantor,
    .controls = kControls,
    .tips = kTips,
};

}  // namespace

// Returns the same static table makeFrmVantor uses, so the layout can be read without building a
// window.
const FormTable& vantorForm()
{
    return kWindow;
}

// Each call builds a new window with its own VantorRules; source and prompts move into it, so the
// caller keeps neither.
std::unique_ptr<MainWindow> makeFrmVantor(std::unique_ptr<RandomSource> source,
                                          std::unique_ptr<Prompts> prompts)
{
    // kWindow has static storage, so it lasts as long as any window built from it.
    return std::make_unique<MainWindow>(kWindow, std::make_unique<VantorRules>(), std::move(source),
                                        std::move(prompts));
}
