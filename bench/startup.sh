#!/usr/bin/env bash
# Start to the main menu shown, against a bare Qt program that shows one empty
# QWidget of the menu's size: both whole processes on the same platform
# (offscreen unless QT_QPA_PLATFORM says otherwise), started in the generated
# library's folder, timed by hyperfine. Each round times both programs in turn
# (the bare one first) and gives the ratio of their medians; the rounds give
# min, median and max of each figure.
#   bench/startup.sh [BUILD_DIR] [ROUNDS] [RUNS_PER_ROUND]
# Installs hyperfine and jq if they are missing, and builds both programs first.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${1:-build}"
rounds="${2:-5}"
runs="${3:-20}"

scripts/install-deps.sh --bench
scripts/build.sh "$dir" >/dev/null
cmake --build "$dir" --target startup_menu startup_bare >/dev/null

bin="$(cd "$dir/bench/startup" && pwd)"
library="$(cd "$dir/library" && pwd)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for round in $(seq "$rounds"); do
  if ! (cd "$library" && hyperfine --shell=none --warmup 3 --runs "$runs" --style none \
      --export-json "$scratch/round$round.json" "$bin/startup_bare" "$bin/startup_menu" \
      >/dev/null 2>"$scratch/hyperfine.log"); then
    cat "$scratch/hyperfine.log" >&2
    echo "error: hyperfine failed" >&2
    exit 1
  fi
done

# Milliseconds: the median of each program's runs in every round, and their ratio.
jq -s -r '
  def median: sort | if length % 2 == 1 then .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end;
  def summary: "min \(min * 1000 | round / 1000)  median \(median * 1000 | round / 1000)  max \(max * 1000 | round / 1000)";
  [.[] | .results | map(.times | median * 1000)] as $medians
  | "rounds: \(length), runs per program and round: \(.[0].results[0].times | length), platform: '"$QT_QPA_PLATFORM"'",
    "bare Qt window, ms:        " + ([$medians[] | .[0]] | summary),
    "main menu, ms:             " + ([$medians[] | .[1]] | summary),
    "menu / bare window, ratio: " + ([$medians[] | .[1] / .[0]] | summary)
' "$scratch"/round*.json
