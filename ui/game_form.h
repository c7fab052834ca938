#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

#include "ui/control_table.h"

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
    QSize m_designSize;
    double m_scale = 1.0;
};
