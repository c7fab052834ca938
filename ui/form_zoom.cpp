#include "ui/form_zoom.h"

#include <QEvent>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

#include "ui/game_form.h"

FormZoom::FormZoom(GameForm* form, QScrollArea* area) : QObject(area), m_form(form), m_area(area)
{
    m_area->viewport()->installEventFilter(this);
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

bool FormZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fit && watched == m_area->viewport() && event->type() == QEvent::Resize) {
        fitNow();
    }
    return QObject::eventFilter(watched, event);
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
