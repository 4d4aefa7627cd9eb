#include "ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace esp {

namespace {

// Draws the drawing only when a size is asked for: a platform that shows no
// icons (offscreen) never reads it, and X asks for a few sizes once a window.
class DrawingIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer drawing(QStringLiteral(":/electron-stopping-powers.svg"));
        drawing.render(painter, rect);
    }
    // The pixmap a frame or a task bar shows: the drawing on a transparent
    // ground (QIconEngine's own pixmap leaves the ground unset).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return image;
    }
    QIconEngine* clone() const override { return new DrawingIconEngine(*this); }
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new DrawingIconEngine); }

}  // namespace esp
