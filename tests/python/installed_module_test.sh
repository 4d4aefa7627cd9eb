#!/usr/bin/env bash
# The installed Python module, used as a user would: install the build into a
# temporary prefix, then import the module from an empty folder and check that
# it finds the libraries installed with it.
#   installed_module_test.sh BUILD_DIR PYTHON PACKAGES_DIR CONFIGURED_PREFIX
# PACKAGES_DIR is where the module is installed under the prefix. When the
# build is configured for the prefix /usr or /usr/local, the interpreter must
# also have that folder of the prefix on its own search path.
set -euo pipefail

build="$(cd "$1" && pwd)"
python=$2
packages=$3
prefix=$4
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$prefix" in
  /usr | /usr/local)
    "$python" -c "import sys; sys.exit('$prefix/$packages' not in sys.path)" \
      || fail "$python does not look for packages in $prefix/$packages" ;;
esac

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
[ -f "$work/prefix/$packages/esp.pyi" ] || fail "the type stubs are not installed beside the module"
mkdir "$work/empty"
cd "$work/empty"
PYTHONPATH="$work/prefix/$packages" "$python" - "$work/prefix" <<'PY' || fail "the installed module does not work"
import os
import sys

import esp

prefix = os.path.realpath(sys.argv[1])
assert os.path.realpath(esp.__file__).startswith(prefix + os.sep), esp.__file__
for data_set, folder, name in (("icru37", "library", "ICRU 37"), ("icru90", "library-icru90", "ICRU 90")):
    library = esp.Library.bundled(data_set)
    expected = os.path.join(prefix, "share", "electron-stopping-powers", folder)
    assert os.path.samefile(library.path, expected), (library.path, expected)
    assert library.material("Water").data_set == name
PY
echo "The installed module finds the installed libraries from an empty folder."
