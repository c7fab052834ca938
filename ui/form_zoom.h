#pragma once

#include <QObject>

#include <array>

class GameForm;
class QScrollArea;

// Zooms the game's form in steps, back to its designed size, or to fill the window keeping
// its proportions (following the window as it is resized). A form larger than the window
// scrolls.
class FormZoom final : public QObject {
    Q_OBJECT

public:
    static constexpr std::array kSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

    // The form is shown in a scroll area made here, a child of the parent; the zoom belongs
    // to the area.
    FormZoom(GameForm* form, QWidget* parent);
    QScrollArea* area() const { return m_area; }

    // The form's size in per cent of its design, also while it fits the window.
    int percent() const;
    bool fitsWindow() const { return m_fit; }

    void zoomIn();
    void zoomOut();
    void setPercent(int percent);
    void setFitToWindow(bool fit);

signals:
    void changed();

private:
    void apply(double scale);
    void fitNow();

    GameForm* m_form;
    QScrollArea* m_area;
    bool m_fit = false;
};
