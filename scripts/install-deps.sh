#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need:
#   install-deps.sh           what building, running and testing need
#   install-deps.sh --fuzz    the same, plus clang and its libFuzzer runtime
#   install-deps.sh --bench   the same, plus hyperfine and jq for bench/startup.sh
# Quick when everything is present already.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++
  qt6-base-dev qt6-svg-dev libfontconfig-dev libgtest-dev libbenchmark-dev
  xvfb xauth fonts-liberation fonts-ipafont-gothic
  desktop-file-utils xdotool locales poppler-utils
  pybind11-dev python3-dev python3-numpy python3-pytest
)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
BENCH_PACKAGES=(hyperfine jq)

case "${1:-}" in
  --fuzz) PACKAGES+=("${FUZZ_PACKAGES[@]}") ;;
  --bench) PACKAGES+=("${BENCH_PACKAGES[@]}") ;;
  "") ;;
  *) echo "usage: install-deps.sh [--fuzz | --bench]" >&2; exit 2 ;;
esac

# The number tests run under a locale whose decimal point is a comma.
TEST_LOCALE=de_DE.UTF-8

has_test_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }

if dpkg -s "${PACKAGES[@]}" >/dev/null 2>&1 && has_test_locale; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "error: installing packages needs root or sudo" >&2; exit 1; }
  SUDO="sudo"
fi

if ! dpkg -s "${PACKAGES[@]}" >/dev/null 2>&1; then
  echo "Installing missing packages: ${PACKAGES[*]}"
  $SUDO apt-get update -q || { echo "error: apt-get update failed" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${PACKAGES[@]}" \
    || { echo "error: installing packages failed" >&2; exit 1; }
fi

if ! has_test_locale; then
  echo "Generating the locale $TEST_LOCALE for the number tests"
  $SUDO localedef -i de_DE -f UTF-8 "$TEST_LOCALE" || { echo "error: generating $TEST_LOCALE failed" >&2; exit 1; }
fi
