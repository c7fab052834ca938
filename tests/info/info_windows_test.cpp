/*
 * Qt Test checks of InfoWindows, which opens a program's About and Instructions dialogs over a
 * main window. Before each test, init() makes a fresh, shown plain QWidget to act as that main
 * window, and cleanup() destroys it. Each test builds its own InfoWindows for one Program over
 * that window, then checks object names, exact geometry, painted colours, help text, accessibility
 * and, through QPointer, when a dialog is destroyed. The modal path blocks inside displayAbout(),
 * so those tests first arm whenModalShown, whose timer runs the checks inside that blocking loop
 * and then closes the dialog. The _data functions give Program rows that their tests read back
 * with QFETCH.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <functional>
#include <memory>

#include "info/info_windows.h"

// Registers Program with Qt's meta-type system, which QTest::addColumn<Program> and
// QFETCH(Program, ...) need in order to store and read a Program column.
Q_DECLARE_METATYPE(Program)

namespace {

// Waits for a modal window, lets the test look at it, then presses its OK button, so that a
// test never blocks on exec(). Should no window turn modal, every open dialog is closed after
// a while instead, which ends the exec() and leaves the test's checks to fail.
void whenModalShown(const std::function<void(QWidget*)>& inspect, int pollsLeft = 300)
{
    // Each poll re-arms a new 10 ms single-shot timer with one fewer poll left, so the retries go
    // through the event loop and the call stack does not grow; 300 polls wait about three seconds
    // before giving up.
    QTimer::singleShot(10, [inspect, pollsLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && pollsLeft > 0) {
            whenModalShown(inspect, pollsLeft - 1);
            return;
        }
        if (modal == nullptr) {
            // Rejecting every visible top-level dialog ends whatever exec() is running, so the
            // call that opened it returns and the test's own checks report the failure.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
                    dialog->reject();
                }
            }
            return;
        }
        // Runs while the modal window is still open, so the callback can read its address, name
        // and children before OK is pressed.
        inspect(modal);
        // Only a button named cmdOK is clicked; a modal window without one goes straight to the
        // reject check below.
        if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        // A window that ignores its OK button must still not hang the test run.
        if (QApplication::activeModalWidget() == modal) {
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
}

// Renders the widget into a pixmap and reads one pixel in the widget's own coordinates, so the
// check sees the colour actually painted, whether it came from a palette or a style sheet.
QColor colourAt(QWidget* widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}

// Selects from the cell's first cursor position to its last and returns that text; in a cell that
// holds a single paragraph this is exactly the cell's plain text.
QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Looks only at the root frame's direct child frames and returns the first one that is a table; it
// returns nullptr when the page has no table at that level.
QTextTable* firstTable(QTextDocument* document)
{
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            return table;
        }
    }
    return nullptr;
}

}  // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aboutWindowLayout_data();
    void aboutWindowLayout();
    void aboutWindowIsCentredOnTheScreen();
    void aboutAtStartDoesNotBlock();
    void showingAgainReusesTheOpenWindow();
    void okClosesAndDestroys_data();
    void okClosesAndDestroys();
    void displayAboutIsModal();
    void displayAboutTakesOverTheStartUpWindow();
    void instructionsWindowLayout_data();
    void instructionsWindowLayout();
    void helpPageTexts_data();
    void helpPageTexts();
    void helpPageOdds_data();
    void helpPageOdds();
    void closingTheMainWindowClosesBoth();

private:
    std::unique_ptr<QWidget> m_mainWindow;
};

// Runs once, before the first test.
void InfoWindowsTest::initTestCase()
{
    // Closing the main window in a test must not end the test run.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Runs before every test, so each test starts with a new, visible main window that holds no
// dialogs left over from an earlier test.
void InfoWindowsTest::init()
{
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->resize(400, 300);
    m_mainWindow->show();
}

void InfoWindowsTest::cleanup()
{
    // Destroying the main window here also removes any About or Instructions window a test left
    // open, so no window carries over into the next test.
    m_mainWindow.reset();
}

void InfoWindowsTest::aboutWindowLayout_data()
{
    // The column names must match the names later given to QFETCH in aboutWindowLayout.
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("titleName");
    QTest::addColumn<QString>("title");
    QTest::newRow("vantor") << Program::Vantor << "lblVantorLotto"
                            << "  Vantor Lottery Plus Simulator V3.0";
    QTest::newRow("tindra") << Program::Tindra << "lblTindra"
                            << "  Tindra Lottery Simulator V2.0";
}

// The About window shows the program's title and its controls where they have always been,
// in their colours, every text and the OK button whole.
void InfoWindowsTest::aboutWindowLayout()
{
    QFETCH(Program, program);
    QFETCH(QString, titleName);
    QFETCH(QString, title);
    InfoWindows windows(program, m_mainWindow.get());
    windows.showAboutModeless();
    QDialog* about = windows.aboutWindow();
    QVERIFY(about != nullptr);
    QCOMPARE(about->objectName(), QStringLiteral("frmCredit2"));

    auto* heading = about->findChild<QLabel*>(titleName);
    QVERIFY(heading != nullptr);
    QCOMPARE(heading->text(), title);
    QVERIFY(heading->font().bold());
    // 12 pt, or a little less where the desktop's sans is too wide for the line.
    QVERIFY(heading->font().pointSizeF() <= 12.0);
    QVERIFY(heading->font().pointSizeF() >= 9.0);
    // The rectangle is compared exactly, in the dialog's coordinates: x 0, y 24, width 313, height
    // 25.
    QCOMPARE(heading->geometry(), QRect(0, 24, 313, 25));

    struct Place {
        const char* name;
        QRect rect;
    };
    for (const Place& place :
         {Place{"lblCopy", {8, 56, 297, 17}}, Place{"lblWritten", {48, 88, 217, 17}},
          Place{"lblLicense", {8, 112, 297, 73}}, Place{"cmdOK", {136, 184, 57, 33}}}) {
        auto* widget = about->findChild<QWidget*>(QString::fromLatin1(place.name));
        QVERIFY2(widget != nullptr, place.name);
        QCOMPARE(widget->geometry(), place.rect);
        QVERIFY2(about->rect().contains(widget->geometry()), place.name);
    }
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
    auto* license = about->findChild<QLabel*>(QStringLiteral("lblLicense"));
    QVERIFY(!license->text().isEmpty());
    QVERIFY(license->wordWrap());
    // A word-wrapped label needs its width and the height heightForWidth gives for that width; any
    // other label needs the single-line size of its text, and neither may be larger than the label
    // itself.
    for (QLabel* label : about->findChildren<QLabel*>()) {
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName() + QStringLiteral(" is cut off")));
    }

    // Samples two pixels in from a corner, so each point lands on the background rather than on a
    // border or on the text.
    QCOMPARE(colourAt(about, {2, 2}), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(colourAt(license, {license->width() - 2, license->height() - 2}),
             QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(colourAt(ok, {5, 5}), QColor(0xFF, 0x80, 0x00));
}

// The About window opens in the middle of the screen, not over a corner of the main window.
void InfoWindowsTest::aboutWindowIsCentredOnTheScreen()
{
    // With the main window at the top-left corner, a window centred on the main window would sit
    // far from the screen's centre, so the two cases give clearly different results; the 1 px
    // allowance absorbs rounding of odd sizes.
    m_mainWindow->move(0, 0);
    InfoWindows windows(Program::Vantor, m_mainWindow.get());
    windows.showAboutModeless();
    const QRect area = m_mainWindow->screen()->availableGeometry();
    const QRect frame = windows.aboutWindow()->frameGeometry();
    QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, "not centred across");
    QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, "not centred down");
}

// The About window shown at start-up leaves the main window usable.
void InfoWindowsTest::aboutAtStartDoesNotBlock()
{
    InfoWindows windows(Program::Tindra, m_mainWindow.get());
    windows.showAboutModeless();
    QVERIFY(windows.aboutWindow()->isVisible());
    QVERIFY(!windows.aboutWindow()->isModal());
    // No modal widget at all means the main window still takes input.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Asking again for an open About or Instructions window brings back that one, not a second.
void InfoWindowsTest::showingAgainReusesTheOpenWindow()
{
    InfoWindows windows(Program::Vantor, m_mainWindow.get());
    windows.showAboutModeless();
    windows.showInstructions();
    QDialog* about = windows.aboutWindow();
    QDialog* instructions = windows.instructionsWindow();
    // A hidden window still exists, so asking for it again has to show that same object rather
    // than build a new one.
    instructions->hide();  // as if the user had lost it behind another window

    windows.showAboutModeless();
    windows.showInstructions();

    QCOMPARE(windows.aboutWindow(), about);
    QCOMPARE(windows.instructionsWindow(), instructions);
    QVERIFY(instructions->isVisible());
    // findChildren searches recursively by object name, so a count of exactly one for each name
    // shows that no second dialog was made.
    QCOMPARE(m_mainWindow->findChildren<QDialog*>(QStringLiteral("frmCredit2")).size(), 1);
    QCOMPARE(m_mainWindow->findChildren<QDialog*>(QStringLiteral("frmInfo")).size(), 1);
}

void InfoWindowsTest::okClosesAndDestroys_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("instructions");
    QTest::newRow("vantor about") << Program::Vantor << false;
    QTest::newRow("vantor instructions") << Program::Vantor << true;
    QTest::newRow("tindra about") << Program::Tindra << false;
    QTest::newRow("tindra instructions") << Program::Tindra << true;
}

// OK closes its window and frees it, and the next request opens a fresh one.
void InfoWindowsTest::okClosesAndDestroys()
{
    QFETCH(Program, program);
    QFETCH(bool, instructions);
    InfoWindows windows(program, m_mainWindow.get());
    const auto open = [&] {
        if (instructions) {
            windows.showInstructions();
            return windows.instructionsWindow();
        }
        windows.showAboutModeless();
        return windows.aboutWindow();
    };
    // The QPointer sets itself to null when the dialog is deleted, which lets the test see the
    // destruction without touching freed memory.
    QPointer<QDialog> window = open();
    auto* ok = window->findChild<QPushButton*>(instructions ? QStringLiteral("cmdReturn")
                                                            : QStringLiteral("cmdOK"));
    QVERIFY(ok != nullptr);

    QTest::mouseClick(ok, Qt::LeftButton);

    // QTRY_VERIFY keeps running the event loop until its timeout, so a deletion that happens on a
    // later pass of the loop still counts.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(windows.aboutWindow(), nullptr);
    QCOMPARE(windows.instructionsWindow(), nullptr);
    // Neither dialog may be left as a child of the main window after OK.
    QVERIFY(m_mainWindow->findChildren<QDialog*>().isEmpty());

    QPointer<QDialog> reopened = open();
    QVERIFY(reopened != nullptr);
    QVERIFY(reopened->isVisible());
}

// Help > About blocks the program until its OK is pressed, then the window is gone.
void InfoWindowsTest::displayAboutIsModal()
{
    InfoWindows windows(Program::Vantor, m_mainWindow.get());
    // Only addresses and names are kept: the window is gone once displayAbout() returns.
    const void* shownModal = nullptr;
    const void* aboutWhileShown = nullptr;
    QString shownName;
    // Has to be armed before displayAbout(), which does not return until the window is closed; the
    // timer then fires inside the dialog's own event loop.
    whenModalShown([&](QWidget* modal) {
        shownModal = modal;
        shownName = modal->objectName();
        aboutWhileShown = windows.aboutWindow();
    });

    windows.displayAbout();

    QVERIFY(shownModal != nullptr);
    // The same address shows that the modal widget is the very window aboutWindow() returned while
    // it was open.
    QCOMPARE(shownModal, aboutWhileShown);
    QCOMPARE(shownName, QStringLiteral("frmCredit2"));
    QTRY_COMPARE(windows.aboutWindow(), nullptr);
    QVERIFY(m_mainWindow->findChildren<QDialog*>().isEmpty());
}

// Help > About while the start-up About window is still open makes that window the modal one.
void InfoWindowsTest::displayAboutTakesOverTheStartUpWindow()
{
    InfoWindows windows(Program::Tindra, m_mainWindow.get());
    windows.showAboutModeless();
    const void* startUp = windows.aboutWindow();
    const void* shownModal = nullptr;
    qsizetype aboutCount = 0;
    whenModalShown([&](QWidget* modal) {
        shownModal = modal;
        // Counted while the modal window is still open; a count of one shows that displayAbout()
        // did not open a second About window next to the start-up one.
        aboutCount = m_mainWindow->findChildren<QDialog*>(QStringLiteral("frmCredit2")).size();
    });

    windows.displayAbout();

    // The modal window is the one that was already open at start-up, not a new one.
    QCOMPARE(shownModal, startUp);
    QCOMPARE(aboutCount, 1);
    QTRY_COMPARE(windows.aboutWindow(), nullptr);
}

void InfoWindowsTest::instructionsWindowLayout_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("button");
    // Exact rectangles, in the window's coordinates, for the page and the OK button of each
    // program.
    QTest::newRow("vantor") << Program::Vantor << QRect(8, 8, 497, 457) << QRect(232, 480, 81, 33);
    QTest::newRow("tindra") << Program::Tindra << QRect(16, 16, 465, 377)
                            << QRect(232, 416, 81, 33);
}

// The Instructions window holds the page and the OK button in their places and colours,
// both wholly inside the window.
void InfoWindowsTest::instructionsWindowLayout()
{
    QFETCH(Program, program);
    QFETCH(QRect, page);
    QFETCH(QRect, button);
    InfoWindows windows(program, m_mainWindow.get());
    windows.showInstructions();
    QDialog* window = windows.instructionsWindow();
    QCOMPARE(window->objectName(), QStringLiteral("frmInfo"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Instructions"));
    QVERIFY(!window->isModal());

    auto* text = window->findChild<QTextBrowser*>(QStringLiteral("Image1"));
    auto* ok = window->findChild<QPushButton*>(QStringLiteral("cmdReturn"));
    QVERIFY(text != nullptr);
    QVERIFY(ok != nullptr);
    QCOMPARE(text->geometry(), page);
    QCOMPARE(ok->geometry(), button);
    QVERIFY(window->rect().contains(page));
    QVERIFY(window->rect().contains(button));

    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
    QVERIFY(ok->font().bold());
    // Compared exactly: 9.75 is exactly representable as a double, so no tolerance is needed.
    QCOMPARE(ok->font().pointSizeF(), 9.75);
    QVERIFY(!text->accessibleName().isEmpty());

    QCOMPARE(colourAt(window, {2, 2}), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(colourAt(ok, {5, 5}), QColor(0x00, 0xC0, 0xC0));
    QCOMPARE(colourAt(text, {6, 6}), QColor(Qt::white));
}

void InfoWindowsTest::helpPageTexts_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Phrases that both programs' help pages must contain; each row adds its own phrases and lists
    // the other program's words that must not appear.
    const QStringList shared{
        "Instructions",
        "Quick Pick",
        "you will only play one ticket per game!",
        "Quick Pick Every Game",
        "a default of 1 per week will result.",
        "Pause",
        "To restart, click the Pause button again.",
        "To clear the game and start over.",
        "Total Cost to play",
        "ODDS",
        "Speed:",
        "Statistics:",
        "Many Players:",
        "F5 Play to Win",
    };
    QTest::newRow("vantor")
        << Program::Vantor
        << shared + QStringList{"Dunmere Vantor Lottery Simulator V3.0",
                                "enter numbers from 1 to 47 in the five white boxes and a Mega "
                                "number from 1 to 27 in the gold box",
                                "subtracting the number of dollars won from the total number "
                                "of tickets played."}
        << QStringList{"Tindra", "between 0 and 41", "replays"};
    QTest::newRow("tindra")
        << Program::Tindra
        << shared + QStringList{"Dunmere Tindra Lottery Simulator V2.0",
                                "enter numbers between 0 and 41 in the five boxes and click the "
                                "Play Own Numbers button.",
                                "subtracting the number of replays from the total number of "
                                "tickets played."}
        << QStringList{"Vantor", "Mega", "dollars won"};
}

// Each program's help page explains its own game, and only its own.
void InfoWindowsTest::helpPageTexts()
{
    QFETCH(Program, program);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    InfoWindows windows(program, m_mainWindow.get());
    windows.showInstructions();
    auto* text = windows.instructionsWindow()->findChild<QTextBrowser*>(QStringLiteral("Image1"));
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);

    // simplified() collapses every run of whitespace, including the page's line and paragraph
    // breaks, into a single space, so each phrase matches however the page wraps it.
    const QString plain = text->toPlainText().simplified();
    for (const QString& wanted : present) {
        QVERIFY2(plain.contains(wanted), qPrintable(wanted));
    }
    for (const QString& unwanted : absent) {
        QVERIFY2(!plain.contains(unwanted), qPrintable(unwanted));
    }
    // The game's own text comes first; the words on speeds and windows follow the odds.
    QVERIFY(plain.indexOf("Total Cost to play") < plain.indexOf("ODDS"));
    QVERIFY(plain.indexOf("ODDS") < plain.indexOf("Around the Game"));
    QVERIFY(plain.indexOf("Around the Game") < plain.indexOf("Speed:"));

    // A screen reader reads the same words, without the document's table markers, the whole
    // page and any part of it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(text);
    QAccessibleTextInterface* spoken = reader->textInterface();
    QVERIFY(spoken);
    const QString whole = spoken->text(0, spoken->characterCount());
    // U+FDD0 and U+FDD1 are the characters QTextDocument uses internally to mark where a frame,
    // such as a table, begins and ends.
    QVERIFY(!whole.contains(QChar(0xFDD0)) && !whole.contains(QChar(0xFDD1)));
    QCOMPARE(whole.simplified(), plain);
    QVERIFY(reader->state().readOnly);
    // Reading just four characters at the offset found in the whole text checks that ranges read
    // by offset line up with the whole text a screen reader hears.
    const int odds = static_cast<int>(whole.indexOf(QLatin1String("ODDS")));
    QCOMPARE(spoken->text(odds, odds + 4), QString("ODDS"));
}

void InfoWindowsTest::helpPageOdds_data()
{
    using Rows = QList<QStringList>;
    QTest::addColumn<Program>("program");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("vantor")
        << Program::Vantor
        << Rows{{"All 5 of 5 and MEGA", "1 in 41,416,353"}, {"All 5 of 5", "1 in 1,592,937"},
                {"Any 4 of 5 and MEGA", "1 in 197,221"},    {"Any 4 of 5", "1 in 7,585"},
                {"Any 3 of 5 and MEGA", "1 in 4,810"},      {"Any 3 of 5", "1 in 185"},
                {"Any 2 of 5 and MEGA", "1 in 361"},        {"Any 1 of 5 and MEGA", "1 in 74"},
                {"None of 5 only MEGA", "1 in 49"},         {"Overall Odds of winning", "1 in 23"}};
    QTest::newRow("tindra") << Program::Tindra
                            << Rows{{"All 5 of 5 winning numbers", "1 in 575,757"},
                                    {"Any 4 of 5 winning numbers", "1 in 3,387"},
                                    {"Any 3 of 5 winning numbers", "1 in 103"},
                                    {"Any 2 of 5 winning numbers", "1 in 10"}};
}

// The odds table pairs every prize with its own odds, in order from the jackpot down.
void InfoWindowsTest::helpPageOdds()
{
    QFETCH(Program, program);
    QFETCH(QList<QStringList>, rows);
    InfoWindows windows(program, m_mainWindow.get());
    windows.showInstructions();
    auto* text = windows.instructionsWindow()->findChild<QTextBrowser*>(QStringLiteral("Image1"));

    // The first table on the page is taken to be the odds table; the test requires exactly two
    // columns and one row for each expected prize.
    QTextTable* table = firstTable(text->document());
    QVERIFY(table != nullptr);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(table->rows(), rows.size());
    for (int row = 0; row < table->rows(); ++row) {
        QCOMPARE(cellText(table, row, 0), rows[row][0]);
        QCOMPARE(cellText(table, row, 1), rows[row][1]);
    }
}

// Closing the main window takes its About and Instructions windows with it.
void InfoWindowsTest::closingTheMainWindowClosesBoth()
{
    InfoWindows windows(Program::Vantor, m_mainWindow.get());
    windows.showAboutModeless();
    windows.showInstructions();
    QPointer<QDialog> about = windows.aboutWindow();
    QPointer<QDialog> instructions = windows.instructionsWindow();

    // Closing is enough; the main window is not deleted until cleanup(), so this checks that
    // closing alone takes its dialogs with it.
    m_mainWindow->close();

    QTRY_VERIFY(about.isNull());
    QTRY_VERIFY(instructions.isNull());
}

// QTEST_MAIN writes a main() that creates a QApplication and runs every private slot of
// InfoWindowsTest; including the .moc file compiles the meta-object code for a Q_OBJECT class
// defined in this .cpp.
QTEST_MAIN(InfoWindowsTest)
#include "info_windows_test.moc"
