#!/usr/bin/env bash
# Start to the main menu shown, against a bare Qt program that shows one empty
# QWidget of the menu's size: both whole processes on the same platform
# (offscreen unless QT_QPA_PLATFORM says otherwise), started in the generated
# library's folder, timed by hyperfine. The machine's speed can drift by a third
# within minutes, so the programs are timed in pairs: hyperfine runs one of
# each, straight after one another, the order alternating from pair to pair,
# and each pair gives a ratio. A round is RUNS pairs and gives the median of
# each program and of the pairs' ratios; the rounds give min, median and max.
#   bench/startup.sh [BUILD_DIR] [ROUNDS] [RUNS_PER_ROUND]
# Installs hyperfine and jq if they are missing, and builds both programs first.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${1:-build}"
rounds="${2:-5}"
runs="${3:-20}"

scripts/install-deps.sh --bench
scripts/build.sh "$dir" -DESP_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" --target startup_menu startup_bare >/dev/null

bin="$(cd "$dir/bench/startup" && pwd)"
library="$(cd "$dir/library" && pwd)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# time_pair WARMUPS FIRST SECOND OUT.json: one run of each program, in that order.
time_pair() {
  if ! (cd "$library" && hyperfine --shell=none --warmup "$1" --runs 1 --style none \
      --export-json "$4" "$2" "$3" >/dev/null 2>"$scratch/hyperfine.log"); then
    cat "$scratch/hyperfine.log" >&2
    echo "error: hyperfine failed" >&2
    exit 1
  fi
}

time_pair 3 "$bin/startup_bare" "$bin/startup_menu" "$scratch/warm-up.json"
for round in $(seq "$rounds"); do
  mkdir "$scratch/round$round"
  for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then
      time_pair 0 "$bin/startup_bare" "$bin/startup_menu" "$scratch/round$round/$run.json"
    else
      time_pair 0 "$bin/startup_menu" "$bin/startup_bare" "$scratch/round$round/$run.json"
    fi
  done
  # One line per round: the pairs' times in milliseconds, bare window then menu.
  jq -s -c '[.[] | .results | map({(.command | split("/") | last): (.times[0] * 1000)}) | add
            | [.startup_bare, .startup_menu]]' "$scratch/round$round"/*.json >"$scratch/round$round.pairs"
done

jq -s -r '
  def median: sort | if length % 2 == 1 then .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end;
  def summary: "min \(min * 1000 | round / 1000)  median \(median * 1000 | round / 1000)  max \(max * 1000 | round / 1000)";
  . as $rounds
  | "rounds: \(length), pairs per round: \(.[0] | length), platform: '"$QT_QPA_PLATFORM"'",
    "bare Qt window, ms:        " + ([$rounds[] | map(.[0]) | median] | summary),
    "main menu, ms:             " + ([$rounds[] | map(.[1]) | median] | summary),
    "menu / bare window, ratio: " + ([$rounds[] | map(.[1] / .[0]) | median] | summary)
' "$scratch"/round*.pairs
