#include "batch.h"

#include "conversions.h"
#include "fast_batch.h"
#include "random_source.h"

std::string BatchSurface::getText(TextBox box) const
{
    Kept& entry = m_kept[static_cast<std::size_t>(box)];
    switch (entry.kind) {
    case Kept::Kind::Nothing:
        entry.text = m_window.getText(box);
        entry.kind = Kept::Kind::Read;
        return entry.text;
    case Kept::Kind::Read:
    case Kept::Kind::Text: return entry.text;
    case Kept::Kind::Figure: return std::string(FigureText(entry.figure).view());
    case Kept::Kind::Years: return std::string(FigureText(entry.years).view());
    }
    return {};
}

void BatchSurface::setText(TextBox box, std::string_view text)
{
    Kept& entry = kept(box);
    entry.kind = Kept::Kind::Text;
    entry.text = text;
}

void BatchSurface::setFigure(TextBox box, std::int64_t value)
{
    Kept& entry = kept(box);
    entry.kind = Kept::Kind::Figure;
    entry.figure = value;
}

void BatchSurface::setYearsFigure(TextBox box, float years)
{
    Kept& entry = kept(box);
    entry.kind = Kept::Kind::Years;
    entry.years = years;
}

void BatchSurface::setCaption(Label label, std::string_view caption)
{
    m_window.setCaption(label, caption);
}

void BatchSurface::setTimerEnabled(bool enabled)
{
    if (!enabled) {
        m_timerStopped = true;
    }
    m_window.setTimerEnabled(enabled);
}

void BatchSurface::beep()
{
    m_window.beep();
}

void BatchSurface::messageBox(std::string_view text)
{
    // A message is read against the boxes as they stand.
    flush();
    m_window.messageBox(text);
}

void BatchSurface::flush()
{
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        Kept& entry = m_kept[i];
        const auto box = static_cast<TextBox>(i);
        switch (entry.kind) {
        case Kept::Kind::Nothing:
        case Kept::Kind::Read: break;
        case Kept::Kind::Text: m_window.setText(box, entry.text); break;
        case Kept::Kind::Figure: m_window.setFigure(box, entry.figure); break;
        case Kept::Kind::Years: m_window.setYearsFigure(box, entry.years); break;
        }
        entry.kind = Kept::Kind::Nothing;
    }
}

std::int64_t playBatch(Simulation& sim, const GameRules& rules, RandomSource& source,
                       WindowSurface& window, std::int64_t tickets,
                       BatchClock::time_point deadline)
{
    // Reading the clock costs about as much as a ticket; look at it now and then.
    constexpr std::int64_t kClockEvery = 256;
    BatchSurface surface(window);
    // Only the program's own generator has a buffer the fast loop can read; scripted
    // sources play every ticket through onTimerTick.
    auto* const generator = dynamic_cast<StdRandomSource*>(&source);
    std::int64_t played = 0;
    do {
        onTimerTick(sim, rules, source, surface);
        ++played;
        if (surface.timerStopped()) {
            break;
        }
        if (played % kClockEvery == 0 && BatchClock::now() >= deadline) {
            break;
        }
        // A tick has read the tickets a week from the window; the rest may go fast.
        if (generator != nullptr && played < tickets) {
            const std::int64_t fastPlayed =
                playFastTickets(sim, rules, *generator, surface, tickets - played, deadline);
            if (fastPlayed > 0) {
                played += fastPlayed;
                break;
            }
        }
    } while (played < tickets);
    surface.flush();
    return played;
}
