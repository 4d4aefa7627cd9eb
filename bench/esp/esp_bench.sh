#!/usr/bin/env bash
# Whole-process timings and memory of the esp command line, as a script runs
# it. Each timed command runs RUNS times (default 7) after one warm-up run; the
# runs of the commands compared are interleaved, so that a machine whose load
# changes meanwhile weighs on each alike. Prints the minimum, median and
# maximum wall-clock time of each, and fails when a median misses its target:
#   - esp query over one million energies read from a pipe, written as CSV to
#     a file (target: 300 ms), beside cat over the same file through a pipe
#     (the floor: reading and writing alone), and beside BASELINE_ESP, another
#     esp program, when given (a build of an earlier version, say);
#   - esp ratio over a spectrum of 10,000 points (target: 50 ms);
#   - esp query refusing a material name of 128 KB (target: 50 ms).
# Then the streaming of standard input: esp query over ten million energies
# keeps its largest resident size under 50 MB, and over an input of 100 MB
# prints its first rows long before it could have read the whole input.
#   bench/esp/esp_bench.sh [BUILD_DIR] [RUNS] [BASELINE_ESP]
set -euo pipefail

build=${1:-build}
runs=${2:-7}
baseline=${3:-}
esp="$build/tools/esp/esp"
library="$build/library"
[ -x "$esp" ] || { echo "error: $esp is not built" >&2; exit 1; }
[ -d "$library/STP" ] || { echo "error: $library holds no library" >&2; exit 1; }
[ -z "$baseline" ] || [ -x "$baseline" ] || { echo "error: $baseline is not a program" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "error: /usr/bin/time (GNU time) is needed for the memory check" >&2; exit 1; }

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
head -c 131072 /dev/zero | tr '\0' 'w' >"$scratch/long-name.txt"

query() { cat "$scratch/energies.txt" | "$esp" query --library "$library" --material Water - >"$scratch/rows.csv"; }
baseline_query() {
  cat "$scratch/energies.txt" | "$baseline" query --library "$library" --material Water - >"$scratch/baseline.csv"
}
floor() { cat "$scratch/energies.txt" | cat >"$scratch/copy.txt"; }
ratio() { "$esp" ratio --library "$library" --medium Water --reference Air --spectrum "$scratch/spectrum.csv" >/dev/null; }
long_name() {
  ! "$esp" query --library "$library" --material "$(cat "$scratch/long-name.txt")" 1 2>/dev/null
}

status=0
# measure TARGET_MS LABEL FUNCTION [LABEL FUNCTION]...: the functions' runs
# interleaved; the target is the first one's (0: none).
measure() {
  local target=$1
  shift
  local labels=() functions=()
  while (($#)); do labels+=("$1"); functions+=("$2"); shift 2; done
  declare -A times
  for f in "${functions[@]}"; do "$f"; times[$f]=""; done  # warm-up: files in the page cache
  for ((k = 0; k < runs; k++)); do
    for f in "${functions[@]}"; do
      local start end
      start=$(date +%s%N)
      "$f"
      end=$(date +%s%N)
      times[$f]+="$(((end - start) / 1000000)) "
    done
  done
  for i in "${!functions[@]}"; do
    mapfile -t sorted < <(printf '%s\n' ${times[${functions[$i]}]} | sort -n)
    local min=${sorted[0]} median=${sorted[$((runs / 2))]} max=${sorted[$((runs - 1))]} verdict=""
    if ((i == 0 && target > 0)); then
      verdict="within its target of $target ms"
      if ((median > target)); then verdict="MISSES its target of $target ms"; status=1; fi
    fi
    printf '%-46s min %5d  median %5d  max %5d ms  %s\n' "${labels[$i]}" "$min" "$median" "$max" "$verdict"
  done
}

compared=(300 "esp query, 10^6 energies, pipe to CSV" query "cat, the same file through a pipe" floor)
[ -z "$baseline" ] || compared+=("baseline esp query, the same" baseline_query)
measure "${compared[@]}"
[ "$(wc -l <"$scratch/rows.csv")" -eq 1000001 ] || { echo "error: esp query wrote the wrong number of rows" >&2; exit 1; }
if [ -n "$baseline" ] && ! cmp -s <(cut -d, -f1-9 "$scratch/rows.csv") <(cut -d, -f1-9 "$scratch/baseline.csv"); then
  echo "note: the baseline's figures differ from this build's in the columns both write"
fi
measure 50 "esp ratio, spectrum of 10^4 points" ratio
measure 50 "esp query, unknown material of 128 KB" long_name

# Ten million energies: the largest resident size, in kB.
peak=$( { for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$scratch/energies.txt"; done; } |
  /usr/bin/time -f '%M' "$esp" query --library "$library" --material Water - 2>&1 >/dev/null | tail -n 1)
verdict="within its limit of 50 MB"
if ((peak > 50 * 1024)); then verdict="EXCEEDS its limit of 50 MB"; status=1; fi
printf '%-46s %5d MB largest resident size  %s\n' "esp query, 10^7 energies from a pipe" "$((peak / 1024))" "$verdict"

# 100 MB of input: the first rows come out while the input is far from read
# (the pipeline ends once head has them).
start=$(date +%s%N)
# The programs before head end on a broken pipe: no failure of the script.
yes 0.5 | head -c 100M | "$esp" query --library "$library" --material Water - | head -n 2 >"$scratch/first.csv" || true
first=$((($(date +%s%N) - start) / 1000000))
verdict="within its limit of 1000 ms"
if ((first > 1000)) || [ "$(wc -l <"$scratch/first.csv")" -ne 2 ]; then verdict="MISSES its limit of 1000 ms"; status=1; fi
printf '%-46s %5d ms to the first rows  %s\n' "esp query, 100 MB of input from a pipe" "$first" "$verdict"
exit $status
