#pragma once
// What the window benchmarks share: the program's start without its event
// loop, the generated material library as the current folder, the real
// controls driven as a user drives them, and a wait until the program has
// answered an action completely.
//
// The windows run offscreen; every action goes through the same handlers a
// user's click, key or pointer move reaches.

#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

class QTemporaryDir;

namespace esp::bench {

// Handles posted events until everything posted before the call, and all that
// this posted in turn (layouts, update requests, repaints and their flush),
// has been handled: the program has settled after an action.
void SettleEvents();

// The generated library (STP, STC, RST, RSC) as the current folder.
void EnterLibraryFolder();

// A copy of the library's folders in a temporary folder whose STC holds
// `extraFiles` further compound files besides the library's own, and made the
// current folder. The folder goes when the returned object does.
std::unique_ptr<QTemporaryDir> EnterLibraryWithExtraCompounds(int extraFiles);

// Adds minimum and maximum to the statistics of repeated runs, so that
// --benchmark_repetitions reports min, median and max: BENCHMARK(f)->Apply(WithMinMax).
void WithMinMax(benchmark::internal::Benchmark* benchmark);

// Fails the running benchmark: a message box means the action did not take
// the path being measured.
void FailOnMessages(benchmark::State& state);

// The benchmarks' main: the program's own start (fonts, the calculators
// connected to the menu), offscreen unless a platform is chosen, then every
// registered benchmark.
int RunWindowBenchmarks(int argc, char** argv);

}  // namespace esp::bench
