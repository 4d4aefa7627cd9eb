#pragma once
// Whether the program has a display to show its windows on, told from the
// environment alone: Qt, asked to open a display that is not there, ends the
// process with its platform-plugin error and a core dump, so the program
// looks before it makes its application object.

namespace esp {

// A display is named: the platform forced with QT_QPA_PLATFORM, or an X
// (DISPLAY) or Wayland (WAYLAND_DISPLAY) display.
bool DisplayNamed();

// A message box would reach a person: a display is named and it is not one of
// Qt's headless platforms (offscreen, minimal), where a box would wait for a
// click that never comes.
bool MessagesReachAPerson();

}  // namespace esp
