#include "KeyboardOrder.h"

#include <QAction>
#include <QLineEdit>
#include <QWidget>

#include <iterator>

namespace esp {

void SetReadingOrder(std::initializer_list<QWidget*> controls)
{
    for (auto next = std::next(controls.begin()); next < controls.end(); ++next)
        QWidget::setTabOrder(*std::prev(next), *next);
}

void KeepOutOfTabOrder(std::initializer_list<QLineEdit*> readOnlyBoxes)
{
    for (QLineEdit* box : readOnlyBoxes)
        box->setFocusPolicy(Qt::ClickFocus);
}

void LeaveOnEscape(QWidget& window, std::function<void()> leave)
{
    // A window-wide action rather than a key handler of the window: the key
    // reaches it from whichever control has the focus, and a control that
    // overrides the shortcut (a line edit undoing a completion) keeps it.
    auto* escape = new QAction(&window);
    escape->setObjectName(QStringLiteral("leaveOnEscape"));
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(escape, &QAction::triggered, &window, std::move(leave));
    window.addAction(escape);
}

}  // namespace esp
