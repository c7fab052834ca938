#pragma once

#include <QDialog>

#include "look/program_info.h"

// The Instructions window (frmInfo): the help page as selectable text and an OK button.
// It deletes itself when closed.
class InstructionsWindow : public QDialog {
    Q_OBJECT

public:
    InstructionsWindow(Program program, QWidget* parent, const QString& playedOdds = {});
    // The section on the odds this program plays, as they stand now.
    void showPlayedOdds(const QString& playedOdds);

private:
    Program m_program;
};
