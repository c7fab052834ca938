#include "ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/batch.h"
#include "info/info_windows.h"
#include "look/window_look.h"
#include "ui/figure_box.h"
#include "ui/form_zoom.h"
#include "ui/game_form.h"
#include "ui/many_players_window.h"
#include "ui/played_odds.h"
#include "ui/prompts.h"
#include "ui/remembered_windows.h"
#include "ui/settings.h"

namespace {

constexpr int kTickMilliseconds = 10;
// Figures shown every third tick or so, about 33 times a second: smooth to the eye, and
// far fewer repaints than ticks.
constexpr int kRefreshMilliseconds = 25;
// Figures are told to assistive technology at most about once a second while the run goes,
// and at once when it stops: a screen reader can follow that, and answers its queries between.
constexpr int kTellMilliseconds = 1000;
// Tickets per tick at Fast. At Maximum the ticks follow one another with no pause, each
// playing for a short slice: between slices the event loop repaints and answers the user and
// assistive technology. A screen reader walking the window asks some 400 questions one after
// another, each waiting for the slice under way: at 0.1 ms a walk takes about 1.2 times as long
// as when paused (at 2 ms, 16 times), for a few per cent of Maximum's tickets.
constexpr std::int64_t kFastTickets = 1000;
constexpr std::chrono::microseconds kMaximumSlice{100};

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow(const FormTable& table, std::unique_ptr<GameRules> rules,
                       std::unique_ptr<RandomSource> source, std::unique_ptr<Prompts> prompts,
                       QWidget* parent)
    : QMainWindow(parent),
      m_table(table),
      m_rules(std::move(rules)),
      m_source(std::move(source)),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>()),
      m_settings(std::make_unique<Settings>()),
      m_timer(new QTimer(this))
{
    if (const auto missing = missingControls(table, m_rules->traits()); !missing.empty()) {
        throw std::invalid_argument(std::string(table.objectName) + " lacks the control " +
                                    std::string(missing.front()) + " that its rules use");
    }
    setObjectName(toQString(table.objectName));
    setWindowTitle(formText(table.caption));
    m_timer->setObjectName(QStringLiteral("tmrTimer1"));
    m_timer->setInterval(kTickMilliseconds);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::onTimerTick);
    m_sinceShown.start();
    m_sinceTold.start();

    m_form = new GameForm(table);
    m_zoom = new FormZoom(m_form, this);
    QScrollArea* area = m_zoom->area();
    area->setObjectName(QStringLiteral("formArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area itself has nothing to type into.
    area->setFocusPolicy(Qt::NoFocus);
    // Room the form leaves, at any zoom, in the form's own colour.
    setSolidBackground(area->viewport(), m_form->palette().color(QPalette::Window));
    setCentralWidget(area);
    m_status = new GameStatusBar(this);
    setStatusBar(m_status);
    for (int i = 0; i < kTextBoxCount; ++i) {
        m_boxes[static_cast<std::size_t>(i)] =
            m_form->findChild<QLineEdit*>(toQString(controlName(static_cast<TextBox>(i))));
    }
    for (int i = 0; i < kLabelCount; ++i) {
        m_labels[static_cast<std::size_t>(i)] =
            m_form->findChild<QLabel*>(toQString(controlName(static_cast<Label>(i))));
    }

    for (const Label label : m_rules->traits().captionedLabels) {
        m_form->setBlankName(m_labels[static_cast<std::size_t>(label)],
                             tr("Win caption: none yet"));
    }

    // The way of play names the tickets a week as typed.
    connect(m_boxes[static_cast<std::size_t>(TextBox::txtText8)], &QLineEdit::textChanged, this,
            &MainWindow::updateStatus);

    m_actions = makeGameActions(this);
    m_info = new InfoWindows(table.program, this);
    m_info->setPlayedOdds([this] { return playedOddsHtml(*m_rules, m_sim, m_table.program); });
    m_windows = new RememberedWindows(this, *m_settings);
    buildMenus();
    bindCommands();
    restoreSettings();
    updateStatus();
}

MainWindow::~MainWindow()
{
    // Its players play this window's rules on worker threads: they stop before the rules go.
    delete findChild<ManyPlayersWindow*>();
}

void MainWindow::load()
{
    m_source->reseed();
    showMaximized();
    m_windows->reopen();
    m_info->showAboutModeless();
    m_windows->keepInFront(m_info->aboutWindow());
}

void MainWindow::onTimerTick()
{
    m_inTick = true;
    switch (m_speed) {
        case Speed::Normal:
            ::onTimerTick(m_sim, *m_rules, *m_source, *this);
            break;
        case Speed::Fast:
            playBatch(m_sim, *m_rules, *m_source, *this, kFastTickets);
            break;
        case Speed::Maximum:
            playBatch(m_sim, *m_rules, *m_source, *this, std::numeric_limits<std::int64_t>::max(),
                      BatchClock::now() + kMaximumSlice);
            break;
    }
    m_inTick = false;
    // Shown from the tick itself, so showing costs the program no wake-ups of its own.
    if (m_sinceShown.hasExpired(kRefreshMilliseconds)) {
        showPendingFigures();
    }
    // Only the jackpot stops the timer from within a tick.
    if (std::exchange(m_stoppedInTick, false)) {
        jackpotCame();
    }
}

QString MainWindow::programTitle() const
{
    return formText(m_table.programTitle);
}

void MainWindow::setSpeed(Speed speed)
{
    m_speed = speed;
    m_timer->setInterval(speed == Speed::Maximum ? 0 : kTickMilliseconds);
    const auto index = static_cast<int>(speed);
    if (QAction* choice = m_actions.speeds->actions().value(index)) {
        choice->setChecked(true);
    }
    saveSettings();
    updateStatus();
}

std::string MainWindow::getText(TextBox box) const
{
    const auto index = static_cast<std::size_t>(box);
    const QString& text =
        m_pendingFigures[index] ? *m_pendingFigures[index] : m_boxes[index]->text();
    return text.toStdString();
}

void MainWindow::setText(TextBox box, std::string_view text)
{
    const auto index = static_cast<std::size_t>(box);
    QLineEdit* edit = m_boxes[index];
    QString value = toQString(text);
    if (edit->isReadOnly() && m_timer->isActive()) {
        m_pendingFigures[index] = std::move(value);
        return;
    }
    m_pendingFigures[index].reset();
    // Figures often repeat themselves from one ticket to the next; skip the repaint then.
    if (edit->text() != value) {
        edit->setText(value);
    }
}

void MainWindow::showPendingFigures(bool tellNow)
{
    m_sinceShown.restart();
    const bool tell = tellNow || !m_timer->isActive() || m_sinceTold.hasExpired(kTellMilliseconds);
    for (std::size_t i = 0; i < m_pendingFigures.size(); ++i) {
        auto& pending = m_pendingFigures[i];
        if (!pending) {
            continue;
        }
        auto* figure = qobject_cast<FigureBox*>(m_boxes[i]);
        if (figure && !tell) {
            figure->showFigure(*pending);
            continue;
        }
        if (m_boxes[i]->text() != *pending) {
            m_boxes[i]->setText(*pending);
        } else if (figure) {
            figure->showFigure(*pending);
        }
        pending.reset();
    }
    if (tell) {
        m_sinceTold.restart();
    }
}

void MainWindow::setCaption(Label label, std::string_view caption)
{
    m_form->setCaption(m_labels[static_cast<std::size_t>(label)], formText(caption));
}

void MainWindow::setTimerEnabled(bool enabled)
{
    const bool wasRunning = m_timer->isActive();
    if (enabled && !wasRunning) {
        m_timer->start();
    } else if (!enabled) {
        m_stoppedInTick = m_stoppedInTick || m_inTick;
        m_timer->stop();
        // A stopped run shows its last ticket at once.
        showPendingFigures();
    }
    if (enabled != wasRunning) {
        emit runningChanged(enabled);
    }
}

void MainWindow::beep()
{
    QApplication::beep();
}

void MainWindow::messageBox(std::string_view text)
{
    showPendingFigures(true);
    m_prompts->message(this, programTitle(), formText(text));
}
