/*
 * Gives widgets a fixed look on any desktop theme: a solid palette background, a style-sheet
 * button face with a darker pressed shade, and a sans font of a given size and weight.
 */
#include "info/window_look.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

void setSolidBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    // Without auto-fill, a child widget's Window colour is not painted behind it.
    widget->setAutoFillBackground(true);
}

void setButtonFace(QPushButton* button, const QColor& colour)
{
    const QString face = colour.name();
    // darker(130) divides the colour's value by 1.3 for the pressed face.
    const QString pressed = colour.darker(130).name();
    // The focus frame keeps keyboard users able to see which button Enter presses.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 1px solid #404040; border-radius: 2px; }"
                                         " QPushButton:focus { border: 2px solid black; }"
                                         " QPushButton:pressed { background-color: %2; }")
                              .arg(face, pressed));
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    // If no family called "Sans Serif" exists, the style hint still leads Qt to a sans font.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
