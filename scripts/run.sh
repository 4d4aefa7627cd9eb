#!/usr/bin/env bash
# Installs what is missing, builds the program and its material libraries, and
# starts the program in the folder that holds the ICRU 37 library.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build
mkdir -p build/library
cd build/library
exec ../src/app/electron-stopping-powers
