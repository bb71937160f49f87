#!/usr/bin/env bash
# Data > "Import Data..." at 80x25 with an IMPORT.CSV of week 1 of the 1994 sample:
# first with a row of a game that week does not have (the errors window, the file
# kept, nothing written), then with the week's fourteen results (the summary window,
# the file deleted, as "Delete Import File" is on); "Team Schedules..." then shows
# the imported score.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # the screen's cells are counted as characters

cells() { local line; line=$(e2e_row "$1"); echo "${line:$(($2 - 1)):$3}"; }

dir=$(e2e_season)
# CONFIG.DAT: scheme 3, rate 100, manual vigorish, 11 games, delete import file on.
printf '\x03\x00\x64\x00\x00\x00\x0b\x00\xff\xff' >"$dir/CONFIG.DAT"
# The week's games as the export writes them, their figures filled in: Ashby Forge
# wins 27-17 at Ironvale, every other visitor loses 10-20.
"$TALLYHAWK_BIN" -C "$dir" export games --week 1 |
  awk -F, 'BEGIN { OFS = "," } NR == 1 { print; next }
    $3 == "Ashby Forge" { $5 = 27; $6 = 120; $7 = 250; $8 = 2; $9 = 17; $10 = 95; $11 = 180; $12 = 1 }
    $3 != "Ashby Forge" { $5 = 10; $6 = 80; $7 = 150; $8 = 1; $9 = 20; $10 = 110; $11 = 210; $12 = 0 }
    { print }' >"$E2E_DIR/week1.csv"
[ "$(wc -l <"$E2E_DIR/week1.csv")" = 15 ] || e2e_fail "the export of week 1 has no 14 games"
{ cat "$E2E_DIR/week1.csv"; echo "1,,Ashby Forge,Wrenford,,,,,,,,,,"; } >"$dir/IMPORT.CSV"
cp "$dir/SCHED94P.DAT" "$E2E_DIR/schedule-before"

e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys Space
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"

e2e_keys M-d End Enter
e2e_wait_for "Nothing Imported: 1 Error In IMPORT.CSV" || e2e_fail "no errors window"
error="IMPORT.CSV, line 16: week 1 has no game of Ashby Forge at Wrenford"
e2e_screen | grep -qF "$error" || e2e_fail "the error is not listed"
cmp -s "$dir/SCHED94P.DAT" "$E2E_DIR/schedule-before" || e2e_fail "a failing import wrote"
[ -e "$dir/IMPORT.CSV" ] || e2e_fail "a file with errors was deleted"
e2e_keys Enter
e2e_wait_gone "Nothing Imported" || e2e_fail "the errors window did not close"

cp "$E2E_DIR/week1.csv" "$dir/IMPORT.CSV"
e2e_keys Enter
e2e_wait_for "IMPORT.CSV Imported" || e2e_fail "no summary window"
[ "$(cells 11 5 48)" = "14 games got their figures, 0 games their lines." ] ||
  e2e_fail "the summary reads '$(cells 11 5 50)'"
e2e_screen | grep -qF "IMPORT.CSV is deleted." || e2e_fail "the window does not say the file went"
[ ! -e "$dir/IMPORT.CSV" ] || e2e_fail "IMPORT.CSV is still there"
e2e_keys Enter
e2e_wait_gone "IMPORT.CSV Imported" || e2e_fail "the summary window did not close"

e2e_keys Home Down Down Enter
e2e_wait_for "1993 Schedules" || e2e_fail "no season list"
e2e_keys Enter Enter
e2e_wait_for "1994 Schedule For Ashby Forge" || e2e_fail "no schedule of Ashby Forge"
[ "$(cells 4 39 16)" = " 1- 0- 0  (100%)" ] || e2e_fail "the record reads '$(cells 4 39 16)'"
[ "$(cells 4 60 13)" = "Total PF:  27" ] || e2e_fail "the points read '$(cells 4 60 13)'"
e2e_keys x
e2e_wait_gone "1994 Schedule For" || e2e_fail "the schedule did not close"
e2e_keys Escape
e2e_wait_gone "1993 Schedules" || e2e_fail "the season list did not close"

e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
echo "import data: ok"
