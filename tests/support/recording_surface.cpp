/*
 * Each WindowSurface call stores its value in the matching array slot, flag or counter and appends
 * one text entry to log naming the call, the control and the value, so tests can check both the
 * final state and the order of calls.
 */
#include "recording_surface.h"

void RecordingSurface::setText(TextBox box, std::string_view text)
{
    texts[index(box)] = text;
    log.push_back("setText " + std::string(controlName(box)) + " " + std::string(text));
}

void RecordingSurface::setCaption(Label label, std::string_view caption)
{
    captions[index(label)] = caption;
    log.push_back("setCaption " + std::string(controlName(label)) + " " + std::string(caption));
}

void RecordingSurface::setTimerEnabled(bool enabled)
{
    timerEnabled = enabled;
    log.push_back(enabled ? "timer on" : "timer off");
}

void RecordingSurface::beep()
{
    ++beeps;
    log.emplace_back("beep");
}

void RecordingSurface::messageBox(std::string_view text)
{
    messages.emplace_back(text);
    log.push_back("messageBox " + std::string(text));
}
