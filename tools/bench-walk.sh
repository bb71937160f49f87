#!/usr/bin/env bash
# How long "Method Record..." takes to walk a whole season forward (every game with a
# final and a spread rated as of its own week by both methods, its plays judged), for
# the 1994 sample with every game played and for a 32-team season of 18 weeks and four
# rounds: the walk alone and with the reading of the season's files, the fastest and
# the median of RUNS runs in milliseconds. The target: well under one timer tick
# (55 ms). This is a measurement, not a test: it passes or fails nothing.
#
#   tools/bench-walk.sh [walk_bench] [season-folder] [runs]
#   (defaults: build/release/walk_bench, build/release/season-files, 200;
#    make release builds walk_bench)
set -euo pipefail
bench=${1:-build/release/walk_bench}
season=${2:-build/release/season-files}
runs=${3:-200}
[ -x "$bench" ] || { echo "bench-walk: no program at $bench (make release)" >&2; exit 2; }
[ -d "$season" ] || { echo "bench-walk: no season folder at $season" >&2; exit 2; }
"$bench" "$(realpath "$season")" "$runs"
