#!/usr/bin/env bash
# A window that grows, or shrinks to exactly 80x25, keeps the whole picture: after
# the resize and a key that changes nothing, every cell is as it was, in a menu and
# in the data entry window, for both common terminal types.
set -u
source "$(dirname "$0")/lib.sh"

# The 80x25 picture where it sits on the pane, without the clock's row (it ticks).
picture() { e2e_picture | sed '24d; s/ *$//'; }

# same_after WHAT KEY...: resizes were done; the keys change nothing, and the picture
# must then be the one in $before.
same_after() {
  local what=$1
  shift
  sleep 0.3
  e2e_keys "$@"
  local deadline=$((SECONDS + 3))
  until [ "$(picture)" = "$before" ]; do
    [ $SECONDS -ge $deadline ] && {
      diff <(echo "$before") <(picture) | head -n 20 >&2
      e2e_fail "$what: the picture is not whole"
    }
    sleep 0.1
  done
}

for term in tmux-256color xterm-256color; do
  infocmp "$term" >/dev/null 2>&1 || continue
  e2e_start "$(e2e_season)" TERM=$term TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- \
    "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "$term: no opening box"
  e2e_keys x M-d
  e2e_wait_for "Missing Data..." || e2e_fail "$term: the Data menu does not open"
  before=$(picture)
  e2e_resize 100 30
  same_after "$term, menu grown to 100x30" Down Up
  e2e_resize 81 25
  same_after "$term, menu at 81x25" Down Up
  e2e_resize 80 25
  same_after "$term, menu back at 80x25" Down Up

  e2e_keys Enter Enter Enter
  e2e_wait_for "Data For:" || e2e_fail "$term: no entry window"
  before=$(picture)
  e2e_resize 100 30
  # Backspace in an empty number field does nothing.
  same_after "$term, entry window grown to 100x30" BSpace
  e2e_keys Escape F10 y
  e2e_wait_exit || e2e_fail "$term: F10 y did not end it"
done

# Started larger, shrunk to exactly 80x25.
E2E_COLUMNS=100 E2E_ROWS=30 e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 \
  TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box at 100x30"
e2e_keys x M-d
e2e_wait_for "Missing Data..." || e2e_fail "the Data menu does not open at 100x30"
before=$(picture)
e2e_resize 80 25
same_after "menu shrunk from 100x30 to 80x25" Down Up
e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end it"
echo "resize redraw: ok"
