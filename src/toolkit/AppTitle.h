#pragma once
// The program's name as the title bars and the main menu's banner show it.

#include <QString>

namespace esp {

inline const QString ApplicationName = QStringLiteral("Electron Stopping Powers");
inline const QString ApplicationYear = QStringLiteral("2026");

// "Electron Stopping Powers 2026": the title of every message box.
inline QString ApplicationTitle() { return ApplicationName + QLatin1Char(' ') + ApplicationYear; }

}  // namespace esp
