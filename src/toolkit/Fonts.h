#pragma once
// The windows ask for their fonts by the names they were designed with; on
// systems without them, substitutions map each name to an installed face.

#include <QFont>
#include <QString>

namespace esp {

inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString MsGothic = QStringLiteral("MS Gothic");
inline const QString MsPGothic = QStringLiteral("MS PGothic");
inline const QString Meiryo = QStringLiteral("Meiryo");

// Times New Roman -> Liberation Serif, MS Gothic -> IPAGothic,
// MS PGothic and Meiryo -> IPAPGothic. Call once after QApplication exists.
void InstallFontSubstitutions();

// A regular-weight font of the given family and point size (e.g. 14.25).
QFont DesignFont(const QString& family, double pointSize);

}  // namespace esp
