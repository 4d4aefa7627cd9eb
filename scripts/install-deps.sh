#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quick when everything is present already.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev libgtest-dev libbenchmark-dev
  xvfb xauth fonts-liberation fonts-ipafont-gothic
)

if dpkg -s "${PACKAGES[@]}" >/dev/null 2>&1; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "error: installing packages needs root or sudo" >&2; exit 1; }
  SUDO="sudo"
fi

echo "Installing missing packages: ${PACKAGES[*]}"
$SUDO apt-get update -q || { echo "error: apt-get update failed" >&2; exit 1; }
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${PACKAGES[@]}" \
  || { echo "error: installing packages failed" >&2; exit 1; }
