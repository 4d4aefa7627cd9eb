#pragma once
// The program's icon: the SVG drawing the desktop entry installs
// (assets/electron-stopping-powers.svg), compiled into the program and drawn
// at whatever size a window's frame, a task bar or a switcher asks for. Set
// as the application's icon, every window shows it.

#include <QIcon>

namespace esp {

QIcon ProgramIcon();

}  // namespace esp
