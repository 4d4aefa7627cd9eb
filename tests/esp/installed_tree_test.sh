#!/usr/bin/env bash
# The installed esp, started from an empty folder, finds the installed library
# and catalogue: installed_tree_test.sh BUILD_DIR. Installs the build tree
# into a temporary prefix with the project's install rules.
set -euo pipefail

build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/empty"
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"

bin="$work/prefix/bin"
share="$work/prefix/share/electron-stopping-powers"
[ -x "$bin/esp" ] || fail "bin/esp is not installed"
[ -x "$bin/esp-libgen" ] || fail "bin/esp-libgen is not installed"
[ -f "$share/catalogue/elements.csv" ] || fail "the catalogue is not installed in share/electron-stopping-powers"
[ -d "$share/library/STP" ] || fail "no library is installed in share/electron-stopping-powers/library"

cd "$work/empty"
# The installed library without --library: the rows of the build's ICRU 37 library.
installed=$("$bin/esp" query --material Water 0.01 1 20) || fail "the installed esp finds no library"
built=$("$build/tools/esp/esp" query --library "$build/library" --material Water 0.01 1 20)
[ "$installed" = "$built" ] || fail "the installed esp read another library: $installed"
[ "$(printf '%s\n' "$installed" | wc -l)" -eq 4 ] || fail "expected a header and three rows: $installed"
"$bin/esp" range --material Water --range-unit cm 2 >/dev/null || fail "esp range failed"

# esp ratio reads its materials from the installed library; the catalogue
# beside the program serves the generator.
ratio=$(printf '0.005,1\n2,1\n' | "$bin/esp" ratio --medium Water --reference Air --spectrum -) || fail "esp ratio failed"
[ "$ratio" = "$(printf '0.005,1\n2,1\n' | "$build/tools/esp/esp" ratio --library "$build/library" --medium Water \
  --reference Air --spectrum -)" ] || fail "the installed esp ratio differs from the build's: $ratio"
cobalt=$("$bin/esp" ratio --medium Water --reference Air --source co60 --data-set icru90) \
  || fail "esp ratio finds no installed ICRU 90 library"
[ "$cobalt" = "$("$build/tools/esp/esp" ratio --library "$build/library-icru90" --medium Water --reference Air \
  --source co60)" ] || fail "the installed ICRU 90 library gives another Co-60 ratio: $cobalt"
"$bin/esp" material --name "Test water" --density 1 --formula H2O "$work/custom" >/dev/null \
  || fail "esp material failed"
"$bin/esp-libgen" material --name "Test water" --density 1 --formula H2O "$work/custom-libgen" >/dev/null \
  || fail "esp-libgen material failed"
cmp -s "$work/custom/STC/Test water.stc" "$work/custom-libgen/STC/Test water.stc" \
  || fail "esp material and esp-libgen material wrote different files"
echo "The installed esp works from an empty folder."
