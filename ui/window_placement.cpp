#include "ui/window_placement.h"

#include <QDataStream>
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
    // Too wide to stand beside the controls: narrower, down to its least width, then over
    // them as little as it can, but on the screen.
    place.setWidth(std::clamp(screen.right() + 1 - place.left(), least.width(), place.width()));
    place.setWidth(std::min(place.width(), std::max(screen.width(), least.width())));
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

namespace {

// QRect::isNull, worked in 64 bits: a stored corner may lie at INT_MIN, where Qt's own test
// overflows.
bool isNullPlace(const QRect& place)
{
    return qint64{place.right()} == qint64{place.left()} - 1 &&
           qint64{place.bottom()} == qint64{place.top()} - 1;
}

}  // namespace

QRect restoredPlace(const QRect& stored, bool fromLargerScreen, const QRect& controls,
                    const QRect& clientArea, const QSize& leastSize, const QRect& screen,
                    const QMargins& frame)
{
    const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = (screen.size() - framing).expandedTo(leastSize);
    // Worked in 64 bits: a stored corner may lie anywhere an int reaches.
    const auto width = std::clamp<qint64>(qint64{stored.right()} - stored.left() + 1,
                                          leastSize.width(), room.width());
    const auto height = std::clamp<qint64>(qint64{stored.bottom()} - stored.top() + 1,
                                           leastSize.height(), room.height());
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    const bool onScreen =
        !isNullPlace(stored) && qint64{stored.left()} - frame.left() >= screen.left() &&
        qint64{stored.top()} - frame.top() >= screen.top() &&
        qint64{stored.left()} + width + frame.right() <= qint64{screen.right()} + 1 &&
        qint64{stored.top()} + height + frame.bottom() <= qint64{screen.bottom()} + 1;
    if (onScreen && !fromLargerScreen) {
        return {stored.topLeft(), size};
    }
    return besideControls(controls, clientArea, size, leastSize, screen, frame);
}

StoredPlace storedPlace(const QByteArray& geometry)
{
    if (geometry.isEmpty()) {
        return {};
    }
    // A bare widget, never shown, reads the bytes as Qt wrote them; resizing it costs nothing.
    QWidget probe;
    probe.setAttribute(Qt::WA_DontShowOnScreen);
    if (!probe.restoreGeometry(geometry)) {
        return {};
    }
    // Qt writes, after its magic number and version, the frame and normal places, the screen's
    // number, two state flags and then the width of the screen the window was on.
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    stream >> magic >> major >> minor >> frame >> normal >> screenNumber >> maximized >>
        fullScreen >> screenWidth;
    return {probe.geometry(), stream.status() == QDataStream::Ok && major >= 2 ? screenWidth : 0};
}

namespace {

struct MainWindowFrame {
    QRect controls;
    QRect client;
    QMargins frame;
};

// A window with a layout is never made smaller than its layout's least size.
QSize leastSizeOf(const QWidget* window)
{
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

MainWindowFrame frameOf(const QWidget* mainWindow)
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
    return {controls, client, frame};
}

}  // namespace

void placeRestored(QWidget* window, const QWidget* mainWindow, const QByteArray& geometry)
{
    const StoredPlace stored = storedPlace(geometry);
    if (isNullPlace(stored.place)) {
        return;
    }
    const MainWindowFrame main = frameOf(mainWindow);
    const bool fromLargerScreen = stored.screenWidth > mainWindow->screen()->geometry().width();
    window->setGeometry(restoredPlace(stored.place, fromLargerScreen, main.controls, main.client,
                                      leastSizeOf(window),
                                      mainWindow->screen()->availableGeometry(), main.frame));
}

void placeBesideControls(QWidget* window, const QWidget* mainWindow, int leastWidth)
{
    const MainWindowFrame main = frameOf(mainWindow);
    const QRect screen = mainWindow->screen()->availableGeometry();
    QSize least = leastSizeOf(window);
    const int room = screen.width() - main.frame.left() - main.frame.right();
    least.setWidth(std::max(least.width(), std::min(leastWidth, room)));
    window->setGeometry(
        besideControls(main.controls, main.client, window->size(), least, screen, main.frame));
}

void keepOnScreen(QWidget* window)
{
    if (!window->isVisible() || window->screen() == nullptr) {
        return;
    }
    const QRect screen = window->screen()->availableGeometry();
    const QRect framed = window->frameGeometry();
    QPoint shift;
    if (framed.right() > screen.right()) {
        shift.setX(std::max(screen.right() - framed.right(), screen.left() - framed.left()));
    }
    if (framed.bottom() > screen.bottom()) {
        shift.setY(std::max(screen.bottom() - framed.bottom(), screen.top() - framed.top()));
    }
    if (!shift.isNull()) {
        window->move(framed.topLeft() + shift);
    }
}
