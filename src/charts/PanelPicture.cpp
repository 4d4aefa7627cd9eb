#include "PanelPicture.h"

#include "ChartSurface.h"

#include <QFontMetrics>
#include <QPainter>

namespace esp {

namespace {

constexpr int Margin = 6;  // pixels left of uncentred lines

}  // namespace

QPixmap RenderTextPanel(const QSize& size, const QStringList& lines, const QFont& font, bool centreLines)
{
    QPixmap picture(size);
    picture.fill(ChartColour::Navy);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ChartColour::White);
    const QFontMetrics metrics(font, &picture);
    const int blockHeight = metrics.height() * static_cast<int>(lines.size());
    int top = (size.height() - blockHeight) / 2;
    for (const QString& line : lines) {
        const int left = centreLines ? 0 : Margin;
        const QRect box(left, top, size.width() - left, metrics.height());
        const Qt::Alignment alignment = Qt::AlignVCenter | (centreLines ? Qt::AlignHCenter : Qt::AlignLeft);
        painter.drawText(box, static_cast<int>(alignment.toInt()), line);
        top += metrics.height();
    }
    return picture;
}

}  // namespace esp
