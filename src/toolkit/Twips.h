#pragma once
// Window geometry is designed in twips (1/1440 inch): 15 twips are one pixel at
// 96 dots per inch. Conversion uses the logical DPI of the primary screen.

#include <QRect>
#include <QSize>

namespace esp {

int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

}  // namespace esp
