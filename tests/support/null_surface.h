/*
 * A window surface that drops every write and reads back only txtText8, so the simulation runs
 * with no display work.
 */
#pragma once

#include <string>

#include "core/window_surface.h"

// Drops every write, for measuring the simulation alone.
class NullSurface final : public WindowSurface {
public:
    std::string getText(TextBox box) const override
    {
        // Every other box reads empty, while txtText8 returns ticketsPerWeek, which starts as "1".
        return box == TextBox::txtText8 ? ticketsPerWeek : std::string{};
    }
    void setText(TextBox, std::string_view) override {}
    void setCaption(Label, std::string_view) override {}
    void setTimerEnabled(bool) override {}
    void beep() override {}
    void messageBox(std::string_view) override {}

    std::string ticketsPerWeek = "1";
};
