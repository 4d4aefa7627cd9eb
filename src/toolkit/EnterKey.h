#pragma once
// Outside a dialog a Qt button answers only the space bar. Desktop users also
// press Return or Enter on the button that has the focus (OK right after a
// file pick, for one): every button of the program answers both.

class QAbstractButton;

namespace esp {

// Return and Enter (the keypad's too) click the button while it has the focus.
void PressOnEnter(QAbstractButton& button);

}  // namespace esp
