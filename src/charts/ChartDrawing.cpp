#include "ChartDrawing.h"

#include "ChartSurface.h"

#include "core/ChartMapping.h"
#include "core/PlotClipping.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace esp {

namespace {

constexpr double SuperscriptSize = 8;

using TextEnd = ChartSurface::TextEnd;

float gridValue(int decade, int j) { return static_cast<float>(decade * Decade + std::log(static_cast<double>(j))); }

}  // namespace

void DrawDecadeGrid(ChartSurface& surface, std::optional<int> lastDecadeY, int lastDecadeX, float xEnd, float yStart,
                    float yEnd)
{
    if (lastDecadeY) {
        for (int i = 0; i <= *lastDecadeY; ++i)
            for (int j = 1; j <= 10; ++j)
                surface.drawLine(0, gridValue(i, j), xEnd, gridValue(i, j), ChartColour::Grey);
    }
    for (int i = 0; i <= lastDecadeX; ++i)
        for (int j = 1; j <= 10; ++j)
            surface.drawLine(gridValue(i, j), yStart, gridValue(i, j), yEnd, ChartColour::Grey);
}

namespace {

// The rows' points, one list for each run of rows that all have one.
std::vector<std::vector<PlotPoint>> rowChains(int firstRow, int lastRow, const RowCoordinate& xOf,
                                              const RowCoordinate& yOf, bool startAtLeftEdge)
{
    std::vector<std::vector<PlotPoint>> chains(1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::optional<double> x = row == firstRow && startAtLeftEdge ? std::optional<double>(0.0) : xOf(row);
        const std::optional<double> y = yOf(row);
        if (x && y)
            chains.back().push_back({*x, *y});
        else if (!chains.back().empty())
            chains.emplace_back();
    }
    return chains;
}

void strokeChain(ChartSurface& surface, const std::vector<PlotPoint>& chain, const CurveStyle& style, bool opening)
{
    const auto at = [&](std::size_t i) {
        return std::pair{static_cast<float>(chain[i].x), static_cast<float>(chain[i].y)};
    };
    if (opening)
        surface.drawPoint(at(0).first, at(0).second);
    if (style.pen != Qt::SolidLine) {
        if (chain.size() > 1) {
            std::vector<QPointF> points;
            for (const PlotPoint& point : chain)
                points.emplace_back(point.x, point.y);
            surface.drawPolyline(points, style.colour, style.pen);
        }
        return;
    }
    surface.moveTo(at(0).first, at(0).second);
    for (std::size_t i = 1; i < chain.size(); ++i)
        surface.drawLineTo(at(i).first, at(i).second, style.colour);
}

}  // namespace

void DrawCurve(ChartSurface& surface, int firstRow, int lastRow, const RowCoordinate& xOf, const RowCoordinate& yOf,
               const CurveStyle& style, bool startAtLeftEdge, const std::optional<ClipArea>& clip)
{
    const std::vector<std::vector<PlotPoint>> chains = rowChains(firstRow, lastRow, xOf, yOf, startAtLeftEdge);
    // The white point marks the curve's start, when the first row has a point.
    const std::optional<double> startX = startAtLeftEdge ? std::optional<double>(0.0) : xOf(firstRow);
    const std::optional<double> startY = yOf(firstRow);
    const bool hasStart = startX && startY;
    const PlotPoint start = hasStart ? PlotPoint{*startX, *startY} : PlotPoint{};
    const auto opens = [&](const std::vector<PlotPoint>& piece) { return hasStart && piece.front() == start; };
    for (const std::vector<PlotPoint>& chain : chains) {
        if (chain.empty())
            continue;
        if (!clip) {
            strokeChain(surface, chain, style, opens(chain));
            continue;
        }
        const PlotRect area{clip->x0, clip->y0, clip->x1, clip->y1};
        for (const std::vector<PlotPoint>& piece : ClipPolyline(chain, area))
            strokeChain(surface, piece, style, opens(piece));
    }
}

void DrawPowerLabel(ChartSurface& surface, float x, float y, const QString& exponent, double baseSize)
{
    DrawSuperscriptText(surface, x, y, {QStringLiteral("10")}, exponent, std::nullopt, baseSize);
}

void DrawSuperscriptText(ChartSurface& surface, float x, float y, const QStringList& text, const QString& superscript,
                         const std::optional<QString>& trailingText, double baseSize)
{
    surface.setFontSize(baseSize);
    surface.moveTo(x, y);
    for (const QString& piece : text)
        surface.drawText(piece, TextEnd::Continue);
    // Drawn from the same top line in a smaller size, it reads as raised.
    surface.setFontSize(SuperscriptSize);
    surface.drawText(superscript, trailingText ? TextEnd::Continue : TextEnd::EndLine);
    surface.setFontSize(baseSize);
    if (trailingText)
        surface.drawText(*trailingText, TextEnd::EndLine);
}

void DrawLegendBox(ChartSurface& surface, const LegendBox& legend)
{
    surface.fillRect(legend.x0, legend.y0, legend.x1, legend.y1, ChartColour::Navy);
    for (const LegendEntry& entry : legend.entries)
        surface.drawLine(legend.sampleX0, entry.lineY, legend.sampleX1, entry.lineY, entry.colour, entry.pen);
    surface.drawRect(legend.x0, legend.y0, legend.x1, legend.y1, ChartColour::White);
    surface.setFontSize(legend.baseSize);
    for (const LegendEntry& entry : legend.entries)
        surface.drawTextAt(legend.textX, entry.textY, entry.text, TextEnd::EndLine);
}

void DrawFrame(ChartSurface& surface, float x0, float y0, float x1, float y1)
{
    surface.drawRect(x0, y0, x1, y1, ChartColour::White);
}

void DrawNoteBox(ChartSurface& surface, float right, float bottom, const QString& text, double size)
{
    DrawNoteLines(surface, right, bottom, NoteEdge::Bottom, {text}, size);
}

void DrawNoteLines(ChartSurface& surface, float right, float y, NoteEdge edge, const QStringList& lines, double size)
{
    const ChartSurface::Drawing drawing(surface);
    surface.setFontSize(size);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, surface.textSize(line).width());
    const auto lineHeight = static_cast<float>(surface.textSize(QStringLiteral("0")).height());
    // A quarter of a line's height above and below the text, half of it at the sides.
    const float marginX = lineHeight * 0.5f;
    const float marginY = lineHeight * 0.25f;
    const float height = lineHeight * static_cast<float>(lines.size()) + 2 * marginY;
    const float top = edge == NoteEdge::Top ? y : y + height;
    const float bottom = top - height;
    const float left = right - static_cast<float>(width) - 2 * marginX;
    surface.fillRect(left, bottom, right, top, ChartColour::Navy);
    surface.drawRect(left, bottom, right, top, ChartColour::White);
    for (qsizetype i = 0; i < lines.size(); ++i)
        surface.drawTextAt(left + marginX, top - marginY - lineHeight * static_cast<float>(i), lines[i],
                           ChartSurface::TextEnd::EndLine);
}

}  // namespace esp
