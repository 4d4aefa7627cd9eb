#pragma once
// Keeping a curve inside a chart's plot area: the parts of a polyline that lie
// in a rectangle, in chart units. A segment that crosses an edge is cut at the
// crossing, so that the curve runs up to the edge and stops there, and goes
// on from where it comes back in; nothing of it is left outside.

#include <vector>

namespace esp {

struct PlotPoint {
    double x = 0;
    double y = 0;

    bool operator==(const PlotPoint&) const = default;
};

// left < right, bottom < top; the edges belong to the rectangle.
struct PlotRect {
    double left, bottom, right, top;

    bool contains(const PlotPoint& p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

// The pieces of `line` inside `rect`, in order, each a chain of at least one
// point: a point inside stays as it is, a crossing adds the point on the edge.
// A line of one point gives that point when it lies inside.
std::vector<std::vector<PlotPoint>> ClipPolyline(const std::vector<PlotPoint>& line, const PlotRect& rect);

}  // namespace esp
