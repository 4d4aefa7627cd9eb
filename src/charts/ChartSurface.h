#pragma once
// A chart drawing area: a coordinate window in chart units over a retained
// image, with marker lines and text panels as overlays above it.
//
// Everything drawn goes into the image, which paintEvent only shows: a window
// that is covered and uncovered, or a marker that moves, never redraws the
// chart. Drawing is clipped by the edge of the surface alone. A marker that
// moves repaints only the pixels it leaves and enters. The surface also keeps
// each stroke it drew since it was last cleared, so that the same chart can be
// painted again onto another device, such as an SVG or PDF drawing.
//
// The chart windows give each surface a context menu that saves the chart as
// a picture or copies it (ChartExport.h).

#include "ChartLook.h"

#include "toolkit/Palette.h"

#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QLabel;
class QPainter;

namespace esp {

class MarkerLine;

// Left, top, right, bottom in chart units; y grows upward (top > bottom).
struct ChartWindow {
    float left;
    float top;
    float right;
    float bottom;
};

// Where the energy axis of a window's upper chart begins, in its chart units:
// its tick labels and title lie from just below the frame's bottom edge (at 0)
// to the bottom of the surface.
inline constexpr float AxisBandTop = -0.05f;

// A picture's resolution is kept in dots per metre, the screen's in dots per
// inch.
inline constexpr double MetresPerInch = 0.0254;

class ChartSurface : public QWidget {
    Q_OBJECT

public:
    static constexpr int BorderPixels = 2;  // the sunken border on every side

    // outer: the rectangle in the parent window, in pixels, border included.
    ChartSurface(QWidget* parent, const QRect& outer, const ChartWindow& window, const QFont& designFont);
    ~ChartSurface() override;

    const ChartWindow& chartWindow() const { return window_; }
    const QImage& image() const { return image_; }
    // Where a chart point falls in the image, in pixels (fractional).
    QPointF pixelOf(float x, float y) const;

    // Drawing primitives, all in chart units, all into the retained image.
    // Each opens a painter on the image and asks for a repaint, unless a
    // Drawing is open: then they share its painter and one repaint.
    enum class TextEnd { Continue, EndLine };
    void clear();
    // Clears the surface and draws the strokes every redraw of a chart starts
    // with (its grid), by `drawLayer` under one painter. The first time under a
    // key they are drawn and kept: the image, the strokes and the current
    // position, font and width as they stand after them. A later call with the
    // same key copies those back instead of drawing again.
    void clearToLayer(const QByteArray& key, const std::function<void()>& drawLayer);
    void setFontSize(double points);
    void setDrawWidth(int pixels);
    void moveTo(float x, float y);
    void drawPoint(float x, float y);  // in the foreground colour
    void drawLine(float x0, float y0, float x1, float y1, const QColor& colour, Qt::PenStyle pen = Qt::SolidLine);
    void drawLineTo(float x, float y, const QColor& colour);
    // One line through the points, so that a pen's pattern runs on along it.
    void drawPolyline(const std::vector<QPointF>& points, const QColor& colour, Qt::PenStyle pen);
    void fillRect(float x0, float y0, float x1, float y1, const QColor& colour);
    void drawRect(float x0, float y0, float x1, float y1, const QColor& colour);
    // Text at the current position, the top-left corner of its line box there.
    void drawText(const QString& text, TextEnd end);
    void drawTextAt(float x, float y, const QString& text, TextEnd end);
    // The width and height a text takes in the current font, in chart units.
    QSizeF textSize(const QString& text) const;
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }

    // Opens one painter for every primitive until it ends, as a whole chart
    // drawn at once needs; the image is complete only then.
    class Drawing {
    public:
        explicit Drawing(ChartSurface& surface);
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

    private:
        ChartSurface& surface_;
    };

    // Overlays: the surface owns them; clearing leaves them as they are.
    MarkerLine* addMarker(const QColor& colour, float x1, float y1, float x2, float y2);
    const std::vector<std::unique_ptr<MarkerLine>>& markers() const { return markers_; }
    void hideMarkers();
    // Repaints the pixels a marker line between these chart points covers.
    void updateMarkerArea(float x1, float y1, float x2, float y2);
    // Lines of text on the background colour in a box of the interior (pixels),
    // above the image (see RenderTextPanel); hidden or shown as a label.
    QLabel* addTextPanel(const QRect& interiorBox, const QStringList& lines, const QFont& font, bool centreLines);

    // The chart as the interior shows it, without the marker lines, painted
    // onto `painter` in image pixels and in the colours of `look`: the
    // strokes drawn since the last clear, then the text panels that are not
    // hidden. The painter's device should have the image's resolution, so
    // that point sizes come out the same. Painting stays within the image and
    // within any clip the painter has.
    void paintChart(QPainter& painter, ChartLook look = ChartLook::Window) const;

    // Only the strokes that lie wholly below the image row `top`, in the
    // colours of `look`, within the image: the band of the chart below its
    // frame, such as its axis, without the pieces of anything above that
    // merely reaches into it.
    void paintStrokesBelow(QPainter& painter, double top, ChartLook look) const;

    // The boxes around the ink of the texts drawn since the last clear, in
    // image pixels, in drawing order.
    std::vector<QRectF> textBoxes() const;

    // The start of the file name a saved picture of this chart suggests.
    const QString& exportName() const { return exportName_; }
    void setExportName(const QString& name) { exportName_ = name; }

signals:
    // The pointer's position in chart units, on every move over the surface.
    void pointerMoved(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    class Painter;

    // One stroke in image pixels, with everything needed to paint it again.
    struct PointStroke {
        QPointF at;
        QColor colour;
        int width;
    };
    struct LineStroke {
        QPointF from, to;
        QColor colour;
        int width;
        Qt::PenStyle pen;
    };
    struct PolylineStroke {
        QPolygonF points;
        QColor colour;
        int width;
        Qt::PenStyle pen;
    };
    struct RectStroke {
        QRectF rect;
        QColor colour;
        int width;  // 0: filled
    };
    struct TextStroke {
        QPointF baseline;
        QString text;
        QFont font;
    };
    using Stroke = std::variant<PointStroke, LineStroke, PolylineStroke, RectStroke, TextStroke>;
    struct Layer {
        QByteArray key;
        QImage image;
        std::vector<Stroke> strokes;
        QFont font;
        int drawWidth;
        float currentX;
        float currentY;
    };
    struct TextPanel {
        QLabel* label;
        QRect box;
        QStringList lines;
        QFont font;
        bool centreLines;
    };

    static void paintStroke(QPainter& painter, const Stroke& stroke, ChartLook look);
    // The pixels a stroke covers, in image pixels.
    QRectF extentOf(const Stroke& stroke) const;
    void draw(Stroke stroke);  // into the image, and kept

    QRect interiorRect() const;
    // The widget pixels a marker line between these chart points can cover.
    QRect markerArea(float x1, float y1, float x2, float y2) const;
    QRectF pixelRect(float x0, float y0, float x1, float y1) const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    ChartWindow window_;
    QImage image_;
    QFont font_;
    std::unique_ptr<QPainter> drawing_;  // while a Drawing is open
    int drawWidth_ = 1;
    float currentX_ = 0;
    float currentY_ = 0;
    std::vector<std::unique_ptr<MarkerLine>> markers_;
    std::vector<Stroke> strokes_;
    std::optional<Layer> layer_;
    std::vector<TextPanel> panels_;
    QString exportName_ = QStringLiteral("chart");
};

// The colours of the charts, by their palette names.
namespace ChartColour {
using esp::Cyan;  // energy markers
using esp::Grey;  // decade grid
using esp::Navy;  // background; erases the legend box
using esp::Red;
using esp::White;
using esp::Yellow;
}  // namespace ChartColour

}  // namespace esp
