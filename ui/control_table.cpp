/*
 * Checks a form table against the controls a game's rules use, and looks up form texts in the
 * translation catalogue.
 */
#include "ui/control_table.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/simulation.h"

namespace {

// Linear scan over every TextBox value, comparing each controlName with name; kTextBoxCount bounds
// the cast range.
bool isTextBox(std::string_view name)
{
    for (int i = 0; i < kTextBoxCount; ++i) {
        if (controlName(static_cast<TextBox>(i)) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string_view> missingControls(const FormTable& table, const GameTraits& traits)
{
    std::vector<std::string_view> missing;
    for (const std::string_view name : controlsUsed(traits)) {
        const auto row = std::find_if(table.controls.begin(), table.controls.end(),
                                      [&](const ControlRow& r) { return r.name == name; });
        // A text-box name must sit on an Entry or Figure row, and any other used name on a Label
        // row. A name that is absent or of the wrong kind is reported once for each time
        // controlsUsed yields it.
        const bool fits =
            row != table.controls.end() &&
            (isTextBox(name) ? row->kind == ControlKind::Entry || row->kind == ControlKind::Figure
                             : row->kind == ControlKind::Label);
        if (!fits) {
            missing.push_back(name);
        }
    }
    return missing;
}

QString formText(std::string_view text)
{
    // Empty text gives a null QString without asking the catalogue.
    if (text.empty()) {
        return {};
    }
    // The catalogue is looked up by a terminated string; a view need not end where its text
    // does.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("GameForm", source.constData());
}
