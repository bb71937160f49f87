#!/usr/bin/env bash
# Data > "Data Entry..." for team 1's first game with bets on it, then the three
# views of what was typed: "Team Schedules...", "View Database...", "Turnovers...".
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # the screen's cells are counted as characters

# The cells of a row from a column (both from 1).
cells() { local line; line=$(e2e_row "$1"); echo "${line:$(($2 - 1)):$3}"; }

# A record of 16-bit little-endian fields.
record() {
  local field v out=""
  for field in "$@"; do
    v=$((field & 0xFFFF))
    out+=$(printf '\\x%02x\\x%02x' $((v & 0xFF)) $((v >> 8)))
  done
  printf "$out"
}

# The 16-bit fields of a file from a byte offset.
fields() { od -An -v --endian=little -t d2 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

dir=$(e2e_season)
# Week 1: team 1 at team 13. week kind result team points other points side line amount vig
{
  record 1 -1 0 1 0 13 0 0 -100 100 100   # team 1 giving 10: a push at 27-17
  record 1 -1 0 1 0 13 0 0 -95 100 100    # team 1 giving 9.5: won
  record 1 -1 0 13 0 1 0 -1 95 100 100    # team 13 taking 9.5: lost
  record 1 1 0 13 0 1 0 1 440 100 100     # under 44: a push
  record 1 2 0 13 0 1 0 1 435 100 100     # over 43.5: won
  record 1 0 0 1 0 13 0 0 -30 100 100     # deleted
} >"$dir/BETS94P.DAT"
cp "$dir/SCHED94P.DAT" "$E2E_DIR/schedule-before"
deleted_before=$(fields "$dir/BETS94P.DAT" 110 22)

e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_TIME=10:00:00 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys Space
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
e2e_keys Right Enter Enter Enter
e2e_wait_for "Data For:" || e2e_fail "no entry window"
header="Week # 1  Data For:  Ashby Forge    vs.  Ironvale     "
[ "$(cells 8 10 ${#header})" = "$header" ] || e2e_fail "row 8 reads '$(cells 8 10 55)'"
clock=$(cells 24 70 11)
[ "${clock:0:6}" = "10:00:" ] && [ "${clock:9:2}" = am ] || e2e_fail "the clock reads '$clock'"

for figure in 120 250 95 180 24 17 2 1; do
  e2e_type "$figure"
  e2e_keys Enter
done
e2e_wait_for "Data Correct? (Y/N)" || e2e_fail "no confirmation"
e2e_keys n Down Down Down Down Enter
e2e_type 27
e2e_keys Enter
e2e_wait_for "Data Correct? (Y/N)" || e2e_fail "not asked again after the correction"
e2e_keys y
e2e_wait_gone "Data For:" || e2e_fail "the entry window did not close"

[ "$(fields "$dir/SCHED94P.DAT" 288 24)" = "1 1 27 120 250 2 13 17 95 180 1 1000" ] ||
  e2e_fail "team 1's slot holds $(fields "$dir/SCHED94P.DAT" 288 24)"
cmp -s <(head -c 288 "$dir/SCHED94P.DAT") <(head -c 288 "$E2E_DIR/schedule-before") &&
  cmp -s <(tail -c +313 "$dir/SCHED94P.DAT") <(tail -c +313 "$E2E_DIR/schedule-before") ||
  e2e_fail "bytes outside team 1's slot changed"
results=""
for n in 0 1 2 3 4; do results+="$(fields "$dir/BETS94P.DAT" $((22 * n + 4)) 2) "; done
[ "$results" = "2 -1 1 2 -1 " ] || e2e_fail "the bets' results read $results"
[ "$(fields "$dir/BETS94P.DAT" 110 22)" = "$deleted_before" ] || e2e_fail "the deleted bet changed"

e2e_keys Down Down Enter
e2e_wait_for "1993 Schedules" || e2e_fail "no season list"
e2e_keys Enter Enter
e2e_wait_for "1994 Schedule For Ashby Forge" || e2e_fail "no schedule of team 1"
[ "$(cells 4 39 16)" = " 1- 0- 0  (100%)" ] || e2e_fail "the record reads '$(cells 4 39 16)'"
[ "$(cells 4 60 13)" = "Total PF:  27" ] || e2e_fail "the points read '$(cells 4 60 13)'"
e2e_keys x
e2e_wait_gone "1994 Schedule For" || e2e_fail "the schedule did not close"
e2e_keys Escape
e2e_wait_gone "1993 Schedules" || e2e_fail "the season list did not close"

e2e_keys Down Down Enter
e2e_wait_for "Ironvale" || e2e_fail "no team list for the database"
e2e_keys Enter
e2e_wait_for "Database For Ashby Forge" || e2e_fail "no database of team 1"
[ "$(cells 8 35 10)" = "    27- 17" ] || e2e_fail "the score reads '$(cells 8 35 10)'"
e2e_keys x
e2e_wait_gone "Database For" || e2e_fail "the database did not close"
e2e_keys Escape
e2e_wait_gone "Ironvale" || e2e_fail "the team list did not close"

e2e_keys Up Enter
e2e_wait_for "American Central" || e2e_fail "no division list"
e2e_keys Down Enter
e2e_wait_for "American Central Conference" || e2e_fail "no standings of American Central"
[ "$(cells 13 15 11)" = "Ashby Forge" ] || e2e_fail "row 13 reads '$(cells 13 15 13)'"
[ "$(cells 13 39 4)" = "  -1" ] || e2e_fail "the difference reads '$(cells 13 39 4)'"
[ "$(cells 13 52 4)" = " 2.0" ] || e2e_fail "the giveaways average reads '$(cells 13 52 4)'"
e2e_keys x
e2e_wait_gone "American Central Conference" || e2e_fail "the standings did not close"
e2e_keys Escape
e2e_wait_gone "American Central" || e2e_fail "the division list did not close"

e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
echo "data entry: ok"
