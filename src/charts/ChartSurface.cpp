#include "ChartSurface.h"

#include "MarkerLine.h"
#include "PanelPicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace esp {

namespace {

// The colours of a classic sunken 3-D border, independent of the widget style.
const QPalette& sunkenBorderPalette()
{
    static const QPalette palette = [] {
        QPalette colours;
        colours.setColor(QPalette::Dark, Grey);
        colours.setColor(QPalette::Light, White);
        colours.setColor(QPalette::Shadow, Black);
        colours.setColor(QPalette::Midlight, ButtonFace);
        return colours;
    }();
    return palette;
}

QPen strokePen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style);
    // Square caps would lengthen every dash of a pattern by the pen's width
    // and all but close its gaps.
    pen.setCapStyle(style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

template <typename... Painters>
struct Overloaded : Painters... {
    using Painters::operator()...;
};

}  // namespace

// The painter of the open Drawing, or one of its own that ends with the
// primitive and asks for a repaint.
class ChartSurface::Painter {
public:
    explicit Painter(ChartSurface& surface) : surface_(surface)
    {
        if (!surface.drawing_)
            own_.emplace(&surface.image_);
    }
    ~Painter()
    {
        if (own_) {
            own_->end();
            surface_.update();
        }
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    QPainter& operator*() { return own_ ? *own_ : *surface_.drawing_; }

private:
    ChartSurface& surface_;
    std::optional<QPainter> own_;
};

ChartSurface::Drawing::Drawing(ChartSurface& surface) : surface_(surface)
{
    if (!surface.drawing_)
        surface.drawing_ = std::make_unique<QPainter>(&surface.image_);
}

ChartSurface::Drawing::~Drawing()
{
    if (!surface_.drawing_)
        return;
    surface_.drawing_.reset();
    surface_.update();
}

ChartSurface::ChartSurface(QWidget* parent, const QRect& outer, const ChartWindow& window, const QFont& designFont)
    : QWidget(parent), window_(window), font_(designFont)
{
    setGeometry(outer);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    const QSize interior = outer.size() - QSize(2 * BorderPixels, 2 * BorderPixels);
    image_ = QImage(interior, QImage::Format_RGB32);
    // Point sizes on the image follow the screen's logical resolution.
    image_.setDotsPerMeterX(qRound(logicalDpiX() / MetresPerInch));
    image_.setDotsPerMeterY(qRound(logicalDpiY() / MetresPerInch));
    image_.fill(ChartColour::Navy);
}

ChartSurface::~ChartSurface() = default;

double ChartSurface::unitsPerPixelX() const
{
    return (static_cast<double>(window_.right) - window_.left) / image_.width();
}

double ChartSurface::unitsPerPixelY() const
{
    return (static_cast<double>(window_.top) - window_.bottom) / image_.height();
}

QPointF ChartSurface::pixelOf(float x, float y) const
{
    return {(static_cast<double>(x) - window_.left) / unitsPerPixelX(),
            (static_cast<double>(window_.top) - y) / unitsPerPixelY()};
}

QRect ChartSurface::interiorRect() const { return {QPoint(BorderPixels, BorderPixels), image_.size()}; }

QRectF ChartSurface::pixelRect(float x0, float y0, float x1, float y1) const
{
    return QRectF(pixelOf(x0, y0), pixelOf(x1, y1)).normalized();
}

void ChartSurface::paintStroke(QPainter& painter, const Stroke& stroke, ChartLook look)
{
    std::visit(Overloaded{
                   [&](const PointStroke& point) {
                       painter.setPen(strokePen(InLook(point.colour, look), point.width));
                       painter.drawPoint(point.at);
                   },
                   [&](const LineStroke& line) {
                       painter.setPen(strokePen(InLook(line.colour, look), line.width, line.pen));
                       painter.drawLine(line.from, line.to);
                   },
                   [&](const PolylineStroke& line) {
                       painter.setPen(strokePen(InLook(line.colour, look), line.width, line.pen));
                       painter.drawPolyline(line.points);
                   },
                   [&](const RectStroke& rect) {
                       if (rect.width == 0) {
                           painter.fillRect(rect.rect, InLook(rect.colour, look));
                           return;
                       }
                       painter.setPen(strokePen(InLook(rect.colour, look), rect.width));
                       painter.setBrush(Qt::NoBrush);
                       painter.drawRect(rect.rect);
                   },
                   [&](const TextStroke& text) {
                       painter.setFont(text.font);
                       painter.setPen(InLook(ChartColour::White, look));
                       painter.drawText(text.baseline, text.text);
                   },
               },
               stroke);
}

void ChartSurface::draw(Stroke stroke)
{
    Painter painter(*this);
    paintStroke(*painter, stroke, ChartLook::Window);
    strokes_.push_back(std::move(stroke));
}

void ChartSurface::clear()
{
    Q_ASSERT(!drawing_);  // the image is filled directly, not through a painter
    image_.fill(ChartColour::Navy);
    strokes_.clear();
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void ChartSurface::clearToLayer(const QByteArray& key, const std::function<void()>& drawLayer)
{
    Q_ASSERT(!drawing_);
    if (layer_ && layer_->key == key && layer_->image.size() == image_.size()
        && layer_->image.format() == image_.format()) {
        // Into the image's own pixels: no new image, no fresh memory to fault in.
        std::memcpy(image_.bits(), layer_->image.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
        strokes_ = layer_->strokes;
        font_ = layer_->font;
        drawWidth_ = layer_->drawWidth;
        currentX_ = layer_->currentX;
        currentY_ = layer_->currentY;
        update();
        return;
    }
    clear();
    {
        const Drawing drawing(*this);
        drawLayer();
    }
    layer_ = Layer{key, image_.copy(), strokes_, font_, drawWidth_, currentX_, currentY_};
}

void ChartSurface::setFontSize(double points) { font_.setPointSizeF(points); }

void ChartSurface::setDrawWidth(int pixels) { drawWidth_ = pixels; }

void ChartSurface::moveTo(float x, float y)
{
    currentX_ = x;
    currentY_ = y;
}

void ChartSurface::drawPoint(float x, float y)
{
    draw(PointStroke{pixelOf(x, y), ChartColour::White, drawWidth_});
    moveTo(x, y);
}

void ChartSurface::drawLine(float x0, float y0, float x1, float y1, const QColor& colour, Qt::PenStyle pen)
{
    draw(LineStroke{pixelOf(x0, y0), pixelOf(x1, y1), colour, drawWidth_, pen});
    moveTo(x1, y1);
}

void ChartSurface::drawPolyline(const std::vector<QPointF>& points, const QColor& colour, Qt::PenStyle pen)
{
    if (points.empty())
        return;
    QPolygonF pixels;
    pixels.reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& point : points)
        pixels.append(pixelOf(static_cast<float>(point.x()), static_cast<float>(point.y())));
    draw(PolylineStroke{pixels, colour, drawWidth_, pen});
    moveTo(static_cast<float>(points.back().x()), static_cast<float>(points.back().y()));
}

void ChartSurface::drawLineTo(float x, float y, const QColor& colour) { drawLine(currentX_, currentY_, x, y, colour); }

void ChartSurface::fillRect(float x0, float y0, float x1, float y1, const QColor& colour)
{
    draw(RectStroke{pixelRect(x0, y0, x1, y1), colour, 0});
}

void ChartSurface::drawRect(float x0, float y0, float x1, float y1, const QColor& colour)
{
    draw(RectStroke{pixelRect(x0, y0, x1, y1), colour, drawWidth_});
}

void ChartSurface::drawText(const QString& text, TextEnd end)
{
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = pixelOf(currentX_, currentY_);
    draw(TextStroke{QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text, font_});
    if (end == TextEnd::Continue) {
        currentX_ = static_cast<float>(currentX_ + metrics.horizontalAdvance(text) * unitsPerPixelX());
    } else {
        currentX_ = window_.left;
        currentY_ = static_cast<float>(currentY_ - metrics.height() * unitsPerPixelY());
    }
}

void ChartSurface::drawTextAt(float x, float y, const QString& text, TextEnd end)
{
    moveTo(x, y);
    drawText(text, end);
}

QSizeF ChartSurface::textSize(const QString& text) const
{
    const QFontMetricsF metrics(font_, &image_);
    return {metrics.horizontalAdvance(text) * unitsPerPixelX(), metrics.height() * unitsPerPixelY()};
}

MarkerLine* ChartSurface::addMarker(const QColor& colour, float x1, float y1, float x2, float y2)
{
    markers_.push_back(std::make_unique<MarkerLine>(*this, colour, x1, y1, x2, y2));
    return markers_.back().get();
}

void ChartSurface::hideMarkers()
{
    for (const std::unique_ptr<MarkerLine>& marker : markers_)
        marker->hide();
}

QRect ChartSurface::markerArea(float x1, float y1, float x2, float y2) const
{
    const QRectF line = QRectF(pixelOf(x1, y1), pixelOf(x2, y2)).normalized();
    if (!std::isfinite(line.left()) || !std::isfinite(line.top()) || !std::isfinite(line.right())
        || !std::isfinite(line.bottom()))
        return interiorRect();
    // A one-pixel line covers the pixels its ends round to: two pixels of
    // margin hold them on every side. Cut to the image before rounding, so that
    // a line far outside the chart makes no huge rectangle.
    const QRectF area = line.adjusted(-2, -2, 2, 2) & QRectF(QPointF(0, 0), QSizeF(image_.size()));
    return area.isEmpty() ? QRect() : area.toAlignedRect().translated(BorderPixels, BorderPixels);
}

void ChartSurface::updateMarkerArea(float x1, float y1, float x2, float y2)
{
    const QRect area = markerArea(x1, y1, x2, y2);
    if (!area.isEmpty())
        update(area);
}

QLabel* ChartSurface::addTextPanel(const QRect& interiorBox, const QStringList& lines, const QFont& font,
                                   bool centreLines)
{
    auto* panel = new QLabel(this);
    panel->setPixmap(RenderTextPanel(interiorBox.size(), lines, font, centreLines));
    panel->setGeometry(interiorBox.translated(BorderPixels, BorderPixels));
    // The readout keeps following the pointer over a panel, and the context
    // menu opens there too.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panels_.push_back({panel, interiorBox, lines, font, centreLines});
    return panel;
}

void ChartSurface::paintChart(QPainter& painter, ChartLook look) const
{
    painter.save();
    painter.setClipRect(QRect(QPoint(), image_.size()), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    for (const Stroke& stroke : strokes_)
        paintStroke(painter, stroke, look);
    for (const TextPanel& panel : panels_)
        if (!panel.label->isHidden())
            PaintTextPanel(painter, panel.box, panel.lines, panel.font, panel.centreLines, look);
    painter.restore();
}

void ChartSurface::paintStrokesBelow(QPainter& painter, double top, ChartLook look) const
{
    painter.save();
    painter.setClipRect(QRectF(0, top, image_.width(), image_.height() - top),
                        painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    for (const Stroke& stroke : strokes_)
        if (extentOf(stroke).top() >= top)
            paintStroke(painter, stroke, look);
    painter.restore();
}

QRectF ChartSurface::extentOf(const Stroke& stroke) const
{
    const auto around = [](const QRectF& box, int width) {
        const double half = 0.5 * width;
        return box.normalized().adjusted(-half, -half, half, half);
    };
    return std::visit(
        Overloaded{
            [&](const PointStroke& point) { return around(QRectF(point.at, point.at), point.width); },
            [&](const LineStroke& line) { return around(QRectF(line.from, line.to), line.width); },
            [&](const PolylineStroke& line) { return around(line.points.boundingRect(), line.width); },
            [&](const RectStroke& rect) { return around(rect.rect, rect.width); },
            [&](const TextStroke& text) {
                return QFontMetricsF(text.font, &image_).boundingRect(text.text).translated(text.baseline);
            },
        },
        stroke);
}

std::vector<QRectF> ChartSurface::textBoxes() const
{
    std::vector<QRectF> boxes;
    for (const Stroke& stroke : strokes_)
        if (const auto* text = std::get_if<TextStroke>(&stroke)) {
            const QFontMetricsF metrics(text->font, &image_);
            boxes.push_back(metrics.tightBoundingRect(text->text).translated(text->baseline));
        }
    return boxes;
}

void ChartSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect interior = interiorRect();
    // Marker moves repaint strips of the interior only; the border is drawn
    // when the window shows or uncovers it.
    if (!interior.contains(event->rect()))
        qDrawWinPanel(&painter, rect(), sunkenBorderPalette(), true);
    struct VisibleMarker {
        QPen pen;
        QPointF from;
        QPointF to;
        QRect area;
    };
    std::vector<VisibleMarker> visible;
    for (const std::unique_ptr<MarkerLine>& marker : markers_) {
        if (!marker->isVisible())
            continue;
        const QPointF from = pixelOf(marker->X1(), marker->Y1()) + interior.topLeft();
        const QPointF to = pixelOf(marker->X2(), marker->Y2()) + interior.topLeft();
        visible.push_back(
            {QPen(marker->colour(), 1), from, to, markerArea(marker->X1(), marker->Y1(), marker->X2(), marker->Y2())});
    }
    // Each rectangle of the repainted region on its own: under a rectangular
    // clip the image is copied line by line, where a clip of several
    // rectangles would blend it span by span. A marker is drawn where it can
    // reach the rectangle.
    for (const QRect& part : event->region() & interior) {
        painter.setClipRect(part);
        painter.drawImage(part, image_, part.translated(-interior.topLeft()));
        for (const VisibleMarker& marker : visible) {
            if (!marker.area.intersects(part))
                continue;
            painter.setPen(marker.pen);
            painter.drawLine(marker.from, marker.to);
        }
    }
}

void ChartSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF interior = event->position() - QPointF(BorderPixels, BorderPixels);
    const double x = window_.left + interior.x() * unitsPerPixelX();
    const double y = window_.top - interior.y() * unitsPerPixelY();
    emit pointerMoved(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace esp

// The meta-object code of ChartSurface, compiled with this file.
#include "moc_ChartSurface.cpp"
