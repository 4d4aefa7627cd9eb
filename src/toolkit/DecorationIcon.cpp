#include "DecorationIcon.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace esp {

QPixmap DecorationIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Navy);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor slab(96, 96, 160);  // the slab the track crosses, lighter than the background
    painter.fillRect(QRect(14, 2, 12, 28), slab);
    QPainterPath track;
    track.moveTo(2, 8);
    track.cubicTo(14, 8, 18, 14, 22, 24);
    painter.setPen(QPen(Yellow, 2));
    painter.drawPath(track);
    painter.setPen(QPen(Red, 1, Qt::DashLine));
    painter.drawLine(QPointF(18, 14), QPointF(30, 6));
    painter.setBrush(Cyan);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(3, 8), 2.5, 2.5);
    return pixmap;
}

}  // namespace esp
