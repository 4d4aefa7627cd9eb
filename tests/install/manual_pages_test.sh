#!/usr/bin/env bash
# The manual pages against the programs: every option a program's --help (or
# one of its commands' --help) names is in its rendered page, every option the
# page names is one the program reads, every command has its section, and man
# renders the page without a warning.
#   manual_pages_test.sh MAN_DIR PROGRAM...
# Each PROGRAM is the path of a built program whose page is MAN_DIR/NAME.1.gz.
set -euo pipefail

mandir="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The long options a text names, one a line, sorted.
options() { grep -o -e '--[a-z][a-z0-9-]*' | sort -u; }

for program in "$@"; do
  name="$(basename "$program")"
  page="$mandir/$name.1.gz"
  [ -f "$page" ] || { fail "no manual page $page"; continue; }

  # Rendered as lintian renders it: the warnings on the error stream. Lines
  # wide enough that no option is broken at a line's end.
  MANWIDTH=1000 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" >"$work/page" 2>"$work/warnings"
  [ -s "$work/warnings" ] && fail "man warns about $name.1: $(cat "$work/warnings")"

  (exec -a "$name" "$program" --help) >"$work/help"
  commands="$(sed -n "s/^\(usage: \|Usage: \| *\)$name \([a-z][a-z-]*\).*/\2/p" "$work/help" | sort -u)"
  for command in $commands; do
    (exec -a "$name" "$program" "$command" --help) >>"$work/help"
    grep -q -x "   $command" "$work/page" || fail "$name.1 has no section for the command $command"
  done

  options <"$work/help" >"$work/help-options"
  options <"$work/page" >"$work/page-options"
  missing="$(comm -23 "$work/help-options" "$work/page-options")"
  [ -z "$missing" ] || fail "$name.1 lacks options its help names: $missing"
  unknown="$(comm -13 "$work/help-options" "$work/page-options")"
  [ -z "$unknown" ] || fail "$name.1 names options $name does not read: $unknown"
done

[ "$failures" -eq 0 ] || exit 1
echo "the manual pages name the options their programs read"
