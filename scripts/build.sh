#!/usr/bin/env bash
# Configures and builds one build tree:
#   build.sh DIR [--target NAME]... [extra cmake arguments]
# Without --target everything is built; with it, only the targets named and
# what they need.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="$1"; shift
targets=()
while [ $# -ge 2 ] && [ "$1" = "--target" ]; do
  targets+=(--target "$2")
  shift 2
done
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$dir/Makefile" ]; then
  generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null || { echo "error: configuring $dir failed" >&2; exit 1; }
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}" || { echo "error: building $dir failed" >&2; exit 1; }
