/*
 * Draws a chart from its description. The grid goes into a cached layer keyed by its exact
 * contents; texts, curves, legend and frame are then drawn over it, with the texts before or after
 * the curves as the description says. Each series is mapped through the chart's logarithmic or
 * linear axes and clipped to the frame, and the surface's markers are hidden once the chart is
 * complete.
 */
#include "ChartDescription.h"

#include "ChartSurface.h"

#include "core/ChartMapping.h"

namespace esp {

namespace {

constexpr int GridWidth = 1;
constexpr int CurveWidth = 2;  // also legend box and frame

void drawGrid(ChartSurface& surface, const GridDescription& grid)
{
    surface.setDrawWidth(GridWidth);
    for (float y : grid.plainLinesY)
        surface.drawLine(0, y, grid.xEnd, y, ChartColour::Grey);
    DrawDecadeGrid(surface, grid.lastDecadeY, grid.lastDecadeX, grid.xEnd, grid.yStart, grid.yEnd);
}

// Every curve stays inside the frame: a value beyond the axes' range is cut
// off at the frame rather than drawn over it and the texts around it.
void drawSeries(ChartSurface& surface, const ChartAxes& axes, const FrameDescription& frame, const ChartSeries& series)
{
    const auto at = [](const std::vector<double>& values, int row) { return values[static_cast<std::size_t>(row)]; };
    // x is always logarithmic; y is logarithmic only when yDecades is set, and linear otherwise.
    const RowCoordinate xOf = [&](int row) { return CurveCoordinate(at(series.energies, row), axes.xDecades); };
    const RowCoordinate yOf = [&](int row) {
        const double value = at(series.values, row);
        return axes.yDecades ? CurveCoordinate(value, *axes.yDecades) : LinearCoordinate(value);
    };
    // An empty series gives last = -1 and draws nothing. Rows are counted from values, so energies
    // must hold at least as many entries.
    const int last = static_cast<int>(series.values.size()) - 1;
    if (last >= 0)
        DrawCurve(surface, 0, last, xOf, yOf, series.style, series.startAtLeftEdge,
                  ClipArea{frame.x0, frame.y0, frame.x1, frame.y1});
}

// The grid's description as a layer key: equal grids, equal keys.
QByteArray gridKey(const GridDescription& grid)
{
    QByteArray key;
    const auto append = [&key](const auto& value) {
        // Appends the value's raw bytes, so keys compare only between grids built in the same
        // program run.
        key.append(reinterpret_cast<const char*>(&value), static_cast<qsizetype>(sizeof value));
    };
    // The line count goes first, so lists of different lengths cannot give the same bytes by
    // running on into the fields after them.
    append(grid.plainLinesY.size());
    for (float y : grid.plainLinesY)
        append(y);
    // The has_value flag is appended as well, so an empty lastDecadeY and a lastDecadeY of -1 give
    // different keys.
    append(grid.lastDecadeY.value_or(-1));
    append(grid.lastDecadeY.has_value());
    append(grid.lastDecadeX);
    append(grid.xEnd);
    append(grid.yStart);
    append(grid.yEnd);
    return key;
}

struct TextDrawer {
    ChartSurface& surface;

    void operator()(const PowerLabel& label) const
    {
        DrawPowerLabel(surface, label.x, label.y, label.exponent, label.baseSize);
    }
    void operator()(const PlainText& text) const
    {
        surface.setFontSize(text.size);
        surface.drawTextAt(text.x, text.y, text.text, ChartSurface::TextEnd::EndLine);
    }
    void operator()(const SuperscriptText& text) const
    {
        DrawSuperscriptText(surface, text.x, text.y, text.text, text.superscript, text.trailingText, text.baseSize);
    }
};

void drawTexts(ChartSurface& surface, const std::vector<ChartText>& texts)
{
    // Each text is drawn by the TextDrawer overload for its alternative.
    for (const ChartText& text : texts)
        std::visit(TextDrawer{surface}, text);
}

}  // namespace

void AppendPowerLabels(std::vector<ChartText>& texts, std::initializer_list<LabelAnchor> anchors, double baseSize)
{
    for (const LabelAnchor& anchor : anchors)
        texts.push_back(PowerLabel{anchor.x, anchor.y, QString::fromLatin1(anchor.exponent), baseSize});
}

void DrawChart(ChartSurface& surface, const ChartDescription& chart, const std::vector<ChartSeries>& series)
{
    // The grid is the same on every redraw: drawn once, then copied back.
    surface.clearToLayer(gridKey(chart.grid), [&] { drawGrid(surface, chart.grid); });
    // drawing lives until the function returns, spanning everything drawn below.
    const ChartSurface::Drawing drawing(surface);
    if (chart.textsBeforeCurves)
        drawTexts(surface, chart.texts);
    // The width is set once, after the grid and any early texts; the legend box and frame are
    // drawn with it too.
    surface.setDrawWidth(CurveWidth);
    for (const ChartSeries& curve : series)
        drawSeries(surface, chart.axes, chart.frame, curve);
    if (chart.legend)
        DrawLegendBox(surface, *chart.legend);
    DrawFrame(surface, chart.frame.x0, chart.frame.y0, chart.frame.x1, chart.frame.y1);
    if (!chart.textsBeforeCurves)
        drawTexts(surface, chart.texts);
    // Markers are hidden after everything else is drawn.
    surface.hideMarkers();
}

}  // namespace esp
