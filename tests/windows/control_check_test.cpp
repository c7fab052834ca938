/*
 * Checks that each game's control table holds every control its rules rely on, and that a table
 * missing one is rejected. AlteredForm copies a game's table and either drops one named control or
 * switches its kind. missingControls must then report exactly that control, and building a
 * MainWindow from the altered table must throw std::invalid_argument whose text names it.
 */
#include <QtTest>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tindra/tindra_rules.h"
#include "tindra/tindra_window.h"
#include "ui/control_table.h"
#include "ui/main_window.h"
#include "vantor/vantor_rules.h"
#include "vantor/vantor_window.h"

namespace {

// A game's table with one control dropped, or turned into another kind.
struct AlteredForm {
    // The named control must be in the original table; the altered rows are kept in this object
    // alongside form.
    AlteredForm(const FormTable& original, std::string_view name, bool drop)
        : rows(original.controls.begin(), original.controls.end()), form(original)
    {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const ControlRow& r) { return r.name == name; });
        if (drop) {
            rows.erase(row);
        } else {
            // A Label becomes a Button, and any other kind becomes a Label, so the control is
            // present but under the wrong kind.
            row->kind = row->kind == ControlKind::Label ? ControlKind::Button : ControlKind::Label;
        }
        // Puts the altered rows in the copied form, so the game's own table is left untouched for
        // later cases.
        form.controls = rows;
    }

    std::vector<ControlRow> rows;
    FormTable form;
};

std::unique_ptr<GameRules> rulesFor(bool vantor)
{
    // Gives fresh rules on each call, because the check and the MainWindow constructor each take
    // their own.
    if (vantor) {
        return std::make_unique<VantorRules>();
    }
    return std::make_unique<TindraRules>();
}

}  // namespace

class ControlCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Both games' own tables hold every control their rules use.
    void gameTablesServeTheirRules()
    {
        QVERIFY(missingControls(vantorForm(), VantorRules().traits()).empty());
        QVERIFY(missingControls(tindraForm(), TindraRules().traits()).empty());
    }

    // A table that lacks a control its rules use, or holds it as another kind, is named
    // by the check, and a main window built from it fails at once, naming the control.
    void lackingTableFailsAtConstruction()
    {
        struct Case {
            bool vantor;
            std::string_view name;
            bool drop;
        };
        // Four cases drop a control and two switch its kind, covering both games.
        const Case cases[] = {
            {true, "txtCost", true},   {true, "lbl5PlusMega", true}, {true, "txtBonusTot", false},
            {false, "txtText7", true}, {false, "lbl5Times", false},  {false, "txtText8", true},
        };
        for (const Case& c : cases) {
            const AlteredForm altered(c.vantor ? vantorForm() : tindraForm(), c.name, c.drop);
            const auto rules = rulesFor(c.vantor);
            const auto missing = missingControls(altered.form, rules->traits());
            // Exactly one control is reported, so the check blames only the altered control.
            QCOMPARE(missing.size(), std::size_t{1});
            QCOMPARE(missing.front(), c.name);
            QString failure;
            // An exception of any other type is not caught here and ends the test.
            try {
                MainWindow window(altered.form, rulesFor(c.vantor),
                                  std::make_unique<StdRandomSource>(1));
            } catch (const std::invalid_argument& error) {
                failure = QString::fromUtf8(error.what());
            }
            // If construction did not throw, failure stays empty and this check fails, with the
            // control's name and the empty text in the message.
            QVERIFY2(failure.contains(
                         QLatin1String(c.name.data(), static_cast<qsizetype>(c.name.size()))),
                     qPrintable(QStringLiteral("no failure naming %1: \"%2\"")
                                    .arg(QLatin1String(c.name.data(),
                                                       static_cast<qsizetype>(c.name.size())),
                                         failure)));
        }
    }
};

QTEST_MAIN(ControlCheckTest)
#include "control_check_test.moc"
