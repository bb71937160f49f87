#!/usr/bin/env bash
# `tallyhawk new-season` on the 1994 sample's own sources makes the sample itself:
# the same ten files, byte for byte, on which the game board's and the reports'
# end-to-end runs show the same screens as on the shipped sample.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

data="$here/../../data"
made="$E2E_DIR/made"
"$TALLYHAWK_BIN" new-season "$made" --teams "$data/teams.csv" --schedule "$data/schedule-1994.csv" \
  --post-season "$data/post-season-1994.csv" --last-season "$data/results-1993.csv" \
  --league "Sample League" >"$E2E_DIR/said" || e2e_fail "new-season failed: $(cat "$E2E_DIR/said")"
grep -qF "The 1994 season (Sample League, 28 teams) is in $made, in the classic files" \
  "$E2E_DIR/said" || e2e_fail "new-season said: $(cat "$E2E_DIR/said")"
[ "$(ls "$made" | wc -l)" = "$(ls "$SEASON_FILES_DIR" | wc -l)" ] || e2e_fail "not the sample's files"
for file in "$SEASON_FILES_DIR"/*; do
  cmp -s "$file" "$made/$(basename "$file")" || e2e_fail "$(basename "$file") is not the sample's"
done
for script in game_board.sh reports.sh; do
  SEASON_FILES_DIR=$made bash "$here/$script" >"$E2E_DIR/run" 2>&1 ||
    e2e_fail "$script on the made season: $(cat "$E2E_DIR/run")"
done
echo "new season of 1994: ok"
