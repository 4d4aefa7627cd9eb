#pragma once
// Every colour the windows and charts use, named once.

#include <QColor>

namespace esp {

// The colours of the window designs.
inline const QColor PaleYellow{255, 255, 192};  // buttons; captions and units beside value boxes
inline const QColor PaleCyan{192, 255, 255};    // value boxes; notes
inline const QColor DarkBlue{0, 0, 192};        // headings and units

// Entries of the standard 16-colour palette.
inline const QColor Black{0, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Grey{128, 128, 128};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Cyan{0, 255, 255};
inline const QColor White{255, 255, 255};

// The face of a classic three-dimensional control, between its light and dark
// edges.
inline const QColor ButtonFace{212, 208, 200};

}  // namespace esp
