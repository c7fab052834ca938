#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "window_surface.h"

// Stands between the tickets of a batch and the window: captions, beeps, messages and the
// timer reach the window at once, while box texts are kept and handed over by flush(),
// each box showing the last thing any ticket wrote to it. Figures are kept as numbers
// and formatted only then.
class BatchSurface final : public WindowSurface {
public:
    explicit BatchSurface(WindowSurface& window) : m_window(window) {}
    BatchSurface(const BatchSurface&) = delete;
    BatchSurface& operator=(const BatchSurface&) = delete;
    ~BatchSurface() override { flush(); }

    std::string getText(TextBox box) const override;
    void setText(TextBox box, std::string_view text) override;
    void setFigure(TextBox box, std::int64_t value) override;
    void setYearsFigure(TextBox box, float years) override;
    void setCaption(Label label, std::string_view caption) override;
    void setTimerEnabled(bool enabled) override;
    void beep() override;
    void messageBox(std::string_view text) override;

    // Whether a ticket has turned the timer off since the batch began.
    bool timerStopped() const { return m_timerStopped; }
    // Hands every kept text to the window.
    void flush();

private:
    struct Kept {
        enum class Kind : std::uint8_t { Nothing, Read, Text, Figure, Years };
        Kind kind = Kind::Nothing;
        std::int64_t figure = 0;
        float years = 0.0f;
        std::string text;
    };

    Kept& kept(TextBox box) { return m_kept[static_cast<std::size_t>(box)]; }
    const Kept& kept(TextBox box) const { return m_kept[static_cast<std::size_t>(box)]; }

    WindowSurface& m_window;
    // Nothing but the tickets writes to the boxes during a batch, so a text read from the
    // window once stays good until the tickets write it.
    mutable std::array<Kept, kTextBoxCount> m_kept;
    bool m_timerStopped = false;
};

using BatchClock = std::chrono::steady_clock;

// When a batch hands back, on the clock it reads: the steady clock, or one a test gives.
struct BatchDeadline {
    BatchClock::time_point at = BatchClock::time_point::max();
    BatchClock::time_point (*now)() = &BatchClock::now;

    bool passed() const { return now() >= at; }
};

// Tickets played between two looks at the clock: reading it costs about as much as a ticket
// played one tick at a time, and as four on the fast loop.
inline constexpr std::int64_t kTicksBetweenClockReads = 256;
inline constexpr std::int64_t kFastTicketsBetweenClockReads = 1024;
