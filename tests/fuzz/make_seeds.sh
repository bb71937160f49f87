#!/usr/bin/env bash
# Cuts the generated sample season into the fuzz targets' seed corpus, small files
# each fuzz target starts from; bets, picks and settings, which the sample holds
# none of, are written as a few records of their layouts, and the shaped season's
# files by fuzz_shape_seeds of the same build. Run by hand after a
# change of the sample or of a target's input, then commit the corpus:
#   bash tests/fuzz/make_seeds.sh build/debug/season-files
set -euo pipefail
season=${1:?usage: make_seeds.sh SEASON-FILES-FOLDER}
corpus=$(cd "$(dirname "$0")" && pwd)/corpus
rm -rf "$corpus"
mkdir -p "$corpus"/{schedule,last_season,post_season,bets,picks,teams,config,help_index,help_text,opening_image}
# The shaped season's files, which the sample does not have: written by a program of
# the build that made the sample.
"$(dirname "$season")/tests/fuzz/fuzz_shape_seeds" "$corpus"

# head FILE BYTES OUTPUT: the first BYTES of a sample file.
head_of() { head -c "$2" "$season/$1" >"$3"; }
# int16 VALUE...: little-endian 16-bit integers.
int16() { for v in "$@"; do printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"; done; }
int32() { int16 $(($1 & 65535)) $((($1 >> 16) & 65535)); }

cp "$season/SCHED94P.DAT" "$corpus/schedule/whole"
head_of SCHED94P.DAT 288 "$corpus/schedule/dates"
head_of SCHED94P.DAT 1056 "$corpus/schedule/two-teams"
# Week 5, team 9: the choice bytes 192 and 193, which the file does not use.
{ head -c 192 "$season/SCHED94P.DAT"; printf '\x04\x08'; tail -c +195 "$season/SCHED94P.DAT"; } \
  >"$corpus/schedule/week-5-team-9"

cp "$season/ZEB1993.DAT" "$corpus/last_season/whole"
head_of ZEB1993.DAT 120 "$corpus/last_season/dates"
head_of ZEB1993.DAT 888 "$corpus/last_season/two-teams"

cp "$season/POST94.DAT" "$corpus/post_season/whole"
head_of POST94.DAT 264 "$corpus/post_season/titles"

# A side bet, an under, an over and a deleted bet on week 1's game of teams 2 and 1,
# the first settled: week betKind result betTeam betPts otherTeam otherPts side line amount vig.
: >"$corpus/bets/empty"
{
  int16 1 -1 -1 1 24 2 17 -1 -35 100 100
  int16 1 1 0 1 0 2 0 1 415 50 100
  int16 1 2 0 1 0 2 0 1 415 50 90
  int16 1 0 0 1 0 2 0 -1 -35 20 100
} >"$corpus/bets/four-bets"
int16 1 -1 0 1 0 2 0 -1 -35 100 >"$corpus/bets/partial"

# A pick of the home team, a withdrawn one and a pick of the visitors: week pickKind
# pickTeam otherTeam line reserved lastYear gamesUsed pickPts otherPts.
: >"$corpus/picks/empty"
{
  int16 1 -1 1 2 -35 0 -1 11 24 17
  int16 1 1 3 4 20 0 -1 11 0 0
  int16 2 0 5 6 35 0 0 8 0 0
} >"$corpus/picks/three-picks"

: >"$corpus/config/empty"
int16 3 100 0 11 0 >"$corpus/config/defaults"
int16 5 45 -1 8 -1 >"$corpus/config/automatic-45"

cp "$season/TEAMS.DAT" "$corpus/teams/whole"
head_of TEAMS.DAT 78 "$corpus/teams/divisions"

cp "$season/ZEB.IDX" "$corpus/help_index/whole"
head_of ZEB.IDX 60 "$corpus/help_index/ten-entries"

# A topic's text from its offset, with the entry that locates it at the start.
index=$(od -An -v -tu1 -w6 "$season/ZEB.IDX" | awk 'NF == 6 { print $1 + 256 * ($2 + 256 * ($3 + 256 * $4)) }')
n=0
for offset in $(echo "$index" | head -n 3) $(echo "$index" | tail -n 1); do
  n=$((n + 1))
  { int32 0; int16 10; head -c $((offset + 1500)) "$season/ZEB.TXT" | tail -c +$((offset + 1)); } \
    >"$corpus/help_text/topic-$n"
done
{ int32 40; int16 10; head -c 600 "$season/ZEB.TXT"; } >"$corpus/help_text/inside-a-line"

cp "$season/ZEB-OPN.DAT" "$corpus/opening_image/whole"
head_of ZEB-OPN.DAT 167 "$corpus/opening_image/one-row"

# Import files: the public schedule file's first rows as published, and Tallyhawk's own
# columns with a byte-order mark, CR LF, quotes and faults.
mkdir -p "$corpus/import_rows"
cp "$corpus/../../data/public-schedule-sample.csv" "$corpus/import_rows/public-schedule"
{
  printf '\xef\xbb\xbf# week 1\r\n'
  printf 'week,away,home,away_points,away_rush,away_pass,away_turnovers,'
  printf 'home_points,home_rush,home_pass,home_turnovers,home_line,total\r\n'
  printf '1,NYG,"new england",17,-5,210,2,24,130,190,0,-3.5,41.5\r\n'
  printf '2,"Minnesota, ",12,,,,,,,,,+7,\r\n'
  printf '2,DAL,PHI,1000,x,,1,2,3,4,5,3.25,0\r\n"open,'
} >"$corpus/import_rows/own-columns"
echo "seeds in $corpus: $(find "$corpus" -type f | wc -l) files"
