#include "MarkerLine.h"

#include "ChartSurface.h"

namespace esp {

MarkerLine::MarkerLine(ChartSurface& surface, const QColor& colour, float x1, float y1, float x2, float y2)
    : surface_(surface), colour_(colour), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{}

void MarkerLine::updateArea() { surface_.updateMarkerArea(x1_, y1_, x2_, y2_); }

void MarkerLine::moveTo(float x1, float y1, float x2, float y2)
{
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_)
        return;
    if (visible_)
        updateArea();  // where it was
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    if (visible_)
        updateArea();  // where it is
}

void MarkerLine::moveToX(float x) { moveTo(x, y1_, x, y2_); }

void MarkerLine::moveToY(float y) { moveTo(x1_, y, x2_, y); }

void MarkerLine::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    updateArea();
}

}  // namespace esp
