/*
 * Checks how both lottery windows answer any text a user might put in a number box, the Mega box
 * or txtText8, using the cases from typedInputs(). The data slots build one row for each game, box
 * and input index through addColumns and addRows. typedRow reads the current row and uses
 * pausedRun to build a window from a fixed seed, paused with good numbers in every box; enter then
 * replaces the row's box with the case's text. Each test takes snapshots of the box texts and the
 * Simulation, presses a command or ticks once, and compares the result with ownNumbersMessages and
 * the values the TypedInput expects. refusedEntryStaysAsTyped uses its own table of whole entries
 * instead of typedInputs().
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "support/game_messages.h"
#include "support/typed_inputs.h"
#include "tindra/tindra_window.h"
#include "vantor/vantor_window.h"
#include "windows/fake_prompts.h"
#include "windows/window_driver.h"

namespace {

// Indexed in screen order by the tests: Vantor uses all six entries, Tindra only the first five,
// and index 5 ("txtSix") is the Mega box.
const char* const kNumberBoxes[] = {"txtText6", "txtSec", "txtThird", "txtFourth", "txtFith", "txtSix"};
// Valid entries for the matching boxes in kNumberBoxes, so that in a row only the box under test
// holds a doubtful text.
const char* const kGoodNumbers[] = {"3", "14", "22", "35", "41", "9"};

QString toQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TextBox textBoxNamed(const QString& name)
{
    // Linear search through every TextBox value, comparing its control name with the Qt object
    // name.
    for (int i = 0; i < kTextBoxCount; ++i) {
        const auto box = static_cast<TextBox>(i);
        if (name == QLatin1String(controlName(box).data(), static_cast<qsizetype>(controlName(box).size()))) {
            return box;
        }
    }
    // qFatal aborts the whole test run, so a box name missing from the control names cannot pass
    // unnoticed.
    qFatal("no text box %s", qPrintable(name));
}

// Types short ASCII texts key by key; pastes long and non-ASCII ones, as a user would.
void enter(QWidget* window, const QString& box, const std::string& typed)
{
    auto* edit = window->findChild<QLineEdit*>(box);
    // Cleared first so the case's text replaces the good number pausedRun typed, rather than being
    // added after it.
    edit->clear();
    // Only printable ASCII (0x20 to 0x7E) of at most 64 characters is typed key by key; "12abc" is
    // typed, while a 65-character text, or one with a tab or any non-ASCII byte, goes through the
    // clipboard.
    const bool keyable = typed.size() <= 64 &&
                         std::all_of(typed.begin(), typed.end(), [](char c) { return c >= ' ' && c < 0x7F; });
    if (keyable) {
        QTest::keyClicks(edit, toQString(typed));
    } else {
        QGuiApplication::clipboard()->setText(toQString(typed));
        QTest::keySequence(edit, QKeySequence::Paste);
    }
}

// A window in the middle of a quick-pick run, paused with its figures on screen and good
// numbers typed into every number box.
std::unique_ptr<MainWindow> pausedRun(bool vantor)
{
    // Both games use the same fixed seed, so each row starts from the same draws and totals and
    // rows can be compared.
    auto window = vantor ? makeFrmVantor(std::make_unique<StdRandomSource>(20240613),
                                         std::make_unique<FakePrompts>())
                         : makeFrmTindra(std::make_unique<StdRandomSource>(20240613),
                                         std::make_unique<FakePrompts>());
    window->show();
    click(window.get(), "cmdQuickPick");
    // Twenty-five ticks put figures on screen before the pause, so the later checks can tell
    // whether the totals carry on.
    for (int i = 0; i < 25; ++i) {
        window->onTimerTick();
    }
    click(window.get(), "cmdPause");
    // Tindra has no Mega box, so it fills only the first five boxes.
    for (int i = 0; i < (vantor ? 6 : 5); ++i) {
        type(window.get(), kNumberBoxes[i], QLatin1String(kGoodNumbers[i]));
    }
    return window;
}

QMap<QString, QString> boxTexts(const QWidget* window)
{
    QMap<QString, QString> texts;
    // Takes a snapshot of every line edit's text, keyed by object name, so one comparison shows
    // whether any box changed.
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        texts.insert(edit->objectName(), edit->text());
    }
    return texts;
}

void addColumns()
{
    // The column names must match the QFETCH calls in typedRow.
    QTest::addColumn<bool>("vantor");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("input");
}

void addRows(bool vantor, const std::vector<const char*>& boxes)
{
    for (const char* box : boxes) {
        // The row stores the input's index rather than its text, and typedRow looks the case up
        // again in typedInputs().
        for (std::size_t i = 0; i < typedInputs().size(); ++i) {
            // Row names such as "vantor txtSec, <case name>" keep the rows unique and show the
            // failing box in the log.
            const std::string row = std::string(vantor ? "vantor " : "tindra ") + box + ", " +
                                    typedInputs()[i].name;
            QTest::newRow(row.c_str()) << vantor << QString::fromLatin1(box) << static_cast<int>(i);
        }
    }
}

// The current row: a paused run with the row's text typed into the row's box.
struct Row {
    bool vantor;
    QString box;
    // Bound to the typedInputs() entry the row names.
    const TypedInput& typed;
    std::unique_ptr<MainWindow> window;
};

Row typedRow()
{
    QFETCH(bool, vantor);
    QFETCH(QString, box);
    QFETCH(int, input);
    // Brace initialisation runs left to right, so the window is built and paused before enter
    // writes the case's text into its box.
    Row row{vantor, box, typedInputs()[static_cast<std::size_t>(input)], pausedRun(vantor)};
    enter(row.window.get(), box, row.typed.text);
    return row;
}

}  // namespace

class BadInputWindowTest : public QObject {
    Q_OBJECT

private slots:
    void numberBoxes_data()
    {
        addColumns();
        // Vantor rows cover all six boxes, including the Mega box.
        addRows(true, {std::begin(kNumberBoxes), std::end(kNumberBoxes)});
        // Tindra rows drop the last entry, txtSix, because that game has no Mega box.
        addRows(false, {std::begin(kNumberBoxes), std::end(kNumberBoxes) - 1});
    }

    // Play Own Numbers answers any text in a number box or the Mega box with the game's
    // message, or plays it; no box changes and the run goes on from the same totals.
    void numberBoxes()
    {
        const auto [vantor, box, typed, window] = typedRow();
        // First confirms that typing or pasting left the text exactly as given, so any later
        // difference comes from the command.
        QCOMPARE(text(window.get(), qPrintable(box)), toQString(typed.text));
        const QMap<QString, QString> before = boxTexts(window.get());
        const Simulation simBefore = window->simulation();

        click(window.get(), "cmdPlayown");

        QStringList expected;
        // The expected message list comes from ownNumbersMessages for this game, box and case; it
        // may be empty when the entry is accepted.
        for (const std::string& message : ownNumbersMessages(vantor, textBoxNamed(box), typed)) {
            expected << toQString(message);
        }
        QCOMPARE(fakePrompts(*window).messages, expected);
        QCOMPARE(boxTexts(window.get()), before);
        const bool mega = box == QLatin1String("txtSix");
        // An empty optional means the text cannot be played in that box; the Mega box is judged by
        // asMega, every other box by asNumber.
        const std::optional<int> played = mega ? typed.asMega : typed.asNumber;
        const bool starts = played.has_value();
        QCOMPARE(window->timer()->isActive(), starts);
        if (starts) {
            // The played value lands in the element matching the box's place in kNumberBoxes; for
            // example, "txtThird" is index 2.
            const auto element = static_cast<std::size_t>(
                std::find(std::begin(kNumberBoxes), std::end(kNumberBoxes), box) - std::begin(kNumberBoxes));
            QCOMPARE(window->simulation().playerNumbers[element], *played);
        } else {
            // A refused entry leaves every player number as it was before the click.
            QCOMPARE(window->simulation().playerNumbers, simBefore.playerNumbers);
        }

        // The next ticket counts on from the totals shown before.
        window->onTimerTick();
        if (window->timer()->isActive()) {
            click(window.get(), "cmdPause");  // shows the figures at once
        }
        // One more ticket than before the click; if 25 had been played, the box must now read 26,
        // whether the entry was played or refused.
        QCOMPARE(text(window.get(), "txtTotalGames").toLongLong(), simBefore.ticketsPlayed + 1);
    }

    void refusedEntryStaysAsTyped_data()
    {
        QTest::addColumn<bool>("vantor");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("wrongBox");
        using namespace messages;
        // Each expected message is one of the game's fixed texts, converted once for the rows
        // below.
        const QString first = toQString(kVantorFirst);
        const QString second = toQString(kVantorSecond);
        const QString mega = toQString(kVantorMega);
        const QString tindra = toQString(kTindra);
        // Each case runs twice: once with the run paused, as pausedRun leaves it, and once
        // resumed.
        for (const bool running : {false, true}) {
            const std::string when = running ? ", running" : ", stopped";
            // Several boxes are wrong, yet a single message is expected, and the cursor goes to
            // the first box.
            QTest::newRow(("vantor, words among numbers" + when).c_str())
                << true << running << QStringList{"abc", "12", "x3", "7.5", "9", "4"}
                << QStringList{first} << "txtText6";
            QTest::newRow(("vantor, a later box holds no number" + when).c_str())
                << true << running << QStringList{"3", "12", "22", "x3", "9", "4"}
                << QStringList{first} << "txtFourth";
            // Although txtThird also holds "x3", the expected message and cursor belong to the
            // empty txtSec.
            QTest::newRow(("vantor, an empty box" + when).c_str())
                << true << running << QStringList{"3", "", "x3", "35", "9", "4"}
                << QStringList{second} << "txtSec";
            // The first box holds "abc", yet the expected message and cursor belong to the
            // out-of-range Mega box.
            QTest::newRow(("vantor, Mega number out of range" + when).c_str())
                << true << running << QStringList{"abc", "12", "x3", "35", "9", "28"}
                << QStringList{mega} << "txtSix";
            QTest::newRow(("tindra, words among numbers" + when).c_str())
                << false << running << QStringList{"3", "12", "x3", "7.5", "9"}
                << QStringList{tindra} << "txtThird";
        }
    }

    // A refused Play Own Numbers leaves every box as the user typed it, good numbers and
    // bad, and puts the cursor in the box that was refused; the run goes on as it was.
    void refusedEntryStaysAsTyped()
    {
        QFETCH(bool, vantor);
        QFETCH(bool, running);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, wrongBox);
        auto window = pausedRun(vantor);
        // pausedRun leaves the run paused, so a second press of cmdPause resumes it for the
        // running rows.
        if (running) {
            click(window.get(), "cmdPause");
        }
        // The window must be active for QApplication::focusWidget to report the box that gets the
        // cursor.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // Tindra rows list five texts, so only its five boxes are typed into.
            type(window.get(), kNumberBoxes[i], typed[i]);
        }
        const Simulation before = window->simulation();

        click(window.get(), "cmdPlayown");
        if (running) {
            // Ticks once after the refusal so the running rows show that the run went on.
            window->onTimerTick();
        }

        QCOMPARE(fakePrompts(*window).messages, messages);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QCOMPARE(text(window.get(), kNumberBoxes[i]), typed[i]);
        }
        QCOMPARE(QApplication::focusWidget(), window->findChild<QLineEdit*>(wrongBox));
        QCOMPARE(window->timer()->isActive(), running);
        QCOMPARE(window->simulation().playerNumbers, before.playerNumbers);
        // The running rows expect a pickCounter one higher than the stopped rows.
        QCOMPARE(window->simulation().pickCounter, running ? 3 : 2);
    }

    void ticketsPerWeekBox_data()
    {
        addColumns();
        // Only txtText8 is tested, once for each game, with every typed case.
        addRows(true, {"txtText8"});
        addRows(false, {"txtText8"});
    }

    // Whatever txtText8 holds, the next ticket keeps the text, counts weeks at the
    // documented tickets a week and shows no message.
    void ticketsPerWeekBox()
    {
        const auto [vantor, box, typed, window] = typedRow();
        const std::int64_t played = window->simulation().ticketsPlayed;

        window->onTimerTick();

        QVERIFY(fakePrompts(*window).messages.isEmpty());
        // An empty box is expected to read "1" after the tick; any other text stays as typed.
        QCOMPARE(text(window.get(), "txtText8"), typed.text.empty() ? QString("1") : toQString(typed.text));
        QCOMPARE(window->simulation().ticketsPerWeek, typed.asTicketsPerWeek);
        // A tickets-per-week value of 0 is treated as 1 here, so the weeks check never divides by
        // zero.
        const std::int64_t divisor = typed.asTicketsPerWeek == 0 ? 1 : typed.asTicketsPerWeek;
        QCOMPARE(text(window.get(), "txtTotalGames").toLongLong(), played + 1);
        // Integer division: with 25 tickets played before and 3 tickets a week, 26 / 3 gives 8
        // weeks.
        QCOMPARE(text(window.get(), "txtWeeks").toLongLong(), (played + 1) / divisor);
    }
};

QTEST_MAIN(BadInputWindowTest)
#include "bad_input_window_test.moc"
