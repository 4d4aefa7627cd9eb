#include "WindowRegistry.h"

#include <QList>

namespace esp {

namespace {

QList<QPointer<QWidget>>& createdWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

}  // namespace

void RegisterWindow(QWidget* window)
{
    // Qt shows tool tips only in the active window unless told otherwise; the
    // user moves between the calculator and its chart window and expects the
    // tips of both.
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    createdWindows().append(window);
}

void DestroyAllWindows()
{
    const QList<QPointer<QWidget>> windows = std::exchange(createdWindows(), {});
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

void ShowWindow(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void ShowBeside(QWidget& window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.raise();
}

}  // namespace esp
