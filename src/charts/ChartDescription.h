#pragma once
// A chart as data: its grid, curves, legend, frame and texts. One routine,
// DrawChart, draws every chart of both chart windows from such a description.

#include "ChartDrawing.h"

#include "core/MaterialTable.h"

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

// One column of the table against energy. Each axis is logarithmic, shifted by
// its decades, or linear when yDecades is empty.
struct CurveDescription {
    double (*column)(const MaterialTable& table, int row);
    QColor colour;
    int firstRow;
    int lastRow;
    bool startAtLeftEdge;
    int xDecades;
    std::optional<int> yDecades;
};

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
    std::vector<CurveDescription> curves;
    std::optional<LegendBox> legend;
    FrameDescription frame;
    std::vector<ChartText> texts;  // in drawing order
    // Lower charts draw their texts right after the grid, upper charts last.
    bool textsBeforeCurves = false;
};

// Clear, grid, curves, legend, frame and texts in the chart's order; ends with
// the surface's markers hidden.
void DrawChart(ChartSurface& surface, const ChartDescription& chart, const MaterialTable& table);

}  // namespace esp
