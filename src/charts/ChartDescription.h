#pragma once
// A chart as data: its grid, axes, legend, frame and texts, and the series
// drawn on it. One routine, DrawChart, draws every chart of both chart windows
// from such a description and a list of series.

#include "ChartDrawing.h"

#include "core/FixedArray.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

namespace esp {

class ChartSurface;

struct GridDescription {
    std::vector<float> plainLinesY;  // extra horizontal lines from x = 0 to xEnd, drawn first
    std::optional<int> lastDecadeY;
    int lastDecadeX;
    float xEnd;
    float yStart;
    float yEnd;
};

// How the curves' values become chart coordinates: the energy axis is
// logarithmic, shifted by its decades; the value axis likewise, or linear when
// yDecades is empty.
struct ChartAxes {
    int xDecades;
    std::optional<int> yDecades;
};

// One curve: a column of a table against its energies, in row order. A row
// whose value has no place on the axis (no data, or no logarithm) breaks the
// curve there.
struct ChartSeries {
    std::vector<double> energies;
    std::vector<double> values;
    CurveStyle style;
    // The curve starts at the left edge (x = 0) rather than at its first row.
    bool startAtLeftEdge = false;
};

// Rows firstRow..lastRow of a table column as a series.
template <int Last>
ChartSeries ColumnSeries(const FixedArray<double, 0, Last>& energy, const FixedArray<double, 0, Last>& column,
                         int firstRow, int lastRow, const CurveStyle& style, bool startAtLeftEdge)
{
    ChartSeries series{{}, {}, style, startAtLeftEdge};
    for (int row = firstRow; row <= lastRow; ++row) {
        series.energies.push_back(energy[row]);
        series.values.push_back(column[row]);
    }
    return series;
}

// A table's series drawn solid and, when there is one, a compared table's
// (the same material from a second library) after them, dashed in the same
// colours: makeSeries(table, pen) gives a table's series.
template <typename Table, typename MakeSeries>
std::vector<ChartSeries> SolidAndDashedSeries(const Table& table, const Table* compared, MakeSeries makeSeries)
{
    std::vector<ChartSeries> series = makeSeries(table, Qt::SolidLine);
    if (compared)
        for (ChartSeries& dashed : makeSeries(*compared, Qt::DashLine))
            series.push_back(std::move(dashed));
    return series;
}

struct FrameDescription {
    float x0, y0, x1, y1;
};

struct PowerLabel {
    float x, y;
    QString exponent;
    double baseSize;
};

// A text that ends its line.
struct PlainText {
    float x, y;
    QString text;
    double size;
};

struct SuperscriptText {
    float x, y;
    QStringList text;
    QString superscript;
    std::optional<QString> trailingText;
    double baseSize;
};

using ChartText = std::variant<PowerLabel, PlainText, SuperscriptText>;

struct LabelAnchor {
    float x, y;
    const char* exponent;
};

// Power labels at the given anchors, all in one base size.
void AppendPowerLabels(std::vector<ChartText>& texts, std::initializer_list<LabelAnchor> anchors, double baseSize);

struct ChartDescription {
    GridDescription grid;
    ChartAxes axes;
    std::optional<LegendBox> legend;
    FrameDescription frame;
    std::vector<ChartText> texts;  // in drawing order
    // Lower charts draw their texts right after the grid, upper charts last.
    bool textsBeforeCurves = false;
};

// Clear, grid, the series, legend, frame and texts in the chart's order; ends
// with the surface's markers hidden.
void DrawChart(ChartSurface& surface, const ChartDescription& chart, const std::vector<ChartSeries>& series);

}  // namespace esp
