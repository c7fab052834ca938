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

// A plain black frame round a control that has the keyboard focus, painted over what the
// style drew: the style's own marks are faint on the forms' strong colours, and a style sheet
// would slow every repaint and take a check box's colour away. Call at the end of a
// paintEvent.
void paintFocusMark(QWidget* widget);

// Escape (unless a dialog already takes it) and Ctrl+W close a secondary window.
void addCloseKeys(QWidget* window);

// The system's sans family at the given size, standing in for "MS Sans Serif".
QFont sansFont(qreal pointSize, bool bold);
