#include "info/instructions_window.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "info/help_pages.h"
#include "info/twips.h"
#include "info/window_look.h"

namespace {

struct InstructionsLayout {
    QRect page;
    QRect okButton;
};

InstructionsLayout instructionsLayout(Program program)
{
    if (program == Program::Vantor) {
        return {twipsRect(120, 120, 7455, 6855), twipsRect(3480, 7200, 1215, 495)};
    }
    return {twipsRect(240, 240, 6975, 5655), twipsRect(3480, 6240, 1215, 495)};
}

}  // namespace

InstructionsWindow::InstructionsWindow(Program program, QWidget* parent, const QString& playedOdds)
    : QDialog(parent), m_program(program)
{
    const InstructionsLayout layout = instructionsLayout(program);
    const HelpPage& page = helpPage(program);
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Instructions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSolidBackground(this, QColor(0x80, 0x80, 0xFF));

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("Image1"));
    text->setAccessibleName(
        QStringLiteral("Instructions for %1").arg(QString::fromUtf8(page.title)));
    text->setOpenLinks(false);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    text->setPalette(palette);
    text->setHtml(helpPageHtml(page, playedOdds));
    text->setGeometry(layout.page);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdReturn"));
    ok->setAccessibleName(ok->text());
    ok->setFont(sansFont(9.75, true));
    ok->setGeometry(layout.okButton);
    ok->setDefault(true);
    setButtonFace(ok, QColor(0x00, 0xC0, 0xC0));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The page came from a picture that never took the focus; Enter or Space closes at once.
    ok->setFocus();

    // The page's left margin again on the right and below the button.
    const int margin = layout.page.left();
    setFixedSize(layout.page.right() + 1 + margin, layout.okButton.bottom() + 1 + margin);
}

void InstructionsWindow::showPlayedOdds(const QString& playedOdds)
{
    auto* text = findChild<QTextBrowser*>(QStringLiteral("Image1"));
    const int at = text->verticalScrollBar()->value();
    text->setHtml(helpPageHtml(helpPage(m_program), playedOdds));
    text->verticalScrollBar()->setValue(at);
}
