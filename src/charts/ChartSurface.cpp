#include "ChartSurface.h"

#include "MarkerLine.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <cmath>
#include <optional>

namespace esp {

namespace {

constexpr double MetresPerInch = 0.0254;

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

    QPainter* operator->() { return own_ ? &*own_ : surface_.drawing_.get(); }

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

QPen ChartSurface::pen(const QColor& colour) const
{
    QPen pen(colour, drawWidth_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void ChartSurface::clear()
{
    Q_ASSERT(!drawing_);  // the image is filled directly, not through a painter
    image_.fill(ChartColour::Navy);
    currentX_ = 0;
    currentY_ = 0;
    update();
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
    Painter painter(*this);
    painter->setPen(pen(ChartColour::White));
    painter->drawPoint(pixelOf(x, y));
    moveTo(x, y);
}

void ChartSurface::drawLine(float x0, float y0, float x1, float y1, const QColor& colour)
{
    Painter painter(*this);
    painter->setPen(pen(colour));
    painter->drawLine(pixelOf(x0, y0), pixelOf(x1, y1));
    moveTo(x1, y1);
}

void ChartSurface::drawLineTo(float x, float y, const QColor& colour) { drawLine(currentX_, currentY_, x, y, colour); }

void ChartSurface::fillRect(float x0, float y0, float x1, float y1, const QColor& colour)
{
    Painter painter(*this);
    painter->fillRect(pixelRect(x0, y0, x1, y1), colour);
}

void ChartSurface::drawRect(float x0, float y0, float x1, float y1, const QColor& colour)
{
    Painter painter(*this);
    painter->setPen(pen(colour));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(pixelRect(x0, y0, x1, y1));
}

void ChartSurface::drawText(const QString& text, TextEnd end)
{
    Painter painter(*this);
    painter->setFont(font_);
    painter->setPen(ChartColour::White);
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = pixelOf(currentX_, currentY_);
    painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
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

QLabel* ChartSurface::addImagePanel(const QPoint& interiorTopLeft, const QPixmap& picture)
{
    auto* panel = new QLabel(this);
    panel->setPixmap(picture);
    panel->setGeometry(QRect(interiorTopLeft + QPoint(BorderPixels, BorderPixels), picture.size()));
    // The readout keeps following the pointer over a panel.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return panel;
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
