#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (make fuzz) for a set time, a few at once,
# then prints what each did. Each target grows a corpus of its own in the build
# (build/fuzz/fuzz-run/NAME/corpus, kept from run to run) from the committed seeds
# and kept crashes; an input that crashes it is copied into
# tests/fuzz/regressions/NAME, which the replay tests of make test run from then on.
# Usage: run-fuzz.sh BUILD-DIR [SECONDS-EACH] [TARGETS-AT-ONCE]
set -euo pipefail
build=$(cd "${1:?usage: run-fuzz.sh BUILD-DIR [SECONDS] [JOBS]}" && pwd)
seconds=${2:-60}
jobs=${3:-4}
root=$(cd "$(dirname "$0")/.." && pwd)

# The longest input of each target: its file's whole length, with room past it.
max_len() {
  case $1 in
    schedule) echo 11200 ;;
    last_season) echo 11000 ;;
    post_season) echo 640 ;;
    teams) echo 512 ;;
    config) echo 64 ;;
    help_text) echo 8192 ;;
    opening_image) echo 4200 ;;
    season_shape) echo 4400 ;;
    shaped_games) echo 18100 ;;
    *) echo 4096 ;;
  esac
}

run_target() {
  local name=$1 work="$build/fuzz-run/$1"
  mkdir -p "$work/corpus" "$work/crashes"
  rm -f "$work/crashes"/*
  local folders=("$work/corpus" "$root/tests/fuzz/corpus/$name")
  [ -d "$root/tests/fuzz/regressions/$name" ] && folders+=("$root/tests/fuzz/regressions/$name")
  "$build/tests/fuzz/fuzz_$name" "${folders[@]}" -max_total_time="$seconds" \
    -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" >"$work/log" 2>&1 || true
  local found
  for found in "$work/crashes"/*; do
    [ -e "$found" ] || continue
    mkdir -p "$root/tests/fuzz/regressions/$name"
    cp "$found" "$root/tests/fuzz/regressions/$name/"
  done
}
export -f run_target max_len
export build seconds root
# Every input is written as a file: in memory that goes four times as fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

targets=()
for program in "$build"/tests/fuzz/fuzz_*; do
  name=${program##*/fuzz_}
  [[ $name == replay_* ]] || targets+=("$name")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/tests/fuzz"; exit 1; }
echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, $jobs at a time"
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_target "$1"' _ {}

crashed=0
printf '%-14s %12s %8s %8s %8s %s\n' target executions cov ft corpus crashes
for name in "${targets[@]}"; do
  log="$build/fuzz-run/$name/log"
  runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)  # none when the first input crashed
  cov=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo "?")
  ft=$(grep -oE 'ft: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo "?")
  corpus=$(grep -oE 'corp: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo "?")
  crashes=$(find "$build/fuzz-run/$name/crashes" -type f | wc -l)
  printf '%-14s %12s %8s %8s %8s %s\n' "$name" "$runs" "$cov" "$ft" "$corpus" "$crashes"
  if [ "$crashes" -gt 0 ]; then
    crashed=1
    grep -m 3 -E 'ERROR|broken promise|runtime error' "$log" | sed 's/^/    /' || true
  fi
done
if [ "$crashed" -ne 0 ]; then
  echo "Crashing inputs were copied into tests/fuzz/regressions/; the logs are in $build/fuzz-run/"
  exit 1
fi
