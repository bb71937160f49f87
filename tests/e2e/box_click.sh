#!/usr/bin/env bash
# A left click inside the help box or the exit question belongs to that box: after
# the box is closed, Alt+D still opens the Data menu, every time.
set -u
source "$(dirname "$0")/lib.sh"

e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"

for round in 1 2 3 4; do
  e2e_keys F1
  e2e_wait_for "Getting Around Tallyhawk" || e2e_fail "round $round: no help box"
  e2e_click 14 40
  e2e_keys Escape
  e2e_wait_gone "Getting Around Tallyhawk" || e2e_fail "round $round: help did not close"
  e2e_keys M-d
  e2e_wait_for "Missing Data..." 3 || e2e_fail "round $round: Alt+D after a click in help"
  e2e_keys Left
  e2e_wait_gone "Missing Data..." || e2e_fail "round $round: Left did not leave the Data menu"

  e2e_keys F10
  e2e_wait_for "Exit Program? (Y/N)" || e2e_fail "round $round: no exit question"
  e2e_click 16 35
  e2e_keys n
  e2e_wait_gone "Exit Program? (Y/N)" || e2e_fail "round $round: the question did not close"
  e2e_keys M-d
  e2e_wait_for "Missing Data..." 3 || e2e_fail "round $round: Alt+D after a click on the question"
  e2e_keys Left
  e2e_wait_gone "Missing Data..." || e2e_fail "round $round: Left did not leave the Data menu"
done
e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end it"
echo "box click: ok"
