#pragma once
// How a keyboard user moves through a window: Tab visits the controls in the
// order they are read (given by the window, since only it knows its columns),
// and skips the read-only boxes, which a click still enters to select and copy
// their text; Escape leaves a window the way its Exit, Close or Cancel button
// does.

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace esp {

// Tab from each control goes to the next one of `controls`, Shift+Tab back.
void SetReadingOrder(std::initializer_list<QWidget*> controls);

// The boxes keep the focus a click gives them but take none from Tab.
void KeepOutOfTabOrder(std::initializer_list<QLineEdit*> readOnlyBoxes);

// Escape anywhere in `window` runs `leave`, unless the control with the focus
// uses the key itself (an open list of choices, say).
void LeaveOnEscape(QWidget& window, std::function<void()> leave);

}  // namespace esp
