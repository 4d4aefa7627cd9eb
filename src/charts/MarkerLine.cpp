#include "MarkerLine.h"

#include "ChartSurface.h"

namespace esp {

MarkerLine::MarkerLine(ChartSurface& surface, const QColor& colour, float x1, float y1, float x2, float y2)
    : surface_(surface), colour_(colour), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{}

void MarkerLine::changed()
{
    if (visible_)
        surface_.update();
}

void MarkerLine::moveToX(float x)
{
    x1_ = x;
    x2_ = x;
    changed();
}

void MarkerLine::moveToY(float y)
{
    y1_ = y;
    y2_ = y;
    changed();
}

void MarkerLine::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    surface_.update();
}

}  // namespace esp
