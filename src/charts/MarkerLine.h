#pragma once
// A movable 1-pixel overlay line on a chart surface, in chart units. Moving,
// showing or hiding it repaints the pixels it leaves and enters from the
// surface's retained image; the chart itself is never redrawn for it.

#include <QColor>

namespace esp {

class ChartSurface;

class MarkerLine {
public:
    MarkerLine(ChartSurface& surface, const QColor& colour, float x1, float y1, float x2, float y2);

    const QColor& colour() const { return colour_; }
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    // A vertical marker moves with X1 = X2, a horizontal one with Y1 = Y2;
    // the other axis keeps its extent.
    void moveToX(float x);
    void moveToY(float y);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void moveTo(float x1, float y1, float x2, float y2);
    void updateArea();

    ChartSurface& surface_;
    QColor colour_;
    float x1_, y1_, x2_, y2_;
    bool visible_ = false;
};

}  // namespace esp
