#!/usr/bin/env bash
# The installed esp, started from an empty folder, finds the installed library
# and catalogue: installed_tree_test.sh BUILD_DIR SCRATCH_DIR. Installs the
# build tree into SCRATCH_DIR/prefix with the project's install rules.
set -euo pipefail

build=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/empty"
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"

bin="$work/prefix/bin"
share="$work/prefix/share/electron-stopping-powers"
[ -x "$bin/esp" ] || fail "bin/esp is not installed"
[ -x "$bin/esp-libgen" ] || fail "bin/esp-libgen is not installed"
[ -f "$share/catalogue/elements.csv" ] || fail "the catalogue is not installed in share/electron-stopping-powers"
if [ ! -d "$share/library/STP" ]; then
  echo "SKIP: the build installs no library in share/electron-stopping-powers/library"
  exit 77
fi

cd "$work/empty"
# The installed library without --library, the same rows as naming it.
installed=$("$bin/esp" query --material Water 0.01 1 20) || fail "the installed esp finds no library"
named=$("$build/tools/esp/esp" query --library "$share/library" --material Water 0.01 1 20)
[ "$installed" = "$named" ] || fail "the installed esp read another library: $installed"
[ "$(printf '%s\n' "$installed" | wc -l)" -eq 4 ] || fail "expected a header and three rows: $installed"
"$bin/esp" range --material Water --range-unit cm 2 >/dev/null || fail "esp range failed"

# The catalogue beside the program serves esp ratio and the generator.
printf '1,1\n' | "$bin/esp" ratio --medium Water --reference Air --spectrum - >/dev/null || fail "esp ratio failed"
"$bin/esp" material --name "Test water" --density 1 --formula H2O "$work/custom" >/dev/null \
  || fail "esp material failed"
"$bin/esp-libgen" material --name "Test water" --density 1 --formula H2O "$work/custom-libgen" >/dev/null \
  || fail "esp-libgen material failed"
cmp -s "$work/custom/STC/Test water.stc" "$work/custom-libgen/STC/Test water.stc" \
  || fail "esp material and esp-libgen material wrote different files"
echo "The installed esp works from an empty folder."
