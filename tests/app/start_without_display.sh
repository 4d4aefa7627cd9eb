#!/usr/bin/env bash
# The program started where there is no display at all (no DISPLAY, no
# WAYLAND_DISPLAY, no platform forced): every option answers on the terminal
# with its exit status and its one line, a start without options says in one
# line that there is no display; none of them ends in Qt's abort for want of
# a display (status 134 and a core dump).
#   start_without_display.sh PROGRAM
set -euo pipefail

program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cd "$work"
failures=0

# expect STATUS STREAM PATTERN ARGUMENT...: the run ends with STATUS, what it
# writes on STREAM (out or err) holds PATTERN, and a refusal (status 2) or the
# missing display (1) is exactly one line on the error stream and nothing on
# the output.
expect() {
  local status="$1" stream="$2" pattern="$3"
  shift 3
  local got=0
  "$program" "$@" >"$work/out" 2>"$work/err" || got=$?
  local said="$work/$stream"
  if [ "$got" -ne "$status" ]; then
    echo "FAIL: '$*' ended with status $got, not $status: $(cat "$work/err")" >&2
    failures=$((failures + 1))
  elif ! grep -q -e "$pattern" "$said"; then
    echo "FAIL: '$*' did not say '$pattern' on std$stream: $(cat "$said")" >&2
    failures=$((failures + 1))
  elif [ "$status" -ne 0 ] && { [ "$(wc -l <"$work/err")" -ne 1 ] || [ -s "$work/out" ]; }; then
    echo "FAIL: '$*' wrote more than one line on the error stream, or wrote output:" >&2
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  fi
}

expect 2 err "Unknown option 'bogus'" --bogus
expect 2 err "/nonexistent does not exist" --library /nonexistent
expect 2 err "holds no material library" --library "$work"
expect 2 err "library" --library
expect 2 err "Unexpected argument: Water" Water
expect 0 out "--library <folder>" --help
expect 0 out "^Electron Stopping Powers [0-9]" --version
expect 0 out "ICRU 37: " --version
expect 0 out "ICRU 90: " --version
expect 1 err "no display" 

[ "$failures" -eq 0 ] || exit 1
echo "every option answered without a display"
