#pragma once

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/simulation.h"
#include "ui/control_table.h"
#include "ui/game_actions.h"
#include "ui/game_status_bar.h"
#include "ui/many_players.h"
#include "ui/prompts.h"

class FormZoom;
class GameForm;
class InfoWindows;
class QLabel;
class QLineEdit;
class QTimer;
class RememberedWindows;
class Settings;

// The main window both programs share: built from a game's control table, it shows the
// simulation's figures, runs its commands and plays one ticket per timer tick. Its form, its
// actions and menus, zoom, status bar and settings each live in a file of their own.
class MainWindow final : public QMainWindow, private WindowSurface {
    Q_OBJECT

public:
    // prompts: every dialog of the program and of the windows it opens goes through it; none
    // gives the desktop's own dialogs, a test its fake.
    MainWindow(const FormTable& table, std::unique_ptr<GameRules> rules,
               std::unique_ptr<RandomSource> source, std::unique_ptr<Prompts> prompts = nullptr,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Program start: reseed, show maximised, reopen the windows left open last time, and
    // greet with the About window on top.
    void load();

    // Tickets per timer tick: one, as the game was made, or batches for quicker runs.
    enum class Speed { Normal, Fast, Maximum };
    Speed speed() const { return m_speed; }
    void setSpeed(Speed speed);

    const Simulation& simulation() const { return m_sim; }
    // The program's name, as message boxes show it.
    QString programTitle() const;
    QTimer* timer() const { return m_timer; }
    Prompts& prompts() const { return *m_prompts; }
    InfoWindows& infoWindows() const { return *m_info; }
    const GameActions& actions() const { return m_actions; }
    FormZoom& zoom() const { return *m_zoom; }
    // One timer tick, as tmrTimer1 delivers it: one ticket, or a batch at the faster speeds.
    void onTimerTick();

signals:
    // Clear has emptied the run.
    void cleared();
    // The run started or stopped.
    void runningChanged(bool running);
    // The way of play, the ticket or the tickets a week may have changed.
    void playChanged(const MainWindowPlay& play);

private:
    // main_window_menus.cpp
    void buildMenus();
    void bindCommands();
    void runCommand(const std::function<void()>& command);

    // main_window_status.cpp
    void updateStatus();
    void jackpotCame();

    // main_window_settings.cpp
    void restoreSettings();
    void saveSettings();

    // Paints the figures the ticks have written; tells assistive technology of them when the
    // run is stopped, when tellNow, or once the telling pace allows.
    void showPendingFigures(bool tellNow = false);

    std::string getText(TextBox box) const override;
    void setText(TextBox box, std::string_view text) override;
    void setCaption(Label label, std::string_view caption) override;
    void setTimerEnabled(bool enabled) override;
    void beep() override;
    void messageBox(std::string_view text) override;

    const FormTable& m_table;
    std::unique_ptr<GameRules> m_rules;
    std::unique_ptr<RandomSource> m_source;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<Settings> m_settings;
    Simulation m_sim;
    Speed m_speed = Speed::Normal;
    QTimer* m_timer = nullptr;
    GameActions m_actions{};
    GameForm* m_form = nullptr;
    FormZoom* m_zoom = nullptr;
    GameStatusBar* m_status = nullptr;
    InfoWindows* m_info = nullptr;  // a child of this window
    RememberedWindows* m_windows = nullptr;
    std::array<QLineEdit*, kTextBoxCount> m_boxes{};
    // While the timer runs, figures are shown at the refresh pace rather than every tick;
    // this times the pace.
    QElapsedTimer m_sinceShown;
    QElapsedTimer m_sinceTold;
    std::array<std::optional<QString>, kTextBoxCount> m_pendingFigures;
    std::array<QLabel*, kLabelCount> m_labels{};

    // What the status bar tells, kept as the commands and ticks go.
    GameStatusBar::State m_state = GameStatusBar::State::Stopped;
    bool m_inTick = false;
    bool m_stoppedInTick = false;
};
