#!/usr/bin/env bash
# Configures and builds one build tree: build.sh DIR [extra cmake arguments].
set -euo pipefail
cd "$(dirname "$0")/.."

dir="$1"; shift
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$dir/Makefile" ]; then
  generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null || { echo "error: configuring $dir failed" >&2; exit 1; }
cmake --build "$dir" --parallel "$(nproc)" || { echo "error: building $dir failed" >&2; exit 1; }
