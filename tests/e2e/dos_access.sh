#!/usr/bin/env bash
# Misc > "DOS Access": the shell gets the terminal in its normal mode, cleared, with
# "Type exit to return to Tallyhawk..." in green on black on its last row and the
# shell's prompt on a new line below it (the terminal scrolls by one). After exit the
# picture is exactly as before, the Misc menu open.
set -u
source "$(dirname "$0")/lib.sh"

banner="Type exit to return to Tallyhawk..."

e2e_start "$(e2e_season)" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x Right Right Right Right Right
e2e_wait_for "DOS Access" || e2e_fail "no Misc menu"
e2e_keys Down Down
sleep 0.3
picture=$(e2e_screen)
e2e_keys Enter
e2e_wait_for "$banner" || e2e_fail "no banner"
sleep 0.3

e2e_terminal_restored || e2e_fail "the shell got the terminal in $(e2e_terminal_modes)"
e2e_keyboard_restored || e2e_fail "the shell got the keyboard in $(e2e_keyboard_modes | head -n 4)"
[ "$(e2e_screen | sed -n 1,23p | tr -d ' \n')" = "" ] || e2e_fail "the screen was not cleared"
[ "$(e2e_row 24)" = "$banner" ] || e2e_fail "the banner is not on the last row, the prompt below it"
e2e_screen_colours | sed -n 24p | grep -qF $'\e[32m\e[40m'"$banner" ||
  e2e_fail "the banner is not green on black: $(e2e_screen_colours | sed -n 24p | cat -v)"
[ -n "$(e2e_row 25 | tr -d ' ')" ] || e2e_fail "no prompt below the banner"

e2e_type "exit"
e2e_keys Enter
e2e_wait_gone "$banner" || e2e_fail "exit did not come back"
e2e_wait_for "DOS Access" || e2e_fail "the Misc menu did not come back"
sleep 0.3
# The text (the menu's redisplay may give its blank cells another foreground).
[ "$(e2e_screen)" = "$picture" ] || e2e_fail "the picture after the shell differs"
e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
echo "DOS access: ok"
