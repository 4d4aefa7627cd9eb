#include "RestrictedCharts.h"

#include "ChartExport.h"
#include "ChartSurface.h"
#include "DataSetLegend.h"
#include "Form12.h"

#include "core/ChartCaptions.h"
#include "core/OffScaleNote.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>

namespace esp {

namespace {

constexpr int EnergyDecades = 2;  // 0.01 MeV at x = 0
constexpr int StpDecades = 1;     // 0.1 MeV cm2/g at y = 0
constexpr double LabelSize = 14;
constexpr double RatioTextSize = 11.25;  // the lower surface's design size
// The note of the data set and the cut-off: in the lower right corner of the
// frame, below the lowest restricted stopping power any material reaches.
constexpr float NoteRight = 11.3f;
constexpr float NoteBottom = 0.2f;
constexpr double NoteSize = 12;
// The ratio chart's note of what it cannot draw stands this far inside the
// frame's right edge and its top or bottom.
constexpr float NoteInsetX = 0.2f;
constexpr float NoteInsetY = 0.02f;

std::vector<ChartText> stoppingPowerTexts()
{
    std::vector<ChartText> texts;
    AppendPowerLabels(texts,
                      {{-0.4f, -0.1f, "-2"},
                       {1.9f, -0.1f, "-1"},
                       {4.2f, -0.1f, "0"},
                       {6.5f, -0.1f, "1"},
                       {8.8f, -0.1f, "2"},
                       {11.1f, -0.1f, "3"}},
                      LabelSize);
    texts.push_back(PlainText{3, -0.4f, QStringLiteral("Electron kinetic energy,    MeV"), LabelSize});
    // The lowest stands a little above its tick, clear of the energy axis's first label.
    AppendPowerLabels(texts, {{-0.8f, 0.2f, "-1"}, {-0.8f, 2.4f, "0"}, {-0.8f, 4.7f, "1"}, {-0.8f, 7.0f, "2"}},
                      LabelSize);
    texts.push_back(PlainText{-1.2f, 6, QStringLiteral("MeV"), LabelSize});
    texts.push_back(
        SuperscriptText{-1.2f, 5.75f, {QStringLiteral("cm")}, QStringLiteral("2"), QStringLiteral("/g"), LabelSize});
    return texts;
}

std::vector<float> ratioGridLines()
{
    std::vector<float> lines;
    for (int i = 1; i <= 6; ++i)
        lines.push_back(static_cast<float>(0.1 * i + 0.6));
    return lines;
}

std::vector<ChartText> ratioTexts()
{
    // The last four form the axis title, which the ratio title panel covers.
    return {PlainText{-0.8f, 1.22f, QStringLiteral("1.2"), RatioTextSize},
            PlainText{-0.8f, 1.02f, QStringLiteral("1.0"), RatioTextSize},
            PlainText{-0.8f, 0.82f, QStringLiteral("0.8"), RatioTextSize},
            PlainText{-1.4f, 1.14f, QStringLiteral("Ratio"), RatioTextSize},
            PlainText{-1.4f, 1.18f, QStringLiteral("(L/\u03c1)"), RatioTextSize},
            PlainText{-1.3f, 1.09f, QStringLiteral("med"), RatioTextSize},
            PlainText{-0.9f, 1.06f, QStringLiteral("/air"), RatioTextSize}};
}

// The range the ratio chart draws, from its frame, written as "0.70".
DrawnRange ratioRange()
{
    const FrameDescription& frame = RatioChart().frame;
    return {frame.y0, frame.y1, 2};
}

// What the ratio chart cannot draw of each curve, one line each, prefixed by
// its data set when two are drawn.
struct RatioCurve {
    const ChartSeries& series;
    std::string dataSet;  // empty without a comparison
};

QStringList offScaleLines(const std::vector<RatioCurve>& curves)
{
    QStringList lines;
    for (const RatioCurve& curve : curves) {
        const std::string note = OffScaleNote(curve.series.energies, curve.series.values, ratioRange(), "ratio");
        if (!note.empty())
            lines.append(QString::fromStdString(curve.dataSet.empty() ? note : curve.dataSet + ": " + note));
    }
    return lines;
}

// Draws the ratio chart and returns its note's lines. A curve below the range
// runs along the bottom of the chart: the note then stands at the top, and at
// the bottom otherwise.
QStringList drawRatioChart(ChartSurface& surface, const RestrictedTable& table,
                           const std::optional<RestrictedComparison>& compared)
{
    const std::size_t ownCurves = RatioSeries(table).size();
    const bool ratioCompared = compared && compared->ratiosComparable;
    const std::vector<ChartSeries> series =
        SolidAndDashedSeries(table, ratioCompared ? &compared->table : nullptr, RatioSeries);
    DrawChart(surface, RatioChart(), series);

    const ComparisonNames names = compared ? NamesOfOrigins(table.Origin, compared->table.Origin) : ComparisonNames{};
    const DrawnRange range = ratioRange();
    std::vector<RatioCurve> curves;
    bool anyBelow = false;
    for (std::size_t i = 0; i < series.size(); ++i) {
        curves.push_back({series[i], i < ownCurves ? names.a : names.b});
        for (double value : series[i].values)
            anyBelow = anyBelow || value < range.low;
    }
    const QStringList note = offScaleLines(curves);
    if (!note.isEmpty()) {
        const FrameDescription& frame = RatioChart().frame;
        const float y = anyBelow ? frame.y1 - NoteInsetY : frame.y0 + NoteInsetY;
        DrawNoteLines(surface, frame.x1 - NoteInsetX, y, anyBelow ? NoteEdge::Top : NoteEdge::Bottom, note,
                      RatioTextSize);
    }
    return note;
}

void drawLowerSurface(Form12& form, const RestrictedTable& table, const std::optional<RestrictedComparison>& compared)
{
    form.Picture3->setVisible(!table.RatioAsked);
    form.Picture4->setVisible(table.RatioAsked);
    form.setRatioNote({});
    if (table.RatioAsked) {
        form.setRatioNote(drawRatioChart(*form.Picture2, table, compared));
    } else {
        form.Picture2->clear();
        form.Picture2->hideMarkers();
    }
}

}  // namespace

const ChartDescription& RestrictedStoppingPowerChart()
{
    static const ChartDescription chart{
        {{}, 2, 4, 11.5f, 0, 6.9f},
        {EnergyDecades, StpDecades},
        LegendBox{1.8f,
                  5,
                  10.5f,
                  6.2f,
                  2,
                  6,
                  2.5f,
                  LabelSize,
                  {{6, ChartColour::Yellow, 5.9f, QStringLiteral("Unrestricted  Collision Stopping Power")},
                   {5.5f, ChartColour::Red, 5.4f, QStringLiteral("Restricted Collision Stopping Power")}}},
        {0, 0, 11.5f, 6.9f},
        stoppingPowerTexts(),
        false,
    };
    return chart;
}

const ChartDescription& RatioChart()
{
    static const ChartDescription chart{
        {ratioGridLines(), std::nullopt, 4, 11.5f, 0.7f, 1.2f},
        {EnergyDecades, std::nullopt},
        std::nullopt,
        {0, 0.7f, 11.5f, 1.2f},
        ratioTexts(),
        true,
    };
    return chart;
}

std::vector<ChartSeries> RestrictedStoppingPowerSeries(const RestrictedTable& table, Qt::PenStyle pen)
{
    const auto series = [&](const RestrictedColumn& column, const QColor& colour) {
        return ColumnSeries(table.Energy, column, 1, RestrictedRows, {colour, pen}, true);
    };
    return {series(table.CollisionStp, ChartColour::Yellow), series(table.RestrictedStp, ChartColour::Red)};
}

std::vector<ChartSeries> RatioSeries(const RestrictedTable& table, Qt::PenStyle pen)
{
    if (!table.MedAirRatio)
        return {};
    return {ColumnSeries(table.Energy, *table.MedAirRatio, 1, RestrictedRows, {ChartColour::Yellow, pen}, true)};
}

void DrawRestrictedCharts(const RestrictedTable& table, const std::optional<RestrictedComparison>& compared)
{
    Form12& form = Window<Form12>();
    form.showTable(table);
    const std::string filePath = table.File.displayPath();
    form.setWindowTitle(QString::fromStdString(RestrictedChartCaption(filePath, table.Origin)));
    // The file's name without its folder and extension names the material.
    const QString file = QString::fromStdString(filePath).section(QLatin1Char('\\'), -1);
    const QString material = file.size() > 4 ? file.chopped(4) : QString();
    form.Picture1->setExportName(ChartFileStem(material, QStringLiteral("restricted stopping powers")));
    form.Picture2->setExportName(ChartFileStem(material, QStringLiteral("ratio to air")));
    DrawChart(*form.Picture1, RestrictedStoppingPowerChart(),
              SolidAndDashedSeries(table, compared ? &compared->table : nullptr, RestrictedStoppingPowerSeries));
    if (compared)
        DrawDataSetLegend(*form.Picture1, NoteRight, NoteBottom, NamesOfOrigins(table.Origin, compared->table.Origin),
                          NoteSize);
    else
        DrawNoteBox(*form.Picture1, NoteRight, NoteBottom, QString::fromStdString(DescribeOrigin(table.Origin)),
                    NoteSize);
    drawLowerSurface(form, table, compared);
    ShowBeside(form);
}

}  // namespace esp
