#include "PlotClipping.h"

#include <algorithm>
#include <optional>

namespace esp {

namespace {

// The part t0..t1 (0 <= t0 <= t1 <= 1) of the segment from p to q that lies in
// the rectangle (Liang and Barsky's parametric clipping); empty when none.
struct Span {
    double t0, t1;
};

std::optional<Span> clipSegment(const PlotPoint& p, const PlotPoint& q, const PlotRect& rect)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    Span span{0, 1};
    // Each edge as "d * t <= distance": entering where d < 0, leaving where d > 0.
    const double directions[] = {-dx, dx, -dy, dy};
    const double distances[] = {p.x - rect.left, rect.right - p.x, p.y - rect.bottom, rect.top - p.y};
    for (int edge = 0; edge < 4; ++edge) {
        const double d = directions[edge];
        const double distance = distances[edge];
        if (d == 0) {
            if (distance < 0)
                return std::nullopt;
            continue;
        }
        const double t = distance / d;
        if (d < 0)
            span.t0 = std::max(span.t0, t);
        else
            span.t1 = std::min(span.t1, t);
        if (span.t0 > span.t1)
            return std::nullopt;
    }
    return span;
}

PlotPoint along(const PlotPoint& p, const PlotPoint& q, double t)
{
    // The ends themselves, not a sum that rounds: a point inside is kept exactly.
    if (t == 0)
        return p;
    if (t == 1)
        return q;
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

}  // namespace

std::vector<std::vector<PlotPoint>> ClipPolyline(const std::vector<PlotPoint>& line, const PlotRect& rect)
{
    std::vector<std::vector<PlotPoint>> pieces;
    if (line.size() == 1 && rect.contains(line.front()))
        pieces.push_back(line);
    bool open = false;  // the last piece goes on at the end of the last segment
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PlotPoint& p = line[i - 1];
        const PlotPoint& q = line[i];
        const std::optional<Span> span = clipSegment(p, q, rect);
        if (!span) {
            open = false;
            continue;
        }
        if (!open || span->t0 > 0)
            pieces.push_back({along(p, q, span->t0)});
        // A segment that only touches the rectangle adds no second point.
        if (const PlotPoint end = along(p, q, span->t1); !(end == pieces.back().back()))
            pieces.back().push_back(end);
        open = span->t1 == 1;
    }
    return pieces;
}

}  // namespace esp
