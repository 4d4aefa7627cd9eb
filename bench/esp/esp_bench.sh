#!/usr/bin/env bash
# Whole-process timings of the esp command line, as a script runs it:
#   - esp query over one million energies read from standard input, written as
#     CSV to a file (target: 1.5 s);
#   - esp ratio over a spectrum of 10,000 points (target: 50 ms).
# Each command runs RUNS times (default 7) after one warm-up run; the script
# prints the minimum, median and maximum wall-clock time and fails when the
# median misses its target.
#   bench/esp/esp_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=${1:-build}
runs=${2:-7}
esp="$build/tools/esp/esp"
library="$build/library"
[ -x "$esp" ] || { echo "error: $esp is not built" >&2; exit 1; }
[ -d "$library/STP" ] || { echo "error: $library holds no library" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One million energies spread evenly in log E over the whole table, 1 keV to
# 1000 MeV, with six significant digits; a slowing-down spectrum (fluence
# 1/E) of 10,000 points from 1 keV to 20 MeV.
awk 'BEGIN { srand(15); for (i = 0; i < 1000000; i++) printf "%.6g\n", 10 ^ (6 * rand() - 3) }' \
  >"$scratch/energies.txt"
awk 'BEGIN { print "energy_MeV,fluence_per_MeV"
             for (i = 0; i < 10000; i++) { e = 0.001 * 20000 ^ (i / 9999); printf "%.6g,%.6g\n", e, 1 / e } }' \
  >"$scratch/spectrum.csv"

query() { "$esp" query --library "$library" --material Water - <"$scratch/energies.txt" >"$scratch/rows.csv"; }
ratio() { "$esp" ratio --medium Water --reference Air --spectrum "$scratch/spectrum.csv" >/dev/null; }

status=0
# measure LABEL TARGET_MS FUNCTION
measure() {
  local label=$1 target=$2 run=$3 times=() start end
  "$run"  # warm-up: files in the page cache
  for ((k = 0; k < runs; k++)); do
    start=$(date +%s%N)
    "$run"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
  local min=${sorted[0]} median=${sorted[$((runs / 2))]} max=${sorted[$((runs - 1))]}
  local verdict="within"
  if ((median > target)); then verdict="MISSES"; status=1; fi
  printf '%-52s min %5d ms  median %5d ms  max %5d ms  (%s its target of %d ms, %d runs)\n' \
    "$label" "$min" "$median" "$max" "$verdict" "$target" "$runs"
}

measure "esp query, 10^6 energies from stdin to CSV" 1500 query
[ "$(wc -l <"$scratch/rows.csv")" -eq 1000001 ] || { echo "error: esp query wrote the wrong number of rows" >&2; exit 1; }
measure "esp ratio, spectrum of 10^4 points" 50 ratio
exit $status
