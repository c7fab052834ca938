#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a secondary window (Statistics, Many Players) opens: its frame beside the main
// window's controls, below the main window's title bar and on the screen, shrunk to fit it
// if need be (never below its least size). Sizes and the answer are of the window without
// its frame; the frame's margins are those the window manager gave the main window.
QRect besideControls(const QRect& controls, const QRect& clientArea, const QSize& size,
                     const QSize& leastSize, const QRect& screen, const QMargins& frame);

// Opens a secondary window at besideControls: beside mainWindow's controls, clear of its
// title bar, on its screen.
void placeBesideControls(QWidget* window, const QWidget* mainWindow);
