#!/usr/bin/env bash
# What a hostile machine does to the program, one line of the table each, on the real
# program in tmux:
#   - each of the ten data files as a FIFO and as a folder: one clear message naming
#     the file, status 1, the terminal clean, nothing written;
#   - every fatal signal that can be caught, sent at the menu: status 128 + its number
#     and the terminal clean;
#   - a file size limit of 0 (SIGXFSZ at the exit's write): the program's own "Cannot
#     Be Written" error, status 1, the old CONFIG.DAT kept;
#   - a second Tallyhawk on the season: refused with the first one's process number,
#     touching nothing, and the first one unharmed;
#   - in a folder every user can write: another user's CONFIG.DAT.new link does not
#     receive the settings, another user's dangling BETS94P.DAT link is refused, and
#     the start-up warns of the folder.
set -u
source "$(dirname "$0")/lib.sh"

DATE=TALLYHAWK_DATE=1994-09-10
DATA_FILES="SCHED94P.DAT ZEB1993.DAT POST94.DAT BETS94P.DAT PICKS94P.DAT TEAMS.DAT CONFIG.DAT
ZEB.IDX ZEB.TXT ZEB-OPN.DAT"
FATAL_SIGNALS="USR1 USR2 ALRM VTALRM PROF XCPU XFSZ ABRT SEGV BUS FPE ILL TRAP SYS PWR IO STKFLT"

# The folder's files and what they hold, the lock file aside.
snapshot() {
  (cd "$1" && find . -maxdepth 1 ! -name . ! -name .tallyhawk.lock -printf '%f %y %s %m\n' |
    sort && find . -maxdepth 1 -type f ! -name .tallyhawk.lock -exec md5sum {} + | sort)
}

# ended WHAT STATUS: the program has ended with STATUS and left the terminal clean.
ended() {
  e2e_wait_exit || e2e_fail "$1: still running"
  [ "$(e2e_exit_status)" = "$2" ] || e2e_fail "$1: exit status $(e2e_exit_status), not $2"
  e2e_terminal_restored || e2e_fail "$1: terminal $(e2e_terminal_modes)"
  e2e_keyboard_restored || e2e_fail "$1: keyboard $(e2e_keyboard_modes | head -n 4)"
}

to_menu() {
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "$1: no opening box"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "$1: no menu bar"
}

# --- something else where a data file belongs ---
for name in $DATA_FILES; do
  for kind in FIFO folder; do
    what="$name as a $kind"
    dir=$(e2e_season)
    rm -f "$dir/$name"
    if [ $kind = FIFO ]; then mkfifo "$dir/$name"; else mkdir "$dir/$name"; fi
    before=$(snapshot "$dir")
    e2e_start "$dir" $DATE TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
    ended "$what" 1
    e2e_wait_for "ERROR:  File < $name > Is Not A Regular File!" || e2e_fail "$what: no message"
    [ "$(snapshot "$dir")" = "$before" ] || e2e_fail "$what: the folder changed"
    echo "ok $what"
  done
done

# --- every fatal signal ---
for sig in $FATAL_SIGNALS; do
  e2e_start "$(e2e_season)" $DATE TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  to_menu "SIG$sig"
  e2e_signal "$sig"
  ended "SIG$sig at the menu" $((128 + $(kill -l "$sig")))
  echo "ok SIG$sig"
done

# --- a file size limit of 0: the exit cannot write the settings ---
dir=$(e2e_season)
e2e_start "$dir" $DATE TALLYHAWK_QUIET=1 -- bash -c 'ulimit -f 0; exec "$0"' "$TALLYHAWK_BIN"
to_menu "ulimit -f 0"
e2e_keys Right Right Right  # a change that the exit would save: nothing goes wrong before
e2e_keys F10 y
ended "SIGXFSZ at the exit under ulimit -f 0" 1
e2e_wait_for "ERROR:  File < CONFIG.DAT > Cannot Be Written: File too large" ||
  e2e_fail "ulimit -f 0: no message"
[ ! -s "$dir/CONFIG.DAT" ] || e2e_fail "ulimit -f 0: CONFIG.DAT changed"
ls "$dir" | grep -q '^CONFIG\.DAT\.' && e2e_fail "ulimit -f 0: a temporary file was left"
echo "ok SIGXFSZ at the exit under ulimit -f 0"

# --- two Tallyhawks on one season ---
if command -v script >/dev/null; then
  dir=$(e2e_season)
  e2e_start "$dir" $DATE TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  to_menu "the first Tallyhawk"
  first=$(e2e_pid)
  before=$(snapshot "$dir")
  second=$(cd "$dir" && env TERM=xterm "$DATE" timeout 10 script -qefc "$TALLYHAWK_BIN" /dev/null \
    </dev/null 2>&1)
  status=$?
  [ "$status" = 1 ] || e2e_fail "the second Tallyhawk: status $status ($second)"
  [[ "$second" == *"ERROR:  This season is open in another Tallyhawk (process $first)"* ]] ||
    e2e_fail "the second Tallyhawk said: $second"
  [ "$(snapshot "$dir")" = "$before" ] || e2e_fail "the second Tallyhawk changed the folder"
  e2e_running || e2e_fail "the first Tallyhawk ended"
  e2e_keys Right
  e2e_wait_for "Data Entry..." || e2e_fail "the first Tallyhawk no longer answers"
  e2e_keys F10 y
  ended "the first Tallyhawk" 0
  [ "$(stat -c %s "$dir/CONFIG.DAT")" = 10 ] || e2e_fail "the first Tallyhawk saved no settings"
  echo "ok a second Tallyhawk is refused and the first goes on"
else
  echo "skipping the second Tallyhawk: no script(1) to give it a terminal"
fi

# --- a folder everyone can write, and links another user planted in it ---
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
  dir=$(e2e_season)
  chmod 0777 "$dir"
  chmod 0600 "$dir/CONFIG.DAT"
  victim=$E2E_DIR/victim
  echo "a file of the user's own" >"$victim"
  cp "$victim" "$E2E_DIR/victim-before"
  ln -s "$victim" "$dir/CONFIG.DAT.new"
  chown -h nobody "$dir/CONFIG.DAT.new"
  e2e_start "$dir" $DATE TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  to_menu "the planted CONFIG.DAT.new"
  e2e_keys F10 y
  ended "a planted CONFIG.DAT.new" 0
  cmp -s "$victim" "$E2E_DIR/victim-before" || e2e_fail "the link's target was written"
  [ -L "$dir/CONFIG.DAT.new" ] || e2e_fail "the planted link went"
  [ "$(stat -c '%s %a' "$dir/CONFIG.DAT")" = "10 600" ] ||
    e2e_fail "CONFIG.DAT is $(stat -c '%s bytes, mode %a' "$dir/CONFIG.DAT")"
  e2e_wait_for "warning: others can write in the season folder" || e2e_fail "no warning"
  echo "ok another user's CONFIG.DAT.new receives nothing in a 0777 folder"

  dir=$(e2e_season)
  chmod 0777 "$dir"
  rm "$dir/BETS94P.DAT"
  ln -s "$E2E_DIR/planted-bets" "$dir/BETS94P.DAT"
  chown -h nobody "$dir/BETS94P.DAT"
  e2e_start "$dir" $DATE TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  ended "a planted BETS94P.DAT link" 1
  e2e_wait_for "ERROR:  File < BETS94P.DAT > Is A Link Owned By Another User!" ||
    e2e_fail "a planted BETS94P.DAT link: no message"
  [ ! -e "$E2E_DIR/planted-bets" ] || e2e_fail "a file was made where the planted link points"
  echo "ok another user's dangling BETS94P.DAT link is refused"
else
  echo "skipping the planted links: only root can plant a link as another user"
fi
echo "hostile edges: ok"
