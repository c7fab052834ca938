#include "ui/window_placement.h"

#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect besideControls(const QRect& controls, const QRect& clientArea, const QSize& size,
                     const QSize& leastSize, const QRect& screen, const QMargins& frame)
{
    constexpr int kGap = 12;
    const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize least = leastSize + framing;
    QRect place(QPoint(controls.right() + kGap, clientArea.top() + kGap), size + framing);
    // Too wide to stand beside the controls: keep it on the screen, over them if need be.
    place.setWidth(std::clamp(screen.width(), least.width(), place.width()));
    if (place.right() > screen.right()) {
        place.moveRight(screen.right());
    }
    place.moveLeft(std::max(place.left(), screen.left()));
    // Too tall to stand below the title bar: shorter, down to its least height.
    const int room = screen.bottom() + 1 - place.top();
    place.setHeight(std::max(std::min(place.height(), room), least.height()));
    if (place.bottom() > screen.bottom()) {
        place.moveBottom(screen.bottom());
    }
    place.moveTop(std::max(place.top(), screen.top()));
    return place.marginsRemoved(frame);
}

void placeBesideControls(QWidget* window, const QWidget* mainWindow)
{
    // The game's controls fill the left of the main window; open beside them, below the
    // main window's title bar.
    QRect controls = mainWindow->geometry();
    if (const auto* main = qobject_cast<const QMainWindow*>(mainWindow);
        main && main->centralWidget()) {
        const QWidget* form = main->centralWidget();
        controls =
            QRect(form->mapToGlobal(form->childrenRect().topLeft()), form->childrenRect().size());
    }
    const QRect client = mainWindow->geometry();
    const QRect framed = mainWindow->frameGeometry();
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(),
                         framed.right() - client.right(), framed.bottom() - client.bottom());
    window->setGeometry(besideControls(controls, client, window->size(), window->minimumSize(),
                                       mainWindow->screen()->availableGeometry(), frame));
}
