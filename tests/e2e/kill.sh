#!/usr/bin/env bash
# Writes that survive a kill: the real program, in tmux, is killed with SIGKILL during
# three scripted sessions (data entry with bets to settle, a game on the game board
# with two bets, a bet deletion with a settings change), each ending with the exit
# that writes CONFIG.DAT. After every kill each file must be whole records, each
# record must hold its value from before the session or the one a session that was
# not killed leaves, and the files no command writes must be untouched.
#
# The kills come at seeded moments of two kinds: a while after a key is sent (mostly
# a key that makes the program write), and, where strace can trace, on entry to a
# chosen write, sync or rename of the program, the very moments a file changes, so
# that a record written in two steps would be caught between them.
#
# Usage: kill.sh [SESSION ...]   (entry, board, deletion; all three without one)
# Parts: entry board deletion
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_records.sh"

SEED=1994  # each session's kill moments repeat from run to run
TIMED_KILLS=3
WRITE_ODDS=3      # all but one timed kill in this many, on average, follow a key that writes
MOST_DELAY_MS=40  # a timed kill comes up to this long after its key is sent
CALL_KILLS=4
TRACED_CALLS='/^(pwrite64|fsync|rename|renameat|renameat2)$'
CALLS_LOG=$E2E_DIR/calls.log

# 16-bit little-endian fields, as many as given.
le16() {
  local field v
  for field in "$@"; do
    v=$(((field + 65536) % 65536))
    printf "\\$(printf '%03o' $((v & 255)))\\$(printf '%03o' $((v >> 8)))"
  done
}

# --- the sessions: a date, the season's bets and settings, one action per line ---
# keys NAMES / type TEXT: sent; write NAMES: sent, and the program writes on them;
# wait TEXT / gone TEXT: the screen shows it / no longer shows it; exit: it has ended.

# Team 1's week-1 game entered; the four bets on it are settled.
ENTRY_DATE=1994-09-10
entry_season() {
  {
    le16 1 -1 0 1 0 13 0 0 -100 100 100
    le16 1 -1 0 13 0 1 0 -1 95 100 100
    le16 1 1 0 13 0 1 0 1 440 100 100
    le16 1 2 0 13 0 1 0 1 435 100 100
    le16 1 0 0 1 0 13 0 0 -30 100 100
    le16 2 -1 0 1 0 5 0 0 -30 100 100
  } >"$1/BETS94P.DAT"
}
ENTRY_SESSION='wait Press Any Key To Continue
keys Space
wait F10=Quit
keys Right Enter Enter Enter
wait Data For:
type 120
keys Enter
type 250
keys Enter
type 95
keys Enter
type 180
keys Enter
type 24
keys Enter
type 17
keys Enter
type 2
keys Enter
type 1
keys Enter
wait Data Correct? (Y/N)
write y
gone Data For:
write F10 y
exit'

# Week 6's first game: spread, totals line and vigorish; a side bet and an under bet.
BOARD_DATE=1994-10-05
board_season() { :; }
BOARD_SESSION='wait Press Any Key To Continue
keys x
wait F10=Quit
keys M-p
wait Picks...
keys Enter
wait vs. BRAMBLEWOOD
keys Enter
wait Enter The Spread For BRAMBLEWOOD:
type -7
keys Enter
wait Enter The Under/Over (Totals) Line:
type 41.
keys Enter
wait Enter Vigorish:
type 10
keys Enter
wait Information Correct?  (Y/N)
write Y
wait Place A Bet?  (Y/N)
keys Y 1 1
wait Enter Amount Bet On
type 100
keys Enter
write Y
wait Another Bet?  (Y/N)
keys Y 2
wait Enter Amount Bet On Under
type 50
keys Enter
write Y
wait   -7.0
write F10 y
exit'

# An open bet of week 5 deleted; "Delete Import File" switched on, so that the
# CONFIG.DAT the session leaves differs from the one it found.
DELETION_DATE=1994-10-01
deletion_season() {
  {
    le16 5 -1 -1 1 24 2 17 -1 -35 110 100
    le16 5 -1 0 3 0 4 0 0 70 250 100
    le16 5 1 -1 1 24 2 17 1 415 100 45
    le16 4 -1 -1 5 20 6 21 0 30 1000 100
    le16 5 2 0 6 0 5 0 1 445 75 100
  } >"$1/BETS94P.DAT"
  le16 3 100 0 11 0 >"$1/CONFIG.DAT"
}
DELETION_SESSION='wait Press Any Key To Continue
keys x
wait F10=Quit
keys M-r
wait View...
keys Enter
wait YTD Bets
keys Enter
wait Bets For Weekend Of
keys Down Enter
wait Delete Bet? (Y/N)
write y
wait Bet Deleted...
gone Bet Deleted...
keys Escape
gone Bets For Weekend Of
keys M-s
wait Delete Import File
keys Down Down Down Down Down Enter
write F10 y
exit'

# --- playing a session ---

PREFIX=()    # what the program runs under (strace for the kills at its calls)
ENDING=""    # set: the program is to be killed by its tracer; its end stops the session

# The session's lines that send keys, and those that make the program write.
sends() { grep -nE '^(keys|type|write) ' <<<"$1" | cut -d: -f1 | tr '\n' ' '; }
writes() { grep -nE '^write ' <<<"$1" | cut -d: -f1 | tr '\n' ' '; }

# Waits until the screen shows (wait) or no longer shows (gone) the text; 2 when
# the program has ended instead, as a kill by its tracer ends it.
screen_wait() {
  local how=$1 text=$2 deadline=$((SECONDS + E2E_TIMEOUT)) shown
  while :; do
    e2e_screen | grep -qF -- "$text" && shown=1 || shown=0
    { [ "$how" = wait ] && [ $shown = 1 ]; } || { [ "$how" = gone ] && [ $shown = 0 ]; } && return 0
    [ -n "$ENDING" ] && ! e2e_running && return 2
    [ $SECONDS -ge $deadline ] && return 1
    sleep "$E2E_POLL"
  done
}

# play SESSION DATE FOLDER [KILL_LINE DELAY_MS]: the session in a fresh run; with a
# kill line, SIGKILL comes DELAY_MS after that line's keys were sent.
play() {
  local session=$1 date=$2 dir=$3 kill_line=${4:-0} delay=${5:-0}
  local n=0 line action argument names waited
  # The leak check at the end of a run cannot work under a tracer.
  e2e_start "$dir" TALLYHAWK_DATE="$date" TALLYHAWK_QUIET=1 ${PREFIX[0]:+ASAN_OPTIONS=detect_leaks=0} \
    -- "${PREFIX[@]}" "$TALLYHAWK_BIN"
  while IFS= read -r line <&3; do
    n=$((n + 1))
    action=${line%% *}
    argument=${line#* }
    case $action in
      keys | write) read -ra names <<<"$argument" && e2e_keys "${names[@]}" ;;
      type) e2e_type "$argument" ;;
      wait | gone)
        screen_wait "$action" "$argument"
        waited=$?
        [ $waited = 2 ] && break
        [ $waited = 0 ] || e2e_fail "line $n: $line"
        ;;
      exit) e2e_wait_exit || e2e_fail "the session did not end the program" ;;
    esac
    if [ "$n" = "$kill_line" ]; then
      sleep "$(printf '0.%03d' "$delay")"
      kill -KILL "$(e2e_pid)" 2>/dev/null  # it may have ended by itself already
      break
    fi
  done 3<<<"$session"
  e2e_wait_exit || e2e_fail "the program outlived its kill"
}

# --- the checks ---

# The files that differ between two folders.
changed_files() {
  local name out=""
  for name in $SEASON_FILES; do cmp -s "$1/$name" "$2/$name" || out+="$name "; done
  echo "$out"
}

# check KILLED BEFORE AFTER WHAT: fails the test on any problem.
check() {
  local problems
  echo "$4: status $(e2e_exit_status), changed: $(changed_files "$2" "$1")"
  problems=$(season_mixtures "$1" "$2" "$3")
  [ -z "$problems" ] || e2e_fail "$4: $(tr '\n' ';' <<<"$problems")"
}

# --- the kills ---

can_trace() { command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; }

# The calls a traced whole session made, one name a line, in order.
calls_made() { grep -oE '^[a-z0-9_]+\(' "$CALLS_LOG" | tr -d '('; }

# SHUFFLED: the numbers 0 to N-1 in a seeded order. Not run in a subshell, where
# bash would seed RANDOM afresh.
shuffle() {
  local i j t
  SHUFFLED=()
  for ((i = 0; i < $1; i++)); do SHUFFLED+=("$i"); done
  for ((i = $1 - 1; i > 0; i--)); do
    j=$((RANDOM % (i + 1)))
    t=${SHUFFLED[i]} && SHUFFLED[i]=${SHUFFLED[j]} && SHUFFLED[j]=$t
  done
}

# session NAME DATE SCRIPT CHANGES: its before-image (NAME_season makes it), its
# after-image from a whole run (which must change exactly CHANGES; traced when it can
# be, for the calls to kill at), then the kills.
session() {
  local name=$1 date=$2 script=$3 changes=$4
  local before after killed k line delay all writing traced calls call index n
  RANDOM=$SEED
  before=$(e2e_season)
  "${name}_season" "$before"
  after=$(e2e_season "$before")
  can_trace && traced=1 || traced=""
  [ -n "$traced" ] && PREFIX=(strace -o "$CALLS_LOG" -e trace="$TRACED_CALLS" --)
  play "$script" "$date" "$after"
  PREFIX=()
  [ "$(e2e_exit_status)" = 0 ] || e2e_fail "$name: the whole session ended with $(e2e_exit_status)"
  [ "$(changed_files "$before" "$after")" = "$changes" ] ||
    e2e_fail "$name: the whole session changed $(changed_files "$before" "$after")"

  read -ra all <<<"$(sends "$script")"
  read -ra writing <<<"$(writes "$script")"
  for ((k = 1; k <= TIMED_KILLS; k++)); do
    line=${all[RANDOM % ${#all[@]}]}
    [ $((RANDOM % WRITE_ODDS)) = 0 ] || line=${writing[RANDOM % ${#writing[@]}]}
    delay=$((RANDOM % (MOST_DELAY_MS + 1)))
    killed=$(e2e_season "$before")
    play "$script" "$date" "$killed" "$line" "$delay"
    check "$killed" "$before" "$after" "$name, killed $delay ms after line $line"
  done

  [ -n "$traced" ] || { echo "$name: strace cannot trace here: no kills at the program's calls"; return; }
  mapfile -t calls < <(calls_made)
  [ ${#calls[@]} -gt 0 ] || e2e_fail "$name: the session made none of the calls $TRACED_CALLS"
  shuffle ${#calls[@]}
  for index in "${SHUFFLED[@]:0:CALL_KILLS}"; do
    call=${calls[index]}
    n=$(printf '%s\n' "${calls[@]:0:index+1}" | grep -cx "$call")  # its number among its kind
    killed=$(e2e_season "$before")
    PREFIX=(strace -o /dev/null -e trace="$call" -e inject="$call":signal=KILL:when="$n" --)
    ENDING=1 play "$script" "$date" "$killed"
    PREFIX=()
    [ "$(e2e_exit_status)" = 137 ] || e2e_fail "$name: no kill at $call number $n"
    check "$killed" "$before" "$after" "$name, killed at $call number $n (call $((index + 1)) of ${#calls[@]})"
  done
}

sessions=("$@")
[ ${#sessions[@]} -gt 0 ] || sessions=(entry board deletion)
for name in "${sessions[@]}"; do
  case $name in
    entry) session entry "$ENTRY_DATE" "$ENTRY_SESSION" "SCHED94P.DAT BETS94P.DAT CONFIG.DAT " ;;
    board)
      session board "$BOARD_DATE" "$BOARD_SESSION" \
        "SCHED94P.DAT BETS94P.DAT PICKS94P.DAT CONFIG.DAT "
      ;;
    deletion) session deletion "$DELETION_DATE" "$DELETION_SESSION" "BETS94P.DAT CONFIG.DAT " ;;
    *) e2e_fail "no session $name" ;;
  esac
done
echo "kill ${sessions[*]}: ok"
