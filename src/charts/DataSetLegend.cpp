/*
 * Measures the two data-set names at the given point size and fits a legend box to them, its lower
 * right corner at the caller's point. DrawLegendBox then draws the box, sample lines and names,
 * all under one Drawing so they share one painter and one repaint.
 */
#include "DataSetLegend.h"

#include "ChartDrawing.h"
#include "ChartSurface.h"

#include <algorithm>

namespace esp {

void DrawDataSetLegend(ChartSurface& surface, float right, float bottom, const ComparisonNames& names, double size)
{
    const ChartSurface::Drawing drawing(surface);
    surface.setFontSize(size);
    const QString nameA = QString::fromStdString(names.a);
    const QString nameB = QString::fromStdString(names.b);
    // Sizes in the text's own measure, so that the box suits any surface.
    const auto lineHeight = static_cast<float>(surface.textSize(QStringLiteral("0")).height());
    const auto em = static_cast<float>(surface.textSize(QStringLiteral("M")).width());
    const auto textWidth =
        static_cast<float>(std::max(surface.textSize(nameA).width(), surface.textSize(nameB).width()));
    const float sampleLength = 3 * em;
    const float marginX = em / 2;
    const float marginY = lineHeight / 4;
    // The box is as wide as two margins, the sample line, an em of gap and the longer name: with
    // em 0.2 and a name 1.0 wide, left lies 2.0 short of right.
    const float left = right - (2 * marginX + sampleLength + em + textWidth);
    const float top = bottom + 2 * lineHeight + 2 * marginY;
    const float textX = left + marginX + sampleLength + em;
    const auto entry = [&](int line, const QString& text, Qt::PenStyle pen) {
        const float textY = top - marginY - static_cast<float>(line) * lineHeight;
        return LegendEntry{textY - lineHeight / 2, ChartColour::White, textY, text, pen};
    };
    DrawLegendBox(surface, LegendBox{left,
                                     bottom,
                                     right,
                                     top,
                                     left + marginX,
                                     left + marginX + sampleLength,
                                     textX,
                                     size,
                                     {entry(0, nameA, Qt::SolidLine), entry(1, nameB, Qt::DashLine)}});
}

}  // namespace esp
