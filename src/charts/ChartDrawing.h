#pragma once
// The drawing procedures every chart is built from: decade grid, curves,
// power-of-ten labels, units with a superscript, legend box and frame.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace esp {

class ChartSurface;

// The grey grid of a log-log chart, lines at i * ln 10 + ln j for j = 1..10.
// Horizontal lines (decades 0..lastDecadeY, from x = 0 to xEnd) come first and
// are left out without lastDecadeY; then the vertical lines (decades
// 0..lastDecadeX, from yStart to yEnd).
void DrawDecadeGrid(ChartSurface& surface, std::optional<int> lastDecadeY, int lastDecadeX, float xEnd, float yStart,
                    float yEnd);

// A chart coordinate of a row, empty where the row has no point (a value
// without a logarithm).
using RowCoordinate = std::function<std::optional<double>(int row)>;

// How a curve is stroked: its colour and its pen, solid or dashed.
struct CurveStyle {
    QColor colour;
    Qt::PenStyle pen = Qt::SolidLine;
};

// The rectangle a curve is kept in, in chart units: the chart's plot area.
struct ClipArea {
    float x0, y0, x1, y1;
};

// Rows firstRow..lastRow as a chain in the curve's style, opened by a white
// point at the first row (at x = 0 with startAtLeftEdge). A row without a
// point breaks the chain, which starts again at the next row that has one:
// the curve shows a gap there instead of a wrong line. A solid chain is
// stroked segment by segment; any other pen strokes each chain as one line,
// so that its pattern runs on across the rows. With a clip area the curve
// stops at its edges where it leaves it and goes on where it comes back in:
// nothing is drawn outside (the white point neither, when the first row lies
// outside).
void DrawCurve(ChartSurface& surface, int firstRow, int lastRow, const RowCoordinate& xOf, const RowCoordinate& yOf,
               const CurveStyle& style, bool startAtLeftEdge, const std::optional<ClipArea>& clip = std::nullopt);

// "10" at the anchor in baseSize with the exponent raised after it in 8 pt.
void DrawPowerLabel(ChartSurface& surface, float x, float y, const QString& exponent, double baseSize);

// A unit such as cm² /g: the text pieces in baseSize one after the other, the
// superscript in 8 pt right after them, then the trailing text in baseSize.
void DrawSuperscriptText(ChartSurface& surface, float x, float y, const QStringList& text, const QString& superscript,
                         const std::optional<QString>& trailingText, double baseSize);

struct LegendEntry {
    float lineY;
    QColor colour;
    float textY;
    QString text;
    Qt::PenStyle pen = Qt::SolidLine;  // the sample line's, as its curve's
};

struct LegendBox {
    float x0, y0, x1, y1;
    float sampleX0, sampleX1;
    float textX;
    double baseSize;
    std::vector<LegendEntry> entries;
};

// Erases the box to the background, draws each entry's sample line with its
// text below it, and outlines the box in white.
void DrawLegendBox(ChartSurface& surface, const LegendBox& legend);

void DrawFrame(ChartSurface& surface, float x0, float y0, float x1, float y1);

// A one-line note boxed like the legend, its lower right corner at (right,
// bottom): the box fits the text with a margin and erases what lies under it.
void DrawNoteBox(ChartSurface& surface, float right, float bottom, const QString& text, double size);

// Lines of a note in one such box, its right edge at `right` and its top or
// bottom edge, as `edge` says, at `y`.
enum class NoteEdge { Top, Bottom };
void DrawNoteLines(ChartSurface& surface, float right, float y, NoteEdge edge, const QStringList& lines, double size);

}  // namespace esp
