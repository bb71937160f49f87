#!/usr/bin/env bash
# What a season's shape costs: the 1994 sample (28 teams, the classic files) and the
# 2026 sample (32 teams, the shaped files) side by side, the release build's season
# code over a headless console (shape_bench, tests/bench/shape_bench.cpp):
#   - opening the season: start-up up to its opening box;
#   - a week's game board: up to the list of week 6's games;
#   - a schedule view: up to team 1's window of this season;
# today the date of the season's week 6. Each figure is the median time of
# BENCH_RUNS runs (200 by default) on a copy of the folder, and the read calls and
# bytes one run makes. This is a measurement, not a
# test: it passes or fails nothing.
#
#   tools/bench-shape.sh [build-folder] [1994-season-folder] [2026-season-folder]
#   (defaults: build/release, its season-files and season-files-2026)
set -euo pipefail

build=${1:-build/release}
old=${2:-$build/season-files}
new=${3:-$build/season-files-2026}
for folder in "$old" "$new"; do
  [ -d "$folder" ] || { echo "bench-shape: no season folder at $folder" >&2; exit 2; }
done
cmake --build "$build" --target shape_bench >/dev/null
figures=$("$build/shape_bench" "$old" "$new")

# The bench prints a folder's name, then one line a step; here the two side by side.
awk -v old="$(realpath "$old")" -v new="$(realpath "$new")" '
  /^[^ ]/ { folder = ($0 == old) ? "old" : "new"; next }
  {
    step = substr($0, 3, 20)
    sub(/ +$/, "", step)
    if (!(step in seen)) { seen[step] = 1; order[++steps] = step }
    figure[folder, step] = sprintf("%9s us %5s reads %6s bytes", $(NF - 5), $(NF - 3), $(NF - 1))
  }
  END {
    printf "%-20s  %-34s  %-34s\n", "", "1994 sample (28 teams, classic)", "2026 sample (32 teams, shaped)"
    for (i = 1; i <= steps; i++)
      printf "%-20s  %-34s  %-34s\n", order[i], figure["old", order[i]], figure["new", order[i]]
  }' <<<"$figures"
