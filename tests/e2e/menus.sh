#!/usr/bin/env bash
# The menu bar, the Settings menu, Current Settings and the colour chooser, with the
# chosen scheme kept for the next start.
set -u
source "$(dirname "$0")/lib.sh"

BLACK_ON_CYAN=$'\e[30m\e[46m'
BLACK_ON_GREY=$'\e[30m\e[47m'
ON_GREEN=$'\e[42m'

dir=$(e2e_season)
e2e_start "$dir" TALLYHAWK_DATE=1994-10-01 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
bar=" F1=Help  Data  Prediction  Reports  Settings  Misc  F10=Quit"
[ "$(e2e_row 1 | sed 's/ *$//')" = "$bar" ] || e2e_fail "menu bar reads '$(e2e_row 1)'"
e2e_screen_colours | sed -n 1p | grep -qF "${BLACK_ON_CYAN} Data" || e2e_fail "bar not black on cyan"

e2e_click 1 49
e2e_wait_for "Calculator" || e2e_fail "a click on Misc does not open it"
e2e_click 4 50
e2e_wait_for "Su Mo Tu We Th Fr Sa" || e2e_fail "a click on Calendar does not choose it"
e2e_keys Escape
e2e_wait_gone "Su Mo Tu We Th Fr Sa" || e2e_fail "the calendar did not close"

e2e_keys Left
e2e_wait_for "Date Of Games..." || e2e_fail "Left from Misc does not reach Settings"
e2e_keys Left
e2e_wait_for "View..." || e2e_fail "Left does not reach Reports"
e2e_keys Right End Enter
e2e_wait_for "Week Number... 5" || e2e_fail "Current Settings does not show week 5"
e2e_wait_for "Date Of Games...10/02/94" || e2e_fail "Current Settings does not show 10/02/94"
e2e_keys x
e2e_wait_gone "Week Number..." || e2e_fail "Current Settings did not close"

e2e_keys Up Enter
e2e_wait_for "Yellow / Green" || e2e_fail "no colour list"
e2e_keys End Enter
e2e_wait_gone "Yellow / Green" || e2e_fail "the colour list did not close"
e2e_screen_colours | sed -n 12p | grep -qF "$BLACK_ON_GREY" || e2e_fail "work area not black on light grey"

e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
[ "$(od -An -N2 -td2 "$dir/CONFIG.DAT" | tr -d ' ')" = 7 ] || e2e_fail "scheme 7 not saved"

e2e_start "$dir" TALLYHAWK_DATE=1994-10-01 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no second start"
e2e_screen_colours | sed -n 25p | grep -qF "$ON_GREEN" || e2e_fail "the next start does not use Yellow / Green"
e2e_screen_colours | sed -n 12p | grep -qF "$BLACK_ON_GREY" || e2e_fail "work area of the next start"
echo "menus: ok"
