/*
 * Backs Prompts with Qt's own modal dialogs. Each call blocks in a local event loop until the user
 * answers, then returns.
 */
#include "ui/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

void DialogPrompts::message(QWidget* parent, const QString& title, const QString& text)
{
    // A warning icon with a lone OK button; exec() returns once it is dismissed.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& caption, const QString& start,
                                    const QString& filters)
{
    return QFileDialog::getSaveFileName(parent, caption, start, filters);
}

void DialogPrompts::warning(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::warning(parent, caption, text);
}
