#!/usr/bin/env bash
# What reaches the terminal console while it sits waiting: a change of window size,
# Ctrl-Z (which the system refuses to stop here, as the pane leads an orphaned group),
# a key, and a signal that ends the run. Each time the picture comes back whole.
set -u
source "$(dirname "$0")/lib.sh"

dir=$(e2e_season)
e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x Right
e2e_wait_for "Data Entry..." || e2e_fail "Right does not open the Data menu"
picture=$(e2e_screen_colours)

e2e_resize 70 20
e2e_wait_for "Please make the window at least 80 x 25" || e2e_fail "no size request"
e2e_resize 80 25
e2e_wait_for "Data Entry..." || e2e_fail "the menu did not come back"
[ "$(e2e_screen_colours)" = "$picture" ] || e2e_fail "the picture after the resize differs"

e2e_keys C-z
sleep 0.3
e2e_running || e2e_fail "Ctrl-Z ended the program"
[ "$(e2e_screen_colours)" = "$picture" ] || e2e_fail "the picture after Ctrl-Z differs"

e2e_keys Down
sleep 0.3
e2e_screen_colours | sed -n 4p | grep -qF $'\e[97m\e[44m Missing Data...' ||
  e2e_fail "Down after Ctrl-Z did not move the highlight"

e2e_signal TERM
e2e_wait_exit || e2e_fail "SIGTERM while idle did not end the program"
[ "$(e2e_exit_status)" = 143 ] || e2e_fail "exit status $(e2e_exit_status)"
e2e_terminal_restored || e2e_fail "terminal not restored: $(e2e_terminal_modes)"
echo "console events: ok"
