#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <limits>
#include <utility>

#include "core/batch.h"
#include "info/info_windows.h"
#include "info/twips.h"
#include "info/window_look.h"
#include "ui/many_players_window.h"
#include "ui/statistics.h"

namespace {

constexpr int kTickMilliseconds = 10;
// Figures shown every third tick or so, about 33 times a second: smooth to the eye, and
// far fewer repaints than ticks.
constexpr int kRefreshMilliseconds = 25;
// Tickets per tick at Fast, and how long a tick may play at Maximum: most of each tick,
// leaving the event loop time to repaint and answer the user.
constexpr std::int64_t kFastTickets = 1000;
constexpr std::chrono::milliseconds kMaximumBatchTime{15};

MainWindow::MessageBoxHook& messageBoxHook()
{
    static MainWindow::MessageBoxHook hook = [](QWidget* parent, const QString& title,
                                                const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.exec();
    };
    return hook;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor colour(std::int32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | static_cast<std::uint32_t>(rgb)));
}

QFont fontFor(const FontStyle& style)
{
    switch (style.face) {
    // The original toolkit's default face was MS Sans Serif 8.25.
    case FontFace::Default: return sansFont(8.25, false);
    case FontFace::Sans: return sansFont(style.points, style.bold);
    case FontFace::Script: {
        QFont font(QStringLiteral("Lucida Handwriting"));
        // Debian has no Lucida Handwriting; Dancing Script is the nearest free script face.
        font.setFamilies({QStringLiteral("Lucida Handwriting"), QStringLiteral("Dancing Script")});
        font.setStyleHint(QFont::Cursive);
        font.setPointSizeF(style.points);
        font.setBold(style.bold);
        // Its letters and blanks are far narrower than Lucida's; widened to about Lucida's
        // breadth, the banners break their runs of blanks onto a second line where the
        // originals broke.
        if (!QFontInfo(font).family().contains(QLatin1String("Lucida"))) {
            constexpr int kLucidaBreadth = 130;  // per cent
            font.setStretch(kLucidaBreadth);
        }
        return font;
    }
    }
    return {};
}

// Breaks a caption onto lines that fit the width, as the original form's buttons and check
// box did; Qt's buttons never wrap by themselves.
QString wrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QString wrapped;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = candidate;
        }
    }
    return wrapped + line;
}

QRect placeOf(const ControlRow& row)
{
    return {twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
            twipsToPixels(row.height)};
}

// The room a button or check box leaves for its caption.
int captionWidth(const QAbstractButton* button)
{
    if (qobject_cast<const QCheckBox*>(button)) {
        const QStyle* style = button->style();
        return button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    constexpr int kButtonMargin = 6;
    return button->width() - 2 * kButtonMargin;
}

}  // namespace

void MainWindow::setMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook() = std::move(hook);
}

MainWindow::MainWindow(const FormTable& table, std::unique_ptr<GameRules> rules,
                       std::unique_ptr<RandomSource> source, QWidget* parent)
    : QMainWindow(parent),
      m_table(table),
      m_rules(std::move(rules)),
      m_source(std::move(source)),
      m_timer(new QTimer(this))
{
    setObjectName(toQString(table.objectName));
    setWindowTitle(toQString(table.caption));
    m_timer->setObjectName(QStringLiteral("tmrTimer1"));
    m_timer->setInterval(kTickMilliseconds);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::onTimerTick);
    m_sinceShown.start();

    buildControls();
    buildMenu();
    bindCommands();
    m_info = new InfoWindows(table.program, this);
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
    m_info->showAboutModeless();
}

void MainWindow::onTimerTick()
{
    switch (m_speed) {
    case Speed::Normal: ::onTimerTick(m_sim, *m_rules, *m_source, *this); break;
    case Speed::Fast: playBatch(m_sim, *m_rules, *m_source, *this, kFastTickets); break;
    case Speed::Maximum:
        playBatch(m_sim, *m_rules, *m_source, *this, std::numeric_limits<std::int64_t>::max(),
                  BatchClock::now() + kMaximumBatchTime);
        break;
    }
    // Shown from the tick itself, so showing costs the program no wake-ups of its own. A
    // batch at Maximum outlasts the refresh pace and is shown as soon as it ends.
    if (m_speed == Speed::Maximum || m_sinceShown.hasExpired(kRefreshMilliseconds)) {
        showPendingFigures();
    }
}

QString MainWindow::programTitle() const
{
    return toQString(m_table.programTitle);
}

void MainWindow::setSpeed(Speed speed)
{
    m_speed = speed;
    const auto index = static_cast<int>(speed);
    if (QAction* choice = m_speedChoices->actions().value(index)) {
        choice->setChecked(true);
    }
}

void MainWindow::buildControls()
{
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    setSolidBackground(form, colour(m_table.background));
    QRect extent;
    for (const ControlRow& row : m_table.controls) {
        QWidget* control = createControl(row, form);
        control->setObjectName(toQString(row.name));
        control->setGeometry(placeOf(row));
        control->setFont(fontFor(row.font));
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(wrapToWidth(button->text(), button->fontMetrics(),
                                        captionWidth(button)));
        }
        extent = extent.united(control->geometry());
    }
    // Labels lie under the boxes they caption, as on the original form.
    for (QLabel* label : form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->lower();
    }
    for (const ControlRow& row : m_table.controls) {
        if (row.buddy.empty()) {
            continue;
        }
        auto* box = form->findChild<QLineEdit*>(toQString(row.name));
        auto* label = form->findChild<QLabel*>(toQString(row.buddy));
        Q_ASSERT(box && label);
        label->setBuddy(box);
        box->setAccessibleName(label->text().simplified());
    }
    for (int i = 0; i < kTextBoxCount; ++i) {
        m_boxes[static_cast<std::size_t>(i)] =
            form->findChild<QLineEdit*>(toQString(controlName(static_cast<TextBox>(i))));
    }
    for (int i = 0; i < kLabelCount; ++i) {
        m_labels[static_cast<std::size_t>(i)] =
            form->findChild<QLabel*>(toQString(controlName(static_cast<Label>(i))));
    }
    form->setMinimumSize(extent.right() + twipsToPixels(240), extent.bottom() + twipsToPixels(240));
    setCentralWidget(form);
}

QWidget* MainWindow::createControl(const ControlRow& row, QWidget* parent)
{
    const QString caption = toQString(row.caption);
    switch (row.kind) {
    case ControlKind::Entry:
    case ControlKind::Figure: {
        auto* box = new QLineEdit(parent);
        box->setReadOnly(row.kind == ControlKind::Figure);
        // A box covers the part of its caption label it overlaps and never moves, so the
        // label and form under it need no repaint when only its text changes.
        box->setAttribute(Qt::WA_OpaquePaintEvent);
        box->setAccessibleName(caption);
        if (row.background != kNoColour) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, colour(row.background));
            box->setPalette(palette);
        }
        return box;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (row.background != kNoColour) {
            setSolidBackground(label, colour(row.background));
        }
        return label;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        setButtonFace(button, colour(row.background));
        button->setAccessibleName(caption);
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        if (row.background != kNoColour) {
            box->setBackgroundRole(QPalette::Window);
            setSolidBackground(box, colour(row.background));
        }
        box->setAccessibleName(caption);
        return box;
    }
    }
    return nullptr;
}

void MainWindow::buildMenu()
{
    QMenu* speed = menuBar()->addMenu(tr("&Speed"));
    speed->setObjectName(QStringLiteral("mnuSpeed"));
    m_speedChoices = new QActionGroup(this);
    const std::pair<QString, const char*> choices[] = {{tr("&Normal"), "mnuSpeedNormal"},
                                                       {tr("&Fast"), "mnuSpeedFast"},
                                                       {tr("&Maximum"), "mnuSpeedMaximum"}};
    for (const auto& [caption, name] : choices) {
        QAction* choice = speed->addAction(caption);
        choice->setObjectName(QLatin1String(name));
        choice->setCheckable(true);
        m_speedChoices->addAction(choice);
    }
    m_speedChoices->actions().constFirst()->setChecked(true);
    connect(m_speedChoices, &QActionGroup::triggered, this, [this](QAction* choice) {
        setSpeed(static_cast<Speed>(m_speedChoices->actions().indexOf(choice)));
    });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { m_info->displayAbout(); });
    QAction* instructions = help->addAction(tr("&Instructions"));
    instructions->setObjectName(QStringLiteral("mnuHelpAboutInstructions"));
    connect(instructions, &QAction::triggered, this, [this] {
        show();
        raise();
        activateWindow();
        m_info->showInstructions();
    });
    Statistics::install(help, this, m_sim, *m_rules);
    ManyPlayersWindow::install(help, this, m_sim, *m_rules);
}

void MainWindow::bindCommands()
{
    const auto bind = [this](const char* name, auto command) {
        auto* control = findChild<QAbstractButton*>(QLatin1String(name));
        Q_ASSERT(control);
        connect(control, &QAbstractButton::clicked, this, command);
    };
    bind("cmdPlay", [this] { playToWin(*m_source, *this); });
    bind("cmdQuickPick", [this] { quickPick(m_sim, *m_rules, *m_source, *this); });
    bind("chkQuickpickEveryGame", [this] { quickPickEveryGame(m_sim, *this); });
    bind("cmdPlayown", [this] { playOwnNumbers(m_sim, *m_rules, *this); });
    bind("cmdPause", [this] { pause(m_sim, *this); });
    bind("cmdClear", [this] { clear(m_sim, *m_rules, *this); });
}

std::string MainWindow::getText(TextBox box) const
{
    const auto index = static_cast<std::size_t>(box);
    const QString& text = m_pendingFigures[index] ? *m_pendingFigures[index] : m_boxes[index]->text();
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

void MainWindow::showPendingFigures()
{
    m_sinceShown.restart();
    for (std::size_t i = 0; i < m_pendingFigures.size(); ++i) {
        if (auto& pending = m_pendingFigures[i]) {
            if (m_boxes[i]->text() != *pending) {
                m_boxes[i]->setText(*pending);
            }
            pending.reset();
        }
    }
}

void MainWindow::setCaption(Label label, std::string_view caption)
{
    m_labels[static_cast<std::size_t>(label)]->setText(toQString(caption));
}

void MainWindow::setTimerEnabled(bool enabled)
{
    if (enabled && !m_timer->isActive()) {
        m_timer->start();
    } else if (!enabled) {
        m_timer->stop();
        // A stopped run shows its last ticket at once.
        showPendingFigures();
    }
}

void MainWindow::beep()
{
    QApplication::beep();
}

void MainWindow::messageBox(std::string_view text)
{
    showPendingFigures();
    messageBoxHook()(this, programTitle(), toQString(text));
}
