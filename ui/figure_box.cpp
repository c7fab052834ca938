#include "ui/figure_box.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

#include "info/window_look.h"

namespace {

// QLineEdit keeps this much room either side of its text, and one pixel for the cursor.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;

}  // namespace

FigureBox::FigureBox(QWidget* parent) : QLineEdit(parent), m_base(font())
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& figure) {
        if (figure.size() != m_fittedLength) {
            fit();
        } else if (!m_whole) {
            setCursorPosition(0);
            updateTip();
        }
    });
}

void FigureBox::setBaseFont(const QFont& font)
{
    m_base = font;
    m_fittedLength = -1;
    fit();
}

void FigureBox::setTip(const QString& tip)
{
    m_tip = tip;
    setAccessibleDescription(tip);
    updateTip();
}

void FigureBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    m_fittedLength = -1;
    fit();
}

void FigureBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    paintFocusMark(this);
}

int FigureBox::room() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    return contents.width() - 2 * kLineEditMargin - kCursorWidth;
}

void FigureBox::fit()
{
    const QString figure = text();
    m_fittedLength = figure.size();
    QFont face = m_base;
    const int space = room();
    const double wanted = QFontMetricsF(m_base).horizontalAdvance(figure);
    m_whole = wanted <= space;
    if (!m_whole) {
        const double floor = std::min(kMinimumPoints, m_base.pointSizeF());
        // Text narrows about in proportion to its size; a step or two down settles hinting.
        double points = std::max(floor, m_base.pointSizeF() * space / wanted);
        face.setPointSizeF(points);
        while (QFontMetricsF(face).horizontalAdvance(figure) > space && points > floor) {
            points = std::max(floor, points - 0.25);
            face.setPointSizeF(points);
        }
        m_whole = QFontMetricsF(face).horizontalAdvance(figure) <= space;
    }
    if (font() != face) {
        setFont(face);
    }
    // A figure wider than the box shows its leading digits, the ones that say its size.
    setCursorPosition(m_whole ? static_cast<int>(figure.size()) : 0);
    updateTip();
}

void FigureBox::updateTip()
{
    setToolTip(m_whole || text().isEmpty() ? m_tip
                                           : QStringLiteral("%1\n\nNow: %2").arg(m_tip, text()));
}
