#!/usr/bin/env bash
# Installs what is missing, builds the program and its material libraries, and
# starts the program in the folder that holds the ICRU 37 library. Only the
# program, its libraries and the material libraries are built here, so the
# first start does not wait for the tests and benchmarks (scripts/test.sh
# builds those).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build --target electron-stopping-powers --target material-library
mkdir -p build/library
cd build/library
exec ../src/app/electron-stopping-powers "$@"
