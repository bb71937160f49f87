#!/usr/bin/env bash
# Start-up, help, the exit question and a normal exit, as a user would do them.
set -u
source "$(dirname "$0")/lib.sh"

dir=$(e2e_season)
e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
[[ "$(e2e_row 13)" == *"We Hope You Enjoy Using Tallyhawk!"* ]] || e2e_fail "opening box text not on row 13"
[[ "$(e2e_row 25)" == *"Tallyhawk"* ]] || e2e_fail "no banner on row 25"
e2e_screen_colours | sed -n 25p | grep -q $'\e\[30m\e\[46m' || e2e_fail "banner not black on cyan"

e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
e2e_wait_gone "Press Any Key To Continue" || e2e_fail "opening box still there"

e2e_keys F1
e2e_wait_for "Tallyhawk follows one season" || e2e_fail "F1 shows no help for topic 10"
e2e_keys Escape
e2e_wait_gone "Tallyhawk follows one season" || e2e_fail "help did not close"

e2e_keys F10
e2e_wait_for "Exit Program? (Y/N)" || e2e_fail "no exit question"
e2e_keys n
e2e_wait_gone "Exit Program? (Y/N)" || e2e_fail "the question stayed after n"
e2e_running || e2e_fail "n ended the program"

e2e_keys F10
e2e_wait_for "Exit Program? (Y/N)" || e2e_fail "no exit question the second time"
e2e_keys y
e2e_wait_exit || e2e_fail "y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
e2e_terminal_restored || e2e_fail "terminal not restored: $(e2e_terminal_modes)"
config=$(od -An -v -td2 "$dir/CONFIG.DAT" | tr -s ' ')
[ "$config" = " 3 100 0 11 0" ] || e2e_fail "CONFIG.DAT holds '$config'"
echo "startup and exit: ok"
