// The ratio window's answer to a change of source, through the radio
// buttons' real handler, timed until the program has settled (the ratio
// formed, both charts drawn, the window repainted), on the generated library:
// Water to Air, from electrons of 10 MeV to Co-60, and from Co-60 to
// electrons of 10 and 50 MeV (the longest spectrum). Target: 100 ms.
//   build/bench/beams/beam_window_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "support/WindowTestSupport.h"
#include "toolkit/WindowRegistry.h"

#include "beam/BeamRatioWindow.h"
#include "common/WindowBench.h"

#include <QRadioButton>

using namespace esp;
using namespace esp::bench;

namespace {

// Arg 0: to Co-60 from electrons of 10 MeV; Arg E0: from Co-60 to electrons of E0 MeV.
void ChangeOfSource(benchmark::State& state)
{
    EnterLibraryFolder();
    BeamRatioWindow& window = Window<BeamRatioWindow>();
    window.open(Library(), "Water");
    const auto energy = state.range(0);
    TypeAndEnter(window.Text2, QString::number(energy > 0 ? energy : 10));
    QRadioButton* from = energy > 0 ? window.Option1 : window.Option2;
    QRadioButton* to = energy > 0 ? window.Option2 : window.Option1;
    SettleEvents();
    for (auto _ : state) {
        state.PauseTiming();
        from->click();
        SettleEvents();
        state.ResumeTiming();
        to->click();
        SettleEvents();
    }
    if (window.Text4->text() == QStringLiteral("---"))
        state.SkipWithError("no ratio was formed");
    FailOnMessages(state);
    DestroyAllWindows();
}
BENCHMARK(ChangeOfSource)->Arg(0)->Arg(10)->Arg(50)->Apply(WithMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
