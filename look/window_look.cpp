#include "look/window_look.h"

#include <QDialog>
#include <QKeySequence>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

void setSolidBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setButtonFace(QPushButton* button, const QColor& colour)
{
    const QString face = colour.name();
    const QString pressed = colour.darker(130).name();
    // Black text is lost on a dark face such as Play Own Numbers' blue.
    const double luma = 0.299 * colour.redF() + 0.587 * colour.greenF() + 0.114 * colour.blueF();
    const QString text = luma < 0.45 ? QStringLiteral("white") : QStringLiteral("black");
    // The focus frame keeps keyboard users able to see which button Enter presses.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %3;"
                                         " border: 1px solid #404040; border-radius: 2px; }"
                                         " QPushButton:focus { border: 2px solid black; }"
                                         " QPushButton:pressed { background-color: %2; }")
                              .arg(face, pressed, text));
}

void paintFocusMark(QWidget* widget)
{
    if (!widget->hasFocus()) {
        return;
    }
    QPainter painter(widget);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1));
}

void addCloseKeys(QWidget* window)
{
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    // A dialog closes on Escape by itself; a second binding would make the key ambiguous.
    if (!qobject_cast<QDialog*>(window)) {
        keys.append(QKeySequence(Qt::Key_Escape));
    }
    auto* shortcut = new QShortcut(window);
    shortcut->setObjectName(QStringLiteral("closeKeys"));
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Liberation Sans has Arial's metrics, close to the narrow MS Sans Serif the layouts were
    // measured with; the generic family is the last resort.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
