#!/usr/bin/env bash
# On a monochrome display (/B, NO_COLOR) the correction markers of data entry leave
# no trace on the rows they have left: only the row pointed at shows them.
set -u
source "$(dirname "$0")/lib.sh"

# markers_after SETTING SWITCH: the rows 10-17 that show a marker after n, Down, Down.
markers_after() {
  e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 "$1" -- "$TALLYHAWK_BIN" ${2:+"$2"}
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "$1 $2: no opening box"
  e2e_keys Space
  e2e_wait_for "F10=Quit" || e2e_fail "$1 $2: no menu bar"
  e2e_keys Right Enter Enter Enter
  e2e_wait_for "Data For:" || e2e_fail "$1 $2: no entry window"
  for figure in 120 250 95 180 24 17 2 1; do
    e2e_type "$figure"
    e2e_keys Enter
  done
  e2e_wait_for "Data Correct? (Y/N)" || e2e_fail "$1 $2: no confirmation"
  e2e_keys n Down Down
  e2e_wait_for "Make Corrections..." || e2e_fail "$1 $2: no corrections"
  sleep 0.5
  local r rows=""
  for r in 10 11 12 13 14 15 16 17; do
    e2e_row "$r" | grep -qE '►|◄' && rows+="$r "
  done
  echo "$rows"
  e2e_keys Escape Escape F10 y
  e2e_wait_exit || e2e_fail "$1 $2: F10 y did not end it"
}

rows=$(markers_after TALLYHAWK_QUIET=1 /B)
[ "$rows" = "12 " ] || e2e_fail "/B: markers on rows $rows, not on row 12 alone"
rows=$(markers_after NO_COLOR=1 "")
[ "$rows" = "12 " ] || e2e_fail "NO_COLOR: markers on rows $rows, not on row 12 alone"
echo "monochrome markers: ok"
