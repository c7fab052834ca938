#include "info/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "look/twips.h"
#include "look/window_look.h"

namespace {

struct AboutTitle {
    const char* objectName;
    const char* text;  // the leading blanks are part of the title as it has always looked
    const char* caption;
};

AboutTitle aboutTitle(Program program)
{
    if (program == Program::Vantor) {
        return {"lblVantorLotto",
                QT_TRANSLATE_NOOP("AboutWindow", "  Vantor Lottery Plus Simulator V3.0"),
                QT_TRANSLATE_NOOP("AboutWindow", "About Vantor")};
    }
    return {"lblTindra", QT_TRANSLATE_NOOP("AboutWindow", "  Tindra Lottery Simulator V2.0"),
            QT_TRANSLATE_NOOP("AboutWindow", "About Tindra")};
}

// The layout was drawn for a narrow font; where the desktop's sans is wider, the text
// shrinks a little rather than being cut off.
void shrinkToFit(QLabel* label)
{
    constexpr qreal kSmallestPointSize = 6;
    const auto fits = [label] {
        if (label->wordWrap()) {
            return label->heightForWidth(label->width()) <= label->height();
        }
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
    };
    QFont font = label->font();
    while (!fits() && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
}

QLabel* addLabel(QWidget* window, const char* objectName, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(Program program, QWidget* parent) : QDialog(parent)
{
    const AboutTitle title = aboutTitle(program);
    setObjectName(QStringLiteral("frmCredit2"));
    setWindowTitle(tr(title.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setSolidBackground(this, QColor(0x80, 0x80, 0xFF));
    // The design client area is 4680 x 3195 twips, but the OK button reaches down to 3255
    // (2760 + 495); the window is 120 twips taller than that, the margin the labels keep
    // at the left.
    setFixedSize(twipsSize(4680, 3375));

    QLabel* heading =
        addLabel(this, title.objectName, tr(title.text), twipsRect(0, 360, 4695, 375));
    heading->setFont(sansFont(12, true));

    addLabel(this, "lblCopy", tr("Copyright © Dunmere Software. All rights reserved."),
             twipsRect(120, 840, 4455, 255));
    addLabel(this, "lblWritten", tr("Written by the Dunmere team"),
             twipsRect(720, 1320, 3255, 255));

    QLabel* license =
        addLabel(this, "lblLicense",
                 tr("This simulator is free to use and is meant for entertainment only. No real "
                    "money is played and no ticket is bought: every draw happens on this "
                    "computer."),
                 twipsRect(120, 1680, 4455, 1095));
    license->setWordWrap(true);
    setSolidBackground(license, QColor(0xFF, 0xFF, 0x00));
    for (QLabel* label : findChildren<QLabel*>()) {
        shrinkToFit(label);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAccessibleName(ok->text());
    ok->setGeometry(twipsRect(2040, 2760, 855, 495));
    ok->setDefault(true);
    setButtonFace(ok, QColor(0xFF, 0x80, 0x00));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Placed now as well, so that Qt does not centre it over the main window instead.
    centreOnScreen();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    // Centred again once the window exists, as only then is the size of its frame known;
    // later showings (a restore, becoming modal) keep wherever the user has put it.
    if (!m_centred) {
        centreOnScreen();
        m_centred = true;
    }
    QDialog::showEvent(event);
}

void AboutWindow::centreOnScreen()
{
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}
