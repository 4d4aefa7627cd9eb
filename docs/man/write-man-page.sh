#!/usr/bin/env bash
# Writes a program's manual page from its template and the program's own
# --help texts, so that the page lists exactly the options and commands the
# program reads:
#   write-man-page.sh PROGRAM NAME TEMPLATE OUTPUT VERSION DATADIR
# PROGRAM is run as NAME (its usage lines then name it so). In the template,
# a line that is one of these placeholders is replaced by what the help says:
#   @SYNOPSIS@     the usage lines
#   @DESCRIPTION@  the help's description
#   @OPTIONS@      the option list, an entry an option
#   @COMMANDS@     for each command the usage lists, a subsection with its
#                  own help's usage, description and options
#   @EXIT_STATUS@  the help's exit statuses
# and within lines @SUMMARY@ (the help's first line after "NAME: "),
# @VERSION@ and @DATADIR@ are replaced.
set -euo pipefail

program="$1" name="$2" template="$3" output="$4" version="$5"
datadir="${6//-/\\-}"  # a minus sign in roff
converter="$(dirname "$0")/HelpToRoff.awk"

# help [COMMAND]: the program's help, or that of one of its commands.
help() { (exec -a "$name" "$program" "$@" --help); }
# part PART: that part of the help on standard input, in roff.
part() { awk -v PART="$1" -v PROGRAM="$name" -f "$converter"; }

top="$(help)"

commands() {
  local command
  for command in $(printf '%s\n' "$top" | part commands); do
    local text
    text="$(help "$command")"
    printf '.SS %s\n.nf\n' "$command"
    printf '%s\n' "$text" | part synopsis
    printf '.fi\n.PP\n'
    printf '%s\n' "$text" | part description
    printf '%s\n' "$text" | part options
  done
}

summary="$(printf '%s\n' "$top" | part summary)"
# sed replacement text: & and the delimiter | escaped.
escaped() { printf '%s' "$1" | sed 's/[&|\\]/\\&/g'; }

page="$(mktemp)"
trap 'rm -f "$page"' EXIT
# The words within lines are replaced in one pass over the template; the
# placeholder lines are then expanded.
sed -e "s|@SUMMARY@|$(escaped "$summary")|g" -e "s|@VERSION@|$(escaped "$version")|g" \
    -e "s|@DATADIR@|$(escaped "$datadir")|g" "$template" \
  | while IFS= read -r line || [ -n "$line" ]; do
      case "$line" in
        @SYNOPSIS@) printf '%s\n' "$top" | part synopsis ;;
        @DESCRIPTION@) printf '%s\n' "$top" | part description ;;
        @OPTIONS@) printf '%s\n' "$top" | part options ;;
        @COMMANDS@) commands ;;
        @EXIT_STATUS@) printf '%s\n' "$top" | part exit ;;
        *) printf '%s\n' "$line" ;;
      esac
    done >"$page"
mv "$page" "$output"
trap - EXIT
