#pragma once
// Pictures of a chart for reports. The chart windows give each surface a
// context menu with "Save image…" (PNG, SVG or PDF, chosen by the file name's
// suffix) and "Copy image", each also for print. SVG and PDF are vector
// drawings: the surface paints its own strokes again onto them, the same
// routine that drew the chart on screen. Every picture shows a caption the
// window gives (its title: the material, and in the unrestricted window its
// density) in a band above the chart, wrapped rather than cut where it is
// longer than the chart is wide, so that a figure in a report says what it
// shows; a chart that shares the energy axis of the chart above it on screen
// carries that axis below it; the marker lines, which follow the pointer, are
// left out. The window's look keeps the window's navy; the print look draws
// dark lines on white.

#include "ChartLook.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace esp {

class ChartSurface;

enum class ChartFileType { Png, Svg, Pdf };

// By the suffix, in any case: ".png", ".svg", ".pdf"; empty for any other.
std::optional<ChartFileType> ChartFileTypeOf(const QString& path);

// What a picture shows besides the chart itself.
struct ChartPictureParts {
    QString caption;  // above the chart; none when empty
    // A chart whose energy axis (tick labels and title) stands on the chart
    // above it: that chart, and the band of it that holds the axis, from top to
    // bottom in its chart units. The picture repeats the band below the chart.
    const ChartSurface* axisChart = nullptr;
    float axisTop = 0;
    float axisBottom = 0;
};

// The picture as pixels, as "Copy image" puts it on the clipboard.
QImage ChartPicture(const ChartSurface& surface, const ChartPictureParts& parts, ChartLook look = ChartLook::Window);

// The bytes of a picture file of the given type.
QByteArray ChartFileContents(const ChartSurface& surface, ChartFileType type, const ChartPictureParts& parts,
                             ChartLook look = ChartLook::Window);

// Asks for a file name and writes the picture there: complete, or not at all
// and one message that says why.
void SaveChartPicture(ChartSurface& surface, const ChartPictureParts& parts, ChartLook look);

void CopyChartPicture(const ChartSurface& surface, const ChartPictureParts& parts, ChartLook look);

// "Save image…", "Copy image", "Save image for print…" and "Copy image for
// print" as the surface's context menu; `parts` gives the picture's parts at
// the moment of the export.
void AddChartExportActions(ChartSurface& surface, std::function<ChartPictureParts()> parts);

// A suggested file name made from a material name and what the chart shows,
// without the characters file systems refuse.
QString ChartFileStem(const QString& material, const QString& chart);

}  // namespace esp
