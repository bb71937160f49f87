# shellcheck shell=bash
# What the benchmark scripts share: the program and the season folder they measure,
# a work folder and a private tmux server (its own socket, status line off, no
# escape delay) that go when the script ends. Source it with the script's name and
# its arguments:
#   source "$(dirname "$0")/bench_lib.sh" bench-reads "$@"
# It sets `program` (a full path), `season`, `work` and `term` (BENCH_TERM or
# tmux-256color, screen-256color without it), and defines tmux_.

bench_name=$1
program=${2:-build/release/tallyhawk}
season=${3:-build/release/season-files}

[ -x "$program" ] || { echo "$bench_name: no program at $program" >&2; exit 2; }
[ -d "$season" ] || { echo "$bench_name: no season folder at $season" >&2; exit 2; }
program=$(realpath "$program")

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyhawk-bench.XXXXXX")
socket="tallyhawk-bench-$$"
tmux_() { timeout 10 tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  rm -rf "$work"
}
trap cleanup EXIT

term=${BENCH_TERM:-tmux-256color}
infocmp "$term" >/dev/null 2>&1 || term=screen-256color
printf '%s\n' 'set -g status off' 'set -g escape-time 0' 'set -s exit-empty off' \
  "set -g default-terminal $term" >"$work/tmux.conf"
