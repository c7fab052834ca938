#pragma once

class QAction;
class QActionGroup;
class QObject;

// Every command of a main window as an action, named, with its shortcut: the menus show them
// and the form's buttons trigger them.
struct GameActions {
    QAction* playToWin;
    QAction* quickPick;
    QAction* quickPickEveryGame;  // checkable: it shows the check box's state
    QAction* playOwnNumbers;
    QAction* pause;
    QAction* clear;
    QAction* quit;

    QActionGroup* speeds;  // Normal, Fast, Maximum in that order

    QAction* zoomIn;
    QAction* zoomOut;
    QAction* actualSize;
    QAction* fitToWindow;  // checkable

    QAction* instructions;
    QAction* about;
};

GameActions makeGameActions(QObject* owner);
