// The main window's actions: the menus that show them and the commands they run.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include "info/info_windows.h"
#include "ui/form_zoom.h"
#include "ui/game_form.h"
#include "ui/main_window.h"
#include "ui/many_players.h"
#include "ui/many_players_window.h"
#include "ui/remembered_windows.h"
#include "ui/statistics.h"
#include "ui/statistics_window.h"

// Fills the Game, Speed, View and Help menus from m_actions and installs the Statistics and Many
// Players entries under Help; m_info, m_windows, m_sim and m_rules are all used here, so they must
// exist before it runs.
void MainWindow::buildMenus()
{
    const GameActions& a = m_actions;
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    game->addActions(
        {a.playToWin, a.quickPick, a.quickPickEveryGame, a.playOwnNumbers, a.pause, a.clear});
    game->addSeparator();
    game->addAction(a.quit);

    QMenu* speed = menuBar()->addMenu(tr("&Speed"));
    speed->setObjectName(QStringLiteral("mnuSpeed"));
    // The Speed menu lists the group's actions in the group's own order, which bindCommands turns
    // into a Speed by index, so that order must stay Normal, Fast, Maximum.
    speed->addActions(a.speeds->actions());

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addActions({a.zoomIn, a.zoomOut, a.actualSize, a.fitToWindow});

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(a.instructions);
    // The main window is brought to the front before the instructions open, so they come up over
    // it.
    connect(a.instructions, &QAction::triggered, this, [this] {
        show();
        raise();
        activateWindow();
        m_info->showInstructions();
    });
    m_windows->add(QStringLiteral("instructions"), a.instructions,
                   [this] { return m_info->instructionsWindow(); });
    // The secondary windows follow, each remembered where it was left: the window opens
    // before it is remembered, so each is added after the connection that opens it.
    Statistics* statistics = Statistics::install(help, this, m_sim, *m_rules, *m_prompts, m_table);
    connect(this, &MainWindow::cleared, statistics, &Statistics::startOver);
    connect(this, &MainWindow::runningChanged, statistics, &Statistics::setRunning);
    m_windows->add(QStringLiteral("statistics"), help->actions().constLast(),
                   [statistics] { return statistics->window(); });
    const GameTraits& traits = m_rules->traits();
    // The game name is lowercased, so a table name "ABC" gives "abc"; the screen order covers at
    // most kMegaElement number boxes, and fewer when the game has fewer.
    ManyPlayers* manyPlayers = ManyPlayers::install(
        help, this, m_sim, *m_rules, *m_prompts,
        QString::fromUtf8(m_table.gameName.data(), static_cast<qsizetype>(m_table.gameName.size()))
            .toLower()
            .toStdString(),
        screenOrder(m_table,
                    traits.numberBoxes.first(std::min(traits.numberBoxes.size(), kMegaElement))));
    // updateStatus emits playChanged on every status refresh, so ManyPlayers holds the current
    // play even before its window is made.
    connect(this, &MainWindow::playChanged, manyPlayers, &ManyPlayers::follow);
    m_windows->add(QStringLiteral("manyPlayers"), help->actions().constLast(),
                   [manyPlayers] { return manyPlayers->window(); });
    help->addSeparator();
    help->addAction(a.about);
    connect(a.about, &QAction::triggered, this, [this] { m_info->displayAbout(); });

    // Shortcuts work while a menu is closed, wherever the focus is in the window.
    addActions(game->actions());
    addActions(view->actions());
    addActions(help->actions());
}

// Every bound command runs through here: after it, an active timer marks the run Running,
// otherwise the state the command set stands, and then the status bar and playChanged are
// refreshed.
void MainWindow::runCommand(const std::function<void()>& command)
{
    command();
    if (m_timer->isActive()) {
        m_state = GameStatusBar::State::Running;
    }
    updateStatus();
}

// Each command gets one action and one form button, found by object name; both run it through
// runCommand, and the button's tooltip joins the action's status tip and shortcut, so a tip S with
// Ctrl+P reads "S (Ctrl+P)".
void MainWindow::bindCommands()
{
    const GameActions& a = m_actions;
    const auto bind = [this](QAction* action, const char* button, auto command) {
        connect(action, &QAction::triggered, this,
                [this, command] { runCommand(std::function<void()>(command)); });
        auto* control = m_form->findChild<QAbstractButton*>(QLatin1String(button));
        Q_ASSERT(control);
        control->setToolTip(QStringLiteral("%1 (%2)").arg(
            action->statusTip(), action->shortcut().toString(QKeySequence::NativeText)));
        if (qobject_cast<QCheckBox*>(control)) {
            // However the box changes (mouse, keyboard, or assistive technology's Toggle),
            // the action follows it and runs once; the action changed from the menu sets the
            // box, which then agrees with it and runs nothing more.
            connect(control, &QAbstractButton::toggled, action, [action](bool checked) {
                // QAction::trigger flips a checkable action before triggered fires, so the command
                // sees the box's new state.
                if (action->isChecked() != checked) {
                    action->trigger();
                }
            });
            connect(action, &QAction::toggled, control, &QAbstractButton::setChecked);
        } else {
            connect(control, &QAbstractButton::clicked, action, &QAction::trigger);
        }
    };
    bind(a.playToWin, "cmdPlay", [this] { playToWin(*m_source, *this); });
    bind(a.quickPick, "cmdQuickPick", [this] { quickPick(m_sim, *m_rules, *m_source, *this); });
    bind(a.quickPickEveryGame, "chkQuickpickEveryGame",
         [this] { quickPickEveryGame(m_sim, *this); });
    bind(a.playOwnNumbers, "cmdPlayown", [this] {
        // A refused entry stays as typed, with the cursor where it needs mending.
        if (const std::optional<TextBox> refused = playOwnNumbers(m_sim, *m_rules, *this)) {
            m_boxes[static_cast<std::size_t>(*refused)]->setFocus();
        }
    });
    // If the timer is active after pause, runCommand marks the run Running instead.
    bind(a.pause, "cmdPause", [this] {
        pause(m_sim, *this);
        if (!m_timer->isActive()) {
            m_state = GameStatusBar::State::Paused;
        }
    });
    bind(a.clear, "cmdClear", [this] {
        // Stopped is set and cleared emitted only after clearing, so Statistics starts over on the
        // emptied run.
        clear(m_sim, *m_rules, *this);
        m_state = GameStatusBar::State::Stopped;
        emit cleared();
    });
    connect(a.quit, &QAction::triggered, this, &QWidget::close);

    connect(a.speeds, &QActionGroup::triggered, this, [this](QAction* choice) {
        // The chosen action's place in the group is the Speed: the second action is index 1,
        // Speed::Fast.
        setSpeed(static_cast<Speed>(m_actions.speeds->actions().indexOf(choice)));
    });

    connect(a.zoomIn, &QAction::triggered, m_zoom, &FormZoom::zoomIn);
    connect(a.zoomOut, &QAction::triggered, m_zoom, &FormZoom::zoomOut);
    connect(a.actualSize, &QAction::triggered, m_zoom, [this] { m_zoom->setPercent(100); });
    connect(a.fitToWindow, &QAction::triggered, m_zoom, &FormZoom::setFitToWindow);
    // Every zoom change keeps the Fit to Window check in step and writes all the settings, speed
    // included.
    connect(m_zoom, &FormZoom::changed, this, [this] {
        m_actions.fitToWindow->setChecked(m_zoom->fitsWindow());
        saveSettings();
    });
}
