#!/usr/bin/env bash
# How long the import of a whole season's results takes, from the command line
# (`tallyhawk import`), the program's start and end included:
#   - today's league: 32 teams, 272 games with their figures and lines, a bet and a
#     pick on each (made by bench_season beside the program);
#   - the 1994 sample: its 224 games, the figures written into its own export.
# Each import runs on a fresh copy of its season, BENCH_RUNS times (5 by default);
# the best and the median wall-clock time are printed. This is a measurement, not a
# test: it passes or fails nothing.
#
#   tools/bench-import.sh [program] [season-folder]
#   (defaults: build/release/tallyhawk and build/release/season-files)
set -euo pipefail

source "$(dirname "$0")/bench_lib.sh" bench-import "$@"
maker=$(dirname "$program")/bench_season
runs=${BENCH_RUNS:-5}
[ -x "$maker" ] || { echo "bench-import: no bench_season at $maker" >&2; exit 2; }

# timed FOLDER FILE: the import of FILE into a fresh copy of FOLDER, RUNS times;
# prints the best and the median seconds and the import's summary.
timed() {
  local folder=$1 file=$2 times=() t0 t1 summary
  for _ in $(seq "$runs"); do
    rm -rf "$work/run" && cp -R "$folder" "$work/run"
    t0=$(date +%s%N)
    summary=$("$program" -C "$work/run" import "$file")
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  mapfile -t times < <(printf '%s\n' "${times[@]}" | sort -n)
  awk -v best="${times[0]}" -v median="${times[$((runs / 2))]}" \
    'BEGIN { printf "  best %.3f s, median %.3f s\n", best / 1e6, median / 1e6 }'
  echo "$summary" | sed 's/^/  /'
}

"$maker" "$work/league"
echo "Import of a whole season of today's league (32 teams, 272 games):"
timed "$work/league" "$work/league/results.csv"

cp -R "$season" "$work/sample"
"$program" -C "$work/sample" export games |
  awk -F, 'BEGIN { OFS = "," } NR > 1 && $1 <= 17 {
    n = NR; $5 = n % 38; $6 = 60 + n % 90; $7 = 150 + n % 200; $8 = n % 4
    $9 = (n * 11) % 41; $10 = 70 + n % 80; $11 = 160 + n % 190; $12 = n % 3; $13 = n % 15 - 7
  } NR == 1 || $1 <= 17' >"$work/sample.csv"
echo "Import of the 1994 sample's whole season ($(($(wc -l <"$work/sample.csv") - 1)) games):"
timed "$work/sample" "$work/sample.csv"
