#!/usr/bin/env bash
# The installed program, used as a user would: install the build into a
# temporary prefix, start the installed program from an empty folder on a
# virtual display, and drive it with the mouse.
#   install_check.sh BUILD_FOLDER
# Checks: the desktop entry is valid; the main menu appears; the restricted
# calculator opens on the installed library (its air reference reads without
# a message box); its Exit brings the menu back; the menu's Exit ends the
# program with status 0; a --library folder that holds no library ends it with
# status 2 after one message box.
set -euo pipefail

if [ "${1:-}" != "--on-display" ]; then
  script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
  build="$(cd "$1" && pwd)"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  desktop-file-validate "$work/prefix/share/applications/electron-stopping-powers.desktop"
  mkdir "$work/empty"
  cd "$work/empty"
  unset QT_QPA_PLATFORM
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$script" --on-display "$work/prefix/bin/electron-stopping-powers"
fi

program="$2"
menuTitle="Electron Stopping Powers 2026"

# The id of the visible top-level window with exactly this title.
visibleWindow() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

waitForWindow() {
  for _ in $(seq 100); do
    id="$(visibleWindow "$1")"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "error: no window \"$1\" appeared" >&2
  return 1
}

# A click at a point given in twips of the window's design (15 twips a pixel).
clickAt() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; }

"$program" &
pid=$!
menu="$(waitForWindow "$menuTitle")"
clickAt "$menu" $((840 + 3975 / 2)) $((5040 + 855 / 2))  # "Restricted mass collision stopping power"
calculator="$(waitForWindow "Mass Restricted Collision Stopping Powers")"
sleep 0.5
if [ -n "$(visibleWindow "$menuTitle")" ]; then
  echo "error: a message box came up: the installed library's air reference was not read" >&2
  exit 1
fi
clickAt "$calculator" $((240 + 855 / 2)) $((10320 + 615 / 2))  # Exit
menu="$(waitForWindow "$menuTitle")"
clickAt "$menu" $((840 + 1200 / 2)) $((6960 + 600 / 2))  # Exit
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "error: the program ended with status $status after Exit" >&2
  exit 1
fi

"$program" --library "$PWD" 2>/dev/null &
pid=$!
box="$(waitForWindow "$menuTitle")"  # the message box, with the program's title
xdotool windowfocus "$box" 2>/dev/null || true
sleep 0.2
xdotool key Return
status=0
wait "$pid" || status=$?
if [ "$status" -ne 2 ]; then
  echo "error: a --library folder without a library ended the program with status $status, not 2" >&2
  exit 1
fi
echo "installed program: menu, restricted calculator on the installed library, Exit, and a bad --library all behave"
