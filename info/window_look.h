#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

// Paints a window or label in a solid colour with black text, whatever the desktop theme.
void setSolidBackground(QWidget* widget, const QColor& colour);

// Draws a push button in the given face colour; a palette alone is ignored by some styles,
// a style sheet is honoured by all of them.
void setButtonFace(QPushButton* button, const QColor& colour);

// The system's sans family at the given size, standing in for "MS Sans Serif".
QFont sansFont(qreal pointSize, bool bold);
