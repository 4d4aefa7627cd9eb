/*
 * Turns an unmodified Return or Enter press on the button into one click through an event filter
 * the button owns, so the filter goes with it; the press is consumed and other events pass on.
 */
#include "EnterKey.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace esp {

namespace {

class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QAbstractButton& button) : QObject(&button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so keypad Enter counts as unmodified, while Shift+Return and
        // the like reach the button as usual.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return false;
        // A held key presses the button once, as the space bar does.
        if (!key->isAutoRepeat())
            button_.click();
        return true;
    }

private:
    QAbstractButton& button_;
};

}  // namespace

void PressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterPressesButton(button)); }

}  // namespace esp
