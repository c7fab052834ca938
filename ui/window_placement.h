#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a secondary window (Statistics, Many Players) opens: its frame beside the main
// window's controls, below the main window's title bar and on the screen, shrunk to fit it
// and to cover as little of the controls as it can (never below its least size). Sizes and the
// answer are of the window without its frame; the frame's margins are those the window manager gave
// the main window.
QRect besideControls(const QRect& controls, const QRect& clientArea, const QSize& size,
                     const QSize& leastSize, const QRect& screen, const QMargins& frame);

// Where a remembered window opens again: where it was left when its whole frame lies on the
// screen and it was left on a screen no larger, else beside the controls; its size shrunk to
// the screen and never below its least size. Any stored place, however wrong (huge, negative,
// off the screen), gives a window that can be seen and moved.
QRect restoredPlace(const QRect& stored, bool fromLargerScreen, const QRect& controls,
                    const QRect& clientArea, const QSize& leastSize, const QRect& screen,
                    const QMargins& frame);

// The place and size a saved geometry holds, read without showing or resizing any window,
// and the width of the screen it was saved on (0 when not said); a null place when the bytes
// hold none.
struct StoredPlace {
    QRect place;
    int screenWidth = 0;
};
StoredPlace storedPlace(const QByteArray& geometry);

// Opens a remembered window at restoredPlace, beside mainWindow's controls if need be.
void placeRestored(QWidget* window, const QWidget* mainWindow, const QByteArray& geometry);

// Moves a shown window that has grown past its screen's right or bottom edge back onto it,
// as far as it fits: a window whose least size follows its contents grows where it stands.
void keepOnScreen(QWidget* window);

// Opens a secondary window at besideControls: beside mainWindow's controls, clear of its
// title bar, on its screen. leastWidth, where given, is the width below which the window
// would rather cover some of the controls than shrink (its table whole, say); never more
// than the screen, never less than the window's own least width.
void placeBesideControls(QWidget* window, const QWidget* mainWindow, int leastWidth = 0);
