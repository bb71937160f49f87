#!/usr/bin/env bash
# Misc > Calculator and Misc > Calendar.
set -u
source "$(dirname "$0")/lib.sh"

dir=$(e2e_season)
e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"

e2e_keys M-m
e2e_wait_for "Calculator" || e2e_fail "Alt+M does not open Misc"
e2e_keys Enter
e2e_wait_for "Calculator ╞" || e2e_fail "no calculator window"
e2e_type "2*3+4="
e2e_wait_for "(A)nother Calc" || e2e_fail "the calculation did not end"
e2e_screen | grep -qE "=[ ]+10\.00" || e2e_fail "2 * 3 + 4 = is not 10.00"
e2e_keys Escape
e2e_wait_gone "(A)nother Calc" || e2e_fail "the calculator did not close"

e2e_keys Down Enter
e2e_wait_for "September  1994" || e2e_fail "the calendar does not show September 1994"
e2e_wait_for "Su Mo Tu We Th Fr Sa" || e2e_fail "no weekday line"
# The 10th is highlighted (the highlight colour, white on blue in this scheme).
e2e_screen_colours | grep -qF $'\e[97m\e[44m10' || e2e_fail "today is not highlighted"
e2e_keys Escape
e2e_wait_gone "Su Mo Tu We Th Fr Sa" || e2e_fail "the calendar did not close"

e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
echo "accessories: ok"
