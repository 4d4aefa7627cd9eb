#!/usr/bin/env bash
# Installs what is missing, builds the program, the command-line tool esp and
# the material libraries, and starts the program in the folder that holds the
# ICRU 37 library. Only these are built here, so the first start does not wait
# for the tests (scripts/test.sh builds those).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -x build/src/app/electron-stopping-powers ] && [ -x build/tools/esp/esp ]; then
  echo "Building what changed in the program and esp (seconds, unless much changed)..."
else
  echo "Building the program, esp and the two material libraries: about a minute and a half on two free cores, the first time only..."
fi
scripts/install-deps.sh
scripts/build.sh build --target electron-stopping-powers --target esp --target material-library
mkdir -p build/library
cd build/library
exec ../src/app/electron-stopping-powers "$@"
