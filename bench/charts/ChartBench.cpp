// The chart window's two costs: the redraw on every OK of the calculator, and
// the readout on every pointer move, which must stay far below a millisecond.

#include "charts/ChartDescription.h"
#include "charts/ChartSurface.h"
#include "charts/Form2.h"
#include "core/NearestRow.h"
#include "charts/UnrestrictedCharts.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace esp;

namespace {

// 16 rows a decade from 0.001 to 1000 MeV, power-law columns.
void fillSharedTable()
{
    MaterialTable& table = SharedMaterialTable();
    for (int r = 1; r <= TableRows; ++r) {
        const double e = 0.001 * std::pow(10.0, (r - 1) / 16.0);
        table.Energy[r] = e;
        table.CollisionStp[r] = 10 / std::sqrt(e);
        table.RadiativeStp[r] = 0.01 * (1 + e);
        table.TotalStp[r] = table.CollisionStp[r] + table.RadiativeStp[r];
        table.CsdaRange[r] = r > ShortRows ? 0.5 * std::pow(e, 1.5) : 0;
    }
}

void BM_NearestTableRow(benchmark::State& state)
{
    fillSharedTable();
    const MaterialTable& table = SharedMaterialTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(NearestTableRow(table.Energy, TableRows, 6.909, 13.7f));
}
BENCHMARK(BM_NearestTableRow);

void BM_PointerMoveOverStoppingPowerChart(benchmark::State& state)
{
    fillSharedTable();
    ChartSurface& surface = *Window<Form2>().Picture1;
    const QPointF position(500, 200);  // near the right end: the longest search
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, position, surface.mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&surface, &move);
    }
    DestroyAllWindows();
}
BENCHMARK(BM_PointerMoveOverStoppingPowerChart);

void BM_RedrawUnrestrictedCharts(benchmark::State& state)
{
    fillSharedTable();
    Form2& form = Window<Form2>();
    for (auto _ : state) {
        DrawChart(*form.Picture1, StoppingPowerChart(), SharedMaterialTable());
        DrawChart(*form.Picture2, CsdaRangeChart(), SharedMaterialTable());
    }
    DestroyAllWindows();
}
BENCHMARK(BM_RedrawUnrestrictedCharts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
