#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/window_surface.h"

// Keeps what a window would show and logs every call in order, so a test can check
// both the final state and the sequence ("setText txtText8 1", "beep", ...).
class RecordingSurface : public WindowSurface {
public:
    std::string getText(TextBox box) const override { return texts[index(box)]; }
    void setText(TextBox box, std::string_view text) override;
    void setCaption(Label label, std::string_view caption) override;
    void setTimerEnabled(bool enabled) override;
    void beep() override;
    void messageBox(std::string_view text) override;

    const std::string& text(TextBox box) const { return texts[index(box)]; }
    const std::string& caption(Label label) const { return captions[index(label)]; }
    // Fills a box as the user would type into it; not logged.
    void type(TextBox box, std::string_view text) { texts[index(box)] = text; }

    std::array<std::string, kTextBoxCount> texts;
    std::array<std::string, kLabelCount> captions;
    bool timerEnabled = false;
    int beeps = 0;
    std::vector<std::string> messages;
    std::vector<std::string> log;

private:
    static std::size_t index(TextBox box) { return static_cast<std::size_t>(box); }
    static std::size_t index(Label label) { return static_cast<std::size_t>(label); }
};
