#!/usr/bin/env bash
# Data entry on damaged files: SCHED94P.DAT cut where team 28's block begins, and
# BETS94P.DAT of three records and seven bytes, one bet naming a team 40.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

cells() { local line; line=$(e2e_row "$1"); echo "${line:$(($2 - 1)):$3}"; }
record() {
  local field v out=""
  for field in "$@"; do
    v=$((field & 0xFFFF))
    out+=$(printf '\\x%02x\\x%02x' $((v & 0xFF)) $((v >> 8)))
  done
  printf "$out"
}
fields() { od -An -v --endian=little -t d2 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

dir=$(e2e_season)
head -c 10656 "$dir/SCHED94P.DAT" >"$E2E_DIR/cut" && mv "$E2E_DIR/cut" "$dir/SCHED94P.DAT"
{
  record 1 -1 0 1 0 13 0 0 -95 100 100   # team 1 giving 9.5 at team 13
  record 1 -1 0 40 0 1 0 -1 95 100 100   # a team 40 on the same game
  record 1 1 0 13 0 1 0 1 440 100 100    # under 44
  printf 'partial'
} >"$dir/BETS94P.DAT"
odd_bet_before=$(fields "$dir/BETS94P.DAT" 22 22)

e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys Space
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
e2e_keys Right Enter End Enter
e2e_wait_for "17  -" || e2e_fail "no week list for team 28"
for week in $(seq 1 17); do
  entry=$(printf '%-4s-' "$week")
  [ "$(cells $((3 + week)) 58 5)" = "$entry" ] || e2e_fail "week $week reads '$(cells $((3 + week)) 58 5)'"
done
e2e_keys Enter
sleep 0.3
e2e_screen | grep -qF "Data For:" && e2e_fail "Enter on a week without a game opened the entry"
e2e_keys Escape
e2e_wait_gone "17  -" || e2e_fail "the week list did not close"

e2e_keys Enter Home Enter Enter
e2e_wait_for "Data For:  Ashby Forge" || e2e_fail "no entry window for team 1"
for figure in 120 250 95 180 27 17 2 1; do
  e2e_type "$figure"
  e2e_keys Enter
done
e2e_wait_for "Data Correct? (Y/N)" || e2e_fail "no confirmation"
e2e_keys y
e2e_wait_gone "Data For:" || e2e_fail "the entry window did not close"
[ "$(stat -c %s "$dir/BETS94P.DAT")" = 73 ] || e2e_fail "BETS94P.DAT is $(stat -c %s "$dir/BETS94P.DAT") bytes"
[ "$(tail -c 7 "$dir/BETS94P.DAT")" = partial ] || e2e_fail "the partial record changed"
[ "$(fields "$dir/BETS94P.DAT" 22 22)" = "$odd_bet_before" ] || e2e_fail "the bet on team 40 changed"
[ "$(fields "$dir/BETS94P.DAT" 4 2) $(fields "$dir/BETS94P.DAT" 48 2)" = "-1 2" ] ||
  e2e_fail "the results read $(fields "$dir/BETS94P.DAT" 4 2) $(fields "$dir/BETS94P.DAT" 48 2)"

e2e_keys Down Down Down Down Enter End Enter
e2e_wait_for "Database For Wrenford" || e2e_fail "no database of team 28"
for row in $(seq 8 23); do
  [ -z "$(cells "$row" 7 67 | tr -d ' ')" ] || e2e_fail "row $row of team 28's database is not blank"
done
e2e_keys x Escape
e2e_wait_gone "Database For" || e2e_fail "the database did not close"
[ "$(stat -c %s "$dir/SCHED94P.DAT")" = 10656 ] || e2e_fail "SCHED94P.DAT changed its length"

e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
echo "data entry on damaged files: ok"
