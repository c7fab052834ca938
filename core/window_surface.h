#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every text box the simulation reads or writes, named as on the form.
enum class TextBox : std::uint8_t {
    txtText1,
    txtText2,
    txtText3,
    txtText4,
    txtText5,
    txtText6,
    txtText7,
    txtText8,
    txtSec,
    txtThird,
    txtFourth,
    txtFith,
    txtSix,
    txtBonusTot,
    txtTotalGames,
    txtyears,
    txtWeeks,
    txtTotalwon,
    txtCost,
};
inline constexpr int kTextBoxCount = static_cast<int>(TextBox::txtCost) + 1;

// The labels whose captions the simulation changes.
enum class Label : std::uint8_t {
    lblQuickPick,
    lbl5Times,
    lbl5PlusMega,
};
inline constexpr int kLabelCount = static_cast<int>(Label::lbl5PlusMega) + 1;

constexpr std::string_view controlName(TextBox box)
{
    switch (box) {
    case TextBox::txtText1: return "txtText1";
    case TextBox::txtText2: return "txtText2";
    case TextBox::txtText3: return "txtText3";
    case TextBox::txtText4: return "txtText4";
    case TextBox::txtText5: return "txtText5";
    case TextBox::txtText6: return "txtText6";
    case TextBox::txtText7: return "txtText7";
    case TextBox::txtText8: return "txtText8";
    case TextBox::txtSec: return "txtSec";
    case TextBox::txtThird: return "txtThird";
    case TextBox::txtFourth: return "txtFourth";
    case TextBox::txtFith: return "txtFith";
    case TextBox::txtSix: return "txtSix";
    case TextBox::txtBonusTot: return "txtBonusTot";
    case TextBox::txtTotalGames: return "txtTotalGames";
    case TextBox::txtyears: return "txtyears";
    case TextBox::txtWeeks: return "txtWeeks";
    case TextBox::txtTotalwon: return "txtTotalwon";
    case TextBox::txtCost: return "txtCost";
    }
    return {};
}

constexpr std::string_view controlName(Label label)
{
    switch (label) {
    case Label::lblQuickPick: return "lblQuickPick";
    case Label::lbl5Times: return "lbl5Times";
    case Label::lbl5PlusMega: return "lbl5PlusMega";
    }
    return {};
}

// What the simulation needs from a main window. The core and the game rules hold no
// widgets; everything they show or read goes through here.
class WindowSurface {
public:
    virtual ~WindowSurface() = default;

    // The box's text exactly as typed or last set; empty for an empty box.
    virtual std::string getText(TextBox box) const = 0;
    virtual void setText(TextBox box, std::string_view text) = 0;
    // A figure for a box: by default formatted and shown through setText. A surface that
    // only shows the last of many figures may keep the value and format it once.
    virtual void setFigure(TextBox box, std::int64_t value);
    virtual void setYearsFigure(TextBox box, float years);
    virtual void setCaption(Label label, std::string_view caption) = 0;
    // Repeating the current state changes nothing.
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void beep() = 0;
    // Modal, OK only; returns when the user has pressed OK.
    virtual void messageBox(std::string_view text) = 0;
};
