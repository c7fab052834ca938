/*
 * A read-only line edit that shows a number and shrinks its font so the number fits, together with
 * the accessibility interface that speaks for it. Figures arrive two ways. showFigure only paints,
 * keeping the figure in m_live, while setText changes text(), and the textChanged handler then
 * drops m_live. Either path calls fit() when the length differs from m_fittedLength; fit chooses
 * the font size, sets m_whole, places the cursor and refreshes the tooltip. A factory installed
 * once per process gives every FigureBox a FigureAccessible that reads text(), never m_live.
 */
#include "ui/figure_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

#include "look/window_look.h"

namespace {

// QLineEdit keeps this much room either side of its text, and one pixel for the cursor.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;

// A figure as assistive technology sees it: read-only text that can be focused and selected,
// named by what it counts and the figure last told.
class FigureAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The StaticText role makes readers treat the box as text rather than an edit field; state()
    // adds the read-only and selectable flags.
    explicit FigureAccessible(FigureBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Name and Value both come from text(), so a figure that is only painted is not heard until
    // setText tells it.
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
            case QAccessible::Name:
                return box()->spokenName();
            case QAccessible::Value:
                return box()->text();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    // The selection index is ignored because selectionCount is at most 1; with nothing selected,
    // both ends are 0.
    void selection(int, int* start, int* end) const override
    {
        *start = box()->hasSelectedText() ? box()->selectionStart() : 0;
        *end = box()->hasSelectedText() ? box()->selectionEnd() : 0;
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    // QLineEdit::setSelection takes a start and a length, hence end - start: (2, 5) selects 3
    // characters from 2.
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    // No character geometry is reported: an empty rectangle, and -1 for any point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    FigureBox* box() const { return static_cast<FigureBox*>(widget()); }
};

// Null for any other class lets Qt try its other factories.
QAccessibleInterface* figureAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("FigureBox")) {
        return new FigureAccessible(static_cast<FigureBox*>(object));
    }
    return nullptr;
}

}  // namespace

FigureBox::FigureBox(QWidget* parent) : QLineEdit(parent), m_base(font())
{
    // A static local is initialised once, so the factory is installed once however many boxes are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(figureAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& figure) {
        // Refits when the new text's length differs from the figure in sight, or when a painted
        // figure was pending, since the font was fitted to that one. For example, painted "999"
        // followed by setText("1000") refits.
        const bool refit = shownFigure().size() != figure.size() || !m_live.isNull();
        m_live = QString();
        // At the same length the font stays; a figure too wide keeps its leading digits in sight
        // by moving the cursor to 0.
        if (refit || figure.size() != m_fittedLength) {
            fit();
        } else if (!m_whole) {
            setCursorPosition(0);
            updateTip();
        }
        // The spoken name includes the text, so every change of the text renames the box for
        // readers.
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    });
}

void FigureBox::setBaseFont(const QFont& font)
{
    m_base = font;
    // Resetting the fitted length makes fit() recompute even when the figure's length is
    // unchanged.
    m_fittedLength = -1;
    fit();
}

void FigureBox::setTip(const QString& tip)
{
    m_tip = tip;
    setAccessibleDescription(tip);
    updateTip();
}

void FigureBox::showFigure(const QString& figure)
{
    if (figure == shownFigure()) {
        return;
    }
    // A figure equal to text() clears m_live, so paintEvent goes back to QLineEdit's own drawing.
    m_live = figure == text() ? QString() : figure;
    if (figure.size() != m_fittedLength) {
        fit();
    } else {
        updateTip();
    }
    update();
}

QString FigureBox::shownFigure() const
{
    return m_live.isNull() ? text() : m_live;
}

void FigureBox::setSpokenCaption(const QString& caption, const QString& unit)
{
    // "Total Number of Tickets Played:" and "Total Replays Won =" lose their own mark: the
    // name puts a colon before the figure.
    m_caption = caption;
    // Loops so that several trailing marks and the spaces before them all go: "Total Replays Won
    // =" becomes "Total Replays Won".
    while (m_caption.endsWith(QLatin1Char(':')) || m_caption.endsWith(QLatin1Char('='))) {
        m_caption.chop(1);
        m_caption = m_caption.trimmed();
    }
    m_unit = unit;
    setAccessibleName(caption);
}

QString FigureBox::spokenName() const
{
    const QString told = spokenCount(text(), m_unit);
    // With caption "Picked Three out of Five", text "301" and unit "times", this gives "Picked
    // Three out of Five: 301 times"; an empty caption gives only "301 times".
    return m_caption.isEmpty() ? told : QStringLiteral("%1: %2").arg(m_caption, told);
}

QString FigureBox::spokenCount(const QString& figure, const QString& unit)
{
    if (figure.isEmpty()) {
        return tr("none yet");
    }
    if (unit.isEmpty()) {
        return figure;
    }
    QString word = unit;
    // Only the exact text "1" takes the singular: "1 time", but "21 times".
    if (figure == QLatin1String("1") && word.endsWith(QLatin1Char('s'))) {
        word.chop(1);
    }
    return figure + QLatin1Char(' ') + word;
}

void FigureBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // A new width changes room(), so the earlier fit no longer holds.
    m_fittedLength = -1;
    fit();
}

void FigureBox::paintEvent(QPaintEvent* event)
{
    if (m_live.isNull()) {
        QLineEdit::paintEvent(event);
    } else {
        // The frame and the figure as QLineEdit draws them, without a cursor or selection.
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        const QRect contents = style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins());
        const QFontMetrics metrics = fontMetrics();
        // Centres the line vertically, rounding up: contents 20 high and a font 15 high give an
        // offset of 3.
        const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
        painter.setClipRect(contents);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::Text));
        // Starts at the same left margin QLineEdit keeps, so a painted figure lines up with a told
        // one; no cursor is drawn.
        painter.drawText(QPoint(contents.x() + kLineEditMargin, top + metrics.ascent()), m_live);
    }
    paintFocusMark(this);
}

int FigureBox::room() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // Width left for digits: contents 100 wide leave 100 - 4 - 1 = 95.
    return contents.width() - 2 * kLineEditMargin - kCursorWidth;
}

void FigureBox::fit()
{
    const QString figure = shownFigure();
    m_fittedLength = figure.size();
    QFont face = m_base;
    const int space = room();
    // Measured in the base font, so shrinking always starts from the form's size, not from the
    // last fitted one.
    const double wanted = QFontMetricsF(m_base).horizontalAdvance(figure);
    m_whole = wanted <= space;
    if (!m_whole) {
        // The floor is the smaller of kMinimumPoints and the base size, so a base smaller than 6
        // points is never enlarged.
        const double floor = std::min(kMinimumPoints, m_base.pointSizeF());
        // Text narrows about in proportion to its size; a step or two down settles hinting.
        double points = std::max(floor, m_base.pointSizeF() * space / wanted);
        face.setPointSizeF(points);
        // Steps down a quarter point at a time until the figure fits or the floor is reached.
        while (QFontMetricsF(face).horizontalAdvance(figure) > space && points > floor) {
            points = std::max(floor, points - 0.25);
            face.setPointSizeF(points);
        }
        // m_whole stays false only when the figure is still too wide at the floor.
        m_whole = QFontMetricsF(face).horizontalAdvance(figure) <= space;
    }
    if (font() != face) {
        setFont(face);
    }
    // A figure wider than the box shows its leading digits, the ones that say its size; a
    // figure only painted keeps the cursor where it is, so no caret event goes out for it.
    if (m_live.isNull()) {
        // Cursor at the end when the whole figure fits, at 0 otherwise so the leading digits show.
        setCursorPosition(m_whole ? static_cast<int>(figure.size()) : 0);
    }
    updateTip();
}

void FigureBox::updateTip()
{
    const QString figure = shownFigure();
    // The tooltip gains "Now:" with the figure only when part of a non-empty figure is out of
    // sight.
    setToolTip(m_whole || figure.isEmpty() ? m_tip : tr("%1\n\nNow: %2").arg(m_tip, figure));
}
