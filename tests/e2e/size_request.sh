#!/usr/bin/env bash
# While the window is too small the system shows one line asking for a larger one.
# Keys and clicks that come meanwhile were aimed at a picture nobody could see: they
# are dropped, never acted on once the window is large enough (F10 y typed blind must
# not quit, Enter blind must not choose).
set -u
source "$(dirname "$0")/lib.sh"

request="Please make the window at least 80 x 25"

# Too small from the start: the opening box waits after the window grows.
E2E_COLUMNS=50 E2E_ROWS=12 e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 \
  -- "$TALLYHAWK_BIN"
e2e_wait_for "$request" || e2e_fail "no size request at 50x12"
e2e_keys F10 y
e2e_click 1 8
sleep 0.5
e2e_resize 80 25
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box after the window grew"
sleep 0.5
e2e_running || e2e_fail "F10 y typed at the size request ended the program"
! e2e_screen | grep -qF "Exit Program?" || e2e_fail "F10 typed at the size request was kept"
e2e_keys x
e2e_wait_for "Data" || e2e_fail "a key after the window grew did not reach the opening box"
e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y after the window grew did not end the program"

# Too small in a menu: Down and Enter typed blind neither move nor choose.
e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x Right
e2e_wait_for "Data Entry..." || e2e_fail "Right does not open the Data menu"
picture=$(e2e_screen_colours)
e2e_resize 60 20
e2e_wait_for "$request" || e2e_fail "no size request at 60x20"
e2e_keys Down Enter
e2e_click 1 3
sleep 0.5
e2e_resize 80 25
e2e_wait_for "Data Entry..." || e2e_fail "the menu did not come back"
sleep 0.5
[ "$(e2e_screen_colours)" = "$picture" ] || e2e_fail "keys typed at the size request were acted on"
e2e_signal TERM
e2e_wait_exit || e2e_fail "SIGTERM did not end the program"
echo "size request: ok"
