// The calculators' answers to a user's actions, each timed until the program
// has settled (lists laid out, charts drawn, every window repainted), on the
// generated library:
//   OK on Form1 (a 97-row list and both unrestricted charts) and on Form7,
//   a row picked in Form1's list (six boxes and six chart markers), with and
//   without the comparison with ICRU 90 on,
//   the comparison turned on in Form1 and Form7,
//   the main menu's "Mass stopping power" with a large compound folder.
// Run with repetitions for min, median and max:
//   build/bench/calculators/calculator_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "app/Form6.h"
#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "support/WindowTestSupport.h"
#include "toolkit/WindowRegistry.h"

#include "common/WindowBench.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace esp;
using namespace esp::bench;

namespace {

// Main menu -> "Mass stopping power" -> Water picked, OK, settled.
Form1& openForm1WithWater()
{
    Form6& menu = Window<Form6>();
    ShowWindow(menu);
    Click(menu.Command1);
    Form1& form = Window<Form1>();
    ClickFile(form.File2, QStringLiteral("Water.stc"));
    Click(form.Command2);
    SettleEvents();
    return form;
}

// Main menu -> "Restricted mass collision stopping power" -> Water picked, OK,
// settled.
Form7& openForm7WithWater()
{
    Form6& menu = Window<Form6>();
    ShowWindow(menu);
    Click(menu.Command2);
    Form7& form = Window<Form7>();
    ClickFile(form.File2, QStringLiteral("Water.rsc"));
    Click(form.Command2);
    SettleEvents();
    return form;
}

void OkOnForm1(benchmark::State& state)
{
    EnterLibraryFolder();
    Form1& form = openForm1WithWater();
    for (auto _ : state) {
        Click(form.Command2);
        SettleEvents();
    }
    if (form.List1->count() != 97)
        state.SkipWithError("the list does not hold the 97 rows");
    FailOnMessages(state);
    DestroyAllWindows();
}
BENCHMARK(OkOnForm1)->Apply(WithMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();

void OkOnForm7(benchmark::State& state)
{
    EnterLibraryFolder();
    Form7& form = openForm7WithWater();
    for (auto _ : state) {
        Click(form.Command2);
        SettleEvents();
    }
    if (form.List1->count() == 0)
        state.SkipWithError("nothing was listed");
    FailOnMessages(state);
    DestroyAllWindows();
}
BENCHMARK(OkOnForm7)->Apply(WithMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two lines in view, picked in turn, so that every click changes the row;
// with the argument 1 the comparison with ICRU 90 is on, so that its readout
// is filled too (run beside 0, as a pair).
void RowSelectionOnForm1(benchmark::State& state)
{
    EnterLibraryFolder();
    Form1& form = openForm1WithWater();
    if (state.range(0) == 1) {
        Click(form.CompareCheck);
        SettleEvents();
    }
    int position = 0;
    for (auto _ : state) {
        position = position == 4 ? 9 : 4;
        ClickListLine(form.List1, position);
        SettleEvents();
    }
    if (form.List1->currentRow() != position || form.Text3->text().isEmpty())
        state.SkipWithError("the click did not select the row");
    if (state.range(0) == 1 && !form.CompareReadout->text().contains(form.Text7->text()))
        state.SkipWithError("the comparison does not show the row");
    FailOnMessages(state);
    DestroyAllWindows();
}
BENCHMARK(RowSelectionOnForm1)->Apply(WithMinMax)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The comparison box ticked with Water listed and a row shown: the ICRU 90
// table read, every chart drawn again with its dashed curves, the readout
// filled. Unticking it again is not timed.
template <typename Form>
void turnComparisonOn(benchmark::State& state, Form& form)
{
    ClickListLine(form.List1, 9);
    SettleEvents();
    for (auto _ : state) {
        Click(form.CompareCheck);
        SettleEvents();
        state.PauseTiming();
        if (!form.CompareReadout->isVisible())
            state.SkipWithError("the comparison did not show");
        Click(form.CompareCheck);
        SettleEvents();
        state.ResumeTiming();
    }
    FailOnMessages(state);
    DestroyAllWindows();
}

void ComparisonOnForm1(benchmark::State& state)
{
    EnterLibraryFolder();
    turnComparisonOn(state, openForm1WithWater());
}
BENCHMARK(ComparisonOnForm1)->Apply(WithMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();

void ComparisonOnForm7(benchmark::State& state)
{
    EnterLibraryFolder();
    turnComparisonOn(state, openForm7WithWater());
}
BENCHMARK(ComparisonOnForm7)->Apply(WithMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();

// The menu's "Mass stopping power" re-reads both file lists; the argument is
// the number of files added to the library's 345 compounds. Exit back to the
// menu is not timed. With `addFile`, a compound file is added while the menu
// is shown, so that the list is filled anew rather than found unchanged.
void menuToForm1(benchmark::State& state, bool addFile)
{
    const std::unique_ptr<QTemporaryDir> folder = EnterLibraryWithExtraCompounds(static_cast<int>(state.range(0)));
    Form6& menu = Window<Form6>();
    ShowWindow(menu);
    Click(menu.Command1);
    SettleEvents();
    Form1& form = Window<Form1>();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Click(form.Command1);
        SettleEvents();
        if (addFile && !QFile(QStringLiteral("STC/Added %1.stc").arg(++added)).open(QIODevice::WriteOnly))
            state.SkipWithError("a file could not be added");
        state.ResumeTiming();
        Click(menu.Command1);
        SettleEvents();
    }
    if (form.File2->count() != 345 + state.range(0) + added || !form.isVisible())
        state.SkipWithError("the compound list is not complete");
    FailOnMessages(state);
    DestroyAllWindows();
    EnterLibraryFolder();
}

void MenuToForm1(benchmark::State& state) { menuToForm1(state, false); }
BENCHMARK(MenuToForm1)->Apply(WithMinMax)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void MenuToForm1AfterAFileWasAdded(benchmark::State& state) { menuToForm1(state, true); }
BENCHMARK(MenuToForm1AfterAFileWasAdded)
    ->Apply(WithMinMax)
    ->Arg(0)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
