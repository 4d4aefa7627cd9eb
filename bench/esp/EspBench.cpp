// The esp commands in-process, through RunEsp, the entry point the program's
// main calls: the program's own share of the whole-process figures of
// esp_bench.sh, without the start of a process. Targets (for the whole
// process): esp query over one million energies from standard input to CSV
// within 300 ms on two cores, esp ratio over a 10,000-point spectrum within
// 50 ms, an unknown material name of 128 KB answered within 50 ms.
//   build/bench/esp/esp_bench
#include "Esp.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>

namespace {

// Output that is formatted in full and then dropped, counted.
class CountingBuffer : public std::streambuf {
public:
    std::size_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        count += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override
    {
        ++count;
        return traits_type::not_eof(c);
    }
};

std::string MillionEnergies()
{
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> exponent(-3, 3);
    std::string text;
    char line[32];
    for (int i = 0; i < 1000000; ++i) {
        const int n = std::snprintf(line, sizeof line, "%.6g\n", std::pow(10.0, exponent(random)));
        text.append(line, static_cast<std::size_t>(n));
    }
    return text;
}

int Run(const std::vector<std::string>& args, const std::string& input, CountingBuffer& sink)
{
    std::istringstream in(input);
    std::ostream out(&sink);
    std::ostringstream err;
    const esp::cli::Environment environment{in, out, err, ESP_LIBRARY_DIR, "/nonexistent/bin", LIBGEN_CATALOGUE};
    return esp::cli::RunEsp(args, environment);
}

void QueryMillionEnergiesFromInputToCsv(benchmark::State& state)
{
    const std::string energies = MillionEnergies();
    CountingBuffer sink;
    for (auto _ : state)
        if (Run({"query", "--material", "Water", "-"}, energies, sink) != 0)
            state.SkipWithError("esp query failed");
    state.counters["bytes_per_run"] = static_cast<double>(sink.count) / static_cast<double>(state.iterations());
}
BENCHMARK(QueryMillionEnergiesFromInputToCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void RatioOverTenThousandPoints(benchmark::State& state)
{
    // A slowing-down spectrum (fluence 1/E) from 1 keV to 20 MeV, as a file.
    const auto file = std::filesystem::temp_directory_path() / "esp-bench-spectrum.csv";
    {
        std::ofstream out(file);
        out << "energy_MeV,fluence_per_MeV\n";
        for (int i = 0; i < 10000; ++i) {
            const double e = 0.001 * std::pow(20000.0, i / 9999.0);
            out << e << ',' << 1 / e << '\n';
        }
    }
    CountingBuffer sink;
    for (auto _ : state)
        if (Run({"ratio", "--medium", "Water", "--reference", "Air", "--spectrum", file.string()}, {}, sink) != 0)
            state.SkipWithError("esp ratio failed");
    std::filesystem::remove(file);
}
BENCHMARK(RatioOverTenThousandPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

void UnknownMaterialOf128KB(benchmark::State& state)
{
    const std::string name(128 * 1024, 'w');
    CountingBuffer sink;
    for (auto _ : state)
        if (Run({"query", "--material", name, "1"}, {}, sink) != 2)
            state.SkipWithError("esp query took the name");
}
BENCHMARK(UnknownMaterialOf128KB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
