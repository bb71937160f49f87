#!/usr/bin/env bash
# Reports: the bets view with a deletion, printing to the default print file, the
# year-to-date results; then a printer that is not there, a print command that fails
# and a damaged bets file.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # columns counted in characters

WHITE_ON_BLUE=$'\e[97m\e[44m'
BLACK_ON_RED=$'\e[30m\e[41m'

# The characters of a row from a column (1-based).
cells() {
  local text
  text=$(e2e_row "$1")
  while [ ${#text} -lt 80 ]; do text+=" "; done
  printf '%s' "${text:$(($2 - 1)):$3}"
}

# Bets as 16-bit little-endian fields, one record per call.
le16() {
  local v=$((($1 + 65536) % 65536))
  printf "\\$(printf '%03o' $((v & 255)))\\$(printf '%03o' $((v >> 8)))"
}
bet() { for field in "$@"; do le16 "$field"; done; }
write_bets() {
  {
    bet 5 -1 -1 1 24 2 17 -1 -35 110 100
    bet 5 -1 1 3 10 4 21 0 70 250 100
    bet 5 1 -1 1 24 2 17 1 415 100 45
    bet 5 2 2 1 24 2 17 1 410 200 100
    bet 4 -1 -1 5 20 6 21 0 30 1000 100
    bet 5 0 0 5 0 6 0 0 0 999 100
    bet 5 -1 0 5 0 6 0 0 0 32750 100
    bet 3 1 1 2 20 1 24 1 450 100 45
    bet 5 2 0 6 0 5 0 1 445 75 100
  } >"$1"
}

# Report rows with the sample league's names: amount, team, line, other team, result.
side_row() { printf '     %7s  %-13s %6s  %-13s            %s' "$@"; }
totals_row() { printf '     %7s  %-13s    vs.  %-13s  %s   %6s%s' "$@"; }
ROW1=$(side_row '$110' 'ASHBY FORGE' '-3.5' 'Bramblewood' '    W')
ROW2=$(side_row '$250' 'Brindle Cove' '+7.0' 'CARROW MESA' '    L')
ROW3=$(totals_row '$100' 'ASHBY FORGE' 'Bramblewood' U '+41.5' '    W')
ROW4=$(totals_row '$200' 'ASHBY FORGE' 'Bramblewood' O '+41.0' '    T')
ROW7=$(side_row '$32750' 'Copper Ridge' '+0.0' 'COYOTE BEND' '     ')
ROW9=$(totals_row '$75' 'COYOTE BEND' 'Copper Ridge' O '+44.5' '     ')
HEADING="      Amount  Team Bet      Spread  Other Team    U/O  Spread  W/L/T"
UNDERLINE="      ------  ---- ---      ------  ----- ----    ---  ------  -----"
YTD=(
  "            Won        Lost         Vig        Total"
  "            ---        ----         ---        -----"
  "Team     1,110.00      250.00       25.00     +\$835.00"
  "Under      100.00      100.00        4.50       -\$4.50"
  "Over         0.00        0.00        0.00       +\$0.00"
  "       ----------  ----------  ----------   ----------"
  "Total   \$1,210.00     \$350.00      \$29.50     +\$830.50"
)

bets_report() {  # the rows
  printf '%30sTallyhawk\r\n%26sBets For Weekend Of 10/02/94\r\n\r\n\r\n%s\r\n%s\r\n' \
    "" "" "$HEADING" "$UNDERLINE"
  local row
  for row in "$@"; do printf '%s\r\n' "$row"; done
  printf '\r\n\f'
}
ytd_report() {
  printf '%31sTallyhawk\r\n%26sYear To Date Betting Results\r\n\r\n' "" ""
  local line
  for line in "${YTD[@]}"; do printf '            %s\r\n' "$line"; done
  printf '\f'
}

# start FOLDER [VAR=value ...]: past the opening box to the menu bar.
start() {
  local dir=$1
  shift
  e2e_start "$dir" TALLYHAWK_DATE=1994-10-01 TALLYHAWK_QUIET=1 "$@" -- "$TALLYHAWK_BIN"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "no opening box"
  e2e_keys x
  e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
}
# choose ITEM-DOWNS REPORT-DOWNS: Reports > View... (0) or Print... (1), then the report.
choose() {
  e2e_keys M-r
  e2e_wait_for "View..." || e2e_fail "no Reports menu"
  local i
  for ((i = 0; i < $1; i++)); do e2e_keys Down; done
  e2e_keys Enter
  e2e_wait_for "YTD Bets" || e2e_fail "no report list"
  for ((i = 0; i < $2; i++)); do e2e_keys Down; done
  e2e_keys Enter
}
quit() {
  e2e_keys F10 y
  e2e_wait_exit || e2e_fail "F10 y did not end the program"
}

# --- the bets view, a deletion, two printed reports, the year to date ---
dir=$(e2e_season)
write_bets "$dir/BETS94P.DAT"
cp "$dir/BETS94P.DAT" "$E2E_DIR/bets-before"
start "$dir"
e2e_keys M-r
e2e_wait_for "View..." || e2e_fail "no Reports menu"
e2e_keys Enter
e2e_wait_for "YTD Bets" || e2e_fail "no report list"
before_view=$(e2e_screen | sed -n '9,25p')
e2e_keys Enter
e2e_wait_for "Bets For Weekend Of 10/02/94" || e2e_fail "no bets view"
[ "$(cells 10 31 9)" = Tallyhawk ] || e2e_fail "product line: '$(cells 10 1 80)'"
[ "$(cells 11 26 28)" = "Bets For Weekend Of 10/02/94" ] || e2e_fail "title"
[ "$(cells 13 6 6)" = Amount ] || e2e_fail "heading: '$(cells 13 1 80)'"
row=15
for expected in "$ROW1" "$ROW2" "$ROW3" "$ROW4" "$ROW7" "$ROW9"; do
  [ "$(cells $row 6 60)" = "${expected:6:60}" ] || e2e_fail "row $row: '$(cells $row 6 60)'"
  row=$((row + 1))
done
[ "$(cells 15 65 1)$(cells 16 65 1)$(cells 17 65 1)$(cells 18 65 1)" = WLWT ] ||
  e2e_fail "result letters"
e2e_screen_colours | sed -n 15p | grep -qF "$WHITE_ON_BLUE" || e2e_fail "the bar is not white on blue"

e2e_keys Down Down Down Down Enter
e2e_wait_for "Delete Bet? (Y/N)" || e2e_fail "no deletion question"
[ "$(cells 12 30 21)" = "║ Delete Bet? (Y/N) ║" ] || e2e_fail "question: '$(cells 12 25 30)'"
e2e_screen_colours | sed -n 12p | grep -qF "${BLACK_ON_RED}║ Delete Bet?" ||
  e2e_fail "the question is not black on red"
e2e_keys y
e2e_wait_for "Bet Deleted..." || e2e_fail "no deletion message"
[ "$(cells 12 32 17)" = "Bet Deleted...   " ] || e2e_fail "message at '$(cells 12 25 30)'"
e2e_wait_gone "Bet Deleted..." || e2e_fail "the message stays"
[ "$(cells 19 6 69)" = "$(printf '%69s' '')" ] || e2e_fail "row 19 not blank: '$(cells 19 6 69)'"
changed=$(cmp -l "$E2E_DIR/bets-before" "$dir/BETS94P.DAT" | awk '{print $1}' | tr '\n' ' ')
[ "$changed" = "135 136 " ] || [ "$changed" = "135 " ] || e2e_fail "bytes changed: $changed"
[ "$(od -An -j134 -N2 -td2 "$dir/BETS94P.DAT" | tr -d ' ')" = 0 ] || e2e_fail "betKind of record 7"
[ "$(stat -c %s "$dir/BETS94P.DAT")" = 198 ] || e2e_fail "the file length changed"

e2e_keys Escape
e2e_wait_gone "Bets For Weekend Of" || e2e_fail "the view did not close"
e2e_wait_gone "YTD Bets" || e2e_fail "the report list did not close"
[ "$(e2e_screen | sed -n '9,25p')" = "$before_view" ] || e2e_fail "rows 9-25 not as before the view"

e2e_keys Down Enter
e2e_wait_for "YTD Bets" || e2e_fail "no report list to print"
e2e_keys Enter
e2e_wait_for "Report Printed ...  Press Any Key To Continue" || e2e_fail "the bets did not print"
[ "$(cells 14 18 45)" = "Report Printed ...  Press Any Key To Continue" ] || e2e_fail "message place"
e2e_keys x
e2e_wait_gone "Report Printed" || e2e_fail "the completion message stays"
e2e_keys Enter
e2e_wait_for "YTD Bets" || e2e_fail "no second report list to print"
e2e_keys Down Down Enter
e2e_wait_for "Report Printed ..." || e2e_fail "the year to date did not print"
e2e_keys x
e2e_wait_gone "Report Printed" || e2e_fail "the second completion message stays"

e2e_keys Up Enter
e2e_wait_for "YTD Bets" || e2e_fail "no report list to view"
e2e_keys Down Down Enter
e2e_wait_for "Won        Lost" || e2e_fail "no year-to-date window"
for i in 0 1 2 3 4 5 6; do
  line=${YTD[$i]}
  [ "$(cells $((11 + i)) 14 ${#line})" = "$line" ] || e2e_fail "year to date row $((11 + i))"
done
{
  bets_report "$ROW1" "$ROW2" "$ROW3" "$ROW4" "$ROW9"
  ytd_report
} >"$E2E_DIR/expected-print"
cmp "$E2E_DIR/expected-print" "$dir/tallyhawk-print.txt" || e2e_fail "tallyhawk-print.txt differs"
e2e_keys x
quit

# --- a printer that is not there yet ---
dir=$(e2e_season)
write_bets "$dir/BETS94P.DAT"
start "$dir" TALLYHAWK_PRINTER=lp0
choose 1 0
e2e_wait_for "Printer Is Not Ready..." || e2e_fail "no warning for a missing printer"
[ "$(cells 14 18 31)" = "Printer Is Not Ready...        " ] || e2e_fail "warning place"
e2e_screen_colours | sed -n 14p | grep -qE $'\e\\[5m|\e\\[[0-9;]*;5m' || e2e_fail "the warning does not blink"
: >"$dir/lp0"
e2e_keys x
e2e_wait_for "Report Printed ..." || e2e_fail "no completion once the printer is there"
bets_report "$ROW1" "$ROW2" "$ROW3" "$ROW4" "$ROW7" "$ROW9" >"$E2E_DIR/expected-bets"
cmp "$E2E_DIR/expected-bets" "$dir/lp0" || e2e_fail "the printer did not get the report once"
[ ! -e "$dir/tallyhawk-print.txt" ] || e2e_fail "the default print file was written"
e2e_keys x
quit

# --- a print command that fails until it is ready; then Esc gives it up ---
dir=$(e2e_season)
write_bets "$dir/BETS94P.DAT"
start "$dir" 'TALLYHAWK_PRINTER=|test -e ready && cat >> printed.txt'
choose 1 0
e2e_wait_for "Printer Is Not Ready..." || e2e_fail "no warning for a failing command"
: >"$dir/ready"
e2e_keys x
e2e_wait_for "Report Printed ..." || e2e_fail "no completion once the command works"
cmp "$E2E_DIR/expected-bets" "$dir/printed.txt" || e2e_fail "the command did not print once"
e2e_keys x
e2e_wait_gone "Report Printed" || e2e_fail "the completion message stays"
rm "$dir/ready" "$dir/printed.txt"
e2e_keys Enter Enter
e2e_wait_for "Printer Is Not Ready..." || e2e_fail "no warning the second time"
e2e_keys Escape
e2e_wait_gone "Printer Is Not Ready..." || e2e_fail "Esc did not give up"
sleep 0.3
e2e_screen | grep -qF "Report Printed" && e2e_fail "a completion message after Esc"
[ ! -e "$dir/printed.txt" ] || e2e_fail "a report given up was printed"
: >"$dir/ready"
e2e_keys Enter Enter
e2e_wait_for "Report Printed ..." || e2e_fail "no print after giving one up"
cmp "$E2E_DIR/expected-bets" "$dir/printed.txt" || e2e_fail "the next report lost its form feed"
e2e_keys x
quit

# --- a slow print command: the printing window says what is printing ---
dir=$(e2e_season)
write_bets "$dir/BETS94P.DAT"
start "$dir" 'TALLYHAWK_PRINTER=|sleep 2; cat > printed.txt'
choose 1 1
e2e_wait_for "Printing Picks Report..." || e2e_fail "no printing message"
[ "$(cells 14 18 24)" = "Printing Picks Report..." ] || e2e_fail "printing message place"
e2e_wait_for "Report Printed ..." || e2e_fail "the slow command did not print"
e2e_keys x
quit

# --- a damaged bets file stays as it is ---
dir=$(e2e_season)
write_bets "$dir/BETS94P.DAT"
{
  bet 5 77 0 1 0 2 0 0 0 10 100
  printf '\001\002\003\004\005\006\007'
} >>"$dir/BETS94P.DAT"
cp "$dir/BETS94P.DAT" "$E2E_DIR/damaged"
start "$dir"
choose 0 0
e2e_wait_for "Bet Record 10 Is Damaged" || e2e_fail "no damaged row"
[ "$(cells 21 12 24)" = "Bet Record 10 Is Damaged" ] || e2e_fail "damaged row: '$(cells 21 1 80)'"
e2e_keys End Enter y Escape
e2e_wait_gone "Bet Record 10" || e2e_fail "the view did not close"
e2e_keys Enter Down Down Enter
e2e_wait_for "Won        Lost" || e2e_fail "no year-to-date window"
for i in 0 1 2 3 4 5 6; do
  line=${YTD[$i]}
  [ "$(cells $((11 + i)) 14 ${#line})" = "$line" ] || e2e_fail "year to date row $((11 + i))"
done
e2e_keys x
quit
cmp "$E2E_DIR/damaged" "$dir/BETS94P.DAT" || e2e_fail "the damaged file was changed"
echo "reports: ok"
