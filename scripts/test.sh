#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests and runs every
# test headless.
# With CI set it also runs the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and gives each fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${CI:-}" ]; then
  scripts/install-deps.sh --fuzz
else
  scripts/install-deps.sh
fi
export QT_QPA_PLATFORM=offscreen

# CI refuses code that warns, and builds the benchmarks too so that they keep
# compiling (no test runs them).
strict=()
[ -n "${CI:-}" ] && strict=(-DESP_WARNINGS_AS_ERRORS=ON)
bench=()
[ -n "${CI:-}" ] && bench=(-DESP_BUILD_BENCH=ON)

scripts/build.sh build "${strict[@]}" "${bench[@]}"
# The tests keep their files and settings apart, so they run on every core.
ctest --test-dir build --output-on-failure --timeout 300 --parallel "$(nproc)" \
  || { echo "error: tests failed" >&2; exit 1; }

if [ -n "${CI:-}" ]; then
  # The sanitizer tests read the fixture library, not the generated one. This
  # build compiles every source on its own, so it also checks that each
  # includes what it uses.
  scripts/build.sh build-sanitize -DESP_SANITIZE=ON -DESP_UNITY_BUILD=OFF -DESP_BUILD_BENCH=OFF -DESP_BUILD_LIBRARY=OFF "${strict[@]}"
  ctest --test-dir build-sanitize --output-on-failure --timeout 600 --parallel "$(nproc)" \
    || { echo "error: tests failed under the sanitizers" >&2; exit 1; }
  scripts/fuzz.sh 10 || { echo "error: a short fuzz run found a fault" >&2; exit 1; }
fi
