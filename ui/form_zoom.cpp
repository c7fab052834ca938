#include "ui/form_zoom.h"

#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/game_form.h"

namespace {

// Tells of its resizes by a call rather than through an event filter: a filter on a scroll
// area would be called while the area is half destroyed.
class FormArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        if (resized) {
            resized();
        }
    }
};

}  // namespace

FormZoom::FormZoom(GameForm* form, QWidget* parent) : m_form(form)
{
    auto* area = new FormArea(parent);
    area->setWidget(m_form);
    area->resized = [this] {
        if (m_fit) {
            fitNow();
        }
    };
    m_area = area;
    setParent(area);
}

int FormZoom::percent() const
{
    return static_cast<int>(std::lround(m_form->scale() * 100));
}

void FormZoom::zoomIn()
{
    const int now = percent();
    const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), now);
    setPercent(next == kSteps.end() ? kSteps.back() : *next);
}

void FormZoom::zoomOut()
{
    const int now = percent();
    const auto* below = std::lower_bound(kSteps.begin(), kSteps.end(), now);
    setPercent(below == kSteps.begin() ? kSteps.front() : *(below - 1));
}

void FormZoom::setPercent(int percent)
{
    m_fit = false;
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    apply(std::clamp(percent, kSteps.front(), kSteps.back()) / 100.0);
}

void FormZoom::setFitToWindow(bool fit)
{
    if (!fit) {
        setPercent(percent());
        return;
    }
    m_fit = true;
    // The form is made to fit, so scroll bars would only take room from it.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A window wider than the form's proportions shares the room left over either side.
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fitNow();
}

void FormZoom::fitNow()
{
    const QSize room = m_area->viewport()->size();
    const QSize design = m_form->designSize();
    const double scale = std::min(static_cast<double>(room.width()) / design.width(),
                                  static_cast<double>(room.height()) / design.height());
    // Never smaller than the smallest step: below it nothing is readable any more.
    apply(std::max(scale, kSteps.front() / 100.0));
}

void FormZoom::apply(double scale)
{
    if (scale != m_form->scale()) {
        m_form->setScale(scale);
    }
    emit changed();
}
