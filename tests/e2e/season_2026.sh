#!/usr/bin/env bash
# The 2026 sample, a 32-team league of 18 weeks and four rounds, on the screens:
#   weeks     the Date Of Games list: 18 dated weeks, then the four rounds
#   board     week 1's game board lists its 16 games, the list's last reached
#   schedule  a team's 17 games and its bye, the title with its four-digit year
#   standings a four-team division's turnover standings: four rows
#   playoff   a wild-card match-up entered, a bet placed on it and settled by the
#             game's data, the bets report and the year-to-date results adding up
#   classic   a folder of the classic files dated 2026 starts in its week, shows 2026
# Parts: weeks board schedule standings playoff classic
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.utf8  # columns of a captured row count characters, not bytes

part=$1

cells() { local row; row=$(e2e_row "$1"); printf '%s' "${row:$(($2 - 1)):$3}"; }
expect_cells() {  # ROW COLUMN TEXT WHAT
  local shown
  shown=$(cells "$1" "$2" "${#3}")
  [ "$shown" = "$3" ] || e2e_fail "$4: row $1 column $2 reads '$shown', not '$3'"
}
start() {  # FOLDER DATE
  e2e_start "$1" TALLYHAWK_DATE="$2" TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
}
quit() {
  e2e_keys F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end the program"
  [ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
}
# The Data menu's item N (from 0), then the team list's team N (from 1).
data_item() {
  e2e_keys M-d
  e2e_wait_for "Team Schedules..." || e2e_fail "no Data menu"
  local i
  for ((i = 0; i < $1; i++)); do e2e_keys Down; done
  e2e_keys Enter
}
pick_team() {
  e2e_wait_for "Alderbrook" || e2e_fail "no team list"
  e2e_keys Home
  local i
  for ((i = 1; i < $1; i++)); do e2e_keys Down; done
  e2e_keys Enter
}

dir=$(e2e_season "$SEASON_2026_FILES_DIR")

case $part in
weeks)
  e2e_start "$dir" TALLYHAWK_DATE=2026-09-12 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
  expect_cells 3 25 "  Tallyhawk  -  2026 Season   " "the title box"
  expect_cells 25 1 "Tallyhawk  -  Football Season & Betting Tracker  -  Continental Football League" \
    "the banner names the league"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
  e2e_keys M-s
  e2e_wait_for "Date Of Games..." || e2e_fail "no Settings menu"
  e2e_keys Enter
  e2e_wait_for "09/13/2026" || e2e_fail "no week list"
  entries() {
    local row
    for ((row = 14; row <= 21; row++)); do cells $row 47 10 | sed 's/ *$//'; echo; done
  }
  listed=$(entries)
  e2e_keys PgDn
  deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(entries)" != "$listed" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "PgDn does not move the list"
    sleep "$E2E_POLL"
  done
  listed+=$'\n'$(entries)
  e2e_keys End
  e2e_wait_for "Final" || e2e_fail "End does not reach the last round"
  listed+=$'\n'$(entries)
  all=$(awk 'NF && !seen[$0]++' <<<"$listed")
  [ "$(grep -cE '^[0-9]{2}/[0-9]{2}/20(26|27)$' <<<"$all")" = 18 ] ||
    e2e_fail "not 18 dated weeks: $(tr '\n' ' ' <<<"$all")"
  [ "$(wc -l <<<"$all")" = 22 ] || e2e_fail "not 22 entries: $(tr '\n' ' ' <<<"$all")"
  [ "$(tail -n 5 <<<"$all" | tr '\n' ' ')" = "01/10/2027 Wild Cd. Div. Ch. Con. Ch. Final " ] ||
    e2e_fail "the list ends: $(tail -n 5 <<<"$all" | tr '\n' ' ')"
  expect_cells 21 47 "Final" "the last round on the list's last row"
  e2e_keys Enter
  e2e_wait_gone "Wild Cd." || e2e_fail "the list stays"
  e2e_keys M-s
  e2e_wait_for "Current Settings" || e2e_fail "no Settings menu"
  e2e_keys Up Enter
  e2e_wait_for "Week Number..." || e2e_fail "no current settings"
  expect_cells 15 42 "Date Of Games...02/14/2027" "the final's date, four-digit year"
  expect_cells 16 42 "Week Number... 22" "its number"
  e2e_keys x
  quit
  ;;
board)
  start "$dir" 2026-09-12
  e2e_keys M-p
  e2e_wait_for "Picks..." || e2e_fail "no Prediction menu"
  e2e_keys Enter
  e2e_wait_for "vs. RAVENWOOD" || e2e_fail "no game list"
  games=$(e2e_screen | awk 'NR >= 4 && NR <= 19' | grep -c ' vs\. ')
  [ "$games" = 16 ] || e2e_fail "week 1 lists $games games, not 16"
  expect_cells 4 33 "Alderbrook    vs. RAVENWOOD       NL" "the first game"
  expect_cells 19 33 "Foxhollow     vs. PINECREST       NL" "the last game"
  e2e_keys End Enter
  e2e_wait_for "Enter The Spread For PINECREST" || e2e_fail "End and Enter do not reach the last"
  expect_cells 7 8 " Gm Date:  09/14/2026" "the Monday game keeps its day"
  e2e_keys Escape
  e2e_wait_gone "Enter The Spread" || e2e_fail "Esc in the spread field does not end the board"
  quit
  ;;
schedule)
  start "$dir" 2026-09-12
  data_item 2
  e2e_wait_for "2026 Schedules" || e2e_fail "no season list"
  expect_cells 15 8 "2025 Schedules" "last season's year"
  e2e_keys Enter
  pick_team 3  # Calloway, off in week 9
  e2e_wait_for "2026 Schedule For Calloway" || e2e_fail "no schedule title"
  games() {
    local row
    for ((row = 8; row <= 23; row++)); do cells $row 29 19; echo; done | grep -av Bye
  }
  expect_cells 8 29 "09/13  Thornbury" "the first game"
  expect_cells 16 29 "11/08  Bye" "the bye in its week"
  expect_cells 23 29 "12/27  Kingsmere" "the window's last row"
  [ "$(cells 23 75 1)" = "↓" ] || e2e_fail "no mark of rows below"
  shown=$(games)
  e2e_keys End
  e2e_wait_for "01/10  Easton Ridge" || e2e_fail "End does not scroll to the last game"
  expect_cells 8 29 "09/27  Elmstead" "scrolled by two rows"
  expect_cells 23 29 "01/10  Easton Ridge" "the 17th game on the last row"
  [ "$(cells 8 75 1)" = "↑" ] || e2e_fail "no mark of rows above"
  shown+=$'\n'$(games)
  count=$(awk 'NF && !seen[$0]++' <<<"$shown" | wc -l)
  [ "$count" = 17 ] || e2e_fail "$count games shown, not 17"
  e2e_keys x Escape Escape
  quit
  ;;
standings)
  start "$dir" 2026-09-12
  data_item 3
  e2e_wait_for "American North" || e2e_fail "no division list"
  e2e_keys Down Enter
  e2e_wait_for "American North Conference" || e2e_fail "no standings"
  expect_cells 13 15 "Easton Ridge" "team 1 of 4"
  expect_cells 16 15 "Hollister" "team 4 of 4"
  [ "$(cells 17 12 1)" = "╚" ] || e2e_fail "the window does not end below the fourth row"
  e2e_keys x Escape
  quit
  ;;
playoff)
  start "$dir" 2027-01-15
  e2e_keys M-p
  e2e_wait_for "Picks..." || e2e_fail "no Prediction menu"
  e2e_keys Enter
  e2e_wait_for "Amer. Wild Card #3" || e2e_fail "no wild-card games"
  [ "$(e2e_screen | grep -c 'Wild Card #')" = 6 ] || e2e_fail "not six wild-card games"
  e2e_keys Enter
  e2e_wait_for "Please Enter The Teams For The Amer. Wild Card #1..." || e2e_fail "no match-up"
  e2e_keys Down Enter  # Bexley Harbor visits
  e2e_wait_for "Bexley Harbor  vs." || e2e_fail "no visitors"
  e2e_keys Down Down Down Down Enter  # Easton Ridge at home
  e2e_wait_for "Correct? (Y/N)" || e2e_fail "no confirmation"
  e2e_keys y
  e2e_wait_for "Enter The Spread For EASTON RIDGE" || e2e_fail "no game screen"
  e2e_type "-3"
  e2e_keys Enter
  e2e_wait_for "Under/Over" || e2e_fail "no totals line"
  e2e_type "44"
  e2e_keys Enter
  e2e_wait_for "Enter Vigorish" || e2e_fail "no vigorish"
  e2e_type "10"
  e2e_keys Enter
  e2e_wait_for "Information Correct?" || e2e_fail "no confirmation"
  e2e_keys y
  e2e_wait_for "Place A Bet?" || e2e_fail "no bet question"
  e2e_keys y 1 1
  e2e_wait_for "Enter Amount Bet On EASTON RIDGE" || e2e_fail "no amount"
  e2e_type "100"
  e2e_keys Enter
  e2e_wait_for "Information Correct?" || e2e_fail "no bet confirmation"
  e2e_keys y
  e2e_wait_for "Another Bet?" || e2e_fail "the bet was not taken"
  e2e_keys n
  e2e_wait_for "Amer. Wild Card #2" || e2e_fail "the list does not come back"
  e2e_keys Escape
  data_item 0
  pick_team 5  # Easton Ridge
  e2e_wait_for "║ 17" || e2e_fail "no week list"
  e2e_keys End Enter
  e2e_wait_for "Week # 19  Data For:  Easton Ridge   vs.  Bexley Harbor" || e2e_fail "no entry"
  for figure in 150 200 110 230 24 17 1 3; do
    e2e_type "$figure"
    e2e_keys Enter
  done
  e2e_wait_for "Data Correct?" || e2e_fail "no data question"
  e2e_keys y
  e2e_wait_gone "Data Correct?" || e2e_fail "the entry stays"
  e2e_keys Escape M-r
  e2e_wait_for "View..." || e2e_fail "no Reports menu"
  e2e_keys Enter
  e2e_wait_for "YTD Bets" || e2e_fail "no report list"
  e2e_keys Enter
  e2e_wait_for "Bets For Weekend Of 01/17/2027" || e2e_fail "no bets report of the wild-card week"
  e2e_screen | grep -qE '\$100  EASTON RIDGE    -3\.0  Bexley Harbor +W' || e2e_fail "the bet is not won"
  e2e_keys Escape
  e2e_wait_gone "Bets For Weekend Of" || e2e_fail "the report stays"
  e2e_keys M-r
  e2e_wait_for "View..." || e2e_fail "no Reports menu"
  e2e_keys Enter
  e2e_wait_for "YTD Bets" || e2e_fail "no report list"
  e2e_keys Down Down Enter
  e2e_wait_for "Won        Lost" || e2e_fail "no year-to-date results"
  e2e_screen | grep -qE 'Team +100\.00 +0\.00 +0\.00 +\+\$100\.00' || e2e_fail "the team line"
  e2e_screen | grep -qE 'Total +\$100\.00 +\$0\.00 +\$0\.00 +\+\$100\.00' || e2e_fail "the total"
  e2e_keys x
  quit
  ;;
classic)
  # The 1994 sources moved on 32 years make a season of the classic files dated 2026.
  src="$E2E_DIR/sources"
  mkdir "$src"
  data="$(dirname "$0")/../../data"
  for f in teams.csv schedule-1994.csv post-season-1994.csv results-1993.csv; do
    sed -E 's/,1993-/,2025-/; s/,1994-/,2026-/; s/,1995-/,2027-/' "$data/$f" >"$src/$f"
  done
  made="$E2E_DIR/classic-2026"
  "$TALLYHAWK_BIN" new-season "$made" --teams "$src/teams.csv" --schedule "$src/schedule-1994.csv" \
    --post-season "$src/post-season-1994.csv" --last-season "$src/results-1993.csv" >/dev/null ||
    e2e_fail "new-season refused the moved sources"
  [ -e "$made/SCHED94P.DAT" ] && [ ! -e "$made/SEASON.DAT" ] || e2e_fail "not the classic files"
  [ "$(od -An -c -j60 -N6 "$made/SCHED94P.DAT" | tr -d ' ')" = 260904 ] || e2e_fail "week 1's date"
  e2e_start "$made" TALLYHAWK_DATE=2026-10-01 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
  expect_cells 3 25 "  Tallyhawk  -  2026 Season   " "the title box"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
  e2e_keys M-s
  e2e_wait_for "Current Settings" || e2e_fail "no Settings menu"
  e2e_keys Up Enter
  e2e_wait_for "Week Number..." || e2e_fail "no current settings"
  expect_cells 15 42 "Date Of Games...10/02/2026" "week 5's date, the first after today"
  expect_cells 16 42 "Week Number... 5" "the week of the first date on or after today"
  e2e_keys x
  data_item 2
  e2e_wait_for "2026 Schedules" || e2e_fail "the season list does not show 2026"
  expect_cells 15 8 "2025 Schedules" "last season's year"
  e2e_keys Escape
  quit
  ;;
*)
  e2e_fail "no part $part"
  ;;
esac
echo "season 2026 $part: ok"
