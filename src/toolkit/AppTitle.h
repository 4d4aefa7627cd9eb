#pragma once
// The program's name as the title bars and the main menu's banner show it.

#include "core/ProgramName.h"

#include <QString>

namespace esp {

inline const QString ApplicationName = QString::fromLatin1(ProgramName);
inline const QString ApplicationYear = QString::fromLatin1(ProgramVersion);

// "Electron Stopping Powers 2026": the title of every message box.
inline QString ApplicationTitle() { return ApplicationName + QLatin1Char(' ') + ApplicationYear; }

}  // namespace esp
