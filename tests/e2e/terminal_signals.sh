#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP at random moments: during start-up, at the opening box,
# in a menu, in the data entry window with its clock running, between keys. Whenever
# the signal comes, the program ends with 128 + its number and the terminal is back
# in its normal mode: the normal screen, the cursor visible, mouse reports off, the
# keyboard in line mode with echo. The moments come from a seed (E2E_SEED to replay).
set -u
source "$(dirname "$0")/lib.sh"

seed=${E2E_SEED:-1994}
RANDOM=$seed
ROUNDS_PER_SIGNAL=2
signals=()
for ((i = 0; i < ROUNDS_PER_SIGNAL; i++)); do signals+=(INT TERM HUP); done
# Shuffled, so each signal meets different places.
for ((i = ${#signals[@]} - 1; i > 0; i--)); do
  j=$((RANDOM % (i + 1)))
  swap=${signals[i]}
  signals[i]=${signals[j]}
  signals[j]=$swap
done
places=(start-up opening-box menu data-entry)
keys=(Down Up Right Left)

number_of() { kill -l "$1"; }
pause_ms() { sleep "$(printf '0.%03d' "$(($1 % 1000))")"; }

# The program itself has started (the wrapper's child is no longer the wrapper's env).
program_started() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) pid
  until pid=$(e2e_pid) && [ "$(ps -o comm= -p "$pid" 2>/dev/null)" = tallyhawk ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.01
  done
}

# Goes to the place, waiting for it where it has something to show.
go_to() {
  program_started || return 1
  case $1 in
    start-up) ;;
    opening-box) e2e_wait_for "Press Any Key To Continue" ;;
    menu)
      e2e_wait_for "Press Any Key To Continue" && e2e_keys x Right &&
        e2e_wait_for "Data Entry..."
      ;;
    data-entry)
      e2e_wait_for "Press Any Key To Continue" && e2e_keys x Right &&
        e2e_wait_for "Data Entry..." && e2e_keys Enter Enter Enter &&
        e2e_wait_for "Yards Rushing Offense"
      ;;
  esac
}

round=0
for sig in "${signals[@]}"; do
  round=$((round + 1))
  place=${places[RANDOM % ${#places[@]}]}
  delay=$((RANDOM % 400))
  [ "$place" = start-up ] && delay=$((delay / 8)) # while it still reads its files
  presses=$((RANDOM % 3))
  what="round $round (seed $seed): SIG$sig at $place after $delay ms and $presses keys"
  e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  go_to "$place" || e2e_fail "$what: did not get there"
  for ((k = 0; k < presses; k++)); do e2e_keys "${keys[RANDOM % ${#keys[@]}]}"; done
  pause_ms "$delay"
  e2e_signal "$sig"
  e2e_wait_exit || e2e_fail "$what: still running"
  status=$(e2e_exit_status)
  [ "$status" = $((128 + $(number_of "$sig"))) ] || e2e_fail "$what: exit status $status"
  e2e_terminal_restored || e2e_fail "$what: terminal $(e2e_terminal_modes)"
  e2e_keyboard_restored || e2e_fail "$what: keyboard $(e2e_keyboard_modes | head -n 4)"
  echo "ok $what"
done
echo "terminal signals: ok"
