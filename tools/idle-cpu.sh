#!/usr/bin/env bash
# Measures how much CPU an idle Tallyhawk uses. Starts the program at its opening
# screen in a detached 80x25 tmux session (on a private socket) over a copy of the
# season files, lets it sit for 10 seconds and reports the share of one core it used,
# from the user and system time in /proc/PID/stat. The program is ended afterwards.
#
#   tools/idle-cpu.sh [program] [season-folder]
#   (defaults: build/release/tallyhawk and build/release/season-files)
set -euo pipefail

program=${1:-build/release/tallyhawk}
season=${2:-build/release/season-files}
idle_seconds=10
settle_seconds=2  # start-up reads the season files before it sits idle

[ -x "$program" ] || { echo "idle-cpu: no program at $program" >&2; exit 2; }
[ -d "$season" ] || { echo "idle-cpu: no season folder at $season" >&2; exit 2; }
program=$(realpath "$program")

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyhawk-idle.XXXXXX")
socket="tallyhawk-idle-$$"
tmux_() { timeout 10 tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/season"
cp -R "$season"/. "$work/season"/
term=tmux-256color
infocmp "$term" >/dev/null 2>&1 || term=screen-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$term" >"$work/tmux.conf"

tmux_ new-session -d -s idle -x 80 -y 25 -c "$work/season" -- \
  env LANG=C.UTF-8 TALLYHAWK_QUIET=1 "$program"
pid=$(tmux_ display-message -p -t idle '#{pane_pid}')

# User plus system time in clock ticks: fields 14 and 15, counted after the
# parenthesised command name, which may itself hold blanks.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }

sleep "$settle_seconds"
[ -e "/proc/$pid" ] || { echo "idle-cpu: the program ended at start-up" >&2; exit 1; }
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$idle_seconds"
[ -e "/proc/$pid" ] || { echo "idle-cpu: the program ended while idle" >&2; exit 1; }
after=$(cpu_ticks)
end=$(date +%s.%N)

awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v from="$start" -v to="$end" \
  'BEGIN { printf "idle CPU: %.2f %% of one core over %.1f s\n", 100 * used / hz / (to - from), to - from }'
echo "screen: $(tmux_ capture-pane -p -t idle | grep -m 1 -v '^ *$' || true)"

kill -TERM "$pid" 2>/dev/null || true
for _ in $(seq 50); do
  [ -e "/proc/$pid" ] || break
  sleep 0.1
done
