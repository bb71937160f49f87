#!/usr/bin/env bash
# What a newcomer meets first: a bare tallyhawk with no season anywhere starts on the
# sample in the user's data folder, made at first use; a terminal of 80x24 runs it
# (rows 1-24, the banner row back once the window grows); a larger one shows the
# picture in its middle, where clicks still find the menu titles; the wheel moves the
# highlight of the open menu and list.
# Parts: data_folder small_window large_window wheel
set -u
source "$(dirname "$0")/lib.sh"

banner="Tallyhawk  -  Football Season & Betting Tracker"

data_folder() {
  local home="$E2E_DIR/home" here="$E2E_DIR/elsewhere"
  mkdir -p "$home" "$here"
  local data="$home/.local/share/tallyhawk"
  e2e_start "$here" HOME="$home" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "a bare tallyhawk does not start"
  for file in "$SEASON_FILES_DIR"/*; do
    cmp -s "$file" "$data/$(basename "$file")" || e2e_fail "no sample $(basename "$file") in $data"
  done
  e2e_keys x F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end it"
  [ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
  e2e_lines | grep -qF "made the season folder $data from the sample season" ||
    e2e_fail "no line on standard error about the new folder"
  [ -s "$data/CONFIG.DAT" ] || e2e_fail "the settings were not written into $data"
  [ -z "$(ls -A "$here")" ] || e2e_fail "the current folder was written to: $(ls -A "$here")"

  # The second start uses the folder as it is, without a word.
  e2e_start "$here" HOME="$home" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "the second start does not start"
  e2e_keys x F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end the second run"
  ! e2e_lines | grep -qF "made the season folder" || e2e_fail "the folder was made again"

  # XDG_DATA_HOME names the data folder's parent.
  e2e_start "$here" HOME="$home" XDG_DATA_HOME="$E2E_DIR/xdg" TALLYHAWK_DATE=1994-09-10 \
    TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no start with XDG_DATA_HOME"
  [ -f "$E2E_DIR/xdg/tallyhawk/SCHED94P.DAT" ] || e2e_fail "XDG_DATA_HOME was not used"
  e2e_signal TERM
  e2e_wait_exit || e2e_fail "SIGTERM did not end it"
}

small_window() {
  E2E_ROWS=24 e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- \
    "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box at 80x24"
  local rows
  rows=$(e2e_screen)
  ! grep -qF "$banner" <<<"$rows" || e2e_fail "the banner row is shown at 80x24"
  e2e_resize 80 25
  e2e_wait_for "$banner" || e2e_fail "the banner row is not drawn when the window grows"
  [ "$(e2e_screen | head -n 24)" = "$rows" ] || e2e_fail "rows 1-24 at 80x24 are not the picture's"
  e2e_resize 80 24
  e2e_wait_gone "$banner" || e2e_fail "the banner stays at 80x24"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "a key does not reach the opening box at 80x24"
  e2e_keys F10
  e2e_wait_for "Exit Program?" || e2e_fail "F10 does not ask at 80x24"
  e2e_keys y
  e2e_wait_exit || e2e_fail "F10 y did not end it at 80x24"
  [ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
}

large_window() {
  E2E_COLUMNS=120 E2E_ROWS=40 e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 \
    TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box at 120x40"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "no menu bar at 120x40"
  # The picture's rows 1-25 are the pane's rows 8-32, its columns 1-80 the pane's 21-100.
  local bar=" F1=Help  Data  Prediction  Reports  Settings  Misc  F10=Quit"
  [ "$(e2e_row 8 | sed 's/ *$//')" = "$(printf '%20s' '')$bar" ] ||
    e2e_fail "the menu bar is not on row 8 from column 21: '$(e2e_row 8)'"
  e2e_row 32 | grep -qF "$(printf '%27s' '')$banner" || e2e_fail "the banner is not on row 32"
  local colours
  colours=$(e2e_screen_colours)
  [ -z "$(sed -n '1,7p; 33,40p' <<<"$colours" | tr -d '\n')" ] ||
    e2e_fail "the rows round the picture are not blank in the terminal's own colours"
  [[ $(sed -n 8p <<<"$colours") == "$(printf '%20s' '')"$'\e['* ]] ||
    e2e_fail "the columns left of the picture are not in the terminal's own colours"
  e2e_click 8 69  # "Misc", column 49 of the picture
  e2e_wait_for "Calculator" || e2e_fail "a click on Misc does not open it"
  e2e_click 11 70  # "Calendar", its second item
  e2e_wait_for "Su Mo Tu We Th Fr Sa" || e2e_fail "a click on Calendar does not choose it"
  e2e_keys Escape F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end it at 120x40"
}

wheel() {
  e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
  e2e_keys x M-s
  e2e_wait_for "Current Settings" || e2e_fail "Alt+S does not open Settings"
  # Up from "Date Of Games..." wraps to the last item, "Current Settings".
  e2e_wheel up 3 50
  sleep 0.3
  e2e_keys Enter
  e2e_wait_for "Week Number..." || e2e_fail "the wheel did not reach Current Settings"
  e2e_keys x
  e2e_wait_gone "Week Number..." || e2e_fail "Current Settings did not close"
  local notch
  for notch in 1 2 3 4; do e2e_wheel up 6 50; done  # to "Previous Games Used..."
  sleep 0.3
  e2e_keys Enter
  e2e_wait_for "11" || e2e_fail "no games list"
  e2e_wheel up 10 68  # from 11 to 10 games
  sleep 0.3
  e2e_keys Enter
  e2e_wait_gone "╚════╝" || e2e_fail "the games list did not close"
  for notch in 1 2 3 4; do e2e_wheel down 6 50; done
  sleep 0.3
  e2e_keys Enter
  e2e_wait_for "Previous Games Used... 10" || e2e_fail "the wheel did not move the list's highlight"
  e2e_keys x F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end it"
}

"${1:?which part}"
echo "first run $1: ok"
