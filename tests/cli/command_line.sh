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

# The exports read the season and write CSV; one without a season names the file it lacks
# and makes none.
record_header="week,post_game,away,home,away_points,home_points,home_line,total,away_pts_yd,\
home_pts_yd,away_sum_avg,home_sum_avg,predicted_total,pts_yd_play,pts_yd_result,sum_avg_play,\
sum_avg_result,agreed_play,agreed_result,edge,totals_play,totals_result,home_result,favourite,\
favourite_result"
check export-record 0 "$record_header" "" -- -C mine export record
check export-clv 0 "bet,week,kind,team,other_team,line,closing_line,points_gained,result" "" -- \
  export clv -C mine
check export-no-table 2 "" "tallyhawk: export needs a table: record or clv" -- export
check export-unknown-table 2 "" "tallyhawk: export has no table 'bets' (record, clv)" -- \
  export bets
mkdir "$work/empty"
check export-no-season 1 "" "tallyhawk: File < SCHED94P.DAT > Is Not Found On Disk!" -- \
  -C empty export record
[ -z "$(ls "$work/empty")" ] || { echo "FAIL: the export made files"; failures=$((failures + 1)); }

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

if [ "$failures" -gt 0 ]; then
  echo "command line: $failures failed"
  exit 1
fi
echo "command line: ok"
