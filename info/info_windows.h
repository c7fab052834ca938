#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include "info/program_info.h"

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
    // Help > Instructions: opens the Instructions window, or brings the open one forward.
    void showInstructions();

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
};
