#include "ui/game_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "info/twips.h"
#include "info/window_look.h"
#include "ui/figure_box.h"

namespace {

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
        case FontFace::Default:
            return sansFont(8.25, false);
        case FontFace::Sans:
            return sansFont(style.points, style.bold);
        case FontFace::Script: {
            QFont font(QStringLiteral("Lucida Handwriting"));
            // Debian has no Lucida Handwriting; Dancing Script is the nearest free script face.
            font.setFamilies(
                {QStringLiteral("Lucida Handwriting"), QStringLiteral("Dancing Script")});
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

// Edges are scaled rather than sizes, so controls that meet on the designed form still meet,
// and never overlap, at any scale.
QRect scaled(const QRect& rect, double scale)
{
    const auto edge = [scale](int x) { return static_cast<int>(std::lround(x * scale)); };
    const int left = edge(rect.left());
    const int top = edge(rect.top());
    return {left, top, edge(rect.left() + rect.width()) - left,
            edge(rect.top() + rect.height()) - top};
}

// A control framed in black while it has the keyboard focus.
template <class Control>
class FocusMarked final : public Control {
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Control::paintEvent(event);
        paintFocusMark(this);
    }
};

// Enter presses a focused check box as Space does.
class EnterClicks final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QAbstractButton*>(watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

GameForm::GameForm(const FormTable& table, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("form"));
    setSolidBackground(this, colour(table.background));
    QRect extent;
    for (const ControlRow& row : table.controls) {
        QWidget* control = createControl(row);
        control->setObjectName(toQString(row.name));
        const QRect place = twipsRect(row.left, row.top, row.width, row.height);
        m_placed.push_back({control, place, fontFor(row.font), toQString(row.caption)});
        extent = extent.united(place);
    }
    // Labels lie under the boxes they caption, as on the original form.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->lower();
    }
    constexpr int kMarginTwips = 240;
    m_designSize = {extent.right() + twipsToPixels(kMarginTwips),
                    extent.bottom() + twipsToPixels(kMarginTwips)};
    nameBoxesByTheirLabels(table);
    addTips(table);
    orderTabs(table);
    setScale(1.0);
}

void GameForm::setScale(double scale)
{
    m_scale = scale;
    for (const Placed& placed : m_placed) {
        placed.widget->setGeometry(scaled(placed.design, scale));
        QFont font = placed.font;
        font.setPointSizeF(placed.font.pointSizeF() * scale);
        if (auto* figure = qobject_cast<FigureBox*>(placed.widget)) {
            figure->setBaseFont(font);
        } else {
            placed.widget->setFont(font);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(placed.widget)) {
            button->setText(
                wrapToWidth(placed.caption, button->fontMetrics(), captionWidth(button)));
        }
    }
    const QSize size = scaled(QRect(QPoint(), m_designSize), scale).size();
    setMinimumSize(size);
    resize(size);
}

QWidget* GameForm::createControl(const ControlRow& row)
{
    const QString caption = toQString(row.caption);
    switch (row.kind) {
        case ControlKind::Entry:
        case ControlKind::Figure: {
            QLineEdit* box = nullptr;
            if (row.kind == ControlKind::Figure) {
                box = new FigureBox(this);
                // Figures can be selected and copied with the mouse, but Tab passes them by.
                box->setFocusPolicy(Qt::ClickFocus);
            } else {
                box = new FocusMarked<QLineEdit>(this);
            }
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
            auto* label = new QLabel(caption, this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (row.background != kNoColour) {
                setSolidBackground(label, colour(row.background));
            }
            return label;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(caption, this);
            setButtonFace(button, colour(row.background));
            button->setAccessibleName(caption);
            // Enter presses the focused button, as Space does.
            button->setAutoDefault(true);
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new FocusMarked<QCheckBox>(caption, this);
            if (row.background != kNoColour) {
                box->setBackgroundRole(QPalette::Window);
                setSolidBackground(box, colour(row.background));
            }

            box->installEventFilter(new EnterClicks(box));
            box->setAccessibleName(caption);
            return box;
        }
    }
    return nullptr;
}

void GameForm::nameBoxesByTheirLabels(const FormTable& table)
{
    for (const ControlRow& row : table.controls) {
        if (row.buddy.empty()) {
            continue;
        }
        auto* box = findChild<QLineEdit*>(toQString(row.name));
        auto* label = findChild<QLabel*>(toQString(row.buddy));
        Q_ASSERT(box && label);
        label->setBuddy(box);
        box->setAccessibleName(label->text().simplified());
    }
}

void GameForm::addTips(const FormTable& table)
{
    for (const ControlTip& tip : table.tips) {
        auto* control = findChild<QWidget*>(toQString(tip.name));
        Q_ASSERT(control);
        if (auto* figure = qobject_cast<FigureBox*>(control)) {
            figure->setTip(toQString(tip.text));
        } else {
            control->setToolTip(toQString(tip.text));
            control->setAccessibleDescription(toQString(tip.text));
        }
    }
}

void GameForm::orderTabs(const FormTable& table)
{
    // What a user changes, in reading order: row by row from the top, left to right.
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : table.controls) {
        if (row.kind == ControlKind::Entry || row.kind == ControlKind::Button ||
            row.kind == ControlKind::CheckBox) {
            rows.push_back(&row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ControlRow* a, const ControlRow* b) {
        return std::pair(a->top, a->left) < std::pair(b->top, b->left);
    });
    QWidget* previous = nullptr;
    for (const ControlRow* row : rows) {
        auto* control = findChild<QWidget*>(toQString(row->name));
        if (previous) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}
