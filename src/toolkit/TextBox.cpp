#include "TextBox.h"

#include "DesignControls.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace esp {

namespace {

std::size_t panelsCopied = 0;

// Where a painter puts its pixels, when that is a 32-bit image reached
// through a whole-pixel offset at one device pixel per pixel: the only case
// in which a copied panel is certain to match a drawn one.
struct RasterTarget {
    QImage* image;
    QPoint offset;
};

std::optional<RasterTarget> rasterTargetOf(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QTransform transform = painter.deviceTransform();
    if (image->depth() != 32 || image->devicePixelRatio() != 1.0 || transform.type() > QTransform::TxTranslate
        || transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy())
        || painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    return RasterTarget{image, QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()))};
}

// Whether a brush is known by its style and colour alone, as the store of
// panels knows a painter's brush and pen.
bool toldByColour(const QBrush& brush) { return brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern; }

// The one colour of every pixel of `area`, if it has one.
std::optional<QRgb> plainColourOf(const QImage& image, const QRect& area)
{
    if (area.isEmpty() || !image.rect().contains(area))
        return std::nullopt;
    const QRgb colour = reinterpret_cast<const QRgb*>(image.constScanLine(area.top()))[area.left()];
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (line[x] != colour)
                return std::nullopt;
    }
    return colour;
}

// Everything a text box's panel is drawn from: the box, its option, the
// painter's state as the style finds it, and the pixels beneath.
using PanelKey = std::tuple<const QWidget*, int, int, int, qint64, int, int, int, int, QRgb, int, qreal, int, QRgb, int,
                            QString, QRgb, int>;

PanelKey panelKeyOf(const QStyleOptionFrame& frame, const QPainter& painter, QRgb beneath, QImage::Format format,
                    const QWidget* widget)
{
    return {widget,
            frame.rect.width(),
            frame.rect.height(),
            static_cast<int>(frame.state),
            frame.palette.cacheKey(),
            frame.lineWidth,
            frame.midLineWidth,
            static_cast<int>(frame.features),
            static_cast<int>(frame.direction),
            painter.pen().color().rgba(),
            static_cast<int>(painter.pen().style()) | painter.pen().capStyle() | painter.pen().joinStyle(),
            painter.pen().widthF(),
            static_cast<int>(painter.brush().style()),
            painter.brush().color().rgba(),
            static_cast<int>(painter.renderHints()),
            painter.font().key(),
            beneath,
            static_cast<int>(format)};
}

// A painter on `image` in the state the style found `from` in.
void takeStateOf(const QPainter& from, QPainter& painter)
{
    painter.setPen(from.pen());
    painter.setBrush(from.brush());
    painter.setFont(from.font());
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(from.renderHints());
    painter.setLayoutDirection(from.layoutDirection());
    painter.setBackground(from.background());
    painter.setBackgroundMode(from.backgroundMode());
}

class CopiedPanelStyle : public QProxyStyle {
public:
    // The same kind of style as the application's, so that the boxes look as
    // every other control does.
    CopiedPanelStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || !frame || !painter || !copyPanel(*frame, *painter, widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // Copies the panel over the pixels beneath it, when they are all of one
    // colour; says whether it did.
    bool copyPanel(const QStyleOptionFrame& frame, QPainter& painter, const QWidget* widget) const
    {
        const std::optional<RasterTarget> target = rasterTargetOf(painter);
        if (!target || !toldByColour(painter.brush()) || !toldByColour(painter.pen().brush()))
            return false;
        const std::optional<QRgb> beneath = plainColourOf(*target->image, frame.rect.translated(target->offset));
        if (!beneath)
            return false;
        const QImage& panel = panelOver(frame, painter, *beneath, target->image->format(), widget);
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(frame.rect.topLeft(), panel);
        painter.restore();
        ++panelsCopied;
        return true;
    }

    const QImage& panelOver(const QStyleOptionFrame& frame, const QPainter& onScreen, QRgb beneath,
                            QImage::Format format, const QWidget* widget) const
    {
        const PanelKey key = panelKeyOf(frame, onScreen, beneath, format, widget);
        if (const auto found = panels_.find(key); found != panels_.end())
            return found->second;
        // A handful of boxes in a few states each; a palette that keeps
        // changing must not make the store grow without end.
        if (panels_.size() >= MaxPanels)
            panels_.clear();
        QImage panel(frame.rect.size(), format);
        panel.fill(beneath);
        QPainter painter(&panel);
        takeStateOf(onScreen, painter);
        QStyleOptionFrame atOrigin(frame);
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &painter, widget);
        painter.end();
        return panels_.emplace(key, std::move(panel)).first->second;
    }

    static constexpr std::size_t MaxPanels = 64;
    mutable std::map<PanelKey, QImage> panels_;
};

// One style for every box, made with the application object, which owns it.
QStyle* copiedPanelStyle()
{
    static QPointer<CopiedPanelStyle> style;
    if (!style) {
        style = new CopiedPanelStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

std::size_t PanelsCopiedSoFar() { return panelsCopied; }

QLineEdit* AddTextBox(QWidget& parent, const char* objectName)
{
    auto* box = AddControl<QLineEdit>(parent, objectName);
    box->setStyle(copiedPanelStyle());
    return box;
}

}  // namespace esp
