#pragma once
// The captions shown as pictures on the restricted chart window, white text
// on navy at their design sizes. One routine paints them, into the picture
// the window shows and into a saved drawing of the chart.

#include "ChartLook.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPainter;

namespace esp {

// Fills `box` with navy and paints the lines stacked top to bottom in white,
// centred vertically as a block (in the colours of `look`); each line starts at
// the left margin, or is centred when centreLines is set.
void PaintTextPanel(QPainter& painter, const QRect& box, const QStringList& lines, const QFont& font, bool centreLines,
                    ChartLook look = ChartLook::Window);

// The same as a picture of `size`.
QPixmap RenderTextPanel(const QSize& size, const QStringList& lines, const QFont& font, bool centreLines);

}  // namespace esp
