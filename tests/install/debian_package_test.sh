#!/usr/bin/env bash
# The Debian package as a user gets it: cpack makes it from the build folder;
# it holds every file the program needs and declares its dependencies; its
# metainfo validates; lintian finds no error in it; and, unpacked into an
# empty folder, its esp answers a query, its Python module imports and its
# program starts offscreen, each on the library the package holds.
#   debian_package_test.sh BUILD_DIR
# Prints lintian's warnings, which do not fail the test.
set -euo pipefail

build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
package="$(ls "$work"/out/*.deb)"

# Every kind of file, at the place Debian looks for it.
dpkg-deb -c "$package" | awk '{print $NF}' >"$work/contents"
for file in \
  ./usr/bin/electron-stopping-powers ./usr/bin/esp ./usr/bin/esp-libgen \
  ./usr/share/electron-stopping-powers/library/RSC/Air.rsc \
  ./usr/share/electron-stopping-powers/library/STC/Water.stc \
  ./usr/share/electron-stopping-powers/library-icru90/RSC/Air.rsc \
  ./usr/share/electron-stopping-powers/catalogue/elements.csv \
  ./usr/share/applications/electron-stopping-powers.desktop \
  ./usr/share/icons/hicolor/scalable/apps/electron-stopping-powers.svg \
  ./usr/share/man/man1/electron-stopping-powers.1.gz ./usr/share/man/man1/esp.1.gz \
  ./usr/share/man/man1/esp-libgen.1.gz \
  ./usr/share/doc/electron-stopping-powers/copyright ./usr/lib/python3/dist-packages/esp.pyi; do
  grep -q -x -F "$file" "$work/contents" || fail "the package lacks $file"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$work/contents" || fail "the package has no AppStream metainfo"
grep -q '^\./usr/lib/python3/dist-packages/esp\.cpython-.*\.so$' "$work/contents" \
  || fail "the package has no Python module where Debian's packages keep them"

# The dependencies: the libraries the programs link, and the fonts.
depends="$(dpkg-deb -f "$package" Depends)"
for dependency in libqt6widgets6 libqt6svg6 libfontconfig1 libstdc++6 fonts-liberation fonts-ipafont-gothic; do
  case "$depends" in
    *"$dependency"*) ;;
    *) fail "the package does not depend on $dependency: $depends" ;;
  esac
done

# Unpacked, as a user's system would hold it, and run from an empty folder.
dpkg-deb -x "$package" "$work/root"
mkdir "$work/empty"
cd "$work/empty"
usr="$work/root/usr"
for metainfo in "$usr"/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 || fail "the metainfo does not validate: $(cat "$work/appstream")"
done
answer="$("$usr/bin/esp" query --material Water 1)" || fail "the packaged esp answers no query"
[ "$(printf '%s\n' "$answer" | sed -n 2p | cut -d, -f1)" = "1.00000E+00" ] || fail "the packaged esp answered: $answer"
# The system's Python, which the package depends on, imports the module and
# the module finds the libraries the package holds.
library="$(PYTHONPATH="$usr/lib/python3/dist-packages" /usr/bin/python3 -c 'import esp; print(esp.Library.bundled("icru90").path)')" \
  || fail "the packaged Python module does not import"
[ "$library" = "$usr/share/electron-stopping-powers/library-icru90" ] \
  || fail "the packaged Python module does not find the library the package holds: $library"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/electron-stopping-powers" --version)"
printf '%s\n' "$version" | grep -q -F "ICRU 37: $usr/share/electron-stopping-powers/library" \
  || fail "the packaged program does not find the library it holds: $version"

# The program started on nothing but the package: it must still be running,
# showing its menu, after a few seconds (a missing library or plugin ends it).
QT_QPA_PLATFORM=offscreen "$usr/bin/electron-stopping-powers" >"$work/program.log" 2>&1 &
program=$!
sleep 3
if kill -0 "$program" 2>/dev/null; then
  kill "$program"
  wait "$program" 2>/dev/null || true
else
  fail "the packaged program ended at once: $(cat "$work/program.log")"
fi
program=""

# lintian: no error; its warnings are listed.
lintian --no-tag-display-limit "$package" >"$work/lintian" 2>&1 || true
if grep -q '^E: ' "$work/lintian"; then
  fail "lintian reports errors: $(grep '^E: ' "$work/lintian")"
fi
grep '^W: ' "$work/lintian" || true

[ "$failures" -eq 0 ] || exit 1
echo "the package holds, declares and runs what it should"
