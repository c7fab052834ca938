#pragma once

#include <QString>

class QWidget;

// The modal dialogs the windows put to the user: a message with OK, the question where to
// save, and a failed save's warning. A main window owns one and hands it to the windows it
// opens, so a test gives each window its own fake and no dialog ever waits on a test.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with an OK button, as Play Own Numbers' refusals show.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
    // Asks where to save, starting at start; an empty answer cancels.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
                                 const QString& filters) = 0;
    // Says why a save failed.
    virtual void warning(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// The desktop's own dialogs.
class DialogPrompts final : public Prompts {
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
                         const QString& filters) override;
    void warning(QWidget* parent, const QString& caption, const QString& text) override;
};
