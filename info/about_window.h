#pragma once

#include <QDialog>

#include "look/program_info.h"

// The About box (frmCredit2): the program's name and version, its owner and a short notice.
// It deletes itself when closed and opens centred on the screen.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    AboutWindow(Program program, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();

    bool m_centred = false;
};
