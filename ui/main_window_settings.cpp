// The main window's share of what is remembered between runs: speed and zoom. The secondary
// windows keep their own places through RememberedWindows.
#include <QAction>
#include <QActionGroup>

#include "ui/form_zoom.h"
#include "ui/main_window.h"
#include "ui/settings.h"

namespace {

const char* const kSpeedNames[] = {"normal", "fast", "maximum"};

}  // namespace

void MainWindow::restoreSettings()
{
    // Read all before applying any: applying one writes them all back.
    const QString speed = m_settings->value(Settings::Key::Speed).toString();
    const bool fit = m_settings->value(Settings::Key::FitToWindow).toBool();
    const int percent = m_settings->value(Settings::Key::ZoomPercent).toInt();
    for (int i = 0; i < static_cast<int>(std::size(kSpeedNames)); ++i) {
        if (speed == QLatin1String(kSpeedNames[i])) {
            setSpeed(static_cast<Speed>(i));
        }
    }
    if (fit) {
        m_zoom->setFitToWindow(true);
    } else {
        m_zoom->setPercent(percent);
    }
}

void MainWindow::saveSettings()
{
    m_settings->setValue(Settings::Key::Speed,
                         QLatin1String(kSpeedNames[static_cast<int>(m_speed)]));
    m_settings->setValue(Settings::Key::FitToWindow, m_zoom->fitsWindow());
    if (!m_zoom->fitsWindow()) {
        m_settings->setValue(Settings::Key::ZoomPercent, m_zoom->percent());
    }
}
