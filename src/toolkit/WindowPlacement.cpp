#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include <algorithm>

namespace esp {

namespace {

const QScreen* screenAt(const QPoint& point, const QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::screenAt(point))
        return screen;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame the window system puts around the window. Before a window is
// first shown the window manager has not told its size: the style's title bar
// stands in for it.
QMargins frameMarginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window), 0, 0};
}

}  // namespace

QPoint FitFrameInto(const QRect& frame, const QRect& available)
{
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {left, top};
}

void PlaceWindow(QWidget& window, const QPoint& topLeft)
{
    const QScreen* screen = screenAt(topLeft, window);
    if (!screen) {
        window.move(topLeft);
        return;
    }
    const QRect frame(topLeft, window.size().grownBy(frameMarginsOf(window)));
    window.move(FitFrameInto(frame, screen->availableGeometry()));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    PlaceWindow(window, area.center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace esp
