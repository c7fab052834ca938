#include "info/info_windows.h"

#include <QEvent>
#include <QWidget>

#include "info/about_window.h"
#include "info/instructions_window.h"
#include "look/window_look.h"

namespace {

// A new window comes up in front by itself; one already open may be hidden behind others.
void bringForward(QDialog* window, bool isNew)
{
    window->show();
    if (!isNew) {
        window->raise();
        window->activateWindow();
    }
}

}  // namespace

InfoWindows::InfoWindows(Program program, QWidget* mainWindow)
    : QObject(mainWindow), m_program(program), m_mainWindow(mainWindow)
{
    m_mainWindow->installEventFilter(this);
}

void InfoWindows::showAboutModeless()
{
    const bool isNew = m_about == nullptr;
    bringForward(ensureAbout(), isNew);
}

void InfoWindows::displayAbout()
{
    QDialog* about = ensureAbout();
    // Modality only takes effect when a window is shown, so a modeless one is hidden first.
    about->hide();
    about->setWindowModality(Qt::ApplicationModal);
    // exec() deletes the window itself on return, as it was made to delete on close.
    about->exec();
}

void InfoWindows::showInstructions()
{
    const bool isNew = m_instructions == nullptr;
    const QString playedOdds = m_playedOdds ? m_playedOdds() : QString();
    if (isNew) {
        m_instructions = new InstructionsWindow(m_program, m_mainWindow, playedOdds);
    } else if (auto* window = qobject_cast<InstructionsWindow*>(m_instructions.data())) {
        window->showPlayedOdds(playedOdds);
    }
    bringForward(m_instructions, isNew);
}

QDialog* InfoWindows::ensureAbout()
{
    if (m_about == nullptr) {
        m_about = new AboutWindow(m_program, m_mainWindow);
        addCloseKeys(m_about);
    }
    return m_about;
}

bool InfoWindows::eventFilter(QObject* watched, QEvent* event)
{
    // Once the main window closes, its About and Instructions windows have nothing left to
    // belong to. Hide events are no guide: a window manager may hide and re-show a window
    // while maximising it at start-up.
    if (watched == m_mainWindow && event->type() == QEvent::Close) {
        if (m_about != nullptr) {
            m_about->close();
        }
        if (m_instructions != nullptr) {
            m_instructions->close();
        }
    }
    return QObject::eventFilter(watched, event);
}
