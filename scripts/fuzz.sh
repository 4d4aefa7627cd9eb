#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz) and runs each in turn:
#   fuzz.sh [SECONDS [TARGET...]]
# SECONDS per target defaults to 600; TARGET is one of unrestricted_file,
# restricted_file, typed_number, equal_interval, fluence_file, composition (default: all). Each corpus
# grows in build-fuzz/corpus/TARGET, seeded from the test fixtures,
# fuzz/seeds/TARGET and the inputs of past findings in fuzz/findings/TARGET.
# An input that crashes a target or breaks one of its rules is saved in
# build-fuzz/findings/TARGET and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths throughout: the targets change their current folder.
root="$(pwd)"

seconds="${1:-600}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(unrestricted_file restricted_file typed_number equal_interval fluence_file composition)

scripts/install-deps.sh --fuzz
# Runs of different targets may start side by side; they build one at a time.
mkdir -p build-fuzz
flock build-fuzz/.build-lock scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DESP_BUILD_FUZZ=ON \
  -DESP_BUILD_GUI=OFF -DESP_BUILD_TESTS=OFF -DESP_BUILD_BENCH=OFF -DESP_BUILD_LIBRARY=OFF

fixtures="$root/tests/fixtures"
seed_folders() {
  case "$1" in
    unrestricted_file) printf '%s\n' "$fixtures/STP" "$fixtures/STC" ;;
    restricted_file) printf '%s\n' "$fixtures/RST" "$fixtures/RSC" ;;
  esac
  for kind in seeds findings; do
    [ -d "$root/fuzz/$kind/$1" ] && echo "$root/fuzz/$kind/$1"
  done
  return 0
}

dictionary_of() {
  case "$1" in
    unrestricted_file | restricted_file) echo "$root/fuzz/dictionaries/library_file.dict" ;;
    *) echo "$root/fuzz/dictionaries/$1.dict" ;;
  esac
}

# The file targets write every input to a scratch folder: keep it in memory
# where possible, and remove what a crashed target leaves there.
memory=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  memory=/dev/shm
fi
TMPDIR="$(mktemp -d "$memory/esp-fuzz.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

for target in "${targets[@]}"; do
  binary="$root/build-fuzz/fuzz/fuzz_$target"
  [ -x "$binary" ] || { echo "error: no fuzz target named $target" >&2; exit 2; }
  corpus="$root/build-fuzz/corpus/$target"
  findings="$root/build-fuzz/findings/$target"
  log="$root/build-fuzz/fuzz-$target.log"
  mkdir -p "$corpus" "$findings"
  mapfile -t seeds < <(seed_folders "$target")
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict="$(dictionary_of "$target")" \
      -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    if [ -n "$(ls -A "$findings")" ]; then
      echo "error: fuzz target $target found a fault; the input is in $findings" >&2
    else
      echo "error: fuzz target $target stopped; see $log" >&2
    fi
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $target: $runs runs in ${seconds}s, no finding (corpus: $(ls "$corpus" | wc -l) inputs)"
done
