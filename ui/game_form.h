#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

#include "ui/control_table.h"

class QLabel;

// The game's form, built by walking its control table: every control at its designed place,
// size and face, all of them scaled together when the form is zoomed.
class GameForm final : public QWidget {
    Q_OBJECT

public:
    GameForm(const FormTable& table, QWidget* parent = nullptr);

    // Lays every control out at scale times its designed place, size and face; 1 is the
    // form as designed.
    void setScale(double scale);
    double scale() const { return m_scale; }

    // Gives a label a new caption, in the form's face at its scale or a smaller one where that
    // would cut it, and names it anew.
    void setCaption(QLabel* label, const QString& caption);
    // Names a label for screen readers by its caption as it stands: a blank one by its blank
    // name, a unit ("Times") with the figure it follows. Called again whenever a caption
    // changes.
    void nameLabel(QLabel* label);
    // What a screen reader calls the label while its caption is blank.
    void setBlankName(QLabel* label, const QString& name);
    // The form's size as designed.
    QSize designSize() const { return m_designSize; }

private:
    struct Placed {
        QWidget* widget;
        QRect design;
        QFont font;
        QString caption;  // a button's caption before it is wrapped to the button's width
    };

    QWidget* createControl(const ControlRow& row);
    void nameBoxesByTheirLabels(const FormTable& table);
    void addTips(const FormTable& table);
    void orderTabs(const FormTable& table);

    std::vector<Placed> m_placed;
    struct Unit {
        QString word;    // "Times", as designed
        QString figure;  // what the figure before it counts
    };
    QHash<QLabel*, Unit> m_units;
    QHash<QLabel*, QString> m_blankNames;
    QSize m_designSize;
    double m_scale = 1.0;
};
