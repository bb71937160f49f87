#!/usr/bin/env bash
# How quiet the terminal console is. Starts the program in a detached 80x25 tmux
# session (on a private socket) over a copy of the season files and prints, from
# /proc of the program's process:
#   - the bytes and write calls of the first screen (until the opening box shows);
#   - wake-ups a second (voluntary and involuntary context switches) and CPU % while
#     it sits idle, at the opening screen and at the menu bar with a menu open;
#   - the bytes and write calls that Down, Up, Right, Left and Esc cost in that menu.
# The program is ended afterwards. This is a measurement, not a test: it passes or
# fails nothing.
#
#   tools/bench-terminal.sh [program] [season-folder]
#   (defaults: build/release/tallyhawk and build/release/season-files;
#    IDLE_SECONDS=10 sets how long each idle measurement lasts; BENCH_TERM sets the
#    terminal type inside tmux, tmux-256color by default: xterm-256color is one that
#    declares a repeat)
set -euo pipefail

source "$(dirname "$0")/bench_lib.sh" bench-terminal "$@"
idle_seconds=${IDLE_SECONDS:-10}
quiet_polls=6  # 0.05 s polls without a new byte: the program has answered

mkdir "$work/season"
cp -R "$season"/. "$work/season"/

# The program waits for a word on a pipe before it starts, so that not one of its
# bytes goes uncounted (/proc counts them from the wrapper's exec on).
mkfifo "$work/go"
tmux_ new-session -d -s bench -x 80 -y 25 -c "$work/season" -- \
  bash -c 'read -r _ <"$1"; exec env LANG=C.UTF-8 TALLYHAWK_QUIET=1 TALLYHAWK_DATE=1994-09-10 "$0"' \
  "$program" "$work/go"
pid=$(tmux_ display-message -p -t bench '#{pane_pid}')
echo go >"$work/go"

alive() { [ -e "/proc/$pid" ] || { echo "bench-terminal: the program ended" >&2; exit 1; }; }
io() { awk -v f="$1" '$1 == f":" { print $2 }' "/proc/$pid/io"; }
switches() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$pid/status"; }
# User plus system time in clock ticks: fields 14 and 15, counted after the
# parenthesised command name, which may itself hold blanks.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
screen_has() { tmux_ capture-pane -p -t bench | grep -qF -- "$1"; }

# Waits until the program has written nothing new for a while.
settle() {
  local last now quiet=0
  last=$(io wchar)
  while [ $quiet -lt $quiet_polls ]; do
    sleep 0.05
    alive
    now=$(io wchar)
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; last=$now; fi
  done
}

wait_for() {
  for _ in $(seq 200); do
    screen_has "$1" && return 0
    sleep 0.05
  done
  echo "bench-terminal: \"$1\" never showed" >&2
  exit 1
}

idle() {
  local label=$1 s0 c0 t0 s1 c1 t1
  s0=$(switches) c0=$(cpu_ticks) t0=$(date +%s.%N)
  sleep "$idle_seconds"
  alive
  s1=$(switches) c1=$(cpu_ticks) t1=$(date +%s.%N)
  awk -v l="$label" -v s=$((s1 - s0)) -v c=$((c1 - c0)) -v hz="$(getconf CLK_TCK)" \
    -v from="$t0" -v to="$t1" \
    'BEGIN { t = to - from; printf "%-28s %6.2f wake-ups/s  %5.2f %% CPU  (%.1f s)\n", l, s / t, 100 * c / hz / t, t }'
}

key() {
  local name=$1 b0 w0
  b0=$(io wchar) w0=$(io syscw)
  tmux_ send-keys -t bench "$name"
  settle
  printf '%-28s %6d bytes in %d writes\n' "$name in an open menu" \
    $(($(io wchar) - b0)) $(($(io syscw) - w0))
}

wait_for "Press Any Key"
settle
printf '%-28s %6d bytes in %d writes\n' "first screen" "$(io wchar)" "$(io syscw)"
idle "idle at the opening screen"

tmux_ send-keys -t bench x
wait_for "F10=Quit"
tmux_ send-keys -t bench Right
wait_for "Data Entry"
settle
idle "idle with a menu open"
for k in Down Up Right Left Escape; do key "$k"; done

kill -TERM "$pid" 2>/dev/null || true
for _ in $(seq 50); do
  [ -e "/proc/$pid" ] || break
  sleep 0.1
done
