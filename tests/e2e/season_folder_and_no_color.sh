#!/usr/bin/env bash
# -C runs in a season folder without changing directory first, and NO_COLOR (set,
# not empty) treats the display as monochrome just as /B does: "Screen Colors..."
# is then shown unavailable, and the picture has no colours, only intensity.
set -u
source "$(dirname "$0")/lib.sh"

season=$(e2e_season)
elsewhere=$(mktemp -d "$E2E_DIR/elsewhere.XXXXXX")
e2e_start "$elsewhere" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN" -C "$season"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "-C does not start in the season folder"
e2e_keys x F10 y
e2e_wait_exit || e2e_fail "F10 y did not end it"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
[ -s "$season/CONFIG.DAT" ] || e2e_fail "the settings were not written in the season folder"
[ -z "$(ls "$elsewhere")" ] || e2e_fail "files written where it was started: $(ls "$elsewhere")"

# screen_colours_row SETTING... -- ARGUMENT...: the Settings menu's "Screen Colors..." row,
# with its colours.
screen_colours_row() {
  local settings=()
  while [ "$1" != "--" ]; do
    settings+=("$1")
    shift
  done
  shift
  e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 "${settings[@]}" -- \
    "$TALLYHAWK_BIN" "$@"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
  e2e_keys x M-s
  e2e_wait_for "Screen Colors..." || e2e_fail "the Settings menu does not open"
  e2e_screen_colours | grep -F "Screen Colors..."
  e2e_keys F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end it"
}

plain=$(screen_colours_row --)
mono=$(screen_colours_row -- /B)
no_colour=$(screen_colours_row NO_COLOR=1 --)
empty=$(screen_colours_row NO_COLOR= --)
[ "$plain" != "$mono" ] || e2e_fail "/B does not make Screen Colors... unavailable"
[ "$no_colour" = "$mono" ] || e2e_fail "NO_COLOR=1 differs from /B"
[ "$empty" = "$plain" ] || e2e_fail "an empty NO_COLOR counts"
# A colour in the capture is an SGR 30-37, 40-47, 90-97, 100-107 or 38/48 parameter.
has_colour() { grep -qE $'\e\\[([0-9]*;)*(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9]*)*m' <<<"$1"; }
has_colour "$plain" || e2e_fail "the plain row shows no colour: the check itself is wrong"
! has_colour "$mono" || e2e_fail "/B still draws in colour: $mono"
echo "season folder and NO_COLOR: ok"
