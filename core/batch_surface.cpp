/*
 * Sits between a batch's tickets and the window: box writes land in m_kept, one entry per box, and
 * reach the window only when flush runs, while captions, beeps, messages and the timer pass
 * straight through. setTimerEnabled(false) leaves a flag that playBatch checks after each ticket.
 */
#include "batch_surface.h"

#include "conversions.h"

std::string BatchSurface::getText(TextBox box) const
{
    // The first read of an untouched box asks the window and keeps the answer as Read. A kept
    // figure is formatted on each read, so after setFigure(box, 42) this returns "42".
    Kept& entry = m_kept[static_cast<std::size_t>(box)];
    switch (entry.kind) {
        case Kept::Kind::Nothing:
            entry.text = m_window.getText(box);
            entry.kind = Kept::Kind::Read;
            return entry.text;
        case Kept::Kind::Read:
        case Kept::Kind::Text:
            return entry.text;
        case Kept::Kind::Figure:
            return std::string(FigureText(entry.figure).view());
        case Kept::Kind::Years:
            return std::string(FigureText(entry.years).view());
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
    // Only turning the timer off is recorded; turning it on again later does not clear the flag.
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
        // A Read entry holds the window's own text, so nothing goes back. Every entry then returns
        // to Nothing, which makes the next read ask the window again.
        switch (entry.kind) {
            case Kept::Kind::Nothing:
            case Kept::Kind::Read:
                break;
            case Kept::Kind::Text:
                m_window.setText(box, entry.text);
                break;
            case Kept::Kind::Figure:
                m_window.setFigure(box, entry.figure);
                break;
            case Kept::Kind::Years:
                m_window.setYearsFigure(box, entry.years);
                break;
        }
        entry.kind = Kept::Kind::Nothing;
    }
}
