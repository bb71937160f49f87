# Helpers for end-to-end runs of Tallyhawk in tmux at 80x25 (or another size). Source
# this file from a test script; every wait has a time-out, so a test fails instead of
# hanging.
#
#   source "$(dirname "$0")/lib.sh"
#   dir=$(e2e_season)                                # a fresh copy of the sample season
#   e2e_start "$dir" TALLYHAWK_DATE=1994-09-10 -- "$TALLYHAWK_BIN" /M
#   e2e_wait_for "Press any key" || e2e_fail "no opening screen"
#   e2e_keys Enter Down Enter                       # tmux key names; Esc gets a pause
#   e2e_type "12.5"                                 # literal text
#   [ "$(e2e_row 25)" = "..." ] || e2e_fail "banner"
#   e2e_keys F10 y
#   e2e_wait_exit || e2e_fail "still running"
#   [ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status"
#   e2e_terminal_restored || e2e_fail "terminal left in curses mode"
#
# Each test script has its own tmux server on a private socket (tmux -L), so a test
# never touches a user's tmux; the server and the temporary folder go when the script
# exits. The program runs with a clean environment (PATH, HOME, TERM of the pane,
# LANG=C.UTF-8, sanitizer options) plus the VAR=value settings given to e2e_start.
# After it has ended the pane stays open, so its last screen and the terminal modes
# it left can still be read.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}  # seconds a wait may take
E2E_POLL=0.1
E2E_ESC_PAUSE=0.1  # longer than the program's escape delay: an Esc is not an Alt
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallyhawk-e2e.XXXXXX")
E2E_SOCKET="tallyhawk-e2e-$$-$RANDOM"
E2E_SESSION=tallyhawk
E2E_STATUS="$E2E_DIR/exit-status"

_e2e_tmux() { timeout 10 tmux -L "$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" "$@"; }

# A program still running is asked to end first: one under `script` has a terminal
# of its own and would outlive the server.
_e2e_cleanup() {
  e2e_running 2>/dev/null && kill -s TERM "$(e2e_pid 2>/dev/null)" 2>/dev/null
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  rm -rf "$E2E_DIR"
}
trap _e2e_cleanup EXIT

_e2e_terminal_type() {
  if infocmp tmux-256color >/dev/null 2>&1; then echo tmux-256color; else echo screen-256color; fi
}

# The server stays when its last session goes: a script that starts the program
# again and again would otherwise now and then meet a server on its way out.
cat >"$E2E_DIR/tmux.conf" <<CONF
set -s exit-empty off
set -g status off
set -g escape-time 0
set -g default-terminal $(_e2e_terminal_type)
CONF

# The program's wrapper: runs it in the folder, records its exit status and keeps the
# pane open until the server goes. The no-op trap keeps the wrapper alive through a
# Ctrl-C meant for the program, without making the program inherit an ignored signal.
cat >"$E2E_DIR/run.sh" <<'WRAPPER'
status_file=$1
dir=$2
shift 2
trap ':' INT QUIT
cd "$dir" || { echo 126 >"$status_file"; exit; }
env -i PATH="$PATH" HOME="$HOME" TERM="$TERM" LANG=C.UTF-8 SHELL=/bin/sh \
  ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
  ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} "$@"
echo $? >"$status_file.part" && mv "$status_file.part" "$status_file"
exec sleep 600
WRAPPER

# Prints a message and the screen as it stands, and ends the test as failed.
e2e_fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  e2e_screen >&2
  exit 1
}

# A fresh copy of the season files (default: $SEASON_FILES_DIR); prints its folder.
e2e_season() {
  local source=${1:-$SEASON_FILES_DIR}
  local dir
  dir=$(mktemp -d "$E2E_DIR/season.XXXXXX")
  cp -R "$source"/. "$dir"/
  echo "$dir"
}

# e2e_start FOLDER [VAR=value ...] -- COMMAND [ARGUMENT ...]
# Starts the command in a detached session of E2E_COLUMNS x E2E_ROWS (80x25 unless
# set), in FOLDER, with the settings given.
e2e_start() {
  local dir=$1
  shift
  local settings=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    settings+=("$1")
    shift
  done
  [ "${1:-}" = "--" ] || { echo "e2e_start: missing -- before the command" >&2; return 2; }
  shift
  rm -f "$E2E_STATUS"
  _e2e_tmux kill-session -t "$E2E_SESSION" 2>/dev/null || true
  _e2e_tmux new-session -d -s "$E2E_SESSION" -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" -- \
    bash "$E2E_DIR/run.sh" "$E2E_STATUS" "$dir" "${settings[@]}" "$@"
}

# Sends tmux key names (Enter, Escape, F1, Up, M-d, C-c, a ...), one at a time.
e2e_keys() {
  local key
  for key in "$@"; do
    _e2e_tmux send-keys -t "$E2E_SESSION" "$key"
    case $key in Escape | Esc) sleep "$E2E_ESC_PAUSE" ;; esac
  done
}

# Types text literally.
e2e_type() { _e2e_tmux send-keys -t "$E2E_SESSION" -l -- "$1"; }

e2e_screen() { _e2e_tmux capture-pane -p -t "$E2E_SESSION"; }
e2e_screen_colours() { _e2e_tmux capture-pane -p -e -t "$E2E_SESSION"; }  # with SGR sequences
e2e_row() { e2e_screen | sed -n "${1}p"; }  # row 1-25
# The screen with lines the terminal wrapped joined again, blank lines at the end dropped.
e2e_lines() {
  _e2e_tmux capture-pane -p -J -t "$E2E_SESSION" |
    awk '{ line[NR] = $0 } NF { last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}

# Waits until the text is on screen; 1 after the time-out (seconds, default E2E_TIMEOUT).
e2e_wait_for() {
  local text=$1 limit=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + limit))
  while :; do
    e2e_screen | grep -qF -- "$text" && return 0
    [ $SECONDS -ge $deadline ] && { echo "timed out waiting for: $text" >&2; return 1; }
    sleep "$E2E_POLL"
  done
}

# Waits until the text has left the screen.
e2e_wait_gone() {
  local text=$1 limit=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + limit))
  while e2e_screen | grep -qF -- "$text"; do
    [ $SECONDS -ge $deadline ] && { echo "timed out waiting for the end of: $text" >&2; return 1; }
    sleep "$E2E_POLL"
  done
}

# Waits until the program has ended.
e2e_wait_exit() {
  local limit=${1:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + limit))
  until [ -e "$E2E_STATUS" ]; do
    [ $SECONDS -ge $deadline ] && { echo "timed out waiting for the program to end" >&2; return 1; }
    sleep "$E2E_POLL"
  done
}

e2e_running() { [ ! -e "$E2E_STATUS" ]; }
e2e_exit_status() { cat "$E2E_STATUS" 2>/dev/null; }  # empty while it runs

# The program's process id (the wrapper's child).
e2e_pid() { pgrep -P "$(_e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}')" | head -n 1; }
e2e_signal() { kill -s "$1" "$(e2e_pid)"; }  # e2e_signal TERM

e2e_resize() { _e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2"; }

# The pane's terminal modes, as words: "alternate=0 mouse=0 cursor=1".
e2e_terminal_modes() {
  _e2e_tmux display-message -p -t "$E2E_SESSION" \
    'alternate=#{alternate_on} mouse=#{mouse_any_flag} cursor=#{cursor_flag}'
}

# True when the terminal is back in its normal mode: main screen, mouse off, cursor on.
e2e_terminal_restored() { [ "$(e2e_terminal_modes)" = "alternate=0 mouse=0 cursor=1" ]; }

# The pane's keyboard modes (stty -a of its terminal), for a look after the program.
e2e_keyboard_modes() {
  stty -a -F "$(_e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_tty}')"
}
# True when the keyboard is back in line mode with echo, as a shell needs it.
e2e_keyboard_restored() {
  local modes
  modes=$(e2e_keyboard_modes) || return 1
  grep -qE '(^| )icanon( |$)' <<<"$modes" && grep -qE '(^| )echo( |$)' <<<"$modes"
}

# The program's picture wherever it sits on the pane: the 80 columns of each of its
# rows, 25 of them (24 on a pane of 24 rows), centred as the program places them.
e2e_picture() {
  local width height rows top left line
  read -r width height < <(_e2e_tmux display-message -p -t "$E2E_SESSION" \
    '#{pane_width} #{pane_height}')
  rows=$((height >= 25 ? 25 : 24))
  top=$(((height - rows) / 2))
  left=$(((width - 80) / 2))
  local LC_ALL=C.UTF-8  # the cut counts characters, not bytes
  e2e_screen | sed -n "$((top + 1)),$((top + rows))p" |
    while IFS= read -r line; do printf '%s\n' "${line:left:80}"; done
}

# One notch of the mouse wheel, up or down, over a cell (row, column from 1), in the
# X10 encoding (buttons 4 and 5 are codes 64 and 65).
e2e_wheel() {
  local button
  case $1 in up) button='`' ;; down) button=a ;; *) return 2 ;; esac
  e2e_type $'\e[M'"$button$(_e2e_x10_cell "$2" "$3")"
}

# A cell as X10 mouse reports give it: the column, then the row, each plus 32.
_e2e_x10_cell() {
  printf "\\$(printf '%03o' $(($2 + 32)))\\$(printf '%03o' $(($1 + 32)))"
}

# A left click at a cell (row, column from 1), as the terminal reports it in the X10
# mouse encoding that tmux's terminal types use: a press, then a release.
e2e_click() {
  local pos
  pos=$(_e2e_x10_cell "$1" "$2")
  e2e_type $'\e[M '"$pos"
  sleep 0.1
  e2e_type $'\e[M#'"$pos"
}
