#include "ChartSurface.h"

#include "MarkerLine.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace esp {

namespace {

constexpr double MetresPerInch = 0.0254;

// The colours of a classic sunken 3-D border, independent of the widget style.
QPalette sunkenBorderPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Dark, Grey);
    palette.setColor(QPalette::Light, White);
    palette.setColor(QPalette::Shadow, Black);
    palette.setColor(QPalette::Midlight, ButtonFace);
    return palette;
}

}  // namespace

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
    QPainter painter(&image_);
    painter.setPen(pen(ChartColour::White));
    painter.drawPoint(pixelOf(x, y));
    moveTo(x, y);
    update();
}

void ChartSurface::drawLine(float x0, float y0, float x1, float y1, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(pen(colour));
    painter.drawLine(pixelOf(x0, y0), pixelOf(x1, y1));
    moveTo(x1, y1);
    update();
}

void ChartSurface::drawLineTo(float x, float y, const QColor& colour) { drawLine(currentX_, currentY_, x, y, colour); }

void ChartSurface::fillRect(float x0, float y0, float x1, float y1, const QColor& colour)
{
    QPainter painter(&image_);
    painter.fillRect(pixelRect(x0, y0, x1, y1), colour);
    update();
}

void ChartSurface::drawRect(float x0, float y0, float x1, float y1, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(pen(colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixelRect(x0, y0, x1, y1));
    update();
}

void ChartSurface::drawText(const QString& text, TextEnd end)
{
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(ChartColour::White);
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = pixelOf(currentX_, currentY_);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    if (end == TextEnd::Continue) {
        currentX_ = static_cast<float>(currentX_ + metrics.horizontalAdvance(text) * unitsPerPixelX());
    } else {
        currentX_ = window_.left;
        currentY_ = static_cast<float>(currentY_ - metrics.height() * unitsPerPixelY());
    }
    update();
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

QLabel* ChartSurface::addImagePanel(const QPoint& interiorTopLeft, const QPixmap& picture)
{
    auto* panel = new QLabel(this);
    panel->setPixmap(picture);
    panel->setGeometry(QRect(interiorTopLeft + QPoint(BorderPixels, BorderPixels), picture.size()));
    // The readout keeps following the pointer over a panel.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return panel;
}

void ChartSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), sunkenBorderPalette(), true);
    const QRect interior(QPoint(BorderPixels, BorderPixels), image_.size());
    painter.drawImage(interior.topLeft(), image_);
    painter.setClipRect(interior);
    painter.translate(interior.topLeft());
    for (const std::unique_ptr<MarkerLine>& marker : markers_) {
        if (!marker->isVisible())
            continue;
        painter.setPen(QPen(marker->colour(), 1));
        painter.drawLine(pixelOf(marker->X1(), marker->Y1()), pixelOf(marker->X2(), marker->Y2()));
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
