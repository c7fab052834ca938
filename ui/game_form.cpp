#include "ui/game_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "look/twips.h"
#include "look/window_look.h"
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

// Wraps a caption to its button; where the check box's wrapped caption would still be cut, its
// face steps down until it fits whole.
void fitCaption(QAbstractButton* button, const QString& caption, QFont font)
{
    constexpr double kLeastPoints = 3.0;
    constexpr double kStep = 0.25;
    const int width = captionWidth(button);
    for (;;) {
        const QFontMetrics metrics(font);
        const QString wrapped = wrapToWidth(caption, metrics, width);
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const auto tall = static_cast<int>(lines.size()) * metrics.lineSpacing();
        // Buttons keep the form's face: their captions were made to fit at every scale.
        if (!qobject_cast<QCheckBox*>(button) || (widest <= width && tall <= button->height()) ||
            font.pointSizeF() - kStep < kLeastPoints) {
            button->setFont(font);
            button->setText(wrapped);
            return;
        }
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
}

// Whether a label's caption shows whole: each word as wide as the label at most, and the ink
// of its wrapped lines (the glyphs as drawn, not the room a line keeps under its last
// descender) as tall at most.
bool labelFits(const QLabel* label, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRect room = label->contentsRect();
    const QString text = label->text();
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width()) {
            return false;
        }
    }
    QTextLayout layout(text, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    qreal y = 0;
    qreal top = 0;
    qreal bottom = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition({0, y});
        y += line.height();
        const QRect ink =
            metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()).trimmed());
        const qreal baseline = line.y() + line.ascent();
        top = std::min(top, baseline + ink.top());
        bottom = std::max(bottom, baseline + ink.bottom() + 1);
    }
    layout.endLayout();
    // Less than a pixel over is the anti-aliased edge of a glyph, not a cut.
    return bottom - top < room.height() + 1;
}

// A label's caption in the form's face, or in a smaller one where that would cut it: a
// translated caption may be longer than the form was laid out for, and the layout is fixed.
void fitLabel(QLabel* label, QFont font)
{
    constexpr double kLeastPoints = 3.0;
    constexpr double kStep = 0.25;
    while (!labelFits(label, font) && font.pointSizeF() - kStep >= kLeastPoints) {
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
    label->setFont(font);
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

// The check box's indicator and the gap after it follow the form's zoom, as its caption does: at
// a fixed size they would leave a small form's caption no room and look lost on a large one.
constexpr char kFormScale[] = "formScale";

class ScaledIndicator final : public QProxyStyle {
public:
    ScaledIndicator() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (widget && (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
                       metric == PM_CheckBoxLabelSpacing)) {
            const double scale = widget->property(kFormScale).toDouble();
            // The square follows the zoom both ways; the gap after it only shrinks, which leaves
            // a large form's caption the room it was designed with (text grows a little faster
            // than the zoom as hinting rounds it). The caption is wrapped to the room left.
            if (scale > 0 && (scale < 1 || metric != PM_CheckBoxLabelSpacing)) {
                return std::max(1, static_cast<int>(std::lround(base * scale)));
            }
        }
        return base;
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
        m_placed.push_back({control, place, fontFor(row.font), formText(row.caption)});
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
            button->setProperty(kFormScale, scale);
            fitCaption(button, placed.caption, font);
        }
        if (auto* label = qobject_cast<QLabel*>(placed.widget); label && !label->text().isEmpty()) {
            fitLabel(label, font);
        }
    }
    const QSize size = scaled(QRect(QPoint(), m_designSize), scale).size();
    setMinimumSize(size);
    resize(size);
}

QWidget* GameForm::createControl(const ControlRow& row)
{
    const QString caption = formText(row.caption);
    switch (row.kind) {
        case ControlKind::Entry:
        case ControlKind::Figure: {
            QLineEdit* box = nullptr;
            if (row.kind == ControlKind::Figure) {
                // Figures are read-only but reached with Tab, to be read out or copied.
                box = new FigureBox(this);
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

            auto* indicator = new ScaledIndicator;
            indicator->setParent(box);
            box->setStyle(indicator);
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
        const QString caption = label->text().simplified();
        auto* figure = qobject_cast<FigureBox*>(box);
        if (!figure) {
            box->setAccessibleName(caption);
            continue;
        }
        QString unit;
        if (!row.unit.empty()) {
            auto* unitLabel = findChild<QLabel*>(toQString(row.unit));
            Q_ASSERT(unitLabel);
            unit = unitLabel->text().simplified().toLower();
            m_units.insert(unitLabel, {unitLabel->text().simplified(), caption});
        }
        figure->setSpokenCaption(caption, unit);
    }
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        nameLabel(label);
    }
}

void GameForm::setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    for (const Placed& placed : m_placed) {
        if (placed.widget == label) {
            QFont font = placed.font;
            font.setPointSizeF(placed.font.pointSizeF() * m_scale);
            fitLabel(label, font);
        }
    }
    nameLabel(label);
}

void GameForm::nameLabel(QLabel* label)
{
    const QString caption = label->text().simplified();
    QString name = caption;
    if (caption.isEmpty()) {
        name = m_blankNames.value(label);
    } else if (const auto unit = m_units.constFind(label);
               unit != m_units.cend() && caption == unit->word) {
        // "times, after Picked Three out of Five": never a bare "Times" six times over.
        name = tr("%1, after %2").arg(caption.toLower(), unit->figure);
    }
    label->setAccessibleName(name);
}

void GameForm::setBlankName(QLabel* label, const QString& name)
{
    m_blankNames.insert(label, name);
    nameLabel(label);
}

void GameForm::addTips(const FormTable& table)
{
    for (const ControlTip& tip : table.tips) {
        auto* control = findChild<QWidget*>(toQString(tip.name));
        Q_ASSERT(control);
        if (auto* figure = qobject_cast<FigureBox*>(control)) {
            figure->setTip(formText(tip.text));
        } else {
            control->setToolTip(formText(tip.text));
            control->setAccessibleDescription(formText(tip.text));
        }
    }
}

void GameForm::orderTabs(const FormTable& table)
{
    // What a user changes, then the figures, each in reading order: row by row from the top,
    // left to right.
    const auto inReadingOrder = [&table](auto wanted) {
        std::vector<const ControlRow*> rows;
        for (const ControlRow& row : table.controls) {
            if (wanted(row.kind)) {
                rows.push_back(&row);
            }
        }
        std::stable_sort(rows.begin(), rows.end(), [](const ControlRow* a, const ControlRow* b) {
            return std::pair(a->top, a->left) < std::pair(b->top, b->left);
        });
        return rows;
    };
    std::vector<const ControlRow*> rows = inReadingOrder([](ControlKind kind) {
        return kind == ControlKind::Entry || kind == ControlKind::Button ||
               kind == ControlKind::CheckBox;
    });
    auto figures = inReadingOrder([](ControlKind kind) { return kind == ControlKind::Figure; });
    // The figures stand in two columns, the counts of matches on the left half of the form and
    // the totals on the right; read down the one, then the other, as a table is read, rather
    // than zig-zagging between them. A column's boxes need not share a left edge.
    const int middle = m_designSize.width() * kTwipsPerPixel / 2;
    std::stable_sort(figures.begin(), figures.end(),
                     [middle](const ControlRow* a, const ControlRow* b) {
                         return (a->left >= middle) < (b->left >= middle);
                     });
    rows.insert(rows.end(), figures.begin(), figures.end());
    QWidget* previous = nullptr;
    for (const ControlRow* row : rows) {
        auto* control = findChild<QWidget*>(toQString(row->name));
        if (previous) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}
