#!/usr/bin/env bash
# The edges the real program meets before its screen, one line of the table each:
# the settings it is run with, the exit status and the one line on standard error.
# Each runs with no terminal (input from /dev/null) and must answer within a second.
# Needs TALLYHAWK_BIN and SEASON_FILES_DIR.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyhawk-edges.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/season" && cp "$SEASON_FILES_DIR"/* "$work/season/"
failures=0
LIMIT_MS=1000

# edge NAME STATUS STDERR -- VAR=value ...
# STDERR "*" takes any text that names neither setting.
edge() {
  local name=$1 status=$2 err=$3
  shift 4
  local started ended
  started=$(date +%s%N)
  (cd "$work/season" && env -u TERM -u TALLYHAWK_DATE -u TALLYHAWK_TIME -u TALLYHAWK_PRINTER_CHARSET "$@" timeout 10 \
    "$TALLYHAWK_BIN" </dev/null >"$work/out" 2>"$work/err")
  local got=$?
  ended=$(date +%s%N)
  local took=$(((ended - started) / 1000000)) problems=()
  [ "$got" = "$status" ] || problems+=("status $got, not $status")
  if [ "$err" = "*" ]; then
    ! grep -q TALLYHAWK_ "$work/err" || problems+=("stderr '$(cat "$work/err")'")
  else
    [ "$(cat "$work/err")" = "$err" ] || problems+=("stderr '$(cat "$work/err")', not '$err'")
  fi
  [ ! -s "$work/out" ] || problems+=("stdout not empty")
  [ "$took" -le "$LIMIT_MS" ] || problems+=("took ${took} ms")
  [ ! -s "$work/season/CONFIG.DAT" ] || problems+=("CONFIG.DAT written")
  if [ ${#problems[@]} -gt 0 ]; then
    echo "FAIL $name: ${problems[*]}"
    failures=$((failures + 1))
  fi
}

date_message="ERROR:  TALLYHAWK_DATE must be a real date as YYYY-MM-DD:"
time_message="ERROR:  TALLYHAWK_TIME must be a real time of day as HH:MM:SS:"
charset_message="ERROR:  TALLYHAWK_PRINTER_CHARSET must be one of cp437, ibm437, utf8, utf-8 (any case):"

edge no-such-day 1 "$date_message 1994-02-30" -- TALLYHAWK_DATE=1994-02-30
edge no-such-month 1 "$date_message 1994-13-01" -- TALLYHAWK_DATE=1994-13-01
edge not-a-date 1 "$date_message garbage" -- TALLYHAWK_DATE=garbage
edge short-date 1 "$date_message 94-10-01" -- TALLYHAWK_DATE=94-10-01
edge date-with-blank 1 "$date_message 1994-10-01 " -- "TALLYHAWK_DATE=1994-10-01 "
edge control-characters 1 "$date_message \\x1B[2J" -- TALLYHAWK_DATE=$'\e[2J'
edge no-such-hour 1 "$time_message 24:00:00" -- TALLYHAWK_TIME=24:00:00
edge not-a-time 1 "$time_message noon" -- TALLYHAWK_DATE=1994-10-01 TALLYHAWK_TIME=noon
edge date-first 1 "$date_message 1994-02-29" -- TALLYHAWK_DATE=1994-02-29 TALLYHAWK_TIME=x
edge empty-is-unset 1 "*" -- TALLYHAWK_DATE= TALLYHAWK_TIME=
edge unknown-charset 1 "$charset_message latin1" -- TALLYHAWK_PRINTER_CHARSET=latin1
edge charset-with-blank 1 "$charset_message utf8 " -- "TALLYHAWK_PRINTER_CHARSET=utf8 "
for spelling in utf8 UTF-8 utf-8 UTF8 Cp437 IBM437 ""; do
  edge "charset-$spelling-passes" 1 "*" -- TALLYHAWK_PRINTER_CHARSET="$spelling"
done
# Valid settings pass the check: the program goes on to need a terminal.
edge leap-day-passes 1 "*" -- TALLYHAWK_DATE=1996-02-29 TALLYHAWK_TIME=23:59:59

if [ "$failures" -gt 0 ]; then
  echo "edges: $failures failed"
  exit 1
fi
echo "edges: ok"
