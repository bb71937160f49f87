#!/usr/bin/env bash
# The season's reports: "Method Record..." and "Bankroll..." on a season whose first
# eight weeks' results and spreads came in by import, with bets: each opens, scrolls to
# its end and back, prints with P and closes, leaving the screen as it was. The
# record's Pts/Yd row agrees with `tallyhawk export record`, the bankroll's total with
# the year-to-date results.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # columns counted in characters

# The characters of a row from a column (1-based).
cells() {
  local text
  text=$(e2e_row "$1")
  while [ ${#text} -lt 80 ]; do text+=" "; done
  printf '%s' "${text:$(($2 - 1)):$3}"
}

# Results and spreads for every game of weeks 1 to $2, by import: the season's games
# as `export games` lists them, each given figures and a line from its row number.
import_results() {
  (cd "$1" && env -u TERM "$TALLYHAWK_BIN" export games) >"$E2E_DIR/games.csv" ||
    e2e_fail "export games failed"
  awk -F, -v last="$2" 'NR == 1 {
      print "week,away,home,away_points,away_rush,away_pass,away_turnovers," \
            "home_points,home_rush,home_pass,home_turnovers,home_line"
      next
    }
    $1 <= last {
      n = NR * 37
      printf "%d,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d,%.1f\n", $1, $3, $4,
        7 + n % 28, 60 + n % 120, 120 + n % 180, n % 4,
        7 + (n * 3) % 28, 60 + (n * 7) % 120, 120 + (n * 11) % 180, (n * 5) % 4,
        ((n * 13) % 29 - 14) / 2
    }' "$E2E_DIR/games.csv" >"$E2E_DIR/results.csv"
  (cd "$1" && env -u TERM "$TALLYHAWK_BIN" import "$E2E_DIR/results.csv") >/dev/null ||
    e2e_fail "the import of the results failed"
}

# Bets of weeks 3-5 as 16-bit little-endian records: week, kind, result, team, points,
# other team, points, side, line, amount, vigorish; the import settles those on its
# games afresh.
write_bets() {
  perl -e 'print pack("s<*", @ARGV)' \
    5 -1 -1 1 24 2 17 -1 -35 110 100 \
    5 -1 1 3 10 4 21 0 70 250 100 \
    5 1 -1 1 24 2 17 1 415 100 45 \
    5 2 2 1 24 2 17 1 410 200 100 \
    4 -1 -1 5 20 6 21 0 30 1000 100 \
    5 0 0 5 0 6 0 0 0 999 100 \
    5 -1 0 5 0 6 0 0 0 32750 100 \
    3 1 1 2 20 1 24 1 450 100 45 >"$1/BETS94P.DAT"
}

dir=$(e2e_season)
write_bets "$dir"
import_results "$dir" 8
e2e_start "$dir" TALLYHAWK_DATE=1994-10-30 TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
e2e_keys M-r
e2e_wait_for "Method Record..." || e2e_fail "no Method Record item"
e2e_wait_for "Bankroll..." || e2e_fail "no Bankroll item"
before=$(e2e_screen | sed -n '8,25p')

# opens ITEM-LETTER TITLE: the item chosen by its letter, its title on row 11.
opens() {
  e2e_keys "$1" Enter
  e2e_wait_for "$2" || e2e_fail "no window titled $2"
  [ "$(cells 12 22 35)" = "P Prints This Report, Esc Closes It" ] || e2e_fail "no key line"
}
# scrolls LAST-ROW-TEXT: End shows the last row on row 23; Home the first on row 15.
scrolls() {
  local first
  first=$(cells 15 6 69)
  e2e_keys End
  e2e_wait_for "$1" || e2e_fail "End does not reach: $1"
  cells 23 1 80 | grep -qF "$1" || e2e_fail "the last row is not on row 23: $(cells 23 1 80)"
  e2e_keys Home
  e2e_wait_gone "$1" || e2e_fail "Home does not go back"
  [ "$(cells 15 6 69)" = "$first" ] || e2e_fail "Home shows '$(cells 15 6 69)'"
}
# prints TEXT...: P prints the report; the print file gains it, with each text.
prints() {
  local size=0 text
  [ -e "$dir/tallyhawk-print.txt" ] && size=$(stat -c %s "$dir/tallyhawk-print.txt")
  e2e_keys p
  e2e_wait_for "Report Printed ...  Press Any Key To Continue" || e2e_fail "it did not print"
  e2e_keys x
  e2e_wait_gone "Report Printed" || e2e_fail "the completion message stays"
  tail -c +$((size + 1)) "$dir/tallyhawk-print.txt" | iconv -f CP437 -t UTF-8 >"$E2E_DIR/printed"
  for text in "$@"; do
    grep -qF -- "$text" "$E2E_DIR/printed" || e2e_fail "the printout lacks: $text"
  done
  grep -qF "P Prints" "$E2E_DIR/printed" && e2e_fail "the key line went to paper"
  [ "$(tail -c 1 "$dir/tallyhawk-print.txt" | od -An -tx1 | tr -d ' ')" = 0c ] ||
    e2e_fail "no form feed after the report"
}
closes() {
  e2e_keys Escape
  e2e_wait_gone "P Prints This Report" || e2e_fail "the window did not close"
  [ "$(e2e_screen | sed -n '8,25p')" = "$before" ] || e2e_fail "rows 8-25 are not as before"
}

# --- the method record against the export's game-by-game walk ---
(cd "$dir" && env -u TERM "$TALLYHAWK_BIN" export record) >"$E2E_DIR/record.csv" ||
  e2e_fail "export record failed"
read -r won lost pushed < <(awk -F, 'NR > 1 { n[$15]++ }
  END { print n["won"] + 0, n["lost"] + 0, n["push"] + 0 }' "$E2E_DIR/record.csv")
games=$(($(wc -l <"$E2E_DIR/record.csv") - 1))
[ "$games" -gt 50 ] || e2e_fail "the export walked $games games"
opens m "Method Record, Weeks 2 To 8"
pts_yd=$(printf '%-20s%6d%7d%7d' "Pts/Yd Alone" "$won" "$lost" "$pushed")
[ "$(cells 15 10 40)" = "$pts_yd" ] || e2e_fail "Pts/Yd row '$(cells 15 10 40)', not '$pts_yd'"
scrolls "Of $games Games"
prints "Method Record, Weeks 2 To 8" "$pts_yd" "Win % To Break Even At 10% Vigorish: 52.38"
closes

# --- the bankroll against the year to date ---
# The figures of a Total row: "$1,210.00" and "1210" alike as 1210.00.
figures() { tr -d '$,+' | awk '{ for (i = 2; i <= NF; i++) printf "%.2f ", $i; print "" }'; }
e2e_keys Up Up Enter
e2e_wait_for "YTD Bets" || e2e_fail "no report list"
e2e_keys Down Down Enter
e2e_wait_for "Won        Lost" || e2e_fail "no year-to-date window"
ytd=$(e2e_screen | grep -E 'Total +\$' | sed 's/^[^T]*//; s/ *║.*$//' | figures)
e2e_keys x
e2e_wait_gone "Won        Lost" || e2e_fail "the year to date did not close"

opens b "Bankroll Week By Week"
# Total, bets, risked, won, lost, vigorish, net: won to net against the year to date.
read -r -a total < <(e2e_screen | grep -E 'Total +[0-9]' | sed 's/^[^T]*//; s/ *║.*$//' | figures)
[ "${total[2]} ${total[3]} ${total[4]} ${total[5]} " = "$ytd" ] ||
  e2e_fail "bankroll total '${total[*]}' against the year to date '$ytd'"
scrolls "All  "
prints "Bankroll Week By Week" "Cumulative Net By Week" "Closing-Line Value" "Largest Drawdown:" "█"
closes

e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end the program"
echo "season reports: ok"
