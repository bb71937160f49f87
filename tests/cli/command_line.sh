#!/usr/bin/env bash
# The real program's command line: what goes to standard output and standard error,
# and the exit status, for the actions that end before the screen. Each runs with no
# terminal at all (no TERM, input from /dev/null), so one that tried to start the
# screen would fail with the terminal message instead.
# Needs TALLYHAWK_BIN and TALLYHAWK_VERSION.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyhawk-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME EXPECTED-STATUS STDOUT-FIRST-LINE STDERR-FIRST-LINE -- ARGUMENT...
# An expected line of "" means the stream must be empty; "*" takes any first line.
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  (cd "$work" && env -u TERM "$TALLYHAWK_BIN" "$@" </dev/null >"$work/out" 2>"$work/err")
  local got=$? got_out got_err
  got_out=$(head -n 1 "$work/out")
  got_err=$(head -n 1 "$work/err")
  local problems=()
  [ "$got" = "$status" ] || problems+=("status $got, not $status")
  [ "$out" = "*" ] || [ "$got_out" = "$out" ] || problems+=("stdout '$got_out', not '$out'")
  [ "$err" = "*" ] || [ "$got_err" = "$err" ] || problems+=("stderr '$got_err', not '$err'")
  [ -n "$out" ] || [ ! -s "$work/out" ] || problems+=("stdout not empty")
  [ -n "$err" ] || [ ! -s "$work/err" ] || problems+=("stderr not empty")
  if grep -q $'\e' "$work/out" "$work/err"; then problems+=("terminal sequences in the output"); fi
  if [ ${#problems[@]} -gt 0 ]; then
    echo "FAIL $name: ${problems[*]}"
    sed 's/^/  stdout: /' "$work/out"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
  fi
}

usage="Usage: tallyhawk [-C DIR] [--mono] [--monochrome-scheme] [/B] [/M]"
mkdir "$work/full" && : >"$work/full/keep"
: >"$work/a-file"

check help 0 "$usage" "" -- --help
check help-short 0 "$usage" "" -- -h
check help-with-switches 0 "$usage" "" -- /B --help /M
check version 0 "tallyhawk $TALLYHAWK_VERSION" "" -- --version
check version-short 0 "tallyhawk $TALLYHAWK_VERSION" "" -- -V
check unknown 2 "" "tallyhawk: unknown option '--bogus'" -- --bogus
check unknown-after-help 2 "" "tallyhawk: unknown option '-x'" -- --help -x
check no-folder 2 "" "tallyhawk: option '--season' needs a folder" -- -C
check missing-folder 1 "" \
  "tallyhawk: cannot use the season folder \"$work/none\": No such file or directory" -- -C "$work/none"
check not-a-folder 1 "" \
  "tallyhawk: cannot use the season folder \"a-file\": Not a directory" -- --season a-file
check new-sample 0 "The sample season is in mine; start it with: tallyhawk -C mine" "" -- \
  --new-sample mine
check new-sample-again 1 "" \
  "tallyhawk: \"mine\" is not empty; the sample goes only into a new or empty folder" -- \
  --new-sample mine
check new-sample-in-folder 0 "*" "" -- -C mine --new-sample inner
check new-sample-over-file 1 "" "tallyhawk: \"a-file\" exists and is not a folder" -- \
  --new-sample a-file
check new-sample-full 1 "" "*" -- --new-sample full
# A typed value in a message: control bytes as \xNN, a long value cut at 200 characters.
long=$(printf 'x%.0s' $(seq 100000))
check unknown-control-bytes 2 "" "tallyhawk: unknown option '--\\x1B[2J\\x07'" -- $'--\e[2J\a'
check folder-control-bytes 1 "" \
  "tallyhawk: cannot use the season folder \"\\x1B]0;x\\x07\": No such file or directory" -- \
  -C $'\e]0;x\a'
cut="$(printf 'x%.0s' $(seq 200))..."
check folder-too-long 1 "" \
  "tallyhawk: cannot use the season folder \"$cut\": File name too long" -- -C "$long"
: >"$work/"$'odd\e[1m'
check sample-control-bytes 1 "" "tallyhawk: \"odd\\x1B[1m\" exists and is not a folder" -- \
  --new-sample $'odd\e[1m'
# The start command works from where it was typed, and a folder with a blank is quoted.
mkdir "$work/outer"
check new-sample-under-c 0 \
  "The sample season is in outer/inner; start it with: tallyhawk -C outer/inner" "" -- \
  -C outer --new-sample inner
[ -f "$work/outer/inner/SCHED94P.DAT" ] || {
  echo "FAIL: no copy in outer/inner"
  failures=$((failures + 1))
}
check new-sample-blank 0 \
  "The sample season is in my season; start it with: tallyhawk -C 'my season'" "" -- \
  --new-sample "my season"

# The usage follows the one line of a usage error.
(cd "$work" && "$TALLYHAWK_BIN" --bogus 2>"$work/err")
sed -n 2p "$work/err" | grep -qF "$usage" || { echo "FAIL: no usage after the problem"; failures=$((failures + 1)); }

# The copies are whole, and the full folder kept what it had.
for file in "$SEASON_FILES_DIR"/*; do
  for copy in "$work/mine" "$work/mine/inner"; do
    cmp -s "$file" "$copy/$(basename "$file")" || {
      echo "FAIL: $copy/$(basename "$file") differs from the sample"
      failures=$((failures + 1))
    }
  done
done
[ "$(ls "$work/full")" = keep ] || { echo "FAIL: the full folder changed"; failures=$((failures + 1)); }

# The import and export commands, on a copy of the sample. Their help and usage first.
mkdir "$work/season" "$work/empty" && cp "$SEASON_FILES_DIR"/* "$work/season/"
check import-help 0 "Usage: tallyhawk [-C DIR] import FILE" "" -- import --help
check export-help 0 "Usage: tallyhawk [-C DIR] export bets|picks|games|ytd|record|clv [--week N]" \
  "" -- export -h
check import-no-file 2 "" "tallyhawk: import needs a FILE" -- import
check export-no-table 2 "" \
  "tallyhawk: export has no table 'bet' (bets, picks, games, ytd, record or clv)" -- export bet
(cd "$work" && "$TALLYHAWK_BIN" import 2>"$work/err")
sed -n 2p "$work/err" | grep -qxF "Usage: tallyhawk [-C DIR] import FILE" ||
  { echo "FAIL: no import usage after its problem"; failures=$((failures + 1)); }
games_header="week,date,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,"
games_header+="home_rush,home_pass,home_turnovers,home_line,total"
check export-games 0 "$games_header" "" -- -C season export games --week 1
record_header="week,post_game,away,home,away_points,home_points,home_line,total,away_pts_yd,"
record_header+="home_pts_yd,away_sum_avg,home_sum_avg,predicted_total,pts_yd_play,pts_yd_result,"
record_header+="sum_avg_play,sum_avg_result,agreed_play,agreed_result,edge,totals_play,"
record_header+="totals_result,home_result,favourite,favourite_result"
check export-record 0 "$record_header" "" -- -C season export record
check export-clv 0 "bet,week,kind,team,other_team,line,closing_line,points_gained,result" "" -- \
  -C season export clv --week 5
check export-week-past 1 "" "tallyhawk: week 30 is not a week of this season (1-21)" -- \
  -C season export games --week 30
check export-no-season 1 "" "tallyhawk: File < SCHED94P.DAT > Is Not Found On Disk!" -- \
  -C empty export bets
check import-missing 1 "" \
  "tallyhawk: File < none.csv > Cannot Be Opened: No such file or directory" -- -C season import none.csv
printf 'week,away,home\n2,Ashby Forge,Ironvale\n' >"$work/season/bad.csv"
cp "$work/season/SCHED94P.DAT" "$work/sched-before"
check import-errors 1 "" "bad.csv, line 2: week 2 has no game of Ashby Forge at Ironvale" -- \
  -C season import bad.csv
tail -n 1 "$work/err" | grep -qxF "tallyhawk: nothing imported: 1 error" ||
  { echo "FAIL: import-errors: no closing line"; failures=$((failures + 1)); }
cmp -s "$work/sched-before" "$work/season/SCHED94P.DAT" ||
  { echo "FAIL: a failing import changed SCHED94P.DAT"; failures=$((failures + 1)); }
{
  echo "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,home_pass,home_turnovers"
  echo "1,Ashby Forge,Ironvale,17,95,180,1,24,120,250,2"
} >"$work/season/good.csv"
check import-good 0 "1 game got its figures, 0 games their lines." "" -- -C season import good.csv
(cd "$work/season" && "$TALLYHAWK_BIN" export games --week 1 | sed -n 2p) |
  grep -qxF "1,1994-09-04,Ashby Forge,Ironvale,17,95,180,1,24,120,250,2,," ||
  { echo "FAIL: the imported game is not exported"; failures=$((failures + 1)); }
# Without -C, in a folder without a season, the user's data folder takes the import;
# a relative FILE is still read from where the command was typed.
(cd "$work/empty" && env -u XDG_DATA_HOME HOME="$work/home" "$TALLYHAWK_BIN" import ../season/good.csv \
  >"$work/out" 2>"$work/err")
grep -qxF "1 game got its figures, 0 games their lines." "$work/out" ||
  { echo "FAIL: import into the data folder: $(cat "$work/out" "$work/err")"; failures=$((failures + 1)); }
[ -f "$work/home/.local/share/tallyhawk/SCHED94P.DAT" ] ||
  { echo "FAIL: no data folder made for the import"; failures=$((failures + 1)); }

# While another Tallyhawk has the season the import is refused; the export only reads.
exec 9>"$work/season/.tallyhawk.lock"
flock 9
check import-locked 1 "" "*" -- -C season import good.csv
grep -q "^ERROR:  This season is open in another Tallyhawk" "$work/err" ||
  { echo "FAIL: import-locked: $(cat "$work/err")"; failures=$((failures + 1)); }
check export-locked 0 "$games_header" "" -- -C season export games
exec 9>&-

# --help names every environment setting, and the sample it would copy.
for setting in TALLYHAWK_DATE TALLYHAWK_TIME TALLYHAWK_QUIET TALLYHAWK_PRINTER \
  TALLYHAWK_PRINTER_CHARSET NO_COLOR; do
  "$TALLYHAWK_BIN" --help | grep -q "^  $setting\b" || {
    echo "FAIL: --help does not list $setting"
    failures=$((failures + 1))
  }
done
"$TALLYHAWK_BIN" --help | grep -qF "The sample season: $SEASON_FILES_DIR" || {
  echo "FAIL: --help does not show the build tree's sample"
  failures=$((failures + 1))
}
# ... and the data folder a start without a season uses.
help_shows() {
  local shown=$1
  shift
  env "$@" "$TALLYHAWK_BIN" --help | grep -qF "$shown" || {
    echo "FAIL: --help with $* does not show: $shown"
    failures=$((failures + 1))
  }
}
help_shows "The data folder: /home/u/.local/share/tallyhawk" HOME=/home/u XDG_DATA_HOME=
help_shows "The data folder: /data/tallyhawk" HOME=/home/u XDG_DATA_HOME=/data
help_shows "There is no data folder: HOME is not set." HOME= XDG_DATA_HOME=

# The 2026 sample, and new seasons from CSV files: a league of four teams, three
# weeks of two games a team and one final; then the same with one fault.
check new-sample-2026 0 "The sample season is in s26; start it with: tallyhawk -C s26" "" -- \
  --new-sample s26 --shape 2026
for file in "$SEASON_2026_FILES_DIR"/*; do
  cmp -s "$file" "$work/s26/$(basename "$file")" || {
    echo "FAIL: s26/$(basename "$file") differs from the 2026 sample"
    failures=$((failures + 1))
  }
done
printf '%s\n' number,code,name,division,home_field 1,N,North,East,2 2,S,South,East,3 \
  "3,E,Eastern Reach,West,1" 4,W,West,West,2 >"$work/teams.csv"
printf '%s\n' week,date,away,home 1,2026-09-13,N,S 1,2026-09-13,E,W 2,2026-09-20,S,E \
  3,2026-09-27,W,N 3,2026-09-27,E,S 2,2026-09-21,N,W >"$work/games.csv"
printf '%s\n' week,round,short_round,game,title "4,Final,Final,1,The Final" >"$work/final.csv"
check new-season 0 \
  "The 2026 season (Professional Football, 4 teams) is in small, in the shaped files (SEASON.DAT, GAMES.DAT, LASTSEAS.DAT); start it with: tallyhawk -C small" \
  "" -- new-season small --teams teams.csv --schedule games.csv --post-season final.csv
[ -f "$work/small/SEASON.DAT" ] && [ -f "$work/small/ZEB.TXT" ] ||
  { echo "FAIL: the small season is not whole"; failures=$((failures + 1)); }
check new-season-over-full 1 "" \
  "tallyhawk: \"full\" is not empty; the season goes only into a new or empty folder" -- \
  new-season full --teams teams.csv --schedule games.csv --post-season final.csv
check new-season-unreadable 1 "" \
  "tallyhawk: cannot read \"none.csv\": No such file or directory" -- \
  new-season other --teams teams.csv --schedule none.csv --post-season final.csv
check new-season-no-rounds 1 "" \
  "tallyhawk: teams.csv: a league of 4 teams has no usual post-season: give its rounds with --post-season" \
  -- new-season other --teams teams.csv --schedule games.csv
sed -i 's/Eastern Reach/Eastern Reaches/' "$work/teams.csv"
check new-season-fault 1 "" \
  "tallyhawk: teams.csv, line 4, column name: expected a name of 1 to 13 characters, found \"Eastern Reaches\"" \
  -- new-season other --teams teams.csv --schedule games.csv --post-season final.csv
grep -qF "nothing was made: 1 fault to mend first" "$work/err" ||
  { echo "FAIL: no closing line after the fault"; failures=$((failures + 1)); }
[ ! -e "$work/other" ] || { echo "FAIL: a refused season made its folder"; failures=$((failures + 1)); }
check new-season-usage 2 "" "tallyhawk: new-season: option '--teams' is missing" -- \
  new-season other --schedule games.csv

if [ "$failures" -gt 0 ]; then
  echo "command line: $failures failed"
  exit 1
fi
echo "command line: ok"
