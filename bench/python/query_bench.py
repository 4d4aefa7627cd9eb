#!/usr/bin/env python3
"""Timings of the Python module esp, as a script uses it:

  - Material.query over one million energies (Water of the ICRU 37 library,
    energies spread at random in ln E over the whole table, every column with
    the restricted ones): target 50 ms;
  - `import esp` in a new interpreter, timed inside it: target 100 ms;
  - for comparison, esp query over the same energies from a pipe to CSV, when
    the program is given.

Each runs RUNS times (default 7) after one warm-up run; the script prints the
minimum, median and maximum wall-clock time, and for the query the processor
time of all its threads too (on a shared machine the wall clock waits for
other work; the processor time does not). It fails when a median misses its
target.

  PYTHONPATH=build/python python3 bench/python/query_bench.py [--runs N] [--esp build/tools/esp/esp]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

import esp

QUERY_TARGET_MS = 50
IMPORT_TARGET_MS = 100


def report(label, times_ms, target_ms=None, note=""):
    times = sorted(times_ms)
    line = f"{label:<48} min {times[0]:6.0f} ms  median {statistics.median(times):6.0f} ms  max {times[-1]:6.0f} ms"
    missed = False
    if target_ms is not None:
        missed = statistics.median(times) > target_ms
        line += f"  ({'MISSES' if missed else 'within'} its target of {target_ms} ms, {len(times)} runs)"
    print(line + note)
    return missed


def time_query(material, energies, runs):
    material.query(energies)  # warm-up: pages of the result arrays, caches
    wall, processor = [], []
    for _ in range(runs):
        start, start_cpu = time.perf_counter(), time.process_time()
        material.query(energies)
        wall.append((time.perf_counter() - start) * 1000)
        processor.append((time.process_time() - start_cpu) * 1000)
    return wall, processor


def time_import(runs):
    code = "import time; t = time.perf_counter(); import esp; print(time.perf_counter() - t)"
    environment = dict(os.environ, PYTHONPATH=os.path.dirname(esp.__file__))
    subprocess.run([sys.executable, "-c", code], env=environment, check=True, capture_output=True)
    times = []
    for _ in range(runs):
        done = subprocess.run([sys.executable, "-c", code], env=environment, check=True, capture_output=True,
                              text=True)
        times.append(float(done.stdout) * 1000)
    return times


def time_program(program, library, energies, runs):
    with tempfile.TemporaryDirectory() as scratch:
        numbers = os.path.join(scratch, "energies.txt")
        with open(numbers, "w", encoding="ascii") as out:
            out.writelines(f"{e!r}\n" for e in energies)
        command = [program, "query", "--library", str(library), "--material", "Water", "-"]
        times = []
        for run in range(runs + 1):
            with open(numbers, "rb") as given, open(os.path.join(scratch, "rows.csv"), "wb") as rows:
                start = time.perf_counter()
                subprocess.run(command, stdin=given, stdout=rows, check=True)
                if run > 0:  # the first is the warm-up
                    times.append((time.perf_counter() - start) * 1000)
        return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--esp", help="the built esp, to time esp query over the same energies")
    arguments = parser.parse_args()

    library = esp.Library.bundled("icru37")
    water = library.material("Water")
    energies = np.exp(np.random.default_rng(15).uniform(np.log(1e-3), np.log(1e3), 1_000_000))
    print(f"{os.cpu_count()} processors; load average {os.getloadavg()[0]:.1f} at the start")

    wall, processor = time_query(water, energies, arguments.runs)
    missed = report("query, 10^6 energies (wall clock)", wall, QUERY_TARGET_MS)
    report("query, 10^6 energies (processor time, all threads)", processor)
    missed |= report("import esp (inside a new interpreter)", time_import(arguments.runs), IMPORT_TARGET_MS)
    if arguments.esp:
        report("esp query, 10^6 energies, pipe to CSV", time_program(arguments.esp, library.path, energies,
                                                                      arguments.runs))
    print(f"load average {os.getloadavg()[0]:.1f} at the end")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
