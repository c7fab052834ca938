/*
 * Formats the figure with FigureText and shows it through setText.
 */
#include "window_surface.h"

#include "conversions.h"

void WindowSurface::setFigure(TextBox box, std::int64_t value)
{
    setText(box, FigureText(value).view());
}

void WindowSurface::setYearsFigure(TextBox box, float years)
{
    setText(box, FigureText(years).view());
}
