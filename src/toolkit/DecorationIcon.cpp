#include "DecorationIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace esp {

QPixmap DecorationIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0, 0, 128));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(14, 2, 12, 28), QColor(96, 96, 160));
    QPainterPath track;
    track.moveTo(2, 8);
    track.cubicTo(14, 8, 18, 14, 22, 24);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.drawPath(track);
    painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
    painter.drawLine(QPointF(18, 14), QPointF(30, 6));
    painter.setBrush(QColor(0, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(3, 8), 2.5, 2.5);
    return pixmap;
}

}  // namespace esp
