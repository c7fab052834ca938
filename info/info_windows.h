#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>

#include "look/program_info.h"

class QWidget;

// Keeps a main window's About and Instructions windows: at most one of each, created when
// shown, gone once its OK button closes it or the main window closes.
class InfoWindows : public QObject {
    Q_OBJECT

public:
    InfoWindows(Program program, QWidget* mainWindow);

    // At start-up: the About window over the main window, which stays usable meanwhile.
    void showAboutModeless();
    // Help > About: the About window, blocking until it is closed. An About window still
    // open from start-up becomes the modal one rather than a second appearing.
    void displayAbout();
    // Help > Instructions: opens the Instructions window, or brings the open one forward,
    // with the odds this program plays as they stand.
    void showInstructions();
    // Gives the Instructions' section on the odds this program plays (rich text), asked for
    // each time the window is shown.
    void setPlayedOdds(std::function<QString()> playedOdds)
    {
        m_playedOdds = std::move(playedOdds);
    }

    QDialog* aboutWindow() const { return m_about; }
    QDialog* instructionsWindow() const { return m_instructions; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* ensureAbout();

    Program m_program;
    QWidget* m_mainWindow;
    QPointer<QDialog> m_about;
    QPointer<QDialog> m_instructions;
    std::function<QString()> m_playedOdds;
};
