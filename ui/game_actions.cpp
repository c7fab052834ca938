/*
 * Builds the main window's actions, each owned by the given owner, and returns them together in a
 * GameActions. The helper action() gives each one its object name, its shortcuts without empty or
 * repeated keys, its status tip and a shortcut context that spans the whole window. The three
 * speeds form one exclusive group with Normal checked; Quick Pick Every Game and Fit to Window are
 * checkable toggles. Nothing is connected to the actions here.
 */
#include "ui/game_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include <initializer_list>

namespace {

QAction* action(QObject* owner, const char* name, const QString& text,
                std::initializer_list<QKeySequence> keys, const QString& tip)
{
    auto* made = new QAction(text, owner);
    made->setObjectName(QLatin1String(name));
    // A standard key may be the same as the one named beside it, or none on this platform.
    QList<QKeySequence> shortcuts;
    for (const QKeySequence& key : keys) {
        if (!key.isEmpty() && !shortcuts.contains(key)) {
            shortcuts.append(key);
        }
    }
    // Qt treats the first shortcut in the list as the primary one, which menus display.
    made->setShortcuts(shortcuts);
    made->setStatusTip(tip);
    // Shortcuts work wherever the focus is in the main window, also in a number box.
    made->setShortcutContext(Qt::WindowShortcut);
    return made;
}

}  // namespace

GameActions makeGameActions(QObject* owner)
{
    using K = QKeySequence;
    // Value-initialised, so any member not assigned below stays null.
    GameActions a{};
    a.playToWin = action(owner, "actPlayToWin", QObject::tr("&Play to Win"), {K(Qt::Key_F5)},
                         QObject::tr("Start playing the tickets chosen"));
    a.quickPick =
        action(owner, "actQuickPick", QObject::tr("&Quick Pick"), {K(Qt::CTRL | Qt::Key_1)},
               QObject::tr("Play one set of random numbers, starting at once"));
    a.quickPickEveryGame =
        action(owner, "actQuickPickEveryGame", QObject::tr("Quick Pick &Every Game"),
               {K(Qt::CTRL | Qt::Key_2)},
               QObject::tr("Play new random numbers on every ticket; Play to Win starts"));
    // Checkable, so its state is read as on or off rather than acted on once.
    a.quickPickEveryGame->setCheckable(true);
    a.playOwnNumbers = action(owner, "actPlayOwnNumbers", QObject::tr("Play &Own Numbers"),
                              {K(Qt::CTRL | Qt::Key_3)},
                              QObject::tr("Play the numbers typed into the number boxes"));
    // Two keys, F6 and Pause, both trigger the same action.
    a.pause = action(owner, "actPause", QObject::tr("P&ause"), {K(Qt::Key_F6), K(Qt::Key_Pause)},
                     QObject::tr("Stop the run; press again to carry on"));
    a.clear = action(owner, "actClear", QObject::tr("&Clear"), {K(Qt::CTRL | Qt::Key_L)},
                     QObject::tr("Stop and start over with empty figures"));
    a.quit = action(owner, "actQuit", QObject::tr("&Quit"), {K(K::Quit), K(Qt::CTRL | Qt::Key_Q)},
                    QObject::tr("Close the program"));
    // QuitRole lets Qt move the item to the application menu on macOS.
    a.quit->setMenuRole(QAction::QuitRole);

    // A QActionGroup is exclusive by default, so checking one speed unchecks the others.
    a.speeds = new QActionGroup(owner);
    a.speeds->setObjectName(QStringLiteral("speeds"));
    // Order here fixes the order in the group, and the first entry becomes the default.
    const struct {
        const char* name;
        QString text;
        QString tip;
    } speeds[] = {
        {"mnuSpeedNormal", QObject::tr("&Normal"), QObject::tr("One ticket every 10 ms")},
        {"mnuSpeedFast", QObject::tr("&Fast"), QObject::tr("A thousand tickets every 10 ms")},
        {"mnuSpeedMaximum", QObject::tr("&Maximum"),
         QObject::tr("As many tickets as the machine plays")},
    };
    for (const auto& speed : speeds) {
        // Speeds get no shortcut; the empty list sets none.
        QAction* choice = action(owner, speed.name, speed.text, {}, speed.tip);
        choice->setCheckable(true);
        a.speeds->addAction(choice);
    }
    // Checked after all three are added, so Normal is the starting speed.
    a.speeds->actions().constFirst()->setChecked(true);

    // Ctrl+= is given beside the standard ZoomIn key; where they coincide, the helper keeps it
    // only once.
    a.zoomIn =
        action(owner, "actZoomIn", QObject::tr("Zoom &In"),
               {K(Qt::CTRL | Qt::Key_Equal), K(K::ZoomIn)}, QObject::tr("Show the form larger"));
    a.zoomOut =
        action(owner, "actZoomOut", QObject::tr("Zoom &Out"),
               {K(Qt::CTRL | Qt::Key_Minus), K(K::ZoomOut)}, QObject::tr("Show the form smaller"));
    a.actualSize = action(owner, "actActualSize", QObject::tr("&Actual Size"),
                          {K(Qt::CTRL | Qt::Key_0)}, QObject::tr("Show the form as designed"));
    a.fitToWindow =
        action(owner, "actFitToWindow", QObject::tr("&Fit to Window"), {K(Qt::CTRL | Qt::Key_9)},
               QObject::tr("Fill the window with the form, keeping its proportions"));
    a.fitToWindow->setCheckable(true);

    // F1 is listed with HelpContents, which may already be F1 on a platform; duplicates are kept
    // only once.
    a.instructions = action(owner, "mnuHelpAboutInstructions", QObject::tr("&Instructions"),
                            {K(K::HelpContents), K(Qt::Key_F1)},
                            QObject::tr("The rules, the odds and how to play"));
    a.about = action(owner, "mnuHelpAbout", QObject::tr("&About"), {},
                     QObject::tr("Who made the program"));
    return a;
}
