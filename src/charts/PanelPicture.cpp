#include "PanelPicture.h"

#include "ChartSurface.h"

#include <QFontMetrics>
#include <QPainter>

namespace esp {

namespace {

constexpr int Margin = 6;  // pixels left of uncentred lines

}  // namespace

void PaintTextPanel(QPainter& painter, const QRect& box, const QStringList& lines, const QFont& font, bool centreLines,
                    ChartLook look)
{
    painter.save();
    painter.fillRect(box, InLook(ChartColour::Navy, look));
    painter.setFont(font);
    painter.setPen(InLook(ChartColour::White, look));
    const QFontMetrics metrics(font, painter.device());
    const int blockHeight = metrics.height() * static_cast<int>(lines.size());
    int top = box.top() + (box.height() - blockHeight) / 2;
    for (const QString& line : lines) {
        const int left = centreLines ? 0 : Margin;
        const QRect lineBox(box.left() + left, top, box.width() - left, metrics.height());
        const Qt::Alignment alignment = Qt::AlignVCenter | (centreLines ? Qt::AlignHCenter : Qt::AlignLeft);
        painter.drawText(lineBox, static_cast<int>(alignment.toInt()), line);
        top += metrics.height();
    }
    painter.restore();
}

QPixmap RenderTextPanel(const QSize& size, const QStringList& lines, const QFont& font, bool centreLines)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    PaintTextPanel(painter, QRect(QPoint(), size), lines, font, centreLines);
    return picture;
}

}  // namespace esp
