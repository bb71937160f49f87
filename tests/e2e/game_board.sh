#!/usr/bin/env bash
# A week on the game board: the home-field advantage of week 6's first game's home
# team, its spread, totals line and vigorish, the prediction, two bets; then the
# final's match-up on neutral ground; the bytes the files are left with.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.utf8  # columns of a captured row count characters, not bytes

HOME_TEAM="Bramblewood"  # team 2; week 6's first game is Carrow Mesa (4) at Bramblewood
HOME_CAPS="BRAMBLEWOOD"
VISITORS="Carrow Mesa"

# cells ROW COLUMN LENGTH: those cells of a screen row.
cells() { local row; row=$(e2e_row "$1"); printf '%s' "${row:$(($2 - 1)):$3}"; }
expect_cells() {  # ROW COLUMN TEXT WHAT
  local shown
  shown=$(cells "$1" "$2" "${#3}")
  [ "$shown" = "$3" ] || e2e_fail "$4: row $1 column $2 reads '$shown', not '$3'"
}
# hex FILE OFFSET LENGTH: the bytes as "06 00 ...".
hex() { od -An -v -tx1 -j "$2" -N "$3" "$1" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
slot_offset() { echo $((288 + 384 * ($1 - 1) + 24 * $2)); }  # team, slot
week_slot() {  # team, week: the slot holding the week
  local s
  for s in $(seq 0 15); do
    [ "$(od -An -td2 -j "$(slot_offset "$1" "$s")" -N2 "$dir/SCHED94P.DAT" | tr -d ' ')" = "$2" ] &&
      { echo "$s"; return; }
  done
}

dir=$(e2e_season)
e2e_start "$dir" TALLYHAWK_DATE=1994-10-05 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"

# Settings > Home Field Advantage...: team 2, then 7.
e2e_keys M-s
e2e_wait_for "Home Field Advantage..." || e2e_fail "Alt+S does not open Settings"
e2e_keys Down Down Enter
e2e_wait_for "Ashby Forge" || e2e_fail "no team list"
e2e_keys Down Enter
e2e_wait_for "║ 9 ║" || e2e_fail "no value list"
e2e_keys 7 Enter
e2e_wait_gone "║ 9 ║" || e2e_fail "the value list did not close"

# Prediction > Picks...: the first game.
e2e_keys M-p
e2e_wait_for "Picks..." || e2e_fail "Alt+P does not open Prediction"
e2e_keys Enter
e2e_wait_for "$VISITORS   vs. $HOME_CAPS" || e2e_fail "no game list"
expect_cells 4 33 "$VISITORS   " "the first game"
e2e_keys Enter
e2e_wait_for "Enter The Spread For $HOME_CAPS:" || e2e_fail "no spread prompt"
e2e_type "-7"
e2e_keys Enter
e2e_wait_for "Enter The Under/Over (Totals) Line:" || e2e_fail "no totals prompt"
e2e_type "41."
e2e_keys Enter
e2e_wait_for "Enter Vigorish:" || e2e_fail "no vigorish prompt (manual mode)"
e2e_type "10"
e2e_keys Enter
e2e_wait_for "Information Correct?  (Y/N)" || e2e_fail "no confirmation"
expect_cells 8 19 "$HOME_CAPS  -7" "the home side"
expect_cells 8 50 "Vig:  10%  (Manual Vig)" "the vigorish"
expect_cells 9 8 "U/O Line:  41.5" "the totals line"
e2e_keys Y
e2e_wait_for "Place A Bet?  (Y/N)" || e2e_fail "no bet question"
expect_cells 15 11 "$VISITORS  " "the visitors' row"
expect_cells 15 24 "      0           0" "the visitors' figures"
expect_cells 16 11 "$HOME_CAPS  " "the home row"
expect_cells 16 24 "      7           7" "the home figures end at columns 30 and 42"
expect_cells 18 11 "Play:  $VISITORS + 7" "the play"
expect_cells 18 50 "PSR: ???" "the play's PSR"
expect_cells 20 11 " U/O:  1    (Play Under)" "the totals play"
expect_cells 20 50 "HFA:  7" "the advantage"

# A side bet on the visitors and an under bet.
e2e_keys Y 1 2
e2e_wait_for "Enter Amount Bet On $VISITORS + 7:  \$" || e2e_fail "no amount prompt"
e2e_type "100"
e2e_keys Enter Y
e2e_wait_for "Another Bet?  (Y/N)" || e2e_fail "no second bet question"
expect_cells 9 50 "BTW:  \$ 100" "the week's bets after one"
expect_cells 10 19 "\$ 100   $VISITORS + 7" "the first bet"
e2e_keys Y 2
e2e_wait_for "Enter Amount Bet On Under 41.5:  \$" || e2e_fail "no under amount prompt"
e2e_type "50"
e2e_keys Enter
e2e_wait_for "\$ 50   Under 41.5" || e2e_fail "the second bet is not shown"
expect_cells 11 19 "\$ 50   Under 41.5" "the second bet"
e2e_keys Y
e2e_wait_for "  -7.0" || e2e_fail "the list does not show the new line"
expect_cells 4 65 "  -7.0" "the line text at column 65"

# The same game again: both bets count in the week's total; Esc ends the command.
e2e_keys Enter
e2e_wait_for "Enter The Spread For $HOME_CAPS:" || e2e_fail "the game does not open again"
expect_cells 9 50 "BTW:  \$ 150" "the week's bets after two"
e2e_keys Escape
e2e_wait_gone "Enter The Spread For" || e2e_fail "Esc in the spread does not end the command"

# The final: the match-up, then a pick 'em game on neutral ground.
e2e_keys M-s
e2e_wait_for "Date Of Games..." || e2e_fail "Alt+S does not open Settings again"
e2e_keys Enter
e2e_wait_for "09/04/94" || e2e_fail "no week list"
e2e_keys End
e2e_wait_for "Super B." || e2e_fail "End does not reach the final"
e2e_keys Enter
e2e_wait_gone "Super B." || e2e_fail "the week list did not close"
e2e_keys M-p
e2e_wait_for "Picks..." || e2e_fail "Alt+P does not open Prediction again"
e2e_keys Enter
e2e_wait_for "Meridian Bowl" || e2e_fail "the final is not listed by its title"
e2e_keys Enter
e2e_wait_for "Please Enter The Teams For The Meridian Bowl..." || e2e_fail "no match-up window"
e2e_keys Enter
e2e_wait_for "Ashby Forge    vs." || e2e_fail "the visitors are not shown"
e2e_keys Down Enter
e2e_wait_for "$HOME_TEAM      Correct? (Y/N)" || e2e_fail "the home team is not shown"
e2e_keys Y
e2e_wait_for "Enter The Spread For $HOME_CAPS:" || e2e_fail "the final's game screen does not open"
e2e_keys Enter
e2e_wait_for "Enter The Under/Over (Totals) Line:" || e2e_fail "no totals prompt in the final"
e2e_type "3"
e2e_keys Enter
e2e_wait_for "Enter Vigorish:" || e2e_fail "no vigorish prompt in the final"
e2e_keys Enter
e2e_wait_for "Information Correct?  (Y/N)" || e2e_fail "no confirmation in the final"
e2e_keys Y
e2e_wait_for "Place A Bet?  (Y/N)" || e2e_fail "no bet question in the final"
expect_cells 20 50 "HFA:  0" "no advantage in the final"
expect_cells 16 24 "      0           0" "the home figures of the final"
e2e_keys N
e2e_wait_for "Ashby Forge   vs. $HOME_CAPS     Pick" || e2e_fail "the final's list text"
e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"

# The files.
[ "$(hex "$dir/SCHED94P.DAT" 2 2)" = "07 00" ] || e2e_fail "advantage $(hex "$dir/SCHED94P.DAT" 2 2)"
for team in 2 4; do
  s=$(week_slot $team 6)
  [ -n "$s" ] || e2e_fail "team $team has no week 6"
  line=$(hex "$dir/SCHED94P.DAT" $(($(slot_offset $team "$s") + 22)) 2)
  [ "$line" = "ba ff" ] || e2e_fail "team $team's week-6 line is $line"
done
[ "$(stat -c %s "$dir/PICKS94P.DAT")" = 40 ] || e2e_fail "PICKS94P.DAT is not 40 bytes"
pick="06 00 00 00 04 00 02 00 46 00 00 00 00 00 0b 00 00 00 00 00"
[ "$(hex "$dir/PICKS94P.DAT" 0 20)" = "$pick" ] || e2e_fail "pick 1: $(hex "$dir/PICKS94P.DAT" 0 20)"
bets="06 00 ff ff 00 00 04 00 00 00 02 00 00 00 00 00 46 00 64 00 64 00"
bets="$bets 06 00 01 00 00 00 02 00 00 00 04 00 00 00 01 00 9f 01 32 00 64 00"
[ "$(stat -c %s "$dir/BETS94P.DAT")" = 44 ] || e2e_fail "BETS94P.DAT is not 44 bytes"
[ "$(hex "$dir/BETS94P.DAT" 0 44)" = "$bets" ] || e2e_fail "bets: $(hex "$dir/BETS94P.DAT" 0 44)"
[ "$(hex "$dir/POST94.DAT" 526 2)" = "00 00" ] || e2e_fail "the final's line $(hex "$dir/POST94.DAT" 526 2)"
echo "game board: ok"
