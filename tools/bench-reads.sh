#!/usr/bin/env bash
# How long the commands that go through the whole bets or picks file take when the
# file is large. For each size (1 MB, 100 MB and 1 GB by default) the season gets a
# sparse BETS94P.DAT and PICKS94P.DAT of that size, and the release build, in a
# private 80x25 tmux, is timed from the key that starts each of these to its screen:
#   - a game of the game board (the week's bets summed for its "BTW:" figure);
#   - the year-to-date results (every settled bet summed);
#   - the picks report of the week (every pick read).
# Each figure is the wall-clock time until the screen showed and the CPU time the
# program spent meanwhile. This is a measurement, not a test: it passes or fails
# nothing.
#
#   tools/bench-reads.sh [program] [season-folder]
#   (defaults: build/release/tallyhawk and build/release/season-files;
#    BENCH_SIZES="1M 100M 1G" sets the sizes, as truncate(1) reads them;
#    BENCH_LIMIT=900 the seconds one command may take before the script gives up)
set -euo pipefail

source "$(dirname "$0")/bench_lib.sh" bench-reads "$@"
sizes=${BENCH_SIZES:-1M 100M 1G}
limit=${BENCH_LIMIT:-900}
hz=$(getconf CLK_TCK)

screen_has() { tmux_ capture-pane -p -t bench | grep -qF -- "$1"; }
wait_for() {  # TEXT SECONDS
  local deadline=$((SECONDS + $2))
  until screen_has "$1"; do
    [ $SECONDS -lt $deadline ] || { echo "bench-reads: \"$1\" never showed" >&2; exit 1; }
    sleep 0.01
  done
}
keys() { for k in "$@"; do tmux_ send-keys -t bench "$k"; done; }
# User plus system time in clock ticks: fields 14 and 15, counted after the
# parenthesised command name.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }

# start SIZE: the program on a fresh season with bets and picks files of SIZE, at
# the menu bar.
start() {
  rm -rf "$work/season"
  mkdir "$work/season"
  cp -R "$season"/. "$work/season"/
  truncate -s "$1" "$work/season/BETS94P.DAT" "$work/season/PICKS94P.DAT"
  tmux_ kill-session -t bench 2>/dev/null || true
  tmux_ new-session -d -s bench -x 80 -y 25 -c "$work/season" -- \
    env LANG=C.UTF-8 TALLYHAWK_QUIET=1 TALLYHAWK_DATE=1994-10-05 "$program"
  pid=$(tmux_ display-message -p -t bench '#{pane_pid}')
  wait_for "Press Any Key" 10
  keys x
  wait_for "F10=Quit" 10
}

# timed TEXT KEY...: sends the keys and prints the seconds until TEXT showed, and
# the program's CPU seconds meanwhile.
timed() {
  local text=$1 t0 c0 t1 c1
  shift
  c0=$(cpu_ticks) t0=$(date +%s.%N)
  keys "$@"
  wait_for "$text" "$limit"
  t1=$(date +%s.%N) c1=$(cpu_ticks)
  awk -v a="$t0" -v b="$t1" -v c=$((c1 - c0)) -v hz="$hz" \
    'BEGIN { printf "  %8.2f s %8.2f s", b - a, c / hz }'
}

stop() { kill -TERM "$pid" 2>/dev/null || true; }

# report TEXT KEY...: a fresh start, "Reports" / "View...", and the report the keys
# choose in its list, timed.
report() {
  start "$size"
  keys M-r
  wait_for "View..." 10
  keys Enter
  wait_for "YTD Bets" 10
  timed "$@"
  stop
}

printf '%-8s %-21s %-21s %-21s\n' "size" "game board game" "year to date" "picks report"
printf '%-8s %-21s %-21s %-21s\n' "" "  (wall, CPU)" "  (wall, CPU)" "  (wall, CPU)"
for size in $sizes; do
  printf '%-8s' "$size"
  start "$size"
  keys M-p
  wait_for "Picks..." 10
  keys Enter
  wait_for " vs. " 10
  timed "Enter The Spread For" Enter
  stop
  report "Won        Lost" Down Down Enter
  report "Picks For Weekend Of" Down Enter
  echo
done
