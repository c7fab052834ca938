/*
 * Builds the Instructions dialog for one program: a read-only QTextBrowser holding that program's
 * help page as rich text, and an OK button that accepts, both placed by twip measurements that
 * differ per program. The first window made installs, once per process, an accessibility factory
 * that gives any QTextBrowser carrying the kPlainText property a text interface over the
 * document's plain text, working through the browser's own cursor for carets, selections and
 * scrolling. showPlayedOdds renders the page again when the played odds change, keeping the
 * reader's place.
 */
#include "info/instructions_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>

#include "info/help_pages.h"
#include "look/twips.h"
#include "look/window_look.h"

namespace {

// Dynamic property that marks a browser for PageAccessible: set true on the page below, checked by
// pageAccessible.
constexpr char kPlainText[] = "plainAccessibleText";

// The page as assistive technology reads it: the document's plain text, in which Qt's
// table and frame markers (U+FDD0, U+FDD1) are line breaks, at the same offsets.
class PageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(QTextBrowser* page) : QAccessibleWidget(page, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The browser holds one selection, so the index is ignored; with nothing selected, both ends
    // come back as the cursor position.
    void selection(int, int* start, int* end) const override
    {
        const QTextCursor cursor = page()->textCursor();
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    // The anchor goes to start and the cursor to end, so an end before start gives a backward
    // selection over the same text.
    void setSelection(int, int start, int end) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(position);
        page()->setTextCursor(cursor);
    }
    // Only the Value text is the page itself; name, description and the other kinds come from the
    // widget's base interface.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? page()->document()->toPlainText()
                                          : QAccessibleWidget::text(kind);
    }
    QString text(int start, int end) const override
    {
        return page()->document()->toPlainText().mid(start, end - start);
    }
    int characterCount() const override
    {
        return static_cast<int>(page()->document()->toPlainText().size());
    }
    // cursorRect is in viewport coordinates and the accessibility API works in screen ones, so the
    // top-left is mapped to global and the size kept.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(offset);
        const QRect local = page()->cursorRect(cursor);
        return QRect(page()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    // The reverse of characterRect: screen point to viewport, then the nearest document position.
    int offsetAtPoint(const QPoint& point) const override
    {
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    // Moving the caret to start clears any selection, and ensureCursorVisible then scrolls it into
    // view; the end offset is not used.
    void scrollToSubstring(int start, int) override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(start);
        page()->setTextCursor(cursor);
        page()->ensureCursorVisible();
    }
    // One run with no attributes spans the whole text, so every offset falls inside a run.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QTextBrowser* page() const { return static_cast<QTextBrowser*>(widget()); }
};

// Qt asks each installed factory for an interface; nullptr leaves the object to Qt's default, so
// only marked browsers change.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTextBrowser") && object->property(kPlainText).toBool()) {
        return new PageAccessible(static_cast<QTextBrowser*>(object));
    }
    return nullptr;
}

struct InstructionsLayout {
    QRect page;
    QRect okButton;
};

// Twips divide by 15 into pixels: Vantor's page sits at (8, 8), 497 by 457, with OK at (232, 480),
// 81 by 33; Tindra's page sits at (16, 16), 465 by 377, with OK at (232, 416).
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
    setWindowTitle(tr("Instructions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSolidBackground(this, QColor(0x80, 0x80, 0xFF));

    // A function-local static runs its initialiser once, so later windows reuse the installed
    // factory rather than adding another.
    static const bool installed = [] {
        QAccessible::installFactory(pageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("Image1"));
    text->setProperty(kPlainText, true);
    text->setAccessibleName(
        tr("Instructions for %1").arg(QCoreApplication::translate("HelpPage", page.title)));
    // A click on a link leaves the page as it is instead of loading the target into the browser.
    text->setOpenLinks(false);
    // White paper and black text whatever the desktop theme, set against the dialog's blue.
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    text->setPalette(palette);
    text->setHtml(helpPageHtml(page, playedOdds));
    text->setGeometry(layout.page);

    auto* ok = new QPushButton(tr("OK"), this);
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
    // QRect::right() is left + width - 1, hence the + 1. For Vantor the window is 8 + 497 - 1 + 1
    // + 8 = 513 wide and 480 + 33 - 1 + 1 + 8 = 521 high.
    setFixedSize(layout.page.right() + 1 + margin, layout.okButton.bottom() + 1 + margin);
}

void InstructionsWindow::showPlayedOdds(const QString& playedOdds)
{
    auto* text = findChild<QTextBrowser*>(QStringLiteral("Image1"));
    // setHtml puts the scroll bar back at the top, so its value is kept across the re-render;
    // QScrollBar clamps it if the new page is shorter.
    const int at = text->verticalScrollBar()->value();
    text->setHtml(helpPageHtml(helpPage(m_program), playedOdds));
    text->verticalScrollBar()->setValue(at);
}
