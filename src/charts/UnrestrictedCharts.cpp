#include "UnrestrictedCharts.h"

#include "ChartExport.h"
#include "ChartSurface.h"
#include "DataSetLegend.h"
#include "Form2.h"

#include "core/ChartCaptions.h"
#include "toolkit/PendingEvents.h"
#include "toolkit/WindowRegistry.h"

namespace esp {

namespace {

constexpr int EnergyDecades = 3;  // 0.001 MeV at x = 0
constexpr int StpDecades = 3;     // 0.001 MeV cm2/g at y = 0
constexpr int RangeDecades = 4;   // 0.0001 g/cm2 at y = 0
constexpr double LabelSize = 16;
// The note of the data set: in the lower right corner of the range chart,
// below the shortest range any material has at those energies. A comparison's
// legend stands there on both charts: below the stopping powers too.
constexpr float NoteRight = 13.6f;
constexpr float NoteBottom = 0.3f;
constexpr double NoteSize = 12;

const GridDescription SixDecadeGrid{{}, 5, 5, 13.82f, 0, 13.82f};
const FrameDescription Frame{0, 0, 13.8f, 13.8f};

std::vector<ChartText> stoppingPowerTexts()
{
    std::vector<ChartText> texts;
    // Energy anchors step by 2.3, a rounded decade, from 0.4 left of x = 0.
    AppendPowerLabels(texts,
                      {{-0.4f, -0.1f, "-3"},
                       {1.9f, -0.1f, "-2"},
                       {4.2f, -0.1f, "-1"},
                       {6.5f, -0.1f, " 0"},
                       {8.8f, -0.1f, " 1"},
                       {11.1f, -0.1f, " 2"},
                       {13.4f, -0.1f, " 3"}},
                      LabelSize);
    texts.push_back(PlainText{5, -0.8f, QStringLiteral("Electron kinetic energy,    MeV"), LabelSize});
    AppendPowerLabels(texts,
                      {{-1.2f, 0.4f, "-3"},
                       {-1.2f, 2.6f, "-2"},
                       {-1.2f, 4.9f, "-1"},
                       {-1.2f, 7.2f, " 0"},
                       {-1.2f, 9.5f, " 1"},
                       {-1.2f, 11.8f, " 2"},
                       {-1.2f, 14.1f, " 3"}},
                      LabelSize);
    texts.push_back(PlainText{-1.5f, 11, QStringLiteral("MeV"), LabelSize});
    texts.push_back(
        SuperscriptText{-1.5f, 10.5f, {QStringLiteral("cm")}, QStringLiteral(" 2"), QStringLiteral("/g"), LabelSize});
    return texts;
}

std::vector<ChartText> csdaRangeTexts()
{
    // Every second decade only.
    std::vector<ChartText> texts;
    AppendPowerLabels(texts, {{-1.2f, 0.8f, "-4"}, {-1.2f, 4.9f, "-2"}, {-1.2f, 9.5f, " 0"}, {-1.2f, 14.1f, " 2"}},
                      LabelSize);
    texts.push_back(PlainText{-1.5f, 12.6f, QStringLiteral("csda"), LabelSize});
    texts.push_back(SuperscriptText{
        -1.5f, 11.2f, {QStringLiteral("g"), QStringLiteral("/cm")}, QStringLiteral(" 2"), std::nullopt, LabelSize});
    return texts;
}

// The table's series and, dashed after them, the compared table's.
template <typename MakeSeries>
std::vector<ChartSeries> seriesOf(const UnrestrictedTable& table, const std::optional<UnrestrictedTable>& compared,
                                  MakeSeries makeSeries)
{
    return SolidAndDashedSeries(table, compared ? &*compared : nullptr, makeSeries);
}

// Where the lower right corner of each chart's note or legend stands.
void drawNoteOrLegend(ChartSurface& surface, const UnrestrictedTable& table,
                      const std::optional<UnrestrictedTable>& compared)
{
    if (compared)
        DrawDataSetLegend(surface, NoteRight, NoteBottom, NamesOfOrigins(table.Origin, compared->Origin), NoteSize);
    else
        DrawNoteBox(surface, NoteRight, NoteBottom, QString::fromStdString(DescribeOrigin(table.Origin)), NoteSize);
}

void drawStoppingPowerChart(Form2& form, const UnrestrictedTable& table,
                            const std::optional<UnrestrictedTable>& compared)
{
    form.showTable(table);
    form.setWindowTitle(QString::fromStdString(UnrestrictedChartCaption(table)));
    const QString material = QString::fromStdString(table.MaterialName);
    form.Picture1->setExportName(ChartFileStem(material, QStringLiteral("stopping powers")));
    form.Picture2->setExportName(ChartFileStem(material, QStringLiteral("csda range")));
    DrawChart(*form.Picture1, StoppingPowerChart(), seriesOf(table, compared, StoppingPowerSeries));
    if (compared)
        drawNoteOrLegend(*form.Picture1, table, compared);
}

}  // namespace

const ChartDescription& StoppingPowerChart()
{
    static const ChartDescription chart{
        SixDecadeGrid,
        {EnergyDecades, StpDecades},
        LegendBox{3.5f,
                  10,
                  12,
                  13.2f,
                  3.6f,
                  7.8f,
                  3.8f,
                  LabelSize,
                  {{12.9f, ChartColour::White, 12.8f, QStringLiteral("Mass Stopping Power")},
                   {11.9f, ChartColour::Yellow, 11.8f, QStringLiteral("Mass Collision Stopping Power")},
                   {10.9f, ChartColour::Red, 10.8f, QStringLiteral("Mass Radiation Stopping Power")}}},
        Frame,
        stoppingPowerTexts(),
        false,
    };
    return chart;
}

const ChartDescription& CsdaRangeChart()
{
    static const ChartDescription chart{
        SixDecadeGrid, {EnergyDecades, RangeDecades}, std::nullopt, Frame, csdaRangeTexts(), true,
    };
    return chart;
}

std::vector<ChartSeries> StoppingPowerSeries(const UnrestrictedTable& table, Qt::PenStyle pen)
{
    const auto series = [&](const TableColumn& column, const QColor& colour) {
        return ColumnSeries(table.Energy, column, 1, TableRows, {colour, pen}, true);
    };
    return {series(table.CollisionStp, ChartColour::Yellow), series(table.RadiativeStp, ChartColour::Red),
            series(table.TotalStp, ChartColour::White)};
}

std::vector<ChartSeries> CsdaRangeSeries(const UnrestrictedTable& table, Qt::PenStyle pen)
{
    // The range starts after the short rows, which hold none; its start point
    // lies at the first row with a range, not at the left edge.
    return {ColumnSeries(table.Energy, table.CsdaRange, ShortRows + 1, TableRows, {ChartColour::Yellow, pen}, false)};
}

void DrawUnrestrictedCharts(const UnrestrictedTable& table, const std::optional<UnrestrictedTable>& compared)
{
    Form2* form = &Window<Form2>();
    drawStoppingPowerChart(*form, table, compared);
    ProcessPendingEvents();
    // The events may have closed the window: then its successor is drawn whole.
    if (Form2* current = &Window<Form2>(); current != form) {
        form = current;
        drawStoppingPowerChart(*form, table, compared);
    }
    DrawChart(*form->Picture2, CsdaRangeChart(), seriesOf(table, compared, CsdaRangeSeries));
    drawNoteOrLegend(*form->Picture2, table, compared);
    ShowBeside(*form);
}

}  // namespace esp
